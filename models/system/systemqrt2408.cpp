/*
 * Mirrors the unit's device, network, serial port, LED and clock settings and keeps a running copy
 * of its wall clock. Request methods send get lines, the reply parsers route a token by its key to
 * a member, and setters only send, so a member follows when the unit's answer is parsed. The clock
 * is a base plus elapsed time, rebased by setUnitClock from a report or the demo data. Identify by
 * address bypasses m_protocol: it opens a short connection of its own, and a non-null
 * identifySocket marks one in progress. Requests and the other setters need m_protocol to be set
 * first.
 */
#include "models/system/systemqrt2408.h"

#include "keywords/app_keywords.h"
#include "keywords/clock_keywords.h"
#include "keywords/device_keywords.h"
#include "keywords/led_keywords.h"
#include "keywords/network_keywords.h"
#include "keywords/remote_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"
#include "models/common/replytoken.h"

#include <QDateTime>
#include <QHostAddress>
#include <QQuickWindow>
#include <QTcpSocket>

#include <climits>
#include <cmath>

namespace {

// Each key gets a space in front, so lists from several blocks can be added to one text: prefix
// "NETWORK" with key "IP" adds " NETWORK/IP". An empty key list adds nothing.
void appendPaths(QString &text, const QString &prefix, const QStringList &keys)
{
    for (const QString &key : keys)
        text += QLatin1Char(' ') + prefix + QLatin1Char('/') + key;
}

// Can be nested: the serial port setters pass a joined block and port as the block of a further
// key.
QString path(const QString &block, const QString &key)
{
    return block + QLatin1Char('/') + key;
}

QString onOff(bool b)
{
    return b ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// A text sent unquoted ("NETWORK/IP:<ip>"). A CR or LF would end the command
// line early and let the rest through as a line of its own, so control
// characters are dropped.
QString plain(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        // Tab and NUL go as well as CR and LF; spaces and non-ASCII letters stay.
        if (c.category() != QChar::Other_Control)
            out.append(c);
    }
    return out;
}

// Hour and minute as HHMM, each padded to two digits and never cut.
QString hhmm(int hour, int minute)
{
    // 7 and 5 give "0705". The width is a minimum, so an hour of 100 would keep its three digits.
    return QStringLiteral("%1%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

// The quoted T is a literal character. syncToPC writes this layout, and parseUnitClock reads the
// same one by position.
const QString clockFormat = QStringLiteral("yyyyMMdd'T'HHmmss");

// "yyyyMMddTHHmmss" read as plain fields, in UTC: the unit's wall clock is
// not an instant of the computer's time zone. False unless every digit is there.
bool parseUnitClock(const QString &text, qint64 &ms)
{
    // The length test comes first, so at(8) and the fixed field positions below stay inside the
    // text. A small t passes too.
    if (text.size() != 15 || text.at(8).toUpper() != QLatin1Char('T'))
        return false;
    // toInt alone would let a sign through and turn bad text into 0, so each position has to be a
    // plain digit before the fields are cut.
    for (int i = 0; i < 15; ++i) {
        if (i != 8 && !(text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')))
            return false;
    }
    const auto field = [&text](int pos, int len) { return text.midRef(pos, len).toInt(); };
    const QDate date(field(0, 4), field(4, 2), field(6, 2));
    const QTime time(field(9, 2), field(11, 2), field(13, 2));
    // Digits alone do not make a date: "20230229T120000" fails here because 2023 has no 29
    // February, and so does an hour of 24. ms stays untouched whenever the result is false.
    if (!date.isValid() || !time.isValid())
        return false;
    ms = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    return true;
}

} // namespace

// The timer is a member with this object as its parent, so moving the object to another thread
// takes the timer along.
SystemQRT2408::SystemQRT2408(QObject *parent) : QObject(parent), m_identifyTimer(this)
{
    // The time source is a replaceable function; syncToPC and the demo clock read the computer's
    // time through it.
    m_wallNowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    m_identifyTimer.setSingleShot(true);
    m_identifyTimer.setInterval(defaultIdentifyTimeoutMs);
    // A time-out ends in the same slot as a closed or failed socket, so a single place releases
    // the connection.
    connect(&m_identifyTimer, SIGNAL(timeout()), this, SLOT(closeConnection()));
}

SystemQRT2408::~SystemQRT2408() = default;

// A repeated report causes no signal. The member is assigned before the signal goes out, so a slot
// that reads the property gets the new value. T is deduced from field and value alike, so both
// must have the same type.
template <typename T>
void SystemQRT2408::store(T &field, const T &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

// Like store but without the comparison, so views refresh even when the demo value equals the old
// one.
template <typename T>
void SystemQRT2408::demo(T &field, const T &value, Signal changed)
{
    field = value;
    emit(this->*changed)();
}

// Signals even if the text was empty already.
void SystemQRT2408::clearVersion()
{
    m_version.clear();
    emit versionChanged();
}

// ---- unit clock ----

void SystemQRT2408::setUnitClock(qint64 base)
{
    unitClockBase = base;
    // Started even when m_elapsedMs supplies the time, because unitLocalTime and unitLocalDate
    // take the timer's validity as the sign that a base has been set.
    unitClockTimer.start();
    // The present reading becomes the zero point, so a source that does not begin at 0 still
    // counts from the base.
    m_unitClockStart = m_elapsedMs ? m_elapsedMs() : 0;
}

qint64 SystemQRT2408::unitClockNow() const
{
    // With a base of 10000, a start reading of 400 and a present reading of 1900, the result is
    // 11500.
    const qint64 run = m_elapsedMs ? m_elapsedMs() - m_unitClockStart : unitClockTimer.elapsed();
    return unitClockBase + run;
}

QString SystemQRT2408::unitLocalTime() const
{
    // Until a first base is set there is no time to show, hence the empty text.
    if (!unitClockTimer.isValid())
        return QString();
    // UTC here means no conversion: the unit's clock fields were stored as if they were UTC, and
    // they come out unchanged.
    return QDateTime::fromMSecsSinceEpoch(unitClockNow(), Qt::UTC).toString(QStringLiteral("HH:mm:ss"));
}

QString SystemQRT2408::unitLocalDate() const
{
    if (!unitClockTimer.isValid())
        return QString();
    return QDateTime::fromMSecsSinceEpoch(unitClockNow(), Qt::UTC).toString(QStringLiteral("yyyy/MM/dd"));
}

// ---- duties of the connection controller ----

void SystemQRT2408::setDemoModeData()
{
    using S = SystemQRT2408;
    // Members are filled and signalled one at a time, so a slot run early in this list can still
    // read old values of the properties further down.
    demo(m_deviceName, QStringLiteral("QR-T2408"), &S::deviceNameChanged);
    demo(m_refLevel, 24, &S::refLevelChanged);
    demo(m_version, QString(), &S::versionChanged);
    demo(m_panelVersion, QString(), &S::panelVersionChanged);
    demo(m_protocolVersion, QString(), &S::protocolVersionChanged);
    demo(m_serialNumber, QString(), &S::serialNumberChanged);
    demo(m_samplingRate, QStringLiteral("48.0"), &S::samplingRateChanged);
    demo(m_wallContPower, false, &S::wallContPowerChanged);
    demo(m_systemName, QString(), &S::systemNameChanged);
    demo(m_macAddress, QString(), &S::macAddressChanged);
    demo(m_dhcp, true, &S::dhcpChanged);
    demo(m_manualIp, QString(), &S::manualIpChanged);
    demo(m_manualSubnet, QString(), &S::manualSubnetChanged);
    demo(m_manualGateway, QString(), &S::manualGatewayChanged);
    demo(m_dhcpSubnet, QString(), &S::dhcpSubnetChanged);
    demo(m_dhcpGateway, QString(), &S::dhcpGatewayChanged);
    demo(m_dns, true, &S::dnsChanged);
    demo(m_dnsPrimary, QString(), &S::dnsPrimaryChanged);
    demo(m_dnsSecondary, QString(), &S::dnsSecondaryChanged);
    demo(m_baudRate232c, 38400, &S::baudRate232cChanged);
    demo(m_palityBit232c, QStringLiteral("NONE"), &S::palityBit232cChanged);
    demo(m_stopBit232c, 1, &S::stopBit232cChanged);
    demo(m_dataLength232c, 8, &S::dataLength232cChanged);
    demo(m_ledBrightness, 2, &S::ledBrightnessChanged);
    demo(m_timeZone, QStringLiteral("+0000"), &S::timeZoneChanged);
    demo(m_ntp, false, &S::ntpChanged);
    demo(m_ntpServer, QStringLiteral("DEMO MODE"), &S::ntpServerChanged);
    demo(m_ntpPolling, false, &S::ntpPollingChanged);
    demo(m_ntpLast, QString(), &S::ntpLastChanged);
    demo(m_ntpNext, QString(), &S::ntpNextChanged);
    // Offline the unit clock shows the computer's local time: its local
    // fields become the base, which is read back as plain fields.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(m_wallNowMs(), Qt::LocalTime);
    // At 09:30 local time the base is 09:30 UTC, so unitLocalTime shows 09:30 whatever the
    // computer's offset. The true instant as a base would show a time shifted by that offset.
    setUnitClock(QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch());
    demo(m_dst, false, &S::dstChanged);
    demo(m_dstStatus, false, &S::dstStatusChanged);
    demo(m_dstStartMonth, 1, &S::dstStartMonthChanged);
    demo(m_dstStartWeek, QStringLiteral("1ST"), &S::dstStartWeekChanged);
    demo(m_dstStartDay, QStringLiteral("SUN"), &S::dstStartDayChanged);
    demo(m_dstStartTime, QStringLiteral("0000"), &S::dstStartTimeChanged);
    demo(m_dstEndMonth, 1, &S::dstEndMonthChanged);
    demo(m_dstEndWeek, QStringLiteral("1ST"), &S::dstEndWeekChanged);
    demo(m_dstEndDay, QStringLiteral("SUN"), &S::dstEndDayChanged);
    demo(m_dstEndTime, QStringLiteral("0000"), &S::dstEndTimeChanged);
    demo(m_dstOffsetTime, 60, &S::dstOffsetTimeChanged);
}

// Gathers the device, network, serial port and LED key lists into one get call; the DNS and clock
// lists go with requestVersionData.
void SystemQRT2408::requestAllData()
{
    QString text;
    appendPaths(text, deviceKeywords.block, deviceParameterKeys());
    appendPaths(text, networkKeywords.block, networkParameterKeys());
    appendPaths(text, path(remoteKeywords.block, rs232cPort), remoteParameterKeys());
    appendPaths(text, ledKeywords.block, ledParameterKeys());
    m_protocol->get(text);
}

// Asks for the DNS and clock key lists. Parsing the clock replies can trigger a further request
// for the local time, when the zone or the daylight saving state differs from the stored one.
void SystemQRT2408::requestVersionData()
{
    QString text;
    appendPaths(text, networkKeywords.block, dnsParameterKeys());
    appendPaths(text, clockKeywords.block, clockParameterKeys());
    m_protocol->get(text);
}

// The answer reaches recievedClockData, which rebases the running clock. This is called after
// commands that can move the unit's clock.
void SystemQRT2408::requestUnitLocalTime()
{
    m_protocol->get(path(clockKeywords.block, clockKeywords.currentLocal));
}

// ---- reply parsers ----
// Keys are prefix tests without regard to case, in a fixed order; the first
// that matches decides.

void SystemQRT2408::recievedDeviceData(const QString &text)
{
    const ReplyToken t(text);
    // A token without a value leaves the members as they are.
    if (!t.hasValue())
        return;
    const DeviceKeywords &k = deviceKeywords;
    // A key that is the beginning of another must be tested after it, or the longer key would be
    // taken for the shorter one.
    const auto is = [&text](const QString &key) { return text.startsWith(key, Qt::CaseInsensitive); };
    using S = SystemQRT2408;
    if (is(k.modelName)) {
        store(m_deviceName, ReplyToken::unquoted(t.value()), &S::deviceNameChanged);
    } else if (is(k.sysName)) {
        store(m_systemName, ReplyToken::unquoted(t.value()), &S::systemNameChanged);
    } else if (is(k.refLevel)) {
        store(m_refLevel, ReplyToken::truncatedInt(t.value()), &S::refLevelChanged);
    } else if (is(k.verSystem)) {
        // Kept as reported, quotes included: the controller reads its last
        // four characters as the firmware number, the header its first five.
        store(m_version, t.value(), &S::versionChanged);
    } else if (is(k.verProtocol)) {
        store(m_protocolVersion, t.value(), &S::protocolVersionChanged);
    } else if (is(k.verPanel)) {
        store(m_panelVersion, t.value(), &S::panelVersionChanged);
    } else if (is(k.serial)) {
        store(m_serialNumber, t.value(), &S::serialNumberChanged);
    } else if (is(k.sample)) {
        // Hz from the unit, kHz with one decimal on the screen.
        bool ok = false;
        double hz = t.value().toDouble(&ok);
        if (!ok || !std::isfinite(hz))
            hz = 0.0;
        // "44100" becomes "44.1", and an unreadable value becomes "0.0".
        store(m_samplingRate, QString::number(hz / 1000.0, 'f', 1), &S::samplingRateChanged);
    } else if (is(k.controlPwr)) {
        store(m_wallContPower, ReplyToken::isOn(text), &S::wallContPowerChanged);
    }
}

// Addresses are kept as the reported text, neither parsed nor normalised, so the change test in
// store compares spellings.
void SystemQRT2408::recievedNetworkData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue())
        return;
    const NetworkKeywords &k = networkKeywords;
    const auto is = [&text](const QString &key) { return text.startsWith(key, Qt::CaseInsensitive); };
    using S = SystemQRT2408;
    // PASS is write-only: the unit's password is never held here.
    if (is(k.mac))
        store(m_macAddress, t.value(), &S::macAddressChanged);
    else if (is(k.dhcpEnable))
        store(m_dhcp, ReplyToken::isOn(text), &S::dhcpChanged);
    else if (is(k.ip))
        store(m_manualIp, t.value(), &S::manualIpChanged);
    else if (is(k.sub))
        store(m_manualSubnet, t.value(), &S::manualSubnetChanged);
    else if (is(k.gate))
        store(m_manualGateway, t.value(), &S::manualGatewayChanged);
    else if (is(k.dhcpSub))
        store(m_dhcpSubnet, t.value(), &S::dhcpSubnetChanged);
    else if (is(k.dhcpGate))
        store(m_dhcpGateway, t.value(), &S::dhcpGatewayChanged);
    else if (is(k.dnsAuto))
        store(m_dns, ReplyToken::isOn(text), &S::dnsChanged);
    else if (is(k.dnsPrimary))
        store(m_dnsPrimary, t.value(), &S::dnsPrimaryChanged);
    else if (is(k.dnsSecondary))
        store(m_dnsSecondary, t.value(), &S::dnsSecondaryChanged);
}

void SystemQRT2408::recievedRemoteData(const QString &text)
{
    // Only the RS-232C port's segment is ours; "BAUD:..." alone or under
    // another segment is not.
    const QString port = rs232cPort + QLatin1Char('/');
    if (!text.startsWith(port, Qt::CaseInsensitive))
        return;
    // With the port segment cut off, a rest such as "BAUD:9600" has the same key and value form as
    // the tokens of the other blocks.
    const QString rest = text.mid(port.size());
    const ReplyToken t(rest);
    if (!t.hasValue())
        return;
    const RemoteKeywords &k = remoteKeywords;
    const auto is = [&rest](const QString &key) { return rest.startsWith(key, Qt::CaseInsensitive); };
    using S = SystemQRT2408;
    if (is(k.baud))
        store(m_baudRate232c, ReplyToken::truncatedInt(t.value()), &S::baudRate232cChanged);
    else if (is(k.pali))
        store(m_palityBit232c, t.value(), &S::palityBit232cChanged);
    else if (is(k.stop))
        store(m_stopBit232c, ReplyToken::truncatedInt(t.value()), &S::stopBit232cChanged);
    else if (is(k.len))
        store(m_dataLength232c, ReplyToken::truncatedInt(t.value()), &S::dataLength232cChanged);
}

void SystemQRT2408::recievedLedData(const QString &text)
{
    const ReplyToken t(text);
    if (t.hasValue() && text.startsWith(ledKeywords.bright, Qt::CaseInsensitive))
        store(m_ledBrightness, ReplyToken::truncatedInt(t.value()), &SystemQRT2408::ledBrightnessChanged);
}

void SystemQRT2408::recievedClockData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue())
        return;
    const ClockKeywords &k = clockKeywords;
    const auto is = [&text](const QString &key) { return text.startsWith(key, Qt::CaseInsensitive); };
    using S = SystemQRT2408;
    if (is(k.ntpEnable)) {
        store(m_ntp, ReplyToken::isOn(text), &S::ntpChanged);
    } else if (is(k.ntpServer)) {
        store(m_ntpServer, ReplyToken::unquoted(t.value()), &S::ntpServerChanged);
    } else if (is(k.ntpLast)) {
        store(m_ntpLast, t.value(), &S::ntpLastChanged);
    } else if (is(k.ntpNext)) {
        store(m_ntpNext, t.value(), &S::ntpNextChanged);
    } else if (is(k.ntpPolling)) {
        store(m_ntpPolling, ReplyToken::isOn(text), &S::ntpPollingChanged);
    } else if (is(k.timeZone)) {
        // "UTC+0900": the offset without its three-letter name.
        const QString zone = t.value().mid(3);
        // Written out instead of calling store, because a change has a second effect: the local
        // time shifts with the zone and has to be fetched again. An unchanged zone sends nothing,
        // so repeated reports do not each cause a request.
        if (zone != m_timeZone) {
            m_timeZone = zone;
            emit timeZoneChanged();
            requestUnitLocalTime();
        }
    } else if (is(k.currentLocal)) {
        // Rebased on every report, without a signal; a text that cannot be
        // read keeps the clock as it runs.
        qint64 base = 0;
        // The clock is rebased only from a fully parsed text; the initial 0 would otherwise put it
        // at 1 January 1970.
        if (parseUnitClock(t.value(), base))
            setUnitClock(base);
    } else if (is(k.dstEnable)) {
        store(m_dst, ReplyToken::isOn(text), &S::dstChanged);
    } else if (is(k.dstStatus)) {
        // Only a token ending in the daylight saving word counts as in effect; every other value
        // reads as false.
        const bool inEffect = text.endsWith(k.dstStatusDst, Qt::CaseInsensitive);
        if (inEffect != m_dstStatus) {
            m_dstStatus = inEffect;
            emit dstStatusChanged();
            // Entering or leaving daylight saving moves the local time, hence the fresh request,
            // made on a change only.
            requestUnitLocalTime();
        }
    } else if (is(k.dstStartMonth)) {
        store(m_dstStartMonth, ReplyToken::toInt(t.value()), &S::dstStartMonthChanged);
    } else if (is(k.dstStartWeek)) {
        store(m_dstStartWeek, t.value(), &S::dstStartWeekChanged);
    } else if (is(k.dstStartDay)) {
        store(m_dstStartDay, t.value(), &S::dstStartDayChanged);
    } else if (is(k.dstStartTime)) {
        store(m_dstStartTime, t.value(), &S::dstStartTimeChanged);
    } else if (is(k.dstEndMonth)) {
        store(m_dstEndMonth, ReplyToken::toInt(t.value()), &S::dstEndMonthChanged);
    } else if (is(k.dstEndWeek)) {
        store(m_dstEndWeek, t.value(), &S::dstEndWeekChanged);
    } else if (is(k.dstEndDay)) {
        store(m_dstEndDay, t.value(), &S::dstEndDayChanged);
    } else if (is(k.dstEndTime)) {
        // Signalled on every report, changed or not.
        m_dstEndTime = t.value();
        emit dstEndTimeChanged();
    } else if (is(k.dstTimeDiff)) {
        store(m_dstOffsetTime, ReplyToken::toInt(t.value()), &S::dstOffsetTimeChanged);
    }
}

// ---- setters ----

void SystemQRT2408::setDeviceName(QString s)
{
    // The name is quoted using the link's codec. m_deviceName keeps its old value until a reply is
    // parsed.
    m_protocol->set(path(deviceKeywords.block, deviceKeywords.modelName) + QLatin1Char(':')
                    + quotedNameValue(m_protocol->codec, s));
}

void SystemQRT2408::setSystemName(QString s)
{
    m_protocol->set(path(deviceKeywords.block, deviceKeywords.sysName) + QLatin1Char(':')
                    + quotedNameValue(m_protocol->codec, s));
}

void SystemQRT2408::setRefLevel(int i)
{
    m_protocol->set(path(deviceKeywords.block, deviceKeywords.refLevel) + QLatin1Char(':') + QString::number(i));
}

void SystemQRT2408::setWallContPower(bool b)
{
    m_protocol->set(path(deviceKeywords.block, deviceKeywords.controlPwr) + QLatin1Char(':') + onOff(b));
}

void SystemQRT2408::setPassword(QString s)
{
    // Passes a limit of its own in place of the default one, and writes no member.
    m_protocol->set(path(networkKeywords.block, networkKeywords.pass) + QLatin1Char(':')
                    + quotedNameValue(m_protocol->codec, s, kPasswordByteLimit));
}

void SystemQRT2408::setNetwork(QString ip, QString sub, QString gateway, bool dhcp)
{
    const NetworkKeywords &k = networkKeywords;
    const auto p = [&k](const QString &key, const QString &value) { return path(k.block, key) + QLatin1Char(':') + value; };
    // One set call carries all four values, so address, subnet, gateway and DHCP switch reach the
    // unit in the same command.
    m_protocol->set(p(k.ip, plain(ip)) + QLatin1Char(' ') + p(k.sub, plain(sub)) + QLatin1Char(' ')
                    + p(k.gate, plain(gateway)) + QLatin1Char(' ') + p(k.dhcpEnable, onOff(dhcp)));
}

void SystemQRT2408::setDhcp(bool b)
{
    m_protocol->set(path(networkKeywords.block, networkKeywords.dhcpEnable) + QLatin1Char(':') + onOff(b));
}

void SystemQRT2408::setNetwork(QString ip, QString sub, QString gateway, bool dhcp, QString primary,
                               QString secondary, bool dns)
{
    const NetworkKeywords &k = networkKeywords;
    const auto p = [&k](const QString &key, const QString &value) { return path(k.block, key) + QLatin1Char(':') + value; };
    QStringList paths{p(k.ip, plain(ip)), p(k.sub, plain(sub)), p(k.gate, plain(gateway)), p(k.dhcpEnable, onOff(dhcp))};
    // With automatic DNS the two server addresses are left out, whatever the caller passed: five
    // values go out when dns is true and seven when it is false.
    if (!dns)
        paths << p(k.dnsPrimary, plain(primary)) << p(k.dnsSecondary, plain(secondary));
    // The DNS switch stands last, after the server addresses when these are sent.
    paths << p(k.dnsAuto, onOff(dns));
    m_protocol->set(paths.join(QLatin1Char(' ')));
}

void SystemQRT2408::setUnitLocalTime(QString s)
{
    m_protocol->set(path(clockKeywords.block, clockKeywords.currentLocal) + QLatin1Char(':') + plain(s));
    // The running clock is not changed by the set itself; the reply to this request does that, so
    // the request has to come second.
    requestUnitLocalTime();
}

// Lets a caller bring the running clock back in step with the unit without setting anything.
void SystemQRT2408::updateUnitLocalTime()
{
    requestUnitLocalTime();
}

void SystemQRT2408::syncToNtp()
{
    // This only triggers the synchronisation; the clock shown here moves when the local time comes
    // back.
    m_protocol->set(path(clockKeywords.block, clockKeywords.ntpSync) + QLatin1Char(':') + clockKeywords.ntpSyncExe);
    requestUnitLocalTime();
}

void SystemQRT2408::syncToPC()
{
    // UTC is sent, so the computer's time zone plays no part: 09:30 on 1 May 2024 at +0900 goes
    // out as "20240501T003000".
    const QString utc = QDateTime::fromMSecsSinceEpoch(m_wallNowMs(), Qt::UTC).toString(clockFormat);
    m_protocol->set(path(clockKeywords.block, clockKeywords.currentUtc) + QLatin1Char(':') + utc);
    requestUnitLocalTime();
}

void SystemQRT2408::setClock(QString timeZone, bool dst, int startMonth, QString startWeek, QString startDay,
                             int startHour, int startMin, int endMonth, QString endWeek, QString endDay, int endHour,
                             int endMin, int offsetTime, bool ntp, QString ntpServer, bool ntpPolling)
{
    const ClockKeywords &k = clockKeywords;
    const auto p = [&k](const QString &key, const QString &value) { return path(k.block, key) + QLatin1Char(':') + value; };
    // The server is one quoted value: a double quote of its own would end it
    // early, so it goes, like any control character. It is not cut.
    const QString server = quotedNameValue(m_protocol->codec, ntpServer, INT_MAX);
    // All 14 clock settings travel in one set call. Hour and minute are merged into one value, so
    // a start of 2 and 0 goes out as "0200", the same form as the demo value "0000".
    const QStringList paths{
        p(k.timeZone, plain(timeZone)),
        p(k.dstEnable, onOff(dst)),
        p(k.dstStartMonth, QString::number(startMonth)),
        p(k.dstStartWeek, plain(startWeek)),
        p(k.dstStartDay, plain(startDay)),
        p(k.dstStartTime, hhmm(startHour, startMin)),
        p(k.dstEndMonth, QString::number(endMonth)),
        p(k.dstEndWeek, plain(endWeek)),
        p(k.dstEndDay, plain(endDay)),
        p(k.dstEndTime, hhmm(endHour, endMin)),
        p(k.dstTimeDiff, QString::number(offsetTime)),
        p(k.ntpEnable, onOff(ntp)),
        p(k.ntpServer, server),
        p(k.ntpPolling, onOff(ntpPolling)),
    };
    m_protocol->set(paths.join(QLatin1Char(' ')));
    // Zone and daylight saving rules can change the local time, so it is fetched again after them.
    requestUnitLocalTime();
}

void SystemQRT2408::setBaudRate232c(int i)
{
    // The inner path joins block and port and the outer one adds the key, which gives the form
    // recievedRemoteData expects once the block is removed.
    m_protocol->set(path(path(remoteKeywords.block, rs232cPort), remoteKeywords.baud) + QLatin1Char(':') + QString::number(i));
}

void SystemQRT2408::setPalityBit232c(QString s)
{
    m_protocol->set(path(path(remoteKeywords.block, rs232cPort), remoteKeywords.pali) + QLatin1Char(':') + plain(s));
}

void SystemQRT2408::setStopBit232c(int i)
{
    m_protocol->set(path(path(remoteKeywords.block, rs232cPort), remoteKeywords.stop) + QLatin1Char(':') + QString::number(i));
}

void SystemQRT2408::setDataLength232c(int i)
{
    m_protocol->set(path(path(remoteKeywords.block, rs232cPort), remoteKeywords.len) + QLatin1Char(':') + QString::number(i));
}

void SystemQRT2408::setLedBrightness(int i)
{
    m_protocol->set(path(ledKeywords.block, ledKeywords.bright) + QLatin1Char(':') + QString::number(i));
}

void SystemQRT2408::setAppVersion()
{
    // Tells the unit the application's version, with a V in front: "1.2" would be sent as ":V1.2"
    // after the path.
    m_protocol->set(path(appKeywords.block, appKeywords.ver) + QStringLiteral(":V") + appVersionInfo.getVersion());
}

// ---- identify ----

void SystemQRT2408::execIdentify()
{
    // This form goes over the existing link, to the unit already connected; the overload with an
    // address opens a connection of its own.
    m_protocol->set(path(deviceKeywords.block, deviceKeywords.identify) + QLatin1Char(':') + deviceKeywords.identifyExe);
}

void SystemQRT2408::execIdentify(QString adr)
{
    if (identifySocket)
        return;  // one at a time; a request meanwhile is dropped, not queued
    // Only a literal IPv4 address: a host name would start a lookup, and
    // anything else has no unit behind it.
    QHostAddress host;
    // A refused address returns before a socket exists, so nothing stays marked as in progress. An
    // IPv6 literal can be parsed but fails the protocol test.
    if (!host.setAddress(adr) || host.protocol() != QAbstractSocket::IPv4Protocol)
        return;
    // Parented to this object, so a request still open when the object is destroyed does not leak
    // its socket.
    identifySocket = new QTcpSocket(this);
    // The signals are connected before the attempt starts, so that an early failure is not missed.
    connect(identifySocket, SIGNAL(connected()), this, SLOT(sendIdentifyCommand()));
    connect(identifySocket, SIGNAL(disconnected()), this, SLOT(closeConnection()));
    connect(identifySocket, SIGNAL(error(QAbstractSocket::SocketError)), this, SLOT(closeConnection()));
    // Runs until the socket is released, so an address nobody answers (or a
    // close that never completes) cannot block the next request for ever.
    m_identifyTimer.start();
    identifySocket->connectToHost(host, identifyPort, QIODevice::ReadWrite);
}

void SystemQRT2408::sendIdentifyCommand()
{
    // Once closeConnection has released the socket there is nothing left to write to.
    if (!identifySocket)
        return;
    // The unit carries out the line when it comes first on a fresh
    // connection, before any login exchange: no password, no CID.
    const DeviceKeywords &k = deviceKeywords;
    const QString line = QStringLiteral("set ") + path(k.block, k.identify) + QLatin1Char(':') + k.identifyExe
                         + QStringLiteral("\r\n");
    // A local pointer, since closeConnection may clear the member while this method is still
    // running.
    QTcpSocket *socket = identifySocket;
    socket->write(line.toLatin1());
    // Sends what is written, then closes; disconnected() releases the socket
    // (possibly right here, so identifySocket is not touched after this).
    socket->disconnectFromHost();
}

void SystemQRT2408::closeConnection()
{
    if (!identifySocket)
        return;  // the second notice of one connection (error, then disconnected)
    // Stopped so that a late time-out cannot hit the socket of the next request.
    m_identifyTimer.stop();
    QTcpSocket *socket = identifySocket;
    // Cleared before the abort, so a nested call returns at the guard above and a new request is
    // accepted again.
    identifySocket = nullptr;
    // The signals are cut first, because abort can emit disconnected() and would call this slot
    // again.
    socket->disconnect(this);
    socket->abort();  // a time-out ends an attempt still under way
    // This slot may be running from one of the socket's own signals, so the deletion waits for the
    // event loop.
    socket->deleteLater();
}

QRect SystemQRT2408::frameSize(QObject *window)
{
    // The geometry includes the window frame. A null pointer or an object of another type fails
    // the cast and gives an empty rectangle.
    if (auto *w = qobject_cast<QQuickWindow *>(window))
        return w->frameGeometry();
    return QRect();
}
