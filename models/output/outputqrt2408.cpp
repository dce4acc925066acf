/*
 * Describes every value by a target (record kind, side, band, field) and a zero-based entry, and
 * turns that pair into a place in the stored records, a key path of the unit's protocol or a
 * change signal. The getters and nearly all setters are expanded from the OUTPUT_SURFACE table.
 * Getters read the records; setters send a command through m_protocol and leave the records as
 * they are, and without a protocol they send nothing. The demo defaults and the meter resets write
 * the records directly and emit the signals themselves.
 */
#include "models/output/outputqrt2408.h"

#include "keywords/anlgout_keywords.h"
#include "keywords/comp_keywords.h"
#include "keywords/output_keywords.h"
#include "keywords/outrec_keywords.h"
#include "keywords/outusb_keywords.h"
#include "keywords/testtone_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"

#include <QMetaType>

namespace {

// Equal to the initial value of meterDataA and meterDataB in Output, so a cleared meter looks the
// same as one that never had a reading. Keep the two in step.
constexpr double clearedLevel = -99.9;
constexpr double clearedGainReduction = -60.0;

// Compile-time check of the surface table: each field has one element type.
template <class T>
constexpr bool fieldHolds(OutputField f);
// The general template has no body, so an element type other than the four specialised here cannot
// be used in a getter's static_assert: the build stops. A new text field has to be added to this
// list.
template <>
constexpr bool fieldHolds<QString>(OutputField f)
{
    switch (f) {
    case OutputField::Name: case OutputField::Routing: case OutputField::EqGain: case OutputField::EqFreq:
    case OutputField::EqType: case OutputField::DelayTime: case OutputField::Fader: case OutputField::ToneMode:
    case OutputField::ToneVolume: case OutputField::CompRatio: case OutputField::CompAttack:
    case OutputField::CompRelease: case OutputField::PanelFaderPos: case OutputField::PresetFaderPos:
        return true;
    default:
        return false;
    }
}
template <>
constexpr bool fieldHolds<int>(OutputField f)
{
    return f == OutputField::EqQ || f == OutputField::ToneSample || f == OutputField::Balance
        || f == OutputField::CompThreshold;
}
template <>
constexpr bool fieldHolds<double>(OutputField f)
{
    return f == OutputField::MeterData || f == OutputField::CompGrMeterData;
}
template <>
constexpr bool fieldHolds<bool>(OutputField f)
{
    // Takes whatever the other three do not claim. A new field therefore counts as a bool until it
    // is listed above, and a getter that declares it with another element type fails to compile.
    return !fieldHolds<QString>(f) && !fieldHolds<int>(f) && !fieldHolds<double>(f);
}

} // namespace

// Output k of the model is ANLGOUT/k+1, so its default name and routing carry
// that number whichever model instance it belongs to.
OutputQRT2408::OutputQRT2408(QObject *parent)
    : QObject(parent), m_anlgout{OutputAnalog(1), OutputAnalog(2), OutputAnalog(3), OutputAnalog(4)}, m_usbout(1)
{
    // These are the four list types that the getters can return. Registering them lets Qt find
    // them at run time, for instance to copy them as arguments of a queued connection.
    qRegisterMetaType<QList<QString>>();
    qRegisterMetaType<QList<bool>>();
    qRegisterMetaType<QList<int>>();
    qRegisterMetaType<QList<double>>();
}

OutputQRT2408::~OutputQRT2408() = default;

// ---- Surface: getters, setters and signals generated from the table -------

int OutputQRT2408::entryCount(OutputRecords records)
{
    switch (records) {
    case OutputRecords::Anlgout:
        return anlgoutCount;
    case OutputRecords::Usbout:
    case OutputRecords::Recout:
    case OutputRecords::TestTone:
        return 1;
    }
    // Reached for a record kind without a case above. A count of zero makes validEntry refuse
    // every index for it.
    return 0;
}

bool OutputQRT2408::validEntry(const OutputTarget &t, qint64 entry)
{
    // The wide parameter takes both int and uint indexes unchanged. An int of -1 stays negative
    // and is refused; the uint 4294967295 stays large and is refused too, where a narrowing to int
    // could have changed it before the test.
    return entry >= 0 && entry < entryCount(t.records);
}

