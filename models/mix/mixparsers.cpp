// Reply parsers of the mix model and, offline, the fader-group follow that
// the unit itself would do. Tokens come from the unit (or the local echo) and
// are checked piece by piece: a token with a bus, send, selector or group
// number out of range, or with a piece missing, is dropped.

#include "models/mix/mixqrt2408.h"

#include "keywords/mix_keywords.h"
#include "models/common/meter.h"

#include <cmath>

namespace {

// Only the start is compared, since a key piece may still carry its value: "MUTE:ON" matches the
// key "MUTE".
bool hasKey(const QString &piece, QLatin1String key) { return piece.startsWith(key, Qt::CaseInsensitive); }

// The key piece is the one holding the ':'; a switch is on when it ends "ON".
bool switchOn(const QString &keyPiece) { return keyPiece.endsWith(sendKeywords.muteOn, Qt::CaseInsensitive); }

QString unquoted(QString value) { return value.remove(QLatin1Char('"')); }

// 1-based number of a piece, 0 when it is no unsigned decimal.
uint numberOf(const QString &piece)
{
    bool ok = false;
    const uint n = piece.toUInt(&ok, 10);
    return ok ? n : 0;
}

double levelOf(const QString &text)
{
    // -127.0 lies below the lower limit in formattedLevel(), so a minus-infinity level that passes
    // through unchanged becomes "-INF" again. Text that is neither this word nor a number counts
    // as 0.0.
    if (text == QLatin1String("-INF"))
        return -127.0;
    bool ok = false;
    const double d = text.toDouble(&ok);
    return ok ? d : 0.0;
}

// The text of a computed level. It is rounded to one decimal first, as every
// level on the wire is, so a difference such as 0.2 - (0.3 - 0.1) becomes
// "0.0" rather than exponent text ("2.77556e-17") that is no level text at all.
QString formattedLevel(double d)
{
    if (d > 10.0)
        return QStringLiteral("10.0");
    if (d < -126.91)
        return QStringLiteral("-INF");
    double r = std::round(d * 10.0) / 10.0;
    // For example -0.04 rounds to negative zero, which compares equal to 0.0 and is replaced by
    // the positive one.
    if (r == 0.0)
        r = 0.0;  // no "-0.0"
    return QString::number(r, 'f', 1);
}

} // namespace

void MixQRT2408::recievedMixData(const QString &rest) { parseBus(rest, false); }

void MixQRT2408::recievedUsbOutData(const QString &rest) { parseBus(rest, true); }

