// Reply parsers of the input model: value tokens of "OK GET" and "NOTIFY"
// lines (offline: the protocol's echo of the setters' text), with the block
// prefix already removed. The token is unit input: every index is checked,
// and a token that lacks a path section or its value changes nothing.

#include "models/input/inputqrt2408.h"

#include "keywords/comp_keywords.h"
#include "keywords/input_keywords.h"
#include "models/common/compressor.h"

#include <vector>

namespace {

using Changed = void (InputQRT2408::*)();

// Q text that matches no table entry ("2", "") is stored as "1.0".
constexpr int qFallback = 5;

bool startsWith(const QString &text, const QString &keyword)
{
    return text.startsWith(keyword, Qt::CaseInsensitive);
}

bool endsWith(const QString &text, const QString &keyword)
{
    return text.endsWith(keyword, Qt::CaseInsensitive);
}

// The text after the first ":". False when there is none: a path without a
// value says nothing about the parameter.
bool valueOf(const QString &text, QString *value)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    *value = text.mid(colon + 1);
    return true;
}

QString unquoted(QString text)
{
    text.remove(QLatin1Char('"'));
    return text;
}

// The channel number in front of the first "/"; 0 when it is no number.
uint channelOf(const QString &section)
{
    bool ok = false;
    const uint n = section.toUInt(&ok, 10);
    return ok ? n : 0;
}

// Stores and signals only on change.
template <typename T>
void update(InputQRT2408 *model, T &field, const T &value, Changed changed)
{
    if (field == value)
        return;
    field = value;
    if (changed)
        (model->*changed)();
}

// How a keyword's value becomes the field.
enum class Form {
    Text,      ///< the value as it is
    Unquoted,  ///< the value with every double quote removed
    Flag,      ///< true when the key section ends with `ending` ("ON", "MIC", "HIGH")
    Fader,     ///< the value; the signal carries the channel index
    Meter,     ///< METER/PRE or METER/POST switch
    Comp,      ///< handed on to the compressor parser
    Eq,        ///< handed on to the EQ parser
};

template <typename R>
struct Rule {
    const QString *keyword;
    Form form;
    QString R::*text = nullptr;
    bool R::*flag = nullptr;
    Changed changed = nullptr;
    const QString *ending = nullptr;
};

// Applies the plain forms; false for the forms its caller handles itself.
template <typename R>
bool applyPlain(InputQRT2408 *model, R &record, const Rule<R> &rule, const QString &key, const QString &value)
{
    switch (rule.form) {
    case Form::Text:
        update(model, record.*rule.text, value, rule.changed);
        return true;
    case Form::Unquoted:
        update(model, record.*rule.text, unquoted(value), rule.changed);
        return true;
    case Form::Flag:
        update(model, record.*rule.flag, endsWith(key, *rule.ending), rule.changed);
        return true;
    default:
        return false;
    }
}

// Tested in this order; the first keyword that the key starts with decides.
const std::vector<Rule<InputAnalog>> &anlginRules()
{
    using M = InputQRT2408;
    using R = InputAnalog;
    const AnlginKeywords &k = anlginKeywords;
    static const std::vector<Rule<R>> rules = {
        {&k.name, Form::Unquoted, &R::name, nullptr, &M::anlginNameChanged},
        {&k.sel, Form::Flag, nullptr, &R::sel, &M::anlginSelChanged, &k.mic},
        {&k.gain, Form::Flag, nullptr, &R::gain, &M::anlginGainChanged, &k.high},
        {&k.trim, Form::Text, &R::trim, nullptr, &M::anlginTrimChanged},
        {&k.pad, Form::Flag, nullptr, &R::pad, &M::anlginPadChanged, &k.padOn},
        {&k.phant, Form::Flag, nullptr, &R::phantom, &M::anlginPhantomChanged, &k.phantOn},
        {&meterPostKeywords.meter, Form::Meter},
        {&k.pnlfader, Form::Unquoted, &R::panelFaderPos, nullptr, &M::anlginPanelFaderPosChanged},
        {&k.pstfader, Form::Text, &R::presetFaderPos, nullptr, &M::anlginPresetFaderPosChanged},
        {&compKeywords.comp, Form::Comp},
        {&inputEqKeywords.eq, Form::Eq},
        {&k.fader, Form::Fader},
        {&k.flink, Form::Flag, nullptr, &R::flink, &M::anlginFlinkChanged, &k.flinkOn},
        {&k.flock, Form::Flag, nullptr, &R::flock, &M::anlginFlockChanged, &k.flockOn},
        {&k.hsup, Form::Flag, nullptr, &R::hsup, &M::anlginHsupChanged, &k.hsupOn},
        {&k.amuting, Form::Flag, nullptr, &R::amuting, &M::anlginAmutingChanged, &k.amutingOn},
        {&k.mmuting, Form::Flag, nullptr, &R::mmuting, &M::anlginMmutingChanged, &k.mmutingOn},
        {&k.stlink, Form::Flag, nullptr, &R::stlink, &M::anlginStlinkChanged, &k.stlinkOn},
    };
    return rules;
}