OutputQRT2408::FieldRef OutputQRT2408::fieldOf(const OutputTarget &t, int entry)
{
    // At most one pointer of the result is set here, the one that fits the field's type. For an
    // entry out of range, or a field the record kind does not have, the result goes back as
    // constructed. The pointers lead into this object's own records, so they must not outlive it.
    FieldRef f;
    if (!validEntry(t, entry))
        return f;
    const bool sideB = t.side == OutputSide::B;
    // Handles the fields that both channel kinds inherit from Output. It runs before the record's
    // own switch, and the two share no field, so neither overwrites the other's result. A side
    // other than B, including None, selects the side A reading.
    const auto channelField = [&f, &t, sideB](Output &c) {
        switch (t.field) {
        case OutputField::Mute: f.flag = &c.mute; break;
        case OutputField::Fader: f.text = &c.fader; break;
        case OutputField::Meter: f.flag = &c.meter; break;
        case OutputField::MeterData: f.reading = sideB ? &c.meterDataB : &c.meterDataA; break;
        default: break;
        }
    };

    switch (t.records) {
    // Of the recorder output just the name can be resolved; every other field leaves the result as
    // constructed.
    case OutputRecords::Recout:
        if (t.field == OutputField::Name)
            f.text = &m_recout.name;
        break;
    case OutputRecords::TestTone:
        switch (t.field) {
        case OutputField::ToneMode: f.text = &m_testTone.mode; break;
        case OutputField::ToneSample: f.number = &m_testTone.sample; break;
        case OutputField::ToneVolume: f.text = &m_testTone.volume; break;
        default: break;
        }
        break;
    case OutputRecords::Usbout: {
        OutputUsb &u = m_usbout;
        channelField(u);
        switch (t.field) {
        case OutputField::Name: f.text = &u.name; break;
        case OutputField::Routing: f.text = &u.routing; break;
        case OutputField::Flink: f.flag = &u.flink; break;
        case OutputField::Flock: f.flag = &u.flock; break;
        case OutputField::PanelFaderPos: f.text = &u.panelFaderPos; break;
        case OutputField::PresetFaderPos: f.text = &u.presetFaderPos; break;
        default: break;
        }
        break;
    }
    case OutputRecords::Anlgout: {
        OutputAnalog &r = m_anlgout[static_cast<size_t>(entry)];
        channelField(r);
        OutputEq &eq = sideB ? r.eqB : r.eqA;
        Compressor &c = sideB ? r.compB : r.compA;
        // Bands count from 1 in a target and from 0 in the arrays, so band 6 is index 5. For a
        // band outside 1 to 6, b becomes 0 merely to have a defined value: the four band fields
        // below test the flag again and give a null pointer instead of the first band.
        const bool band = t.band >= 1 && t.band <= OutputEq::bandCount;
        const size_t b = band ? static_cast<size_t>(t.band - 1) : 0;
        switch (t.field) {
        case OutputField::Name: f.text = &r.name; break;
        case OutputField::Routing: f.text = &r.routing; break;
        case OutputField::EqEnable: f.flag = &eq.enable; break;
        case OutputField::Ab: f.flag = &r.ab; break;
        case OutputField::EqGain: f.text = band ? &eq.gain[b] : nullptr; break;
        case OutputField::EqFreq: f.text = band ? &eq.freq[b] : nullptr; break;
        case OutputField::EqQ: f.number = band ? &eq.q[b] : nullptr; break;
        case OutputField::EqType: f.text = band ? &eq.type[b] : nullptr; break;
        case OutputField::DelayEnable: f.flag = &r.delayEnable; break;
        case OutputField::DelayTime: f.text = &r.delayTime; break;
        case OutputField::TestTone: f.flag = sideB ? &r.testToneBEnable : &r.testToneAEnable; break;
        case OutputField::Mono: f.flag = &r.monoEnable; break;
        case OutputField::Flock: f.flag = &r.flock; break;
        case OutputField::Flink: f.flag = &r.flink; break;
        case OutputField::Balance: f.number = &r.balance; break;
        case OutputField::CompEnable: f.flag = &c.enable; break;
        case OutputField::CompThreshold: f.number = &c.threshold; break;
        case OutputField::CompRatio: f.text = &c.ratio; break;
        case OutputField::CompAttack: f.text = &c.attack; break;
        case OutputField::CompRelease: f.text = &c.release; break;
        case OutputField::CompMeter: f.flag = &c.meterOn; break;
        case OutputField::CompGrMeterData: f.reading = &c.grLevel; break;
        case OutputField::CompAb: f.flag = &r.compAb; break;
        case OutputField::PanelFaderPos: f.text = &r.panelFaderPos; break;
        case OutputField::PresetFaderPos: f.text = &r.presetFaderPos; break;
        default: break;
        }
        break;
    }
    }
    return f;
}