// Handles one token that starts at the bus number, such as "2/ANLGIN/3/FADER:-5.0". The pieces are
// split at '/', but the value is cut from the whole text after the first ':', so a name that
// contains '/' or ':' stays in one piece. Bus values are stored and signalled only when they
// differ from the stored ones.
void MixQRT2408::parseBus(const QString &rest, bool usbOut)
{
    const QStringList p = rest.split(QLatin1Char('/'));
    const int colon = rest.indexOf(QLatin1Char(':'));
    if (p.size() < 2 || colon < 0)
        return;
    const uint n = numberOf(p.at(0));
    // A piece that is no number arrives here as 0 and fails both tests, so slot below is a valid
    // index.
    if (usbOut ? n != 1 : (n < 1 || n > static_cast<uint>(mixBusCount)))
        return;
    // slot is the place in m_buses, while entry is the position in the list of that bus kind. For
    // mix bus 3 both are 2; for the USB-out bus entry is 0 and slot is usbOutSlot.
    const int slot = usbOut ? usbOutSlot : static_cast<int>(n - 1);
    const int entry = usbOut ? 0 : slot;
    const MixBusKind kind = usbOut ? MixBusKind::UsbOut : MixBusKind::Mix;
    const QString value = rest.mid(colon + 1);
    const QString &key = p.at(1);
    MixBus &bus = m_buses[slot];

    // The source words are tested first because their piece holds no ':'; the colon test further
    // down would drop them.
    if (hasKey(key, mixSourceKeywords.anlgin)) {
        parseSend(slot, MixSource::Anlgin, p, value);
        return;
    }
    if (hasKey(key, mixSourceKeywords.usbin)) {
        parseSend(slot, MixSource::Usbin, p, value);
        return;
    }
    if (!key.contains(QLatin1Char(':')))
        return;  // a bus key holds its value: "MUTE:ON"
    if (hasKey(key, mixKeywords.name)) {
        if (usbOut)
            return;  // the USB-out bus has no name
        const QString name = unquoted(value);
        if (name != m_mixName[slot]) {
            m_mixName[slot] = name;
            emit mixNameChanged();
        }
    } else if (hasKey(key, usbOutKeywords.mute)) {
        const bool b = switchOn(key);
        if (b != bus.mute) {
            bus.mute = b;
            notify({kind, MixSource::Bus, 0, MixField::Mute}, entry);
        }
    } else if (hasKey(key, usbOutKeywords.fader)) {
        if (value != bus.fader) {
            bus.fader = value;
            notify({kind, MixSource::Bus, 0, MixField::Fader}, entry);
        }
    } else if (hasKey(key, usbOutKeywords.meter)) {
        const bool b = switchOn(key);
        if (b != bus.meterOn) {
            bus.meterOn = b;
            notify({kind, MixSource::Bus, 0, MixField::Meter}, entry);
        }
    } else if (hasKey(key, usbOutKeywords.link)) {
        const bool b = switchOn(key);
        if (b != bus.masterLink) {
            bus.masterLink = b;
            notify({kind, MixSource::Bus, 0, MixField::MasterLink}, entry);
            // Indexes 0, 2, 4 and 6 are the first sends of the pairs ANLGIN 1-2 to 7-8. USBIN has
            // a single pair, at index 0.
            if (!usbOut) {
                // The pairs may now be positioned by pan or by balance: ask again.
                for (uint pair = 0; pair < 8; pair += 2)
                    getMixAnlginPanBalance(static_cast<uint>(slot), pair);
                getMixUsbinPanBalance(static_cast<uint>(slot), 0);
            }
        }
    }
}

// p is the whole token split at '/': bus number, source word, send number, then the key with its
// value. slot must already be a valid index into m_buses, which parseBus() ensures.
void MixQRT2408::parseSend(int slot, MixSource source, const QStringList &p, const QString &value)
{
    if (p.size() < 4 || !p.at(3).contains(QLatin1Char(':')))
        return;
    MixBus &bus = m_buses[slot];
    const bool anlgin = source == MixSource::Anlgin;
    const uint k = numberOf(p.at(2));
    // This check has to come before bus.send(), which indexes the vectors without a test.
    if (k < 1 || k > static_cast<uint>(anlgin ? bus.anlginCount : bus.usbinCount))
        return;
    // The flat index counts ANLGIN first: ANLGIN 3 is 2, and USBIN 2 is 13 + 1 = 14.
    const int flat = anlgin ? static_cast<int>(k - 1) : bus.anlginCount + static_cast<int>(k - 1);
    ChannelSend &s = bus.send(flat);
    const QString &key = p.at(3);

    if (hasKey(key, sendKeywords.fader)) {
        if (anlgin && value == QLatin1String("ERR1"))
            return;  // the unit's marker for a level it could not read
        // Level, mute and group go through the report functions because in demo mode they can also
        // affect other sends of the same group.
        reportLevel(slot, flat, value);
    } else if (hasKey(key, sendKeywords.mute)) {
        reportMute(slot, flat, switchOn(key));
    } else if (hasKey(key, sendKeywords.link)) {
        const bool b = switchOn(key);
        if (b == s.link)
            return;
        // The flag is stored before the request, because requestPanBalance() reads it to choose
        // between BALANCE and PAN.
        s.link = b;
        notifySend(slot, flat, MixField::Link);
        // Clearing the lowest bit gives the first index of the pair: k = 4 gives 3, then 2, which
        // is the pair ANLGIN 3-4. ANLGIN 9-13 belong to no pair, so nothing is asked for them.
        if (!anlgin)
            requestPair(slot, source, 0);
        else if (k <= 8)
            requestPair(slot, source, static_cast<int>((k - 1) & ~1u));
    } else if (hasKey(key, sendKeywords.balance)) {
        const QString balance = unquoted(value);
        if (balance != s.balance) {
            s.balance = balance;
            notifySend(slot, flat, MixField::Balance);
        }
    } else if (hasKey(key, sendKeywords.pan)) {
        const QString pan = unquoted(value);
        if (pan != s.pan) {
            s.pan = pan;
            notifySend(slot, flat, MixField::Pan);
        }
    } else if (hasKey(key, sendKeywords.group)) {
        reportGroup(slot, flat, key, value);
    }
}

