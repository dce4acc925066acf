/*
 * Stateless conversions between preset bytes and the texts or numbers that stand for them, driven
 * by small tables or a scale of tenths. Reading a code goes through a table lookup or a range
 * search, and writing goes back through codeOf, a prefix match or a clamped number. Where both
 * directions exist they share one table, so a changed entry affects load and save together.
 * Unknown input ends in a fixed fallback, which may differ between the two directions.
 */
#include "models/preset/blocktext.h"

#include "models/common/compressor.h"
#include "models/preset/offlineimage.h"

#include <cmath>
#include <iterator>

namespace {

struct CodeText {
    int code;
    const char *text;
};

// The first entry whose code matches, or the fallback.
QString textOf(const CodeText *begin, const CodeText *end, int code, const char *fallback)
{
    for (const CodeText *e = begin; e != end; ++e) {
        if (e->code == code)
            return QString::fromLatin1(e->text);
    }
    return QString::fromLatin1(fallback);
}

// The match is exact and case-sensitive. The fallback need not be a code of the table, which lets
// testTonePatternCode report "no pattern" with a value of its own.
int codeOf(const CodeText *begin, const CodeText *end, const QString &text, int fallback)
{
    for (const CodeText *e = begin; e != end; ++e) {
        if (text == QLatin1String(e->text))
            return e->code;
    }
    return fallback;
}

const CodeText eqTypes[] = {{0, "LCF"}, {1, "SHVL"}, {2, "PEQ"}, {3, "SHVH"}, {4, "HCF"}};
const CodeText testTonePatterns[] = {{0, "SINE"}, {1, "WHITE"}, {2, "PINK"}};

struct CodeFrequency {
    int code;
    int frequency;
};
const CodeFrequency testToneFrequencies[] = {{7, 100}, {25, 1000}, {55, 10000}, {63, 18000}};
constexpr CodeFrequency testToneDefault = {25, 1000};

// The unit's announce-muting levels in tenths of dB; -241 stands for -INF.
const qint16 aMutingLevels[] = {-30, -60, -120, -180, -240, -241};
constexpr qint16 aMutingDefault = -180;
// The last finite level. The table's -241 lies just below it, and that is what makes
// aMutingLevelText give "-INF".
constexpr qint16 aMutingLowest = -240;

// Source codes: a range of codes belongs to one kind of source in one group
// of modes and reads as prefix + (code - base). Writing tests the prefixes in
// this order, so "OUTUSB" is tried before "OUT".
enum class SourceGroup { Inputs, Outputs, Patterns };
struct SourceRange {
    SourceGroup group;
    int firstCode;
    const char *prefix;
    int base;
};
// Outputs code 15 reads "OUT1" (15 - 14) and 19 reads "OUTUSB1" (19 - 18). Low codes give negative
// numbers: Outputs code 1 reads "OUT-13", and 14 - 13 brings back 1.
const SourceRange sourceRanges[] = {
    {SourceGroup::Inputs, 1, "ANLGIN", 0},
    {SourceGroup::Inputs, 13, "USBIN", 12},
    {SourceGroup::Outputs, 19, "OUTUSB", 18},
    {SourceGroup::Outputs, 1, "OUT", 14},
    {SourceGroup::Patterns, 1, "PATTERN", 19},
};
constexpr int patternNameCode = 36;
const char patternName[] = "PATTNAME";
const char sourceOff[] = "OFF";

SourceGroup sourceGroup(int mode)
{
    if (mode <= 2)
        return SourceGroup::Inputs;
    return mode <= 4 ? SourceGroup::Outputs : SourceGroup::Patterns;
}

} // namespace

QString tenthsText(int tenths)
{
    return QString::number(tenths / 10.0, 'f', 1);
}

float tenthsOf(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    // An overflowing text reads as an infinity (and is clamped by the
    // caller); any other failure as 0.
    if (!ok && !std::isinf(value))
        return 0.0f;
    const float t = value * 10.0f;
    // NaN would fail both clamp comparisons in tenthsFromText and reach its integer cast, which is
    // undefined, so it becomes 0 here. An infinity passes through trunc unchanged.
    return std::isnan(t) ? 0.0f : std::trunc(t);
}

