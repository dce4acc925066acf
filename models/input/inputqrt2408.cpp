/*
 * Serves the input records as freshly built lists, fills them with demo values, and turns requests
 * and setter calls into parameter paths for the protocol. The setters here end in sendAnlgin or
 * sendUsbin, which check the protocol pointer and the index and turn the 0-based index into the
 * 1-based channel number. A setter leaves the record as it is, so a new value shows only after a
 * parser has stored the unit's report or the echo. Until m_protocol is set, requests and setters
 * do nothing.
 */
#include "models/input/inputqrt2408.h"

#include "keywords/comp_keywords.h"
#include "keywords/input_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"

InputQRT2408::InputQRT2408(QObject *parent) : QObject(parent) {}

// Every read builds a new list from the records; nothing is cached.
template <typename F>
auto InputQRT2408::anlginList(F field) const
{
    // The element type follows from what the lambda returns. The getters' lambdas return T by
    // value, so this is a QList<T> of copies, not of references into m_anlgin.
    QList<decltype(field(m_anlgin[0]))> list;
    list.reserve(anlginCount);
    for (const InputAnalog &r : m_anlgin)
        list.append(field(r));
    return list;
}

template <typename F>
auto InputQRT2408::usbinList(F field) const
{
    return QList<decltype(field(m_usbin))>{field(m_usbin)};
}