// Turns a slot back into the bus index the getters expect, which is counted within its bus kind:
// the USB-out bus is asked for as 0, not as usbOutSlot.
void MixQRT2408::requestPair(int slot, MixSource source, int evenIndex)
{
    const uint index = static_cast<uint>(evenIndex);
    if (slot == usbOutSlot) {
        if (source == MixSource::Usbin)
            getUsbOutUsbinPanBalance(0, index);
        else
            getUsbOutAnlginPanBalance(0, index);
    } else if (source == MixSource::Usbin) {
        getMixUsbinPanBalance(static_cast<uint>(slot), index);
    } else {
        getMixAnlginPanBalance(static_cast<uint>(slot), index);
    }
}

// Stores a reported level and, in demo mode, moves the rest of its group so that each member keeps
// its distance to the leading send. With the leader at 0.0 and a follower at -5.0 the offset is
// 5.0; a report of "3.0" for the leader then puts the follower at 3.0 - 5.0 = "-2.0". Followers
// are written directly, not through this method, so they never take the lead themselves.
void MixQRT2408::reportLevel(int slot, int flat, const QString &v)
{
    MixBus &bus = m_buses[slot];
    ChannelSend &s = bus.send(flat);
    if (v == s.fader)
        return;
    const int g = s.group;
    if (demoMode && g >= 1 && g <= groupCount) {
        int &leader = groupLeader[slot][g - 1];
        if (leader != flat) {
            // s takes the lead; the distances are those before this report.
            leader = flat;
            const double lead = levelOf(s.fader);
            for (int t = 0; t < bus.sendCount(); ++t) {
                if (bus.send(t).group == g)
                    groupOffset[slot][t] = lead - levelOf(bus.send(t).fader);
            }
        }
        const double target = levelOf(v);
        for (int t = 0; t < bus.sendCount(); ++t) {
            ChannelSend &follower = bus.send(t);
            if (t == flat || follower.group != g)
                continue;
            // The offset stays as it is even when the text is limited, so distances survive the
            // ends of the range. With an offset of 5.0, a leader at "-INF" gives -132.0 and thus
            // "-INF"; when the leader returns to 0.0 the follower is back at "-5.0".
            const QString text = formattedLevel(target - groupOffset[slot][t]);
            if (text != follower.fader) {
                follower.fader = text;
                notifySend(slot, t, MixField::Fader);
            }
        }
    }
    // Assigned last, because the offsets above are measured from the level that s had before this
    // report.
    s.fader = v;
    notifySend(slot, flat, MixField::Fader);
}

// In demo mode the other members of the group take the same state; no leader or offset is
// involved. Members already in that state are skipped, so a signal goes out only for a real
// change.
void MixQRT2408::reportMute(int slot, int flat, bool b)
{
    MixBus &bus = m_buses[slot];
    ChannelSend &s = bus.send(flat);
    if (b == s.mute)
        return;
    if (demoMode && s.group >= 1 && s.group <= groupCount) {
        for (int t = 0; t < bus.sendCount(); ++t) {
            ChannelSend &member = bus.send(t);
            if (t != flat && member.group == s.group && member.mute != b) {
                member.mute = b;
                notifySend(slot, t, MixField::Mute);
            }
        }
    }
    s.mute = b;
    notifySend(slot, flat, MixField::Mute);
}

