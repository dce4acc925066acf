/*
 * Holds the auxiliary settings as last reported and turns them into protocol text and back. Values
 * come in as reply tokens through three parsers, one for each block, which compare, store and
 * signal; the setters pass through send() and leave the fields untouched, so a property changes
 * when the reply is parsed and not when the setter is called. The requests and setters use
 * m_protocol without testing it, so it has to be set before the first of them runs; the parsers
 * and the demo data do without it.
 */
#include "models/system/auxsettingsqrt2408.h"

#include "keywords/amuting_keywords.h"
#include "keywords/hsup_keywords.h"
#include "keywords/patsw_keywords.h"
#include "link/mixerprotocol.h"
#include "models/common/replytoken.h"

namespace {

// The highest measurement progress the unit reports: the last MONO input.
constexpr int lastMeasuredInput = 8;

} // namespace

AuxSettingsQRT2408::AuxSettingsQRT2408(QObject *parent) : QObject(parent) {}

AuxSettingsQRT2408::~AuxSettingsQRT2408() = default;

// All fields are written before the first signal, so a slot that reads several properties sees the
// complete demo set. demoMode turns true last: directly connected slots still run with its former
// value.
void AuxSettingsQRT2408::setDemoModeData()
{
    m_auxAMutingLevel = 3;  // "-18"
    m_auxAMutingRelease = QStringLiteral("2.0");
    m_auxMMutingRelease = QStringLiteral("4.0");
    m_patternSw = {1, 2, 3, 4};
    emit auxAMutingLevelChanged();
    emit auxAMutingReleaseChanged();
    emit auxMMutingReleaseChanged();
    emit patternSwPatternAChanged();
    emit patternSwPatternBChanged();
    emit patternSwPatternCChanged();
    emit patternSwPatternDChanged();
    demoMode = true;
}

void AuxSettingsQRT2408::requestAllData()
{
    QString text;
    // Each key is appended with a blank before it, so the text starts with a blank and both blocks
    // travel in a single request.
    for (const QString &key : autoMutingParameterKeys())
        text += QLatin1Char(' ') + autoMutingKeywords.block + QLatin1Char('/') + key;
    for (const QString &key : patternSwParameterKeys())
        text += QLatin1Char(' ') + patternSwKeywords.block + QLatin1Char('/') + key;
    m_protocol->get(text);
}

void AuxSettingsQRT2408::recievedAutoMutingData(const QString &text)
{
    const ReplyToken t(text);
    // A token without a value changes nothing and raises no signal.
    if (!t.hasValue())
        return;
    const AutoMutingKeywords &k = autoMutingKeywords;
    const QString value = ReplyToken::unquoted(t.value());
    if (t.sectionStartsWith(0, k.annLevel)) {
        // The first level text the value starts with, in letter case as the
        // unit writes it; anything else counts as the first level.
        int level = 0;
        const QStringList &texts = k.annLevels;
        // The index into the list becomes the level: with the texts in the order -3, -6, -12, a
        // report of "ANNLEVEL:-12" fails on indexes 0 and 1 and stores 2.
        for (int i = 0; i < texts.size(); ++i) {
            if (value.startsWith(texts.at(i), Qt::CaseSensitive)) {
                level = i;
                break;
            }
        }
        // Reports that repeat the stored level stay silent, so bindings are refreshed only by a
        // real change.
        if (level != m_auxAMutingLevel) {
            m_auxAMutingLevel = level;
            emit auxAMutingLevelChanged();
        }
    } else if (t.sectionStartsWith(0, k.annRel)) {
        if (value != m_auxAMutingRelease) {
            m_auxAMutingRelease = value;
            emit auxAMutingReleaseChanged();
        }
    } else if (t.sectionStartsWith(0, k.musRel)) {
        if (value != m_auxMMutingRelease) {
            m_auxMMutingRelease = value;
            emit auxMMutingReleaseChanged();
        }
    }
}