// For the anlginEqLowFreq row this defines a getter that returns anlginList of r.eq.lowFreq. args
// is ignored, since it only shapes the signal. The two list templates must be defined above this
// point: their return type is auto, so the compiler needs their bodies before it can use them.
#define INPUT_DEFINE_GETTER(prop, T, records, field, args) \
    QList<T> InputQRT2408::prop() const { return records##List([](const auto &r) -> T { return r.field; }); }
INPUT_LIST_PROPERTIES(INPUT_DEFINE_GETTER)
#undef INPUT_DEFINE_GETTER

void InputQRT2408::setDemoModeData()
{
    for (int i = 0; i < anlginCount; ++i) {
        InputAnalog &r = m_anlgin[i];
        // Indexes 0 to 7 become Mono1 to Mono8, and 8 to 12 become Stereo1 to Stereo5: i = 8 gives
        // 8 - 7 = 1. The 13th record is named as well.
        r.name = i < 8 ? QStringLiteral("Mono%1").arg(i + 1) : QStringLiteral("Stereo%1").arg(i - 7);
        r.sel = true;
        r.gain = false;
        r.pad = false;
        r.trim = QStringLiteral("0.0");
        r.phantom = false;
        r.postMeter = false;
        r.fader = QStringLiteral("-120.0");
        // Sent inside the loop because this signal names one channel. A directly connected slot
        // runs at once and still finds this record's later fields, such as flink and
        // panelFaderPos, at their old values.
        emit anlginFaderChanged(uint(i));
        r.postMeterData = -99.9;
        const bool lowCut = r.eq.lowCut;  // the demo leaves the low-cut switch alone
        r.comp = Compressor();
        // A new InputEq sets the gains to "0" and both Q indexes to 2; the lines after it then
        // replace the four default frequencies.
        r.eq = InputEq();
        r.eq.lowCut = lowCut;
        r.eq.lowFreq = QStringLiteral("100");
        r.eq.lowMidFreq = QStringLiteral("500");
        r.eq.highMidFreq = QStringLiteral("2000");
        r.eq.highFreq = QStringLiteral("10000");
        r.flink = true;
        r.flock = true;
        r.stlink = false;
        r.hsup = false;
        r.amuting = false;
        r.mmuting = false;
        r.panelFaderPos = QStringLiteral("0");
        r.presetFaderPos = QStringLiteral("-INF");
    }
    // Emitted whether or not a value changed; the pre-fader meter is left alone.
    emit anlginNameChanged();
    emit anlginSelChanged();
    emit anlginGainChanged();
    emit anlginTrimChanged();
    emit anlginPadChanged();
    emit anlginPhantomChanged();
    emit anlginPostMeterChanged();
    emit anlginCompEnableChanged();
    emit anlginCompThresholdChanged();
    emit anlginCompRatioChanged();
    emit anlginCompAttackChanged();
    emit anlginCompReleaseChanged();
    emit anlginEqEnableChanged();
    emit anlginEqLowGainChanged();
    emit anlginEqLowFreqChanged();
    emit anlginEqLowMidGainChanged();
    emit anlginEqLowMidFreqChanged();
    emit anlginEqLowMidQChanged();
    emit anlginEqHighMidGainChanged();
    emit anlginEqHighMidFreqChanged();
    emit anlginEqHighMidQChanged();
    emit anlginEqHighGainChanged();
    emit anlginEqHighFreqChanged();
    emit anlginPostMeterDataChanged();
    emit anlginCompGrMeterDataChanged();
    emit anlginFlinkChanged();
    emit anlginFlockChanged();
    emit anlginHsupChanged();
    emit anlginAmutingChanged();
    emit anlginMmutingChanged();
    emit anlginStlinkChanged();
    emit anlginPanelFaderPosChanged();
    emit anlginPresetFaderPosChanged();

    m_usbin.fader = QStringLiteral("-120.0");
    emit usbinFaderChanged(0);
    m_usbin.postMeter = false;
    m_usbin.preMeter = false;
    m_usbin.postMeterData = -99.9;
    m_usbin.preMeterData = -99.9;
    m_usbin.panelFaderPos = QStringLiteral("0");
    m_usbin.presetFaderPos = QStringLiteral("-INF");
    m_usbin.name = QStringLiteral("USB");
    m_usbin.flink = true;
    m_usbin.flock = true;
    emit usbinPostMeterDataChanged();
    emit usbinPostMeterChanged();
    emit usbinPreMeterDataChanged();
    emit usbinPreMeterChanged();
    emit usbinPanelFaderPosChanged();
    emit usbinFlinkChanged();
    emit usbinFlockChanged();
    emit usbinPresetFaderPosChanged();
    emit usbinNameChanged();

    // Set last, so slots that run during the signals above still see the earlier demoMode.
    demoMode = true;
}

namespace {
// " <BLOCK>/<n>/<key>" for every key: each path begins with a blank.
QString requestText(const QString &block, int n, const QStringList &keys)
{
    // With block ANLGIN, n = 3 and keys SEL and PAD the result is " ANLGIN/3/SEL ANLGIN/3/PAD". An
    // empty key list gives an empty text.
    const QString prefix = QLatin1Char(' ') + block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/');
    QString text;
    for (const QString &key : keys)
        text += prefix + key;
    return text;
}
}

void InputQRT2408::requestAllData()
{
    if (!m_protocol)
        return;
    // One get per channel. The 13th record is never asked for: it only holds
    // the EQ of the linked MONO 7-8 pair.
    for (int i = 0; i < 12; ++i) {
        // Read through the base class, so the virtual parameterKeys picks the key list. Index i =
        // 0 asks for channel 1, i = 11 for channel 12.
        const Input &record = m_anlgin[i];
        m_protocol->get(requestText(anlginKeywords.anlgin, i + 1, record.parameterKeys()));
    }
    const Input &usb = m_usbin;
    m_protocol->get(requestText(usbinKeywords.usbin, 1, usb.parameterKeys()));
}

// ---- setters: build one path, hand it to the protocol, change nothing here ----

namespace {
QString path(const QString &a, const QString &b) { return a + QLatin1Char('/') + b; }
QString onOff(bool b, const QString &on, const QString &off) { return b ? on : off; }
QString compKey(const QString &key) { return path(compKeywords.comp, key); }
// The band keywords already hold the band number, so band1Q ("1/Q") becomes "EQ/1/Q".
QString eqKey(const QString &key) { return path(inputEqKeywords.eq, key); }
}

// n is 64 bits wide so that an int -1 and a uint 4294967295 both keep their value and fail the
// range check. n = 2 with key TRIM and value -3.0 sends "ANLGIN/3/TRIM:-3.0"; a single path has no
// leading blank.
void InputQRT2408::sendAnlgin(qint64 n, const QString &key, const QString &value)
{
    if (!m_protocol || n < 0 || n >= anlginCount)
        return;
    m_protocol->set(anlginKeywords.anlgin + QLatin1Char('/') + QString::number(n + 1) + QLatin1Char('/') + key
                    + QLatin1Char(':') + value);
}

void InputQRT2408::sendUsbin(qint64 n, const QString &key, const QString &value)
{
    if (!m_protocol || n < 0 || n >= usbinCount)
        return;
    m_protocol->set(usbinKeywords.usbin + QLatin1Char('/') + QString::number(n + 1) + QLatin1Char('/') + key
                    + QLatin1Char(':') + value);
}

void InputQRT2408::setAnlginName(int n, QString s)
{
    // The check is needed here as well: codec is read from m_protocol before sendAnlgin gets to
    // make its own check.
    if (m_protocol)
        sendAnlgin(n, anlginKeywords.name, quotedNameValue(m_protocol->codec, s));
}

void InputQRT2408::setUsbinName(int n, QString s)
{
    if (m_protocol)
        sendUsbin(n, usbinKeywords.name, quotedNameValue(m_protocol->codec, s));
}

// The on/off setters do not compare with the record, so asking for the state already stored sends
// it again.
void InputQRT2408::setAnlginSel(int n, bool b)
{
    sendAnlgin(n, anlginKeywords.sel, onOff(b, anlginKeywords.mic, anlginKeywords.line));
}

void InputQRT2408::setAnlginPad(int n, bool b)
{
    sendAnlgin(n, anlginKeywords.pad, onOff(b, anlginKeywords.padOn, anlginKeywords.padOff));
}

// The trim, fader, attack and release setters skip a text equal to the stored
// one: a control that the model has just moved calls its setter with the value
// it now shows, and that value must not go back to the unit.
void InputQRT2408::setAnlginTrim(uint n, QString s)
{
    // The index is tested first because m_anlgin[n] is read right after. The comparison is between
    // texts, not numbers: with "0.0" stored, "0" is still sent.
    if (n < uint(anlginCount) && s != m_anlgin[n].trim)
        sendAnlgin(n, anlginKeywords.trim, s);
}

void InputQRT2408::setAnlginPhantom(int n, bool b)
{
    sendAnlgin(n, anlginKeywords.phant, onOff(b, anlginKeywords.phantOn, anlginKeywords.phantOff));
}

void InputQRT2408::setAnlginCompEnable(int n, bool b)
{
    sendAnlgin(n, compKey(compKeywords.enable), onOff(b, compKeywords.enableOn, compKeywords.enableOff));
}

void InputQRT2408::setAnlginCompThreshold(int n, int s)
{
    sendAnlgin(n, compKey(compKeywords.thre), QString::number(s));
}

void InputQRT2408::setAnlginCompRatio(int n, QString s)
{
    sendAnlgin(n, compKey(compKeywords.ratio), s);
}

void InputQRT2408::setAnlginCompAttack(uint n, QString s)
{
    if (n < uint(anlginCount) && s != m_anlgin[n].comp.attack)
        sendAnlgin(n, compKey(compKeywords.atk), s);
}

void InputQRT2408::setAnlginCompRelease(uint n, QString s)
{
    if (n < uint(anlginCount) && s != m_anlgin[n].comp.release)
        sendAnlgin(n, compKey(compKeywords.rel), s);
}

void InputQRT2408::setAnlginEqEnable(int n, bool b)
{
    sendAnlgin(n, eqKey(inputEqKeywords.enable), onOff(b, inputEqKeywords.enableOn, inputEqKeywords.enableOff));
}

// An EQ setter names channel n + 1 even for a linked pair. With n = 6 and stlink stored for that
// channel, the report for ANLGIN/7 is kept in record 12, not in record 6.
void InputQRT2408::setAnlginEqLowGain(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.loGain), s); }
void InputQRT2408::setAnlginEqLowFreq(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.loFreq), s); }
void InputQRT2408::setAnlginEqLowMidGain(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.band1Gain), s); }
void InputQRT2408::setAnlginEqLowMidFreq(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.band1Freq), s); }
void InputQRT2408::setAnlginEqLowMidQ(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.band1Q), s); }
void InputQRT2408::setAnlginEqHighMidGain(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.band2Gain), s); }
void InputQRT2408::setAnlginEqHighMidFreq(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.band2Freq), s); }
void InputQRT2408::setAnlginEqHighMidQ(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.band2Q), s); }
void InputQRT2408::setAnlginEqHighGain(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.hiGain), s); }
void InputQRT2408::setAnlginEqHighFreq(int n, QString s) { sendAnlgin(n, eqKey(inputEqKeywords.hiFreq), s); }