template <class T>
QList<T> OutputQRT2408::entries(const OutputTarget &t) const
{
    // Builds a new list on each call, in entry order, so a list index is the same zero-based
    // number that the setters take. Kinds with a single record give a list of one.
    QList<T> list;
    const int n = entryCount(t.records);
    list.reserve(n);
    for (int i = 0; i < n; ++i)
        list.append(valueAt<T>(t, i));
    return list;
}

// The outer parentheses hold the commas of the braces together. Some shape macros pass the
// expanded target on to another macro, as Fader does to List, and without the parentheses the
// preprocessor would split it there into several arguments.
#define OUTPUT_TARGET(REC, SIDE, BAND, FIELD) \
    (OutputTarget{OutputRecords::REC, OutputSide::SIDE, BAND, OutputField::FIELD})

// SHAPE selects the kind of getter by token pasting: a list over all entries, the single value of
// entry 0, or nothing for None. A new shape needs a macro here and another one in notify. FIELD is
// passed on separately because the static_assert needs the bare enumerator.
#define OUTPUT_DEFINE_GETTER(PROP, SETTER, ELEM, SHAPE, REC, SIDE, BAND, FIELD, KIND) \
    OUTPUT_DEFINE_GETTER_##SHAPE(PROP, ELEM, OUTPUT_TARGET(REC, SIDE, BAND, FIELD), FIELD)