QString ratioText(quint8 code)
{
    if (code == OfflineModePresetBlock::Comp::infiniteRatio)
        return QStringLiteral("1000");
    return QString::number(code / 10.0, 'g', 6);
}

quint8 ratioCode(const QString &text)
{
    bool ok = false;
    // The left operand runs first and sets ok, so the test of ok has to stay on the right.
    if (text.toFloat(&ok) == 1000.0f && ok)
        return OfflineModePresetBlock::Comp::infiniteRatio;
    // Clamping gives 255 from "25.5" upward, so such a ratio reads back as "1000".
    return tenthsFromText<quint8>(text);
}

quint8 eqQTenths(int index)
{
    if (index < 0 || index >= eqQTable.size())
        return 10;
    // Rounds rather than truncates, so a product that lands just below a whole number is not
    // stored one tenth too low.
    return quint8(qRound(eqQTable.at(index).toDouble() * 10));
}

QString eqTypeText(int code)
{
    return textOf(std::begin(eqTypes), std::end(eqTypes), code, "PEQ");
}

quint8 eqTypeCode(const QString &text)
{
    // An unknown byte is not kept: 9 loads as "PEQ" and saves as 2.
    return quint8(codeOf(std::begin(eqTypes), std::end(eqTypes), text, 0));
}

QString testTonePatternText(int code)
{
    return textOf(std::begin(testTonePatterns), std::end(testTonePatterns), code, "OFF");
}

int testTonePatternCode(const QString &text)
{
    return codeOf(std::begin(testTonePatterns), std::end(testTonePatterns), text, testToneNoPattern);
}

int testToneFreqFromCode(int code)
{
    for (const CodeFrequency &e : testToneFrequencies) {
        if (e.code == code)
            return e.frequency;
    }
    return testToneDefault.frequency;
}

quint8 testToneFreqCode(int frequency)
{
    for (const CodeFrequency &e : testToneFrequencies) {
        if (e.frequency == frequency)
            return quint8(e.code);
    }
    return quint8(testToneDefault.code);
}

qint16 aMutingLevelTenths(int index)
{
    if (index < 0 || index >= int(std::size(aMutingLevels)))
        return aMutingDefault;
    return aMutingLevels[index];
}

QString aMutingLevelText(qint16 tenths)
{
    if (tenths < aMutingLowest)
        return QStringLiteral("-INF");
    return QString::number(tenths / 10.0, 'g', 6);
}

QString controllerSourceText(quint8 code, int mode)
{
    if (code == 0)
        return QString::fromLatin1(sourceOff);
    const SourceGroup group = sourceGroup(mode);
    if (group == SourceGroup::Patterns && code == patternNameCode)
        return QString::fromLatin1(patternName);
    // The range of the group that starts highest at or below the code.
    const SourceRange *range = nullptr;
    // Choosing by start code makes reading independent of the table order, which writing needs for
    // its prefixes. Outputs code 20 fits both ranges, and 19 beats 1, giving "OUTUSB2".
    for (const SourceRange &r : sourceRanges) {
        if (r.group == group && r.firstCode <= code && (!range || r.firstCode > range->firstCode))
            range = &r;
    }
    if (!range)
        return QString::fromLatin1(sourceOff);
    return QString::fromLatin1(range->prefix) + QString::number(int(code) - range->base);
}

quint8 controllerSourceCode(const QString &text)
{
    if (text == QLatin1String(patternName))
        return patternNameCode;
    // The first matching prefix decides, with no later try. If "OUT" came first, "OUTUSB1" would
    // leave "USB1", fail to parse and store 0.
    for (const SourceRange &r : sourceRanges) {
        const QLatin1String prefix(r.prefix);
        if (!text.startsWith(prefix, Qt::CaseSensitive))
            continue;
        bool ok = false;
        const int n = text.mid(prefix.size()).toInt(&ok, 10);
        // Checked before adding, so base + n stays within 0 to 255 and cannot overflow an int. For
        // "OUT", n may run from -14 to 241.
        if (!ok || n < -r.base || n > 255 - r.base)
            return 0;
        return quint8(r.base + n);
    }
    return 0;
}