// Moves a send into or out of a group. In demo mode groupLeader has to follow: when the leader
// leaves, its entry goes back to -1, so the next member that moves takes the lead and measures all
// distances afresh.
void MixQRT2408::reportGroup(int slot, int flat, const QString &keyPiece, const QString &value)
{
    MixBus &bus = m_buses[slot];
    ChannelSend &s = bus.send(flat);
    if (keyPiece.endsWith(sendKeywords.groupOff, Qt::CaseInsensitive)) {
        if (s.group == 0)
            return;
        if (demoMode && groupLeader[slot][s.group - 1] == flat)
            groupLeader[slot][s.group - 1] = -1;
        s.group = 0;
        notifySend(slot, flat, MixField::Group);
        return;
    }
    bool ok = false;
    // Text that is no number is taken as 0, the same as no group.
    int g = value.toInt(&ok, 10);
    if (!ok)
        g = 0;
    if (g < 0 || g > groupCount)
        return;  // the unit has groups 1-4 only; never used as an index
    if (g == s.group)
        return;
    // Kept because s.group is overwritten at once, while the leader entry of the former group is
    // still to be cleared below.
    const int old = s.group;
    s.group = g;
    notifySend(slot, flat, MixField::Group);
    if (!demoMode)
        return;
    if (g >= 1) {
        // A send joining a group takes the group's mute.
        for (int t = 0; t < bus.sendCount(); ++t) {
            const ChannelSend &member = bus.send(t);
            if (t != flat && member.group == g && member.mute != s.mute) {
                s.mute = member.mute;
                notifySend(slot, flat, MixField::Mute);
                break;
            }
        }
    }
    if (old >= 1 && groupLeader[slot][old - 1] == flat)
        groupLeader[slot][old - 1] = -1;
    // If the group already has a leader, the newcomer's distance is recorded now, so the leader's
    // next move shifts it instead of making it jump. A leader at 0.0 and a newcomer at "-3.0" give
    // 3.0. Without a leader, the first level change in the group measures everyone.
    if (g >= 1) {
        const int leader = groupLeader[slot][g - 1];
        if (leader >= 0)
            groupOffset[slot][flat] = levelOf(bus.send(leader).fader) - levelOf(s.fader);
    }
}

// Accepts two shapes: "1/NAME:..." sets a selector's name, and "2/MIX/3/MUTE:ON" sets switches[2]
// of the second selector.
void MixQRT2408::recievedRecOutData(const QString &rest)
{
    const QStringList p = rest.split(QLatin1Char('/'));
    const int colon = rest.indexOf(QLatin1Char(':'));
    if (p.size() < 2 || colon < 0)
        return;
    const uint n = numberOf(p.at(0));
    if (n < 1 || n > 2)
        return;
    RecOut &r = m_recOut[n - 1];
    if (hasKey(p.at(1), recOutKeywords.name) && p.at(1).contains(QLatin1Char(':'))) {
        const QString name = unquoted(rest.mid(colon + 1));
        if (name != r.name) {
            r.name = name;
            emit recOutNameChanged();
        }
        return;
    }
    if (p.size() < 4 || !hasKey(p.at(1), mixSourceKeywords.mix) || !hasKey(p.at(3), recOutKeywords.mute)
        || !p.at(3).contains(QLatin1Char(':')))
        return;
    const uint k = numberOf(p.at(2));
    if (k < 1 || k > static_cast<uint>(r.count))
        return;
    const bool b = switchOn(p.at(3));
    bool &sw = r.switches[k - 1];
    if (b == sw)
        return;
    sw = b;
    // The target number is the 1-based mix bus, the entry is the 0-based selector.
    notify({MixBusKind::RecOut, MixSource::RecMix, static_cast<int>(k), MixField::Mute}, static_cast<int>(n - 1));
}

// Takes tokens such as "2/METER:..." for mix buses and stores the converted reading; no signal is
// raised here.
void MixQRT2408::recievedMixMeter(const QString &rest)
{
    const QStringList p = rest.split(QLatin1Char('/'));
    const int colon = rest.indexOf(QLatin1Char(':'));
    if (p.size() < 2 || colon < 0)
        return;
    const uint n = numberOf(p.at(0));
    if (n < 1 || n > static_cast<uint>(mixBusCount) || !hasKey(p.at(1), usbOutKeywords.meter))
        return;
    m_buses[n - 1].meterDb = meterToDb(rest.mid(colon + 1));
}
