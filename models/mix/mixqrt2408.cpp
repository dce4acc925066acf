/*
 * Exposes the mix buses, the USB-out bus and the two rec-out selectors through getters, setters
 * and signals that are expanded from one table, MIX_SURFACE. A MixTarget names one value by bus
 * kind, source, number and field: read() fetches it, pathOf() spells its protocol path and
 * notify() finds its signal. The generated setters send a set line through m_protocol and store
 * nothing; stored values change when a token is parsed or when setDemoModeData() resets them. The
 * request functions build get lines from the keys that MixBus and RecOut supply.
 */
#include "models/mix/mixqrt2408.h"

#include "keywords/mix_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"

#include <QHash>
#include <QMetaType>

namespace {

constexpr double clearedMeter = -99.9;

// Every bus is built here, so all have the same send counts; the mute-group setters rely on that
// when they take the counts from m_buses[0].
MixBus makeBus()
{
    return MixBus(mixSourceKeywords.anlgin, 13, mixSourceKeywords.usbin, 2);
}

// Compile-time check of the surface table: each field has one element type.
template<class T> constexpr bool fieldHolds(MixField f);
// The primary template has no body, so an element type without a specialisation here fails to
// compile in the getters. A new field must be listed under its type and also get a case in the
// matching read().
template<> constexpr bool fieldHolds<QString>(MixField f)
{
    return f == MixField::Name || f == MixField::Fader || f == MixField::Balance || f == MixField::Pan;
}
template<> constexpr bool fieldHolds<bool>(MixField f)
{
    return f == MixField::Mute || f == MixField::Meter || f == MixField::MasterLink || f == MixField::Link;
}
template<> constexpr bool fieldHolds<int>(MixField f) { return f == MixField::Group; }
template<> constexpr bool fieldHolds<double>(MixField f) { return f == MixField::MeterData; }

QLatin1String onOff(bool b) { return b ? sendKeywords.muteOn : sendKeywords.muteOff; }

QString groupValue(int grp) { return grp == 0 ? QString(sendKeywords.groupOff) : QString::number(grp); }

// A value that would add or split tokens of the set line (a blank outside
// quotes, a quote, a control character) can never be a level, pan or balance.
bool safeValue(const QString &value)
{
    for (const QChar c : value) {
        if (c.isSpace() || c == QLatin1Char('"') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// The NOTIFY signal of each surface row, found by its target. Sends the
// surface does not expose (ANLGIN 9-13 levels, ...) have no entry.
struct Notifier {
    // At most one pointer is set per row: Plain for a signal without argument, Level for one that
    // carries the entry index. The SIG column of the table is the name of the member to fill.
    void (MixQRT2408::*Plain)() = nullptr;
    void (MixQRT2408::*Level)(uint) = nullptr;
};

// Packs a target into one integer, with room for 4 sources, 16 numbers and 16 fields. Source value
// 1, number 8 and field value 2 on bus value 0 give (1 * 16 + 8) * 16 + 2 = 386. A number or field
// value of 16 or more would run into the next place and collide with another target.
int targetKey(const MixTarget &t)
{
    return ((int(t.bus) * 4 + int(t.source)) * 16 + t.number) * 16 + int(t.field);
}

const QHash<int, Notifier> &notifiers()
{
    // Built once, on the first call, and only read afterwards.
    static const QHash<int, Notifier> table = [] {
        QHash<int, Notifier> h;
#define MIX_REGISTER_NOTIFIER(PROP, SETTER, ELEM, SIG, BUS, SRC, NUM, FIELD, KIND) \
    h[targetKey(MixTarget{MixBusKind::BUS, MixSource::SRC, NUM, MixField::FIELD})].SIG = &MixQRT2408::PROP##Changed;
        MIX_SURFACE(MIX_REGISTER_NOTIFIER)
#undef MIX_REGISTER_NOTIFIER
        return h;
    }();
    return table;
}

} // namespace

MixQRT2408::MixQRT2408(QObject *parent)
    : QObject(parent), m_buses{makeBus(), makeBus(), makeBus(), makeBus(), makeBus()},
      m_mixName{QStringLiteral("Mix1"), QStringLiteral("Mix2"), QStringLiteral("Mix3"), QStringLiteral("Mix4")},
      m_recOut{RecOut(QStringLiteral("Usbout")), RecOut(QStringLiteral("Recout"))}
{
    // These are the list types that the generated getters return; registering them makes them
    // known to Qt's meta-type system at run time.
    qRegisterMetaType<QList<QString>>();
    qRegisterMetaType<QList<bool>>();
    qRegisterMetaType<QList<int>>();
    qRegisterMetaType<QList<double>>();
    // -1 means that no send leads the group. Zero would not do, as it is the flat index of ANLGIN
    // 1.
    for (auto &leaders : groupLeader) {
        for (int &l : leaders)
            l = -1;
    }
    for (auto &offsets : groupOffset) {
        for (double &o : offsets)
            o = 0.0;
    }
    // Flat indexes run from 0 to sendCount() - 1, here 13 + 2 - 1 = 14, and also address
    // groupOffset, so the constant has to agree with makeBus().
    Q_ASSERT(m_buses[0].sendCount() == sendsPerBus);
}

MixQRT2408::~MixQRT2408() = default;

// ---- Surface: getters, setters and signals generated from the table -------

int MixQRT2408::entryCount(MixBusKind bus)
{
    switch (bus) {
    case MixBusKind::Mix:
        return mixBusCount;
    case MixBusKind::UsbOut:
        return 1;
    case MixBusKind::RecOut:
        return 2;
    }
    return 0;
}

// The 64-bit parameter takes both the int and the uint indexes of the setters without change: -1
// stays negative and a large uint stays large, so both are refused.
bool MixQRT2408::validEntry(const MixTarget &t, qint64 entry)
{
    return entry >= 0 && entry < entryCount(t.bus);
}

// Returns the send a target names, or nullptr when the source is the bus itself, which the read()
// overloads use to fall back to the bus value. entry must be valid for the bus kind; it is ignored
// for USB-out. t.number is 1-based.
const ChannelSend *MixQRT2408::sendOf(const MixTarget &t, int entry) const
{
    const MixBus &bus = m_buses[t.bus == MixBusKind::UsbOut ? usbOutSlot : entry];
    if (t.source == MixSource::Anlgin)
        return &bus.anlginSends[static_cast<size_t>(t.number - 1)];
    if (t.source == MixSource::Usbin)
        return &bus.usbinSends[static_cast<size_t>(t.number - 1)];
    return nullptr;
}

void MixQRT2408::read(const MixTarget &t, int entry, QString &out) const
{
    // Names are handled before any bus is looked up, since they live in m_recOut and m_mixName and
    // not in MixBus.
    if (t.field == MixField::Name) {
        out = t.bus == MixBusKind::RecOut ? m_recOut[entry].name : m_mixName[entry];
        return;
    }
    const ChannelSend *s = sendOf(t, entry);
    const MixBus &bus = m_buses[t.bus == MixBusKind::UsbOut ? usbOutSlot : entry];
    switch (t.field) {
    case MixField::Fader:
        out = s ? s->fader : bus.fader;
        return;
    // Balance and pan exist on sends only, so a table row with one of these fields must name
    // ANLGIN or USBIN; s would be null otherwise.
    case MixField::Balance:
        out = s->balance;
        return;
    case MixField::Pan:
        out = s->pan;
        return;
    default:
        Q_UNREACHABLE();
    }
}

void MixQRT2408::read(const MixTarget &t, int entry, bool &out) const
{
    // Rec-out switches must leave here: for a selector, entry counts selectors, and it would pick
    // an unrelated mix bus below.
    if (t.source == MixSource::RecMix) {
        out = m_recOut[entry].switches[static_cast<size_t>(t.number - 1)];
        return;
    }
    const ChannelSend *s = sendOf(t, entry);
    const MixBus &bus = m_buses[t.bus == MixBusKind::UsbOut ? usbOutSlot : entry];
    switch (t.field) {
    case MixField::Mute:
        out = s ? s->mute : bus.mute;
        return;
    case MixField::Meter:
        out = bus.meterOn;
        return;
    case MixField::MasterLink:
        out = bus.masterLink;
        return;
    case MixField::Link:
        out = s->link;
        return;
    default:
        Q_UNREACHABLE();
    }
}

// Group is the only int field and belongs to sends, so the target must name one.
void MixQRT2408::read(const MixTarget &t, int entry, int &out) const
{
    out = sendOf(t, entry)->group;
}

void MixQRT2408::read(const MixTarget &t, int entry, double &out) const
{
    out = m_buses[t.bus == MixBusKind::UsbOut ? usbOutSlot : entry].meterDb;
}

// Collects one value per bus of the kind, in bus order. The type T selects the read() overload,
// which is why the element type in the table has to fit the field.
template<class T> QList<T> MixQRT2408::entries(const MixTarget &t) const
{
    QList<T> list;
    const int n = entryCount(t.bus);
    list.reserve(n);
    for (int i = 0; i < n; ++i) {
        T value{};
        read(t, i, value);
        list.append(value);
    }
    return list;
}

// One getter per table row. The static_assert ties ELEM to FIELD, so a mismatched row stops the
// build instead of reaching Q_UNREACHABLE() in read().
#define MIX_DEFINE_GETTER(PROP, SETTER, ELEM, SIG, BUS, SRC, NUM, FIELD, KIND) \
    QList<ELEM> MixQRT2408::PROP() const \
    { \
        static_assert(fieldHolds<ELEM>(MixField::FIELD), #PROP ": element type does not fit its field"); \
        return entries<ELEM>(MixTarget{MixBusKind::BUS, MixSource::SRC, NUM, MixField::FIELD}); \
    }
MIX_SURFACE(MIX_DEFINE_GETTER)
#undef MIX_DEFINE_GETTER

QString MixQRT2408::pathOf(const MixTarget &t, int entry)
{
    QString path;
    switch (t.bus) {
    case MixBusKind::Mix:
        path = mixKeywords.mix;
        break;
    case MixBusKind::UsbOut:
        path = usbOutKeywords.usbOut;
        break;
    case MixBusKind::RecOut:
        path = recOutKeywords.recOut;
        break;
    }
    path += QLatin1Char('/') + QString::number(entry + 1) + QLatin1Char('/');
    switch (t.source) {
    case MixSource::Bus:
        break;
    case MixSource::Anlgin:
        path += mixSourceKeywords.anlgin + QLatin1Char('/') + QString::number(t.number) + QLatin1Char('/');
        break;
    case MixSource::Usbin:
        path += mixSourceKeywords.usbin + QLatin1Char('/') + QString::number(t.number) + QLatin1Char('/');
        break;
    case MixSource::RecMix:
        path += mixSourceKeywords.mix + QLatin1Char('/') + QString::number(t.number) + QLatin1Char('/');
        break;
    }
    const bool send = t.source != MixSource::Bus;
    switch (t.field) {
    case MixField::Name:
        path += t.bus == MixBusKind::RecOut ? recOutKeywords.name : mixKeywords.name;
        break;
    case MixField::Mute:
        path += t.bus == MixBusKind::RecOut ? recOutKeywords.mute : send ? sendKeywords.mute : usbOutKeywords.mute;
        break;
    case MixField::Fader:
        path += send ? sendKeywords.fader : usbOutKeywords.fader;
        break;
    case MixField::Meter:
        path += usbOutKeywords.meter;
        break;
    case MixField::MasterLink:
        path += usbOutKeywords.link;
        break;
    case MixField::Link:
        path += sendKeywords.link;
        break;
    case MixField::Group:
        path += sendKeywords.group;
        break;
    case MixField::Balance:
        path += sendKeywords.balance;
        break;
    case MixField::Pan:
        path += sendKeywords.pan;
        break;
    case MixField::MeterData:
        // Table rows for meter readings must therefore have a KIND that defines no setter.
        Q_UNREACHABLE();  // a reading, never sent
    }
    return path;
}

// Common end of the generated setters. The stored value is left alone; it changes when a token
// with the new value comes back through the parsers.
void MixQRT2408::sendSetting(const MixTarget &t, qint64 entry, const QString &value)
{
    // An index that addresses no bus of the model sends nothing.
    if (!m_protocol || !validEntry(t, entry))
        return;
    m_protocol->set(pathOf(t, static_cast<int>(entry)) + QLatin1Char(':') + value);
}

void MixQRT2408::sendLevel(const MixTarget &t, uint entry, const QString &level)
{
    // A control that the model has just moved must not send the value back.
    if (level.isEmpty() || !validEntry(t, entry) || !safeValue(level))
        return;
    QString stored;
    read(t, static_cast<int>(entry), stored);
    // The comparison is by text, not by number: "0" differs from a stored "0.0" and is sent.
    if (level == stored)
        return;
    sendSetting(t, entry, level);
}

void MixQRT2408::sendName(const MixTarget &t, int entry, const QString &name)
{
    // Tested here as well as in sendSetting(), because the codec is read from m_protocol while the
    // arguments are being built.
    if (m_protocol)
        sendSetting(t, entry, quotedNameValue(m_protocol->codec, name));
}

// KIND is pasted onto the macro name to choose the form of the setter. The parentheses around the
// MixTarget keep the commas in its braces from splitting it into several macro arguments.
#define MIX_DEFINE_SETTER(PROP, SETTER, ELEM, SIG, BUS, SRC, NUM, FIELD, KIND) \
    MIX_DEFINE_SETTER_##KIND(SETTER, (MixTarget{MixBusKind::BUS, MixSource::SRC, NUM, MixField::FIELD}))
// Rows of this kind are read-only and expand to nothing.
#define MIX_DEFINE_SETTER_None(SETTER, T)
#define MIX_DEFINE_SETTER_Name(SETTER, T) \
    void MixQRT2408::SETTER(int n, const QString &s) { sendName(T, n, s); }
#define MIX_DEFINE_SETTER_Switch(SETTER, T) \
    void MixQRT2408::SETTER(int n, bool b) { sendSetting(T, n, onOff(b)); }
#define MIX_DEFINE_SETTER_Meter(SETTER, T) \
    void MixQRT2408::SETTER(int number, bool b) { sendSetting(T, number, onOff(b)); }
#define MIX_DEFINE_SETTER_Level(SETTER, T) \
    void MixQRT2408::SETTER(uint n, const QString &s) { sendLevel(T, n, s); }
#define MIX_DEFINE_SETTER_Link(SETTER, T) \
    void MixQRT2408::SETTER(int n, bool arg) { sendSetting(T, n, onOff(arg)); }
#define MIX_DEFINE_SETTER_Group(SETTER, T) \
    void MixQRT2408::SETTER(int n, int grp) { sendSetting(T, n, groupValue(grp)); }
#define MIX_DEFINE_SETTER_Text(SETTER, T) \
    void MixQRT2408::SETTER(int n, const QString &arg) \
    { \
        if (safeValue(arg)) \
            sendSetting(T, n, arg); \
    }
MIX_SURFACE(MIX_DEFINE_SETTER)
#undef MIX_DEFINE_SETTER
#undef MIX_DEFINE_SETTER_None
#undef MIX_DEFINE_SETTER_Name
#undef MIX_DEFINE_SETTER_Switch
#undef MIX_DEFINE_SETTER_Meter
#undef MIX_DEFINE_SETTER_Level
#undef MIX_DEFINE_SETTER_Link
#undef MIX_DEFINE_SETTER_Group
#undef MIX_DEFINE_SETTER_Text

void MixQRT2408::notify(const MixTarget &t, int entry)
{
    const auto it = notifiers().constFind(targetKey(t));
    if (it == notifiers().constEnd())
        return;
    if (it->Level)
        (this->*(it->Level))(static_cast<uint>(entry));
    else if (it->Plain)
        (this->*(it->Plain))();
}

// Reverses the flat index into source and 1-based number: flat 2 is ANLGIN 3, and flat 13 is USBIN
// 13 - 13 + 1 = 1. The USB-out slot becomes entry 0 of its own kind.
void MixQRT2408::notifySend(int slot, int flat, MixField field)
{
    const MixBus &bus = m_buses[slot];
    const bool anlgin = flat < bus.anlginCount;
    const MixTarget t{slot == usbOutSlot ? MixBusKind::UsbOut : MixBusKind::Mix,
                      anlgin ? MixSource::Anlgin : MixSource::Usbin,
                      anlgin ? flat + 1 : flat - bus.anlginCount + 1, field};
    notify(t, slot == usbOutSlot ? 0 : slot);
}

// ---- Demo defaults ---------------------------------------------------------

void MixQRT2408::setDemoModeData()
{
    // Leaders must go because every send is taken out of its group below.
    for (auto &leaders : groupLeader) {
        for (int &l : leaders)
            l = -1;
    }
    // groupOffset is kept: it is taken afresh whenever a send takes the lead.

    auto resetBus = [](MixBus &bus) {
        // The fields are reset one by one, since the const counts rule out assigning a fresh
        // MixBus.
        bus.mute = false;
        bus.fader = QStringLiteral("0.0");
        bus.meterOn = false;
        bus.masterLink = false;
        bus.meterDb = clearedMeter;
        for (int i = 0; i < bus.sendCount(); ++i) {
            ChannelSend &s = bus.send(i);
            s.fader = QStringLiteral("0.0");
            s.mute = false;
            s.group = 0;
            s.link = false;
            s.pan = QStringLiteral("C");
            s.balance = QStringLiteral("C");
        }
    };
    auto emitSends = [this](MixBusKind kind, int entry, MixField field, int anlginLast) {
        for (int k = 1; k <= anlginLast; ++k)
            notify({kind, MixSource::Anlgin, k, field}, entry);
        for (int k = 1; k <= 2; ++k)
            notify({kind, MixSource::Usbin, k, field}, entry);
    };
    auto emitAnlgin = [this](MixBusKind kind, MixField field, int last) {
        // The fixed entry 0 does not matter to a Plain signal, which has no argument and covers
        // the list for all buses.
        for (int k = 1; k <= last; ++k)
            notify({kind, MixSource::Anlgin, k, field}, 0);
    };
    auto emitUsbin = [this](MixBusKind kind, MixField field) {
        for (int k = 1; k <= 2; ++k)
            notify({kind, MixSource::Usbin, k, field}, 0);
    };
    const MixField sendFamilies[] = {MixField::Group, MixField::Link, MixField::Balance, MixField::Pan};

    for (int n = 0; n < mixBusCount; ++n) {
        m_mixName[n] = QStringLiteral("Mix%1").arg(n + 1);
        resetBus(m_buses[n]);
        // Fader signals name their bus, so they can go out inside the loop. The signals after the
        // loop stand for whole lists and are raised once, when every mix bus has been reset.
        emit mixFaderChanged(static_cast<uint>(n));
        emitSends(MixBusKind::Mix, n, MixField::Fader, 8);
    }
    emit mixNameChanged();
    emit mixMuteChanged();
    emit mixMeterChanged();
    emit mixMeterDataChanged();
    emit mixMasterLinkChanged();
    emitAnlgin(MixBusKind::Mix, MixField::Mute, 12);
    for (MixField f : sendFamilies)
        emitAnlgin(MixBusKind::Mix, f, 8);
    emitUsbin(MixBusKind::Mix, MixField::Mute);
    for (MixField f : sendFamilies)
        emitUsbin(MixBusKind::Mix, f);

    resetBus(m_buses[usbOutSlot]);
    emit usbOutFaderChanged(0);
    emitSends(MixBusKind::UsbOut, 0, MixField::Fader, 8);
    emit usbOutMuteChanged();
    emit usbOutMeterChanged();
    emit usbOutMeterDataChanged();
    emit usbOutMasterLinkChanged();
    emitAnlgin(MixBusKind::UsbOut, MixField::Mute, 8);
    for (MixField f : sendFamilies)
        emitAnlgin(MixBusKind::UsbOut, f, 8);
    emitUsbin(MixBusKind::UsbOut, MixField::Mute);
    for (MixField f : sendFamilies)
        emitUsbin(MixBusKind::UsbOut, f);

    // Only MIX/1 feeds each selector. Selector names stay as they are.
    for (RecOut &r : m_recOut)
        r.switches = {false, true, true, true};
    emit recOutMix1MuteChanged();
    emit recOutMix2MuteChanged();
    emit recOutMix3MuteChanged();
    emit recOutMix4MuteChanged();

    // Set last, so slots called directly by the signals above still see the former mode. From here
    // on the report functions make grouped sends follow each other.
    demoMode = true;
}

// ---- Requests --------------------------------------------------------------

namespace {

// Every path gets a leading blank, so results can be joined without further separators: number 1
// with keys "MUTE" and "FADER" adds " MIX/1/MUTE MIX/1/FADER" for the word "MIX".
void appendPaths(QString &line, QLatin1String busWord, int number, const QStringList &keys)
{
    const QString prefix = QLatin1Char(' ') + busWord + QLatin1Char('/') + QString::number(number) + QLatin1Char('/');
    for (const QString &key : keys)
        line += prefix + key;
}

} // namespace

// Sends one get line for all mix buses and one for both selectors. A mix bus contributes 3 + 15 *
// 2 + 1 = 34 paths, a selector 4.
void MixQRT2408::requestAllData()
{
    if (!m_protocol)
        return;
    QString buses;
    for (int n = 0; n < mixBusCount; ++n)
        appendPaths(buses, mixKeywords.mix, n + 1, m_buses[n].mixParameterKeys());
    m_protocol->get(buses);
    QString selectors;
    for (int n = 0; n < 2; ++n)
        appendPaths(selectors, recOutKeywords.recOut, n + 1, m_recOut[n].parameterKeys());
    m_protocol->get(selectors);
}

// Asks for the link, balance and pan values, 1 + 15 * 3 = 46 paths per bus, with the USB-out bus
// on a line of its own.
void MixQRT2408::requestLinkData()
{
    if (!m_protocol)
        return;
    QString buses;
    for (int n = 0; n < mixBusCount; ++n)
        appendPaths(buses, mixKeywords.mix, n + 1, m_buses[n].linkParameterKeys());
    m_protocol->get(buses);
    QString usbOut;
    appendPaths(usbOut, usbOutKeywords.usbOut, 1, m_buses[usbOutSlot].linkParameterKeys());
    m_protocol->get(usbOut);
}

// Works like requestLinkData(), but asks for one GROUP path per send, 15 for each bus.
void MixQRT2408::requestGroupData()
{
    if (!m_protocol)
        return;
    QString buses;
    for (int n = 0; n < mixBusCount; ++n)
        appendPaths(buses, mixKeywords.mix, n + 1, m_buses[n].groupParameterKeys());
    m_protocol->get(buses);
    QString usbOut;
    appendPaths(usbOut, usbOutKeywords.usbOut, 1, m_buses[usbOutSlot].groupParameterKeys());
    m_protocol->get(usbOut);
}

// ---- Meters ----------------------------------------------------------------

void MixQRT2408::resetMeterData()
{
    for (MixBus &bus : m_buses)
        bus.meterDb = clearedMeter;
    emit mixMeterDataChanged();
    emit usbOutMeterDataChanged();
}

void MixQRT2408::setMeterEnable(bool enable)
{
    // Readings are cleared first, even without a protocol, so no old level stays on display while
    // meters are switched on or off.
    resetMeterData();
    if (!m_protocol)
        return;
    const QString value = QLatin1Char(':') + (enable ? usbOutKeywords.meterOn : usbOutKeywords.meterOff);
    QString line;
    for (int n = 1; n <= mixBusCount; ++n)
        line += QLatin1Char(' ') + mixKeywords.mix + QLatin1Char('/') + QString::number(n) + QLatin1Char('/')
                + usbOutKeywords.meter + value;
    line += QLatin1Char(' ') + usbOutKeywords.usbOut + QStringLiteral("/1/") + usbOutKeywords.meter + value;
    m_protocol->set(line);
}

// Switches the meter of a single mix bus; i is 0-based, and an index beyond the mix buses changes
// nothing. The other readings are kept.
void MixQRT2408::setMeterEnable(bool enable, uint i)
{
    if (i >= static_cast<uint>(mixBusCount))
        return;
    m_buses[i].meterDb = clearedMeter;
    emit mixMeterDataChanged();
    if (m_protocol) {
        m_protocol->set(QLatin1Char(' ') + mixKeywords.mix + QLatin1Char('/') + QString::number(i + 1) + QLatin1Char('/')
                        + usbOutKeywords.meter + QLatin1Char(':')
                        + (enable ? usbOutKeywords.meterOn : usbOutKeywords.meterOff));
    }
}

// ---- Mute groups -----------------------------------------------------------

void MixQRT2408::appendMuteGroup(QLatin1String busWord, int busEntries, QLatin1String sourceWord, int sourceCount,
                                 int mix, int n, bool b)
{
    // A fragment for a bus or send the model does not have is never collected.
    if (mix < 0 || mix >= busEntries || n < 0 || n >= sourceCount)
        return;
    // Fragments pile up here until setMuteGroup() sends them as one line. Mix 0, send 2 and true
    // add " MIX/1/ANLGIN/3/MUTE:ON" for the words "MIX" and "ANLGIN".
    pendingMuteGroupLine += QLatin1Char(' ') + busWord + QLatin1Char('/') + QString::number(mix + 1) + QLatin1Char('/')
                            + sourceWord + QLatin1Char('/') + QString::number(n + 1) + QLatin1Char('/')
                            + sendKeywords.mute + QLatin1Char(':') + onOff(b);
}

void MixQRT2408::setMixAnlginMuteGroup(int mix, int n, bool b)
{
    appendMuteGroup(mixKeywords.mix, mixBusCount, mixSourceKeywords.anlgin, m_buses[0].anlginCount, mix, n, b);
}

void MixQRT2408::setMixUsbinMuteGroup(int mix, int n, bool b)
{
    appendMuteGroup(mixKeywords.mix, mixBusCount, mixSourceKeywords.usbin, m_buses[0].usbinCount, mix, n, b);
}

void MixQRT2408::setUsbOutAnlginMuteGroup(int mix, int n, bool b)
{
    // There is a single USB-out bus, so mix must be 0 here, although its data sits at usbOutSlot.
    appendMuteGroup(usbOutKeywords.usbOut, 1, mixSourceKeywords.anlgin, m_buses[usbOutSlot].anlginCount, mix, n, b);
}

void MixQRT2408::setUsbOutUsbinMuteGroup(int mix, int n, bool b)
{
    appendMuteGroup(usbOutKeywords.usbOut, 1, mixSourceKeywords.usbin, m_buses[usbOutSlot].usbinCount, mix, n, b);
}

void MixQRT2408::setMuteGroup()
{
    // Nothing pending sends nothing: an empty set would be no command at all.
    if (pendingMuteGroupLine.isEmpty())
        return;
    if (m_protocol)
        m_protocol->set(pendingMuteGroupLine);
    // Cleared even when no protocol is set, so fragments collected meanwhile do not go out with a
    // later group.
    pendingMuteGroupLine.clear();
}

// ---- Pan/balance requests --------------------------------------------------

void MixQRT2408::requestPanBalance(QLatin1String busWord, int slot, bool usbSends, uint mixIndex, uint chIndex)
{
    // Pairs exist for ANLGIN 1-8 and USBIN 1-2 only.
    const uint pairedSends = usbSends ? 2 : 8;
    if (!m_protocol || chIndex >= pairedSends)
        return;
    const MixBus &bus = m_buses[slot];
    // The link flag is read from the send that chIndex names, so a new LINK value has to be stored
    // before this is called.
    const bool linked = usbSends ? bus.usbinSends[chIndex].link : bus.anlginSends[chIndex].link;
    const QString prefix = busWord + QLatin1Char('/') + QString::number(mixIndex + 1) + QLatin1Char('/')
                           + (usbSends ? mixSourceKeywords.usbin : mixSourceKeywords.anlgin) + QLatin1Char('/');
    // Both results are 1-based path numbers. chIndex 2 and 3 each give odd = 3 and even = 2 + 2 =
    // 4.
    const uint odd = chIndex | 1u;
    const uint even = (chIndex & ~1u) + 2;
    QString text;
    if (linked) {
        text = QLatin1Char(' ') + prefix + QString::number(odd) + QLatin1Char('/') + sendKeywords.balance;
    } else {
        text = QLatin1Char(' ') + prefix + QString::number(odd) + QLatin1Char('/') + sendKeywords.pan + QLatin1Char(' ')
               + prefix + QString::number(even) + QLatin1Char('/') + sendKeywords.pan;
    }
    m_protocol->get(text);
}

void MixQRT2408::getMixAnlginPanBalance(uint mix_index, uint ch_index)
{
    // The range is tested before the cast, since the value becomes an index into m_buses.
    if (mix_index < static_cast<uint>(mixBusCount))
        requestPanBalance(mixKeywords.mix, static_cast<int>(mix_index), false, mix_index, ch_index);
}

void MixQRT2408::getMixUsbinPanBalance(uint mix_index, uint ch_index)
{
    if (mix_index < static_cast<uint>(mixBusCount))
        requestPanBalance(mixKeywords.mix, static_cast<int>(mix_index), true, mix_index, ch_index);
}

void MixQRT2408::getUsbOutAnlginPanBalance(uint mix_index, uint ch_index)
{
    // Only index 0 exists for USB-out. It becomes number 1 in the path, while the link flags are
    // read at usbOutSlot.
    if (mix_index == 0)
        requestPanBalance(usbOutKeywords.usbOut, usbOutSlot, false, mix_index, ch_index);
}

void MixQRT2408::getUsbOutUsbinPanBalance(uint mix_index, uint ch_index)
{
    if (mix_index == 0)
        requestPanBalance(usbOutKeywords.usbOut, usbOutSlot, true, mix_index, ch_index);
}