const std::vector<Rule<InputUsb>> &usbinRules()
{
    using M = InputQRT2408;
    using R = InputUsb;
    const UsbinKeywords &k = usbinKeywords;
    static const std::vector<Rule<R>> rules = {
        {&meterPostKeywords.meter, Form::Meter},
        {&k.fader, Form::Fader},
        {&k.name, Form::Unquoted, &R::name, nullptr, &M::usbinNameChanged},
        {&k.flink, Form::Flag, nullptr, &R::flink, &M::usbinFlinkChanged, &k.flinkOn},
        {&k.flock, Form::Flag, nullptr, &R::flock, &M::usbinFlockChanged, &k.flockOn},
        {&k.pnlfader, Form::Unquoted, &R::panelFaderPos, nullptr, &M::usbinPanelFaderPosChanged},
        {&k.pstfader, Form::Text, &R::presetFaderPos, nullptr, &M::usbinPresetFaderPosChanged},
    };
    return rules;
}

// The EQ keys below "EQ/"; exactly one of the three fields of a row is set.
struct EqRule {
    const QString *keyword;
    bool InputEq::*flag;
    QString InputEq::*text;
    int InputEq::*q;
    Changed changed;
};

const std::vector<EqRule> &eqRules()
{
    using M = InputQRT2408;
    using E = InputEq;
    const InputEqKeywords &k = inputEqKeywords;
    static const std::vector<EqRule> rules = {
        {&k.enable, &E::enable, nullptr, nullptr, &M::anlginEqEnableChanged},
        {&k.loGain, nullptr, &E::lowGain, nullptr, &M::anlginEqLowGainChanged},
        {&k.loFreq, nullptr, &E::lowFreq, nullptr, &M::anlginEqLowFreqChanged},
        {&k.band1Gain, nullptr, &E::lowMidGain, nullptr, &M::anlginEqLowMidGainChanged},
        {&k.band1Freq, nullptr, &E::lowMidFreq, nullptr, &M::anlginEqLowMidFreqChanged},
        {&k.band1Q, nullptr, nullptr, &E::lowMidQ, &M::anlginEqLowMidQChanged},
        {&k.band2Gain, nullptr, &E::highMidGain, nullptr, &M::anlginEqHighMidGainChanged},
        {&k.band2Freq, nullptr, &E::highMidFreq, nullptr, &M::anlginEqHighMidFreqChanged},
        {&k.band2Q, nullptr, nullptr, &E::highMidQ, &M::anlginEqHighMidQChanged},
        {&k.hiGain, nullptr, &E::highGain, nullptr, &M::anlginEqHighGainChanged},
        {&k.hiFreq, nullptr, &E::highFreq, nullptr, &M::anlginEqHighFreqChanged},
    };
    return rules;
}

} // namespace

void InputQRT2408::recievedAnlginData(const QString &token)
{
    QString value;
    if (!valueOf(token, &value))
        return;
    const QStringList sections = token.split(QLatin1Char('/'));
    const uint n = channelOf(sections.value(0));
    if (n < 1 || n > uint(anlginCount))
        return;
    const uint r = n - 1;
    InputAnalog &record = m_anlgin[r];
    // A key without sub-key still holds ":" and the value ("PAD:ON").
    const QString key = sections.value(1);
    const QString subKey = sections.value(2);

    for (const Rule<InputAnalog> &rule : anlginRules()) {
        if (!startsWith(key, *rule.keyword))
            continue;
        if (applyPlain(this, record, rule, key, value))
            return;
        switch (rule.form) {
        case Form::Fader:
            if (record.fader != value) {
                record.fader = value;
                emit anlginFaderChanged(r);
            }
            break;
        case Form::Meter:
            if (startsWith(subKey, anlginKeywords.pre))
                update(this, record.preMeter, endsWith(subKey, anlginKeywords.preOn), &InputQRT2408::anlginPreMeterChanged);
            else if (startsWith(subKey, meterPostKeywords.post))
                update(this, record.postMeter, endsWith(subKey, meterPostKeywords.on), &InputQRT2408::anlginPostMeterChanged);
            break;
        case Form::Comp:
            recievedCompData(r, token.section(QLatin1Char('/'), 2));
            break;
        case Form::Eq:
            recievedEqData(r, token.section(QLatin1Char('/'), 2));
            break;
        default:
            break;
        }
        return;
    }
}