#define OUTPUT_DEFINE_GETTER_List(PROP, ELEM, T, FIELD) \
    QList<ELEM> OutputQRT2408::PROP() const \
    { \
        static_assert(fieldHolds<ELEM>(OutputField::FIELD), #PROP ": element type does not fit its field"); \
        return entries<ELEM>(T); \
    }
// For reading, Fader and Mute are ordinary lists. They are shapes of their own because their
// change signals carry the entry, which notify takes care of.
#define OUTPUT_DEFINE_GETTER_Fader(PROP, ELEM, T, FIELD) OUTPUT_DEFINE_GETTER_List(PROP, ELEM, T, FIELD)
#define OUTPUT_DEFINE_GETTER_Mute(PROP, ELEM, T, FIELD) OUTPUT_DEFINE_GETTER_List(PROP, ELEM, T, FIELD)
#define OUTPUT_DEFINE_GETTER_Scalar(PROP, ELEM, T, FIELD) \
    ELEM OutputQRT2408::PROP() const \
    { \
        static_assert(fieldHolds<ELEM>(OutputField::FIELD), #PROP ": element type does not fit its field"); \
        return valueAt<ELEM>(T, 0); \
    }
#define OUTPUT_DEFINE_GETTER_None(PROP, ELEM, T, FIELD)
OUTPUT_SURFACE(OUTPUT_DEFINE_GETTER)
#undef OUTPUT_DEFINE_GETTER
#undef OUTPUT_DEFINE_GETTER_List
#undef OUTPUT_DEFINE_GETTER_Fader
#undef OUTPUT_DEFINE_GETTER_Mute
#undef OUTPUT_DEFINE_GETTER_Scalar
#undef OUTPUT_DEFINE_GETTER_None

// "<BLOCK>/<n>/[<side>/]<key>" without the value; the test tone has no number.
QString OutputQRT2408::pathOf(const OutputTarget &t, int entry)
{
    const AnlgoutKeywords &k = anlgoutKeywords;
    const OutusbKeywords &u = outusbKeywords;
    const OutputKeywords &o = outputKeywords;
    const OutputEqKeywords &e = outputEqKeywords;
    const CompKeywords &c = compKeywords;
    const bool usb = t.records == OutputRecords::Usbout;
    const QChar slash = QLatin1Char('/');

    QString path;
    switch (t.records) {
    case OutputRecords::Anlgout: path = k.block; break;
    case OutputRecords::Usbout: path = u.block; break;
    case OutputRecords::Recout: path = outrecKeywords.block; break;
    case OutputRecords::TestTone: path = testToneKeywords.block; break;
    }
    path += slash;
    // Entries count from 0 and the unit's numbers from 1, so entry 2 of the analog outputs goes
    // out as number 3, and the single USB entry 0 as number 1.
    if (t.records != OutputRecords::TestTone)
        path += QString::number(entry + 1) + slash;
    if (t.side != OutputSide::None)
        path += (t.side == OutputSide::A ? o.a : o.b) + slash;

    // The reference has to bind to some element even when the field has no band, so band 0 falls
    // back to the first one, which is then not used. A target for one of the four band fields must
    // carry 1 to 6, because this function does not refuse other values.
    const OutputEqKeywords::Band &band = e.bands[t.band >= 1 && t.band <= OutputEq::bandCount ? t.band - 1 : 0];
    switch (t.field) {
    case OutputField::Name:
        path += t.records == OutputRecords::Recout ? outrecKeywords.name : usb ? u.name : k.name;
        break;
    case OutputField::Routing: path += usb ? u.routing : k.routing; break;
    case OutputField::EqEnable: path += e.eq + slash + e.enable; break;
    case OutputField::Ab: path += k.ab; break;
    case OutputField::EqGain: path += e.eq + slash + band.gain; break;
    case OutputField::EqFreq: path += e.eq + slash + band.freq; break;
    case OutputField::EqQ: path += e.eq + slash + band.q; break;
    case OutputField::EqType: path += e.eq + slash + band.type; break;
    case OutputField::DelayEnable: path += k.delay + slash + k.delayEnable; break;
    case OutputField::DelayTime: path += k.delay + slash + k.delayTime; break;
    case OutputField::Meter: path += o.meter; break;
    case OutputField::Fader: path += o.fader; break;
    case OutputField::Mute: path += o.mute; break;
    case OutputField::TestTone: path += k.testTone; break;
    case OutputField::Mono: path += k.mono; break;
    case OutputField::ToneMode: path += testToneKeywords.patt; break;
    case OutputField::ToneSample: path += testToneKeywords.freq; break;
    case OutputField::ToneVolume: path += testToneKeywords.gain; break;
    case OutputField::Flock: path += usb ? u.flock : k.flock; break;
    case OutputField::Flink: path += usb ? u.flink : k.flink; break;
    case OutputField::Balance: path += k.balance; break;
    case OutputField::CompEnable: path += c.comp + slash + c.enable; break;
    case OutputField::CompThreshold: path += c.comp + slash + c.thre; break;
    case OutputField::CompRatio: path += c.comp + slash + c.ratio; break;
    case OutputField::CompAttack: path += c.comp + slash + c.atk; break;
    case OutputField::CompRelease: path += c.comp + slash + c.rel; break;
    case OutputField::CompMeter: path += c.comp + slash + c.meter; break;
    case OutputField::CompAb: path += k.compAb; break;
    case OutputField::PanelFaderPos: path += usb ? u.pnlFader : k.pnlFader; break;
    case OutputField::PresetFaderPos: path += usb ? u.pstFader : k.pstFader; break;
    case OutputField::MeterData:
    case OutputField::CompGrMeterData:
        // Getting here is undefined behaviour in a release build, so a reading must never be given
        // a setter kind in the table.
        Q_UNREACHABLE();  // readings, never sent
    }
    return path;
}

// Each switch key has its own pair of words in the keyword tables; the words
// are the same literals everywhere.
const QString &OutputQRT2408::switchWord(const OutputTarget &t, bool on)
{
    const AnlgoutKeywords &k = anlgoutKeywords;
    const OutusbKeywords &u = outusbKeywords;
    const bool usb = t.records == OutputRecords::Usbout;
    switch (t.field) {
    case OutputField::EqEnable: return on ? outputEqKeywords.enableOn : outputEqKeywords.enableOff;
    case OutputField::Ab:
    case OutputField::CompAb: return on ? k.abOn : k.abOff;
    case OutputField::DelayEnable: return on ? k.delayEnableOn : k.delayEnableOff;
    case OutputField::Meter: return on ? outputKeywords.meterOn : outputKeywords.meterOff;
    case OutputField::TestTone: return on ? k.testToneOn : k.testToneOff;
    case OutputField::Mono: return on ? k.monoOn : k.monoOff;
    // The USB output takes its link and lock words from its own keyword table, matching the choice
    // of key in pathOf.
    case OutputField::Flock: return usb ? (on ? u.flockOn : u.flockOff) : (on ? k.flockOn : k.flockOff);
    case OutputField::Flink: return usb ? (on ? u.flinkOn : u.flinkOff) : (on ? k.flinkOn : k.flinkOff);
    case OutputField::CompEnable: return on ? compKeywords.enableOn : compKeywords.enableOff;
    case OutputField::CompMeter: return on ? compKeywords.meterOn : compKeywords.meterOff;
    // Mute has no case of its own and gets its words here. A new switch field needs a case above,
    // or it would be sent with the mute words.
    default: return on ? outputKeywords.muteOn : outputKeywords.muteOff;
    }
}

void OutputQRT2408::sendSetting(const OutputTarget &t, qint64 entry, const QString &value)
{
    // The index is tested at full width, before the cast below narrows it to int. A command
    // without a protocol or with an index out of range is dropped silently.
    if (!m_protocol || !validEntry(t, entry))
        return;
    // Sends "<path>:<value>" and does not touch the record, so a getter called right after a
    // setter still gives the old value.
    m_protocol->set(pathOf(t, static_cast<int>(entry)) + QLatin1Char(':') + value);
}

// The fader, attack and release setters: a control the model has just moved
// must not send the value back. An index outside the model reads nothing.
void OutputQRT2408::sendIfChanged(const OutputTarget &t, qint64 entry, const QString &value)
{
    // Compares texts, not numbers. With "-10.0" stored, a request for "-10.0" is dropped, while
    // "-10" counts as a change and is sent. It reads the record as QString, so it suits text
    // fields only.
    if (!validEntry(t, entry) || value == valueAt<QString>(t, static_cast<int>(entry)))
        return;
    sendSetting(t, entry, value);
}

// KIND selects the setter's parameter types and the way its value becomes text. SETTER is used as
// the method name, and the first argument, where there is one, is the zero-based entry.
#define OUTPUT_DEFINE_SETTER(PROP, SETTER, ELEM, SHAPE, REC, SIDE, BAND, FIELD, KIND) \
    OUTPUT_DEFINE_SETTER_##KIND(SETTER, OUTPUT_TARGET(REC, SIDE, BAND, FIELD))
#define OUTPUT_DEFINE_SETTER_None(SETTER, T)
// The name is quoted with the protocol's codec, so the null test must come before the codec is
// read. The one inside sendSetting would be too late.
#define OUTPUT_DEFINE_SETTER_Name(SETTER, T) \
    void OutputQRT2408::SETTER(int n, const QString &s) \
    { \
        if (m_protocol) \
            sendSetting(T, n, quotedNameValue(m_protocol->codec, s)); \
    }
#define OUTPUT_DEFINE_SETTER_Text(SETTER, T) \
    void OutputQRT2408::SETTER(int n, const QString &s) { sendSetting(T, n, s); }
#define OUTPUT_DEFINE_SETTER_Switch(SETTER, T) \
    void OutputQRT2408::SETTER(int n, bool b) { sendSetting(T, n, switchWord(T, b)); }
// Despite its name, number is the zero-based entry, as n is elsewhere: 0 addresses output 1.
#define OUTPUT_DEFINE_SETTER_NumberSwitch(SETTER, T) \
    void OutputQRT2408::SETTER(int number, bool b) { sendSetting(T, number, switchWord(T, b)); }
// An empty text is dropped, since it would differ from the stored level and go out as a key with
// nothing after the colon.
#define OUTPUT_DEFINE_SETTER_Level(SETTER, T) \
    void OutputQRT2408::SETTER(int n, const QString &s) \
    { \
        if (!s.isEmpty()) \
            sendIfChanged(T, n, s); \
    }
// The index is unsigned here. A caller's -1 arrives as 4294967295, keeps that value in the qint64
// parameter and is refused by validEntry.
#define OUTPUT_DEFINE_SETTER_Timing(SETTER, T) \
    void OutputQRT2408::SETTER(uint n, const QString &s) { sendIfChanged(T, n, s); }
#define OUTPUT_DEFINE_SETTER_Threshold(SETTER, T) \
    void OutputQRT2408::SETTER(int n, int s) { sendSetting(T, n, QString::number(s)); }
#define OUTPUT_DEFINE_SETTER_Balance(SETTER, T) \
    void OutputQRT2408::SETTER(int n, int v) { sendSetting(T, n, QString::number(v)); }
// The test tone has one record, so its setters take no index and always address entry 0.
#define OUTPUT_DEFINE_SETTER_ToneSample(SETTER, T) \
    void OutputQRT2408::SETTER(int i) { sendSetting(T, 0, QString::number(i)); }
#define OUTPUT_DEFINE_SETTER_ToneText(SETTER, T) \
    void OutputQRT2408::SETTER(const QString &s) { sendSetting(T, 0, s); }
#define OUTPUT_DEFINE_SETTER_ToneMode(SETTER, T)  // written out below
OUTPUT_SURFACE(OUTPUT_DEFINE_SETTER)
#undef OUTPUT_DEFINE_SETTER
#undef OUTPUT_DEFINE_SETTER_None
#undef OUTPUT_DEFINE_SETTER_Name
#undef OUTPUT_DEFINE_SETTER_Text
#undef OUTPUT_DEFINE_SETTER_Switch
#undef OUTPUT_DEFINE_SETTER_NumberSwitch
#undef OUTPUT_DEFINE_SETTER_Level
#undef OUTPUT_DEFINE_SETTER_Timing
#undef OUTPUT_DEFINE_SETTER_Threshold
#undef OUTPUT_DEFINE_SETTER_Balance
#undef OUTPUT_DEFINE_SETTER_ToneSample
#undef OUTPUT_DEFINE_SETTER_ToneText
#undef OUTPUT_DEFINE_SETTER_ToneMode

// "OFF" (exactly) only switches the generator off and leaves the pattern as
// the unit has it. Any other text is a pattern: it goes first, then the
// switch, as two commands, so the mode shows the new pattern whichever order
// the unit reports them in.
void OutputQRT2408::setTestToneMode(const QString &s)
{
    // The commands below go straight to the protocol and not through sendSetting, so the null test
    // is repeated here.
    if (!m_protocol)
        return;
    const TestToneKeywords &k = testToneKeywords;
    const QString base = k.block + QLatin1Char('/');
    if (s == k.enableOff) {
        m_protocol->set(base + k.enable + QLatin1Char(':') + k.enableOff);
        return;
    }
    m_protocol->set(base + k.patt + QLatin1Char(':') + s);
    m_protocol->set(base + k.enable + QLatin1Char(':') + k.enableOn);
}

void OutputQRT2408::notify(const OutputTarget &t, int entry)
{
// Compares the target with each table row in turn and stops at the first match, so side and band
// must agree as well as the field. If two rows had the same target, only the first would get its
// signal. Shape decides the argument: List and Scalar signals carry none, Fader passes the entry
// as uint and Mute as int.
#define OUTPUT_NOTIFY(PROP, SETTER, ELEM, SHAPE, REC, SIDE, BAND, FIELD, KIND) \
    OUTPUT_NOTIFY_##SHAPE(PROP, OUTPUT_TARGET(REC, SIDE, BAND, FIELD))
#define OUTPUT_NOTIFY_List(PROP, T) \
    if (t == T) { \
        emit PROP##Changed(); \
        return; \
    }
#define OUTPUT_NOTIFY_Scalar(PROP, T) OUTPUT_NOTIFY_List(PROP, T)
#define OUTPUT_NOTIFY_Fader(PROP, T) \
    if (t == T) { \
        emit PROP##Changed(static_cast<uint>(entry)); \
        return; \
    }
#define OUTPUT_NOTIFY_Mute(PROP, T) \
    if (t == T) { \
        emit PROP##Changed(entry); \
        return; \
    }
#define OUTPUT_NOTIFY_None(PROP, T)
    OUTPUT_SURFACE(OUTPUT_NOTIFY)
#undef OUTPUT_NOTIFY
#undef OUTPUT_NOTIFY_List
#undef OUTPUT_NOTIFY_Scalar
#undef OUTPUT_NOTIFY_Fader
#undef OUTPUT_NOTIFY_Mute
#undef OUTPUT_NOTIFY_None
    // A value without a property (a compressor's meter switch) has no signal.
}

// ---- Demo defaults ---------------------------------------------------------

void OutputQRT2408::setDemoModeData()
{
    // Builds the targets for the notify calls further down. Band 0 marks a field that has no band.
    const auto anlgout = [](OutputField field, OutputSide side, int band = 0) {
        return OutputTarget{OutputRecords::Anlgout, side, band, field};
    };
    // Writes the records directly, so nothing is sent to a unit. Fader and mute signals name one
    // output and are emitted inside the loop; the others stand for a whole list and follow once
    // after it, when every output has its new values.
    for (int i = 0; i < anlgoutCount; ++i) {
        OutputAnalog &r = m_anlgout[static_cast<size_t>(i)];
        const QString n = QString::number(i + 1);
        r.name = QStringLiteral("Out") + n;
        r.routing = QStringLiteral("MIX") + n;
        r.delayEnable = false;
        r.delayTime = QStringLiteral("0.00");
        r.meter = false;
        r.meterDataA = clearedLevel;
        r.meterDataB = clearedLevel;
        r.fader = QStringLiteral("-120.0");
        // A slot called directly by this signal sees the new fader beside the old mute, EQ and
        // compressor values, which are set further down. The mute signal at the end of the loop
        // finds this output complete.
        emit anlgoutFaderChanged(uint(i));
        r.mute = false;
        r.testToneAEnable = false;
        r.testToneBEnable = false;
        r.ab = true;
        r.compAb = true;
        for (OutputEq *eq : {&r.eqA, &r.eqB}) {
            eq->enable = false;
            eq->gain.fill(QStringLiteral("0"));
            // Replaces the initial 100 to 1800 Hz of OutputEq by six bands spread from 40 to 10000
            // Hz. The order matters, as entry k-1 belongs to band k.
            eq->freq = {QStringLiteral("40"),   QStringLiteral("100"),  QStringLiteral("500"),
                        QStringLiteral("2000"), QStringLiteral("5000"), QStringLiteral("10000")};
            // This is an index into the Q table, not a Q value.
            eq->q.fill(2);
            eq->type.fill(QStringLiteral("PEQ"));
        }
        for (Compressor *c : {&r.compA, &r.compB}) {
            c->enable = false;
            c->threshold = -10;
            c->ratio = QStringLiteral("2.5");
            c->gain = QStringLiteral("0");
            c->attack = QStringLiteral("30");
            c->release = QStringLiteral("230");
            c->meterOn = false;
            c->grLevel = clearedGainReduction;
        }
        r.flink = true;
        r.flock = true;
        r.panelFaderPos = QStringLiteral("0");
        r.presetFaderPos = QStringLiteral("-INF");
        emit anlgoutMuteChanged(i);
    }
    emit anlgoutNameChanged();
    emit anlgoutRoutingChanged();
    emit anlgoutDelayEnableChanged();
    emit anlgoutDelayTimeChanged();
    emit anlgoutMeterChanged();
    emit anlgoutMeterDataAChanged();
    emit anlgoutMeterDataBChanged();
    emit anlgoutTestToneAEnableChanged();
    emit anlgoutTestToneBEnableChanged();
    // Lets notify find the signals by side, band and field instead of naming each one. Two sides
    // with one switch and six bands of four fields make 2 x (1 + 6 x 4) = 50 calls. The entry is 0
    // because one call covers all outputs.
    for (OutputSide side : {OutputSide::A, OutputSide::B}) {
        notify(anlgout(OutputField::EqEnable, side), 0);
        for (int k = 1; k <= OutputEq::bandCount; ++k) {
            for (OutputField f : {OutputField::EqGain, OutputField::EqFreq, OutputField::EqQ, OutputField::EqType})
                notify(anlgout(f, side, k), 0);
        }
    }
    for (OutputSide side : {OutputSide::A, OutputSide::B}) {
        // CompMeter is left out although meterOn was set above, since notify has no signal for it.
        for (OutputField f : {OutputField::CompEnable, OutputField::CompThreshold, OutputField::CompRatio,
                              OutputField::CompAttack, OutputField::CompRelease, OutputField::CompGrMeterData})
            notify(anlgout(f, side), 0);
    }
    emit anlgoutFlinkChanged();
    emit anlgoutFlockChanged();
    emit anlgoutCompAbChanged();
    emit anlgoutAbChanged();
    emit anlgoutPanelFaderPosChanged();
    emit anlgoutPresetFaderPosChanged();

    // The generator stays off while the mode already reads "SINE"; the first
    // ENABLE report (offline: the echo of choosing a mode) puts them in step.
    m_testTone.enable = false;
    m_testTone.mode = QStringLiteral("SINE");
    emit testToneModeChanged();
    m_testTone.sample = 1000;
    emit testToneSampleChanged();
    m_testTone.volume = QStringLiteral("-20");
    emit testToneVolumeChanged();

    OutputUsb &u = m_usbout;
    u.fader = QStringLiteral("-120.0");
    // The USB output has one record, so its fader and mute signals carry entry 0.
    emit usboutFaderChanged(0);
    u.meterDataA = clearedLevel;
    u.meterDataB = clearedLevel;
    u.flink = true;
    u.flock = true;
    u.name = QStringLiteral("USB");
    u.panelFaderPos = QStringLiteral("0");
    u.presetFaderPos = QStringLiteral("-INF");
    u.mute = false;
    emit usboutMuteChanged(0);
    emit usboutFlinkChanged();
    emit usboutFlockChanged();
    emit usboutMeterDataAChanged();
    emit usboutMeterDataBChanged();
    emit usboutNameChanged();
    emit usboutPanelFaderPosChanged();
    emit usboutPresetFaderPosChanged();

    // Set last, so slots called directly by the signals above still see the flag's former value.
    demoMode = true;
}

// ---- Requests and meter switches --------------------------------------------

void OutputQRT2408::requestAllData()
{
    if (!m_protocol)
        return;
    // Everything is asked for in one get. Each key brings its own leading space as separator, as
    // in " ANLGOUT/1/FADER ANLGOUT/1/METER", so the text also starts with a space. Four outputs
    // with 81 keys and the USB output with 12 make 336 keys before those of the recorder output
    // and the test tone.
    QString text;
    for (int i = 0; i < anlgoutCount; ++i) {
        const QString base = QLatin1Char(' ') + anlgoutKeywords.block + QLatin1Char('/') + QString::number(i + 1) + QLatin1Char('/');
        const Output &channel = m_anlgout[static_cast<size_t>(i)];
        for (const QString &key : channel.parameterKeys())
            text += base + key;
    }
    const QString usbBase = QLatin1Char(' ') + outusbKeywords.block + QStringLiteral("/1/");
    for (const QString &key : static_cast<const Output &>(m_usbout).parameterKeys())
        text += usbBase + key;
    for (const QString &key : recoutParameterKeys())
        text += QLatin1Char(' ') + outrecKeywords.block + QStringLiteral("/1/") + key;
    // The test tone block has no number, so the key follows the block directly, as in pathOf.
    for (const QString &key : testToneParameterKeys())
        text += QLatin1Char(' ') + testToneKeywords.block + QLatin1Char('/') + key;
    m_protocol->get(text);
}

void OutputQRT2408::requestVersionData()
{
    if (!m_protocol)
        return;
    // Uses the same key form as requestAllData. As long as versionParameterKeys gives an empty
    // list, the text stays empty and get is called with it all the same.
    QString text;
    for (int i = 0; i < anlgoutCount; ++i) {
        for (const QString &key : m_anlgout[static_cast<size_t>(i)].versionParameterKeys())
            text += QLatin1Char(' ') + anlgoutKeywords.block + QLatin1Char('/') + QString::number(i + 1) + QLatin1Char('/') + key;
    }
    m_protocol->get(text);
}

void OutputQRT2408::setMeterEnable(bool enable)
{
    // Clears the readings for both directions and before the protocol test. Switched off, the
    // meters do not freeze at their last level; switched on, they start from "no data"; and this
    // works without a protocol too.
    resetMeterData();
    if (!m_protocol)
        return;
    const OutputKeywords &o = outputKeywords;
    const QString &word = enable ? o.meterOn : o.meterOff;
    QString text;
    // Here n is already the unit's number, hence 1 to anlgoutCount without an added 1. All
    // switches travel in one set: four outputs and the USB output make five assignments. The
    // stored meter flags are not changed here.
    for (int n = 1; n <= anlgoutCount; ++n)
        text += QLatin1Char(' ') + anlgoutKeywords.block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + o.meter + QLatin1Char(':') + word;
    text += QLatin1Char(' ') + outusbKeywords.block + QStringLiteral("/1/") + o.meter + QLatin1Char(':') + word;
    m_protocol->set(text);
}

void OutputQRT2408::setCompGrMeterEnable(bool enable)
{
    // Comes before the protocol test for the same reason as in setMeterEnable: the old gain
    // reduction must not stay on display.
    resetCompGrMeterData();
    if (!m_protocol)
        return;
    const CompKeywords &c = compKeywords;
    const QString &word = enable ? c.meterOn : c.meterOff;
    QString text;
    // Each side has its own compressor meter, so four outputs give eight assignments. The USB
    // record holds no compressor and is not addressed.
    for (int n = 1; n <= anlgoutCount; ++n) {
        for (const QString *side : {&anlgoutKeywords.a, &anlgoutKeywords.b}) {
            text += QLatin1Char(' ') + anlgoutKeywords.block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + *side
                + QLatin1Char('/') + c.comp + QLatin1Char('/') + c.meter + QLatin1Char(':') + word;
        }
    }
    m_protocol->set(text);
}

void OutputQRT2408::resetMeterData()
{
    // All readings are written before the first signal, so a slot that reads both sides or the USB
    // output finds them cleared together. The signals go out even if the values were cleared
    // already.
    for (OutputAnalog &r : m_anlgout) {
        r.meterDataA = clearedLevel;
        r.meterDataB = clearedLevel;
    }
    m_usbout.meterDataA = clearedLevel;
    m_usbout.meterDataB = clearedLevel;
    emit anlgoutMeterDataAChanged();
    emit anlgoutMeterDataBChanged();
    emit usboutMeterDataAChanged();
    emit usboutMeterDataBChanged();
}

void OutputQRT2408::resetCompGrMeterData()
{
    // Touches the readings alone; the meterOn switches keep their state. As above, both sides are
    // written before either signal is emitted.
    for (OutputAnalog &r : m_anlgout) {
        r.compA.grLevel = clearedGainReduction;
        r.compB.grLevel = clearedGainReduction;
    }
    emit anlgoutCompAGrMeterDataChanged();
    emit anlgoutCompBGrMeterDataChanged();
}