void InputQRT2408::setAnlginFader(uint n, QString s)
{
    // An empty text is dropped too. Its path would end in "FADER:", and the parser accepts an
    // empty value and would store it.
    if (n < uint(anlginCount) && !s.isEmpty() && s != m_anlgin[n].fader)
        sendAnlgin(n, anlginKeywords.fader, s);
}

void InputQRT2408::setUsbinFader(uint n, QString s)
{
    if (n < uint(usbinCount) && !s.isEmpty() && s != m_usbin.fader)
        sendUsbin(n, usbinKeywords.fader, s);
}

void InputQRT2408::setAnlginFlink(int n, bool b)
{
    sendAnlgin(n, anlginKeywords.flink, onOff(b, anlginKeywords.flinkOn, anlginKeywords.flinkOff));
}

void InputQRT2408::setAnlginFlock(int n, bool b)
{
    sendAnlgin(n, anlginKeywords.flock, onOff(b, anlginKeywords.flockOn, anlginKeywords.flockOff));
}

void InputQRT2408::setUsbinFlink(int n, bool b)
{
    sendUsbin(n, usbinKeywords.flink, onOff(b, usbinKeywords.flinkOn, usbinKeywords.flinkOff));
}

void InputQRT2408::setUsbinFlock(int n, bool b)
{
    sendUsbin(n, usbinKeywords.flock, onOff(b, usbinKeywords.flockOn, usbinKeywords.flockOff));
}

void InputQRT2408::setAnlginHsup(int n, bool b)
{
    sendAnlgin(n, anlginKeywords.hsup, onOff(b, anlginKeywords.hsupOn, anlginKeywords.hsupOff));
}

void InputQRT2408::setAnlginAmuting(int n, bool b)
{
    sendAnlgin(n, anlginKeywords.amuting, onOff(b, anlginKeywords.amutingOn, anlginKeywords.amutingOff));
}

void InputQRT2408::setAnlginMmuting(int n, bool b)
{
    sendAnlgin(n, anlginKeywords.mmuting, onOff(b, anlginKeywords.mmutingOn, anlginKeywords.mmutingOff));
}

void InputQRT2408::setAnlginStlink(int n, bool b)
{
    // Until the parser has stored STLINK for channel 7, its EQ reports still go to record 6;
    // sending the switch alone does not redirect them.
    sendAnlgin(n, anlginKeywords.stlink, onOff(b, anlginKeywords.stlinkOn, anlginKeywords.stlinkOff));
}