void InputQRT2408::recievedCompData(uint record, const QString &rest)
{
    QString value;
    if (record >= uint(anlginCount) || !valueOf(rest, &value))
        return;
    Compressor &comp = m_anlgin[record].comp;
    const CompKeywords &k = compKeywords;
    if (startsWith(rest, k.enable)) {
        update(this, comp.enable, endsWith(rest, k.enableOn), &InputQRT2408::anlginCompEnableChanged);
    } else if (startsWith(rest, k.thre)) {
        bool ok = false;
        const int threshold = value.toInt(&ok, 10);
        update(this, comp.threshold, ok ? threshold : 0, &InputQRT2408::anlginCompThresholdChanged);
    } else if (startsWith(rest, k.ratio)) {
        // The unit reports an infinite ratio as "INF"; the screens know it as 1000.
        const QString ratio = value.startsWith(QLatin1String("INF"), Qt::CaseInsensitive) ? QStringLiteral("1000") : value;
        update(this, comp.ratio, ratio, &InputQRT2408::anlginCompRatioChanged);
    } else if (startsWith(rest, k.atk)) {
        update(this, comp.attack, value, &InputQRT2408::anlginCompAttackChanged);
    } else if (startsWith(rest, k.rel)) {
        update(this, comp.release, value, &InputQRT2408::anlginCompReleaseChanged);
    } else if (startsWith(rest, k.meter)) {
        comp.meterOn = endsWith(rest, k.meterOn);  // no property shows it
    }
    // COMP/GAIN is asked for at login but not kept.
}

void InputQRT2408::recievedEqData(uint record, const QString &rest)
{
    QString value;
    if (record >= uint(anlginCount) || !valueOf(rest, &value))
        return;
    // While MONO 7 is stereo-linked its EQ reports describe the MONO 7-8 pair,
    // which the screens read from the 13th record; channel 7's own EQ fields
    // keep their last values.
    const uint target = record == 6 && m_anlgin[6].stlink ? 12 : record;
    InputEq &eq = m_anlgin[target].eq;
    for (const EqRule &rule : eqRules()) {
        if (!startsWith(rest, *rule.keyword))
            continue;
        if (rule.flag)
            update(this, eq.*rule.flag, endsWith(rest, inputEqKeywords.enableOn), rule.changed);
        else if (rule.text)
            update(this, eq.*rule.text, value, rule.changed);
        else
            update(this, eq.*rule.q, eqQIndex(value, qFallback), rule.changed);
        return;
    }
    // EQ/LOWCUT is asked for at login but not kept.
}

void InputQRT2408::recievedUsbinData(const QString &token)
{
    QString value;
    if (!valueOf(token, &value))
        return;
    const QStringList parts = token.split(QLatin1Char('/'));
    if (channelOf(parts.value(0)) != 1)
        return;
    const QString key = parts.value(1);
    const QString subKey = parts.value(2);

    for (const Rule<InputUsb> &rule : usbinRules()) {
        if (!startsWith(key, *rule.keyword))
            continue;
        if (applyPlain(this, m_usbin, rule, key, value))
            return;
        if (rule.form == Form::Fader) {
            if (m_usbin.fader != value) {
                m_usbin.fader = value;
                emit usbinFaderChanged(0);
            }
        } else if (rule.form == Form::Meter) {
            if (startsWith(subKey, meterPostKeywords.post))
                update(this, m_usbin.postMeter, endsWith(subKey, meterPostKeywords.on), &InputQRT2408::usbinPostMeterChanged);
            else if (startsWith(subKey, usbinKeywords.pre))
                update(this, m_usbin.preMeter, endsWith(subKey, usbinKeywords.preOn), &InputQRT2408::usbinPreMeterChanged);
        }
        return;
    }
    // USBIN/1/TRIM is neither asked for nor kept.
}