void AuxSettingsQRT2408::recievedPatternSwData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue())
        return;
    const PatternSwKeywords &k = patternSwKeywords;
    // Each row ties a key to its field and its signal through member pointers, so one loop serves
    // the four switches. A key put in the wrong row would update one switch and announce another.
    const struct {
        const QString &key;
        int PatternSw::*field;
        void (AuxSettingsQRT2408::*changed)();
    } rows[] = {
        {k.a, &PatternSw::a, &AuxSettingsQRT2408::patternSwPatternAChanged},
        {k.b, &PatternSw::b, &AuxSettingsQRT2408::patternSwPatternBChanged},
        {k.c, &PatternSw::c, &AuxSettingsQRT2408::patternSwPatternCChanged},
        {k.d, &PatternSw::d, &AuxSettingsQRT2408::patternSwPatternDChanged},
    };
    for (const auto &row : rows) {
        if (!t.sectionStartsWith(0, row.key))
            continue;
        // "A:3" matches the first row, so 3 goes into m_patternSw.a and patternSwPatternAChanged
        // is emitted if another number was there.
        const int n = ReplyToken::toInt(t.value());
        if (m_patternSw.*row.field != n) {
            m_patternSw.*row.field = n;
            emit (this->*row.changed)();
        }
        // Leaves at the first matching row even when the number was unchanged, so one token
        // touches at most one switch.
        return;
    }
}

void AuxSettingsQRT2408::recievedHsupData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue())
        return;
    const HsupKeywords &k = hsupKeywords;
    if (t.sectionStartsWith(0, k.measure)) {
        // The state is read from the whole first section, key included, and not from the value
        // alone.
        const bool running = ReplyToken::isOn(t.section(0));
        if (running != m_hsup.measure) {
            m_hsup.measure = running;
            emit hsupMeasureChanged();
        }
    } else if (t.sectionStartsWith(0, k.progress)) {
        const int progress = ReplyToken::toInt(t.value());
        // Only the upper end is checked: 9 is dropped without a signal, while -1 and -2 pass,
        // because they carry the outcome of the measurement.
        if (progress > lastMeasuredInput)
            return;
        // Signalled on every report, repeated or not: each one is a step of
        // the measurement that the auxiliary tab shows (its result popups).
        m_hsup.progress = progress;
        emit hsupProgressChanged();
    }
}

// Builds "block/key:value", for example "AMUTING/ANNLEVEL:-12". The value goes out exactly as
// given, without quoting or checking.
void AuxSettingsQRT2408::send(const QString &block, const QString &key, const QString &value)
{
    m_protocol->set(block + QLatin1Char('/') + key + QLatin1Char(':') + value);
}

// Takes the level text, whereas the property it affects is an index; recievedAutoMutingData does
// the conversion when the reply arrives.
void AuxSettingsQRT2408::setAuxAMutingLevel(QString s)
{
    send(autoMutingKeywords.block, autoMutingKeywords.annLevel, s);
}

void AuxSettingsQRT2408::setAuxAMutingRelease(QString s)
{
    send(autoMutingKeywords.block, autoMutingKeywords.annRel, s);
}

void AuxSettingsQRT2408::setAuxMMutingRelease(QString s)
{
    send(autoMutingKeywords.block, autoMutingKeywords.musRel, s);
}

void AuxSettingsQRT2408::setPatternSwPatternA(int n)
{
    send(patternSwKeywords.block, patternSwKeywords.a, QString::number(n));
}

void AuxSettingsQRT2408::setPatternSwPatternB(int n)
{
    send(patternSwKeywords.block, patternSwKeywords.b, QString::number(n));
}

void AuxSettingsQRT2408::setPatternSwPatternC(int n)
{
    send(patternSwKeywords.block, patternSwKeywords.c, QString::number(n));
}

void AuxSettingsQRT2408::setPatternSwPatternD(int n)
{
    send(patternSwKeywords.block, patternSwKeywords.d, QString::number(n));
}

// Sends the on or off word; hsupMeasure() keeps its old state until a report passes through
// recievedHsupData.
void AuxSettingsQRT2408::setHsupMeasure(bool b)
{
    send(hsupKeywords.block, hsupKeywords.measure, b ? hsupKeywords.measureOn : hsupKeywords.measureOff);
}

void AuxSettingsQRT2408::setHsupProgress(int n)
{
    send(hsupKeywords.block, hsupKeywords.progress, QString::number(n));
}
