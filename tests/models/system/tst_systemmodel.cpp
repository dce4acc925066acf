/*
 * Drives one SystemQRT2408 model through its properties, its reply parsers, its running clock, its
 * setters and its two bulk requests, and checks values, change signals and protocol lines. Most
 * tests are table driven: QtTest calls the slot ending in _data first, then runs the matching slot
 * once for each row, with a fresh model each time. Tests that check outgoing lines share one fake
 * unit session, started before the first test and stopped after the last, and hand its protocol to
 * the model. Clock tests inject the elapsed time or the wall time instead of waiting, and hold the
 * process time zone fixed while they run. The offline tests build the whole object set in demo
 * mode, where a setter's text comes back through the parsers.
 */
#include "app/wiring.h"
#include "modeltest.h"
#include "models/system/systemqrt2408.h"
#include "signalrecorder.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>
#include <functional>

using Action = std::function<void(SystemQRT2408 &)>;
// QTest columns and QFETCH store values through the meta-type system, so this declaration has to
// come before the first addColumn of an Action.
Q_DECLARE_METATYPE(Action)

// Sets TZ for one test row and restores it afterwards; Qt reads local time
// through the C library, which sees the change after tzset().
class TimeZoneGuard
{
public:
    // Both members are read in the initialiser list, before the body overwrites TZ; reading them
    // later would save the test's zone as the old one.
    explicit TimeZoneGuard(const QByteArray &tz) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        // Changing the environment alone is not enough, because the C library keeps the zone it
        // has already parsed until tzset() reads TZ again.
        tzset();
    }
    ~TimeZoneGuard()
    {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // did not exist is removed instead of being put back as empty text.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // Remembers whether TZ existed at all, which m_old cannot tell: qgetenv gives an empty array
    // for both an unset and an empty variable.
    bool m_had;
    QByteArray m_old;
};

// The computer's time for a local date and time of the zone in force.
qint64 localMs(const QDate &date, const QTime &time)
{
    // The result depends on TZ at the moment of the call, so a TimeZoneGuard must already be
    // alive. With Asia/Tokyo in force, 2024-01-02 09:30 gives the milliseconds of 00:30 UTC that
    // day.
    return QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch();
}

// The system model: its properties with both default sets, the reply
// parsers, the running unit clock, the setters' lines on the wire and the
// two request lines.
class TestSystemModel : public QObject
{
    Q_OBJECT
    FakeUnitSession s;
    MixerProtocol idle;  ///< never connected: set and get do nothing

    using Parser = void (SystemQRT2408::*)(const QString &);
    // Maps a block name from the replies table to the member function that parses it. A name
    // missing from the map yields a null member pointer, which must not be called, so a row for a
    // new block needs an entry here first.
    static Parser parserOf(const QString &block)
    {
        // Being static, the map is built on the first call and reused for the later rows.
        static const QMap<QString, Parser> parsers{
            {"DEVICE", &SystemQRT2408::recievedDeviceData}, {"NETWORK", &SystemQRT2408::recievedNetworkData},
            {"REMOTE", &SystemQRT2408::recievedRemoteData}, {"LED", &SystemQRT2408::recievedLedData},
            {"CLOCK", &SystemQRT2408::recievedClockData}};
        return parsers.value(block);
    }

private slots:
    // If the session does not start, QtTest skips the test functions altogether, so they can use
    // s.protocol without checking it.
    void initTestCase() { QVERIFY(s.start()); }
    void cleanupTestCase() { s.stop(); }

    // ---- properties ----

    void defaults_data()
    {
        // The row tag doubles as the property name, which defaults() reads back to look the
        // property up. The two columns hold the value straight after construction and the value
        // after setDemoModeData(); for example ntp goes from true to false, while refLevel stays
        // 24.
        QTest::addColumn<QVariant>("constructed");
        QTest::addColumn<QVariant>("demo");
        // In declaration order; the two clock texts come after timeZone.
        const QList<std::tuple<const char *, QVariant, QVariant>> rows = {
            {"deviceName", "", "QR-T2408"},  {"systemName", "", ""},          {"refLevel", 24, 24},
            {"version", "", ""},             {"panelVersion", "", ""},        {"protocolVersion", "", ""},
            {"serialNumber", "", ""},        {"samplingRate", "48.0", "48.0"}, {"wallContPower", false, false},
            {"macAddress", "", ""},          {"dhcp", true, true},            {"manualIp", "", ""},
            {"manualSubnet", "", ""},        {"manualGateway", "", ""},       {"dhcpSubnet", "", ""},
            {"dhcpGateway", "", ""},         {"dns", true, true},             {"dnsPrimary", "", ""},
            {"dnsSecondary", "", ""},        {"ntp", true, false},            {"ntpServer", "", "DEMO MODE"},
            {"ntpLast", "", ""},             {"ntpNext", "", ""},             {"ntpPolling", false, false},
            {"timeZone", "", "+0000"},       {"dst", false, false},           {"dstStatus", false, false},
            {"dstStartMonth", 1, 1},         {"dstStartWeek", "1ST", "1ST"},  {"dstStartDay", "SUN", "SUN"},
            {"dstStartTime", "0000", "0000"}, {"dstEndMonth", 1, 1},          {"dstEndWeek", "1ST", "1ST"},
            {"dstEndDay", "SUN", "SUN"},     {"dstEndTime", "0000", "0000"},  {"dstOffsetTime", 60, 60},
            {"baudRate232c", 57600, 38400},  {"palityBit232c", "ODD", "NONE"}, {"stopBit232c", 2, 1},
            {"dataLength232c", 7, 8},        {"ledBrightness", 2, 2},
        };
        // The tag comes from the first tuple element, so a misspelt property name shows up as an
        // invalid QVariant in the comparison.
        for (const auto &r : rows)
            QTest::newRow(std::get<0>(r)) << std::get<1>(r) << std::get<2>(r);
    }
    void defaults()
    {
        QFETCH(QVariant, constructed);
        QFETCH(QVariant, demo);
        const char *name = QTest::currentDataTag();
        SystemQRT2408 m;
        QCOMPARE(m.property(name), constructed);
        // Demo data is applied to the same model that was just checked, so the second comparison
        // also covers properties that demo mode is expected to leave at their constructed value.
        m.setDemoModeData();
        QCOMPARE(m.property(name), demo);
    }

    void propertiesInDeclarationOrder()
    {
        // The names of the defaults table, with the running clock after timeZone.
        QStringList expected;
        // This list is kept by hand and has to follow the property declarations in the model
        // exactly, since it is compared as an ordered list; a new property belongs here, in the
        // defaults table and in the demo signal order.
        for (const char *n : {"deviceName", "systemName", "refLevel", "version", "panelVersion", "protocolVersion",
                              "serialNumber", "samplingRate", "wallContPower", "macAddress", "dhcp", "manualIp",
                              "manualSubnet", "manualGateway", "dhcpSubnet", "dhcpGateway", "dns", "dnsPrimary",
                              "dnsSecondary", "ntp", "ntpServer", "ntpLast", "ntpNext", "ntpPolling", "timeZone",
                              "unitLocalTime", "unitLocalDate", "dst", "dstStatus", "dstStartMonth", "dstStartWeek",
                              "dstStartDay", "dstStartTime", "dstEndMonth", "dstEndWeek", "dstEndDay", "dstEndTime",
                              "dstOffsetTime", "baudRate232c", "palityBit232c", "stopBit232c", "dataLength232c",
                              "ledBrightness"})
            expected << QString::fromLatin1(n);
        const QMetaObject &mo = SystemQRT2408::staticMetaObject;
        QStringList properties, notifies, signalNames;
        // Starting at propertyOffset() skips what is inherited from QObject, such as objectName,
        // which would otherwise lead the list.
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty p = mo.property(i);
            properties << QString::fromLatin1(p.name());
            // Properties without a notify signal are left out here, which is how the two clock
            // texts drop out of the list compared further down.
            if (p.hasNotifySignal())
                notifies << QString::fromLatin1(p.notifySignal().name());
        }
        // methodOffset() likewise leaves out QObject's own signals, such as destroyed. Slots and
        // invokable methods share this index range, hence the check of the method type.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            if (mo.method(i).methodType() == QMetaMethod::Signal)
                signalNames << QString::fromLatin1(mo.method(i).name());
        }
        QCOMPARE(properties, expected);
        // The clock texts have no notify signal because their value moves with time, so they leave
        // the list before the rest is turned into signal names.
        expected.removeAll("unitLocalTime");
        expected.removeAll("unitLocalDate");
        for (QString &n : expected)
            n += "Changed";
        // Each remaining property must name its signal as the property plus "Changed", for example
        // dhcp and dhcpChanged; other tests here build signal names by the same rule.
        QCOMPARE(notifies, expected);
        // Comparing the signals in declaration order as well means that a signal added without a
        // property, or declared in another place, fails here.
        QCOMPARE(signalNames, expected);  // 41, and nothing else
    }

    // The order is that of the assignments in setDemoModeData(), not that of the declarations:
    // systemName comes after wallContPower, and the serial port and LED values come before the
    // time zone.
    void demoSignalsEachPropertyOnceInItsOrder()
    {
        SystemQRT2408 m;
        SignalRecorder rec(&m);
        m.setDemoModeData();
        const QStringList order{
            "deviceName", "refLevel", "version", "panelVersion", "protocolVersion", "serialNumber", "samplingRate",
            "wallContPower", "systemName", "macAddress", "dhcp", "manualIp", "manualSubnet", "manualGateway",
            "dhcpSubnet", "dhcpGateway", "dns", "dnsPrimary", "dnsSecondary", "baudRate232c", "palityBit232c",
            "stopBit232c", "dataLength232c", "ledBrightness", "timeZone", "ntp", "ntpServer", "ntpPolling", "ntpLast",
            "ntpNext", "dst", "dstStatus", "dstStartMonth", "dstStartWeek", "dstStartDay", "dstStartTime",
            "dstEndMonth", "dstEndWeek", "dstEndDay", "dstEndTime", "dstOffsetTime"};
        QStringList expected;
        for (const QString &n : order)
            expected << n + "Changed";
        QCOMPARE(rec.names, expected);
        // Again, with nothing to change: still every signal once.
        rec.names.clear();
        // The second call starts from values that are already the demo ones, so a setter path that
        // signals only on a change would leave gaps in the recorded list.
        m.setDemoModeData();
        QCOMPARE(rec.names, expected);
    }

    void clearingTheVersionAlwaysSignals()
    {
        SystemQRT2408 m;
        QSignalSpy spy(&m, &SystemQRT2408::versionChanged);
        m.clearVersion();
        QCOMPARE(spy.count(), 1);  // even when it was empty
        // A report with a new version adds one signal, and the clear after it adds another: 1 + 1
        // + 1 gives the 3 expected at the end.
        m.recievedDeviceData("VER/SYSTEM:V1.100059");
        m.clearVersion();
        QCOMPARE(m.version(), QString());
        QCOMPARE(spy.count(), 3);
    }

    // ---- reply parsers ----

    void replies_data()
    {
        // Each row feeds its tokens, in order, to one parser of one model, then checks the final
        // value and the number of signals on the way. Expected counts start from the constructed
        // defaults, so a row that reports a default value, such as SAMPLE:48000 against "48.0",
        // expects no signal.
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("property");  ///< "" when nothing may change
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("signalCount");   ///< of that property; no other signal may fire
        QTest::addColumn<int>("clockGets");     ///< "get CLOCK/CURRENT/LOCAL" lines queued
        const auto row = [](const char *name, const char *block, const QStringList &tokens, const char *property,
                            const QVariant &value, int signalCount, int gets = 0) {
            // QTest stores a plain character pointer as a QString, which is why block and property
            // match their QString columns without a conversion here.
            QTest::newRow(name) << block << tokens << property << value << signalCount << gets;
        };
        // DEVICE
        row("modelNameLosesQuotes", "DEVICE", {"MODELNAME:\"QR-T2408\""}, "deviceName", "QR-T2408", 1);
        row("systemNameLosesQuotes", "DEVICE", {"SYSNAME:\"Main Hall\""}, "systemName", "Main Hall", 1);
        row("versionKeepsQuotes", "DEVICE", {"VER/SYSTEM:\"V1.10 0059\""}, "version", "\"V1.10 0059\"", 1);
        row("sameVersionSignalsOnce", "DEVICE", {"VER/SYSTEM:V1.100057", "VER/SYSTEM:V1.100057"}, "version", "V1.100057", 1);
        row("keyIgnoresCase", "DEVICE", {"ver/system:v1"}, "version", "v1", 1);
        row("tokenWithoutValueDropped", "DEVICE", {"VER/SYSTEM"}, "", QVariant(), 0);
        row("protocolVersion", "DEVICE", {"VER/PROTOCOL:2"}, "protocolVersion", "2", 1);
        row("panelVersion", "DEVICE", {"VER/PANEL:P1.02"}, "panelVersion", "P1.02", 1);
        row("serialNumber", "DEVICE", {"SERIAL:A0123"}, "serialNumber", "A0123", 1);
        row("sampleUnchangedNoSignal", "DEVICE", {"SAMPLE:48000"}, "samplingRate", "48.0", 0);
        // The report is in hertz and the property is text in kilohertz with one decimal: 44100
        // becomes "44.1". Text that is no number counts as 0 and so becomes "0.0" in the next row.
        row("sampleInKilohertz", "DEVICE", {"SAMPLE:44100"}, "samplingRate", "44.1", 1);
        row("sampleNotANumber", "DEVICE", {"SAMPLE:x"}, "samplingRate", "0.0", 1);
        // The number is read with its fraction and then cut, not rounded and not floored: 4.9
        // gives 4, and -4.9 gives -4 where flooring would give -5.
        row("refLevelCutTowardZero", "DEVICE", {"REFLEVEL:4.9"}, "refLevel", 4, 1);
        row("negativeRefLevelCutTowardZero", "DEVICE", {"REFLEVEL:-4.9"}, "refLevel", -4, 1);
        row("refLevelNotANumberIsZero", "DEVICE", {"REFLEVEL:x"}, "refLevel", 0, 1);
        // The constructed value is false, so ON and OFF are both changes: two signals, although
        // the final value equals the starting one.
        row("powerOnThenOff", "DEVICE", {"CONTROL/PWR:ON", "CONTROL/PWR:OFF"}, "wallContPower", false, 2);
        row("identifyEchoIgnored", "DEVICE", {"IDENTIFY:EXE"}, "", QVariant(), 0);
        // NETWORK
        row("mac", "NETWORK", {"MAC:00:11:22:33:44:55"}, "macAddress", "00:11:22:33:44:55", 1);
        row("dhcpLowerCaseOn", "NETWORK", {"DHCP/ENABLE:OFF", "dhcp/enable:on"}, "dhcp", true, 2);
        row("manualIp", "NETWORK", {"IP:192.0.2.10"}, "manualIp", "192.0.2.10", 1);
        row("manualSubnet", "NETWORK", {"SUB:255.255.255.0"}, "manualSubnet", "255.255.255.0", 1);
        row("manualGateway", "NETWORK", {"GATE:192.0.2.1"}, "manualGateway", "192.0.2.1", 1);
        // The manual and the DHCP-assigned subnet have keys with the same last part, so the parser
        // has to tell them apart by the whole path; SUB alone sets manualSubnet.
        row("dhcpSubnetIsNotTheManualOne", "NETWORK", {"DHCP/SUB:255.0.0.0"}, "dhcpSubnet", "255.0.0.0", 1);
        row("dhcpGateway", "NETWORK", {"DHCP/GATE:192.0.2.254"}, "dhcpGateway", "192.0.2.254", 1);
        row("dnsAutoOff", "NETWORK", {"DNS/AUTO:OFF"}, "dns", false, 1);
        row("dnsPrimary", "NETWORK", {"DNS/PRIMARY:192.0.2.53"}, "dnsPrimary", "192.0.2.53", 1);
        row("dnsSecondary", "NETWORK", {"DNS/SECONDARY:192.0.2.54"}, "dnsSecondary", "192.0.2.54", 1);
        row("passwordIgnored", "NETWORK", {"PASS:\"secret\""}, "", QVariant(), 0);
        // REMOTE
        row("baudUnderThePort", "REMOTE", {"232/BAUD:38400"}, "baudRate232c", 38400, 1);
        // The port number is part of the key, so the setting is taken only under 232; the same
        // name without a port or under port 9 changes nothing and signals nothing.
        row("baudWithoutPortIgnored", "REMOTE", {"BAUD:38400"}, "", QVariant(), 0);
        row("baudUnderAnotherPortIgnored", "REMOTE", {"9/BAUD:38400"}, "", QVariant(), 0);
        row("parity", "REMOTE", {"232/PALI:EVEN"}, "palityBit232c", "EVEN", 1);
        row("stopBits", "REMOTE", {"232/STOP:1"}, "stopBit232c", 1, 1);
        // The value is read as a number with a fraction and then cut, so "8.0" is accepted as 8, a
        // change from the constructed 7.
        row("dataLength", "REMOTE", {"232/LEN:8.0"}, "dataLength232c", 8, 1);
        // LED
        row("brightnessCut", "LED", {"BRIGHT:4.5"}, "ledBrightness", 4, 1);
        // CLOCK
        row("ntpOff", "CLOCK", {"NTP/ENABLE:OFF"}, "ntp", false, 1);
        row("ntpServerLosesQuotes", "CLOCK", {"NTP/SERVER:\"pool.example\""}, "ntpServer", "pool.example", 1);
        row("ntpLast", "CLOCK", {"NTP/LAST:20240102T030405"}, "ntpLast", "20240102T030405", 1);
        row("ntpNext", "CLOCK", {"NTP/NEXT:20240103T030405"}, "ntpNext", "20240103T030405", 1);
        row("ntpPollingOn", "CLOCK", {"NTP/POLLING:ON"}, "ntpPolling", true, 1);
        // The "UTC" prefix is removed, leaving the offset alone. A changed zone makes the unit's
        // local time stale, so the parser also queues a request for it; the last column counts
        // those requests.
        row("timeZoneAsksForTheTime", "CLOCK", {"TIMEZONE:UTC+0000"}, "timeZone", "+0000", 1, 1);
        row("sameTimeZoneAsksOnce", "CLOCK", {"TIMEZONE:UTC+0900", "TIMEZONE:UTC+0900"}, "timeZone", "+0900", 1, 1);
        // The constructed status is false, so DST and then STD make two changes, each with its own
        // signal and its own time request. STD alone, in the next row, is no change and asks
        // nothing.
        row("dstStatusStdAfterDst", "CLOCK", {"DST/STATUS:DST", "DST/STATUS:STD"}, "dstStatus", false, 2, 2);
        row("dstStatusUnchangedAsksNothing", "CLOCK", {"DST/STATUS:STD"}, "dstStatus", false, 0, 0);
        row("dstOn", "CLOCK", {"DST/ENABLE:ON"}, "dst", true, 1);
        row("dstStartMonth", "CLOCK", {"DST/START/MONTH:3"}, "dstStartMonth", 3, 1);
        row("dstStartWeek", "CLOCK", {"DST/START/WEEK:LAST"}, "dstStartWeek", "LAST", 1);
        row("dstStartDay", "CLOCK", {"DST/START/DAY:SAT"}, "dstStartDay", "SAT", 1);
        row("dstStartTimeOnlyOnChange", "CLOCK", {"DST/START/TIME:0200", "DST/START/TIME:0200"}, "dstStartTime", "0200", 1);
        // Text that is no number gives 0, which lies outside the months 1 to 12 but is stored and
        // signalled as a change from the constructed 1.
        row("dstEndMonthNotANumberIsZero", "CLOCK", {"DST/END/MONTH:x"}, "dstEndMonth", 0, 1);
        row("dstEndWeek", "CLOCK", {"DST/END/WEEK:2ND"}, "dstEndWeek", "2ND", 1);
        row("dstEndDay", "CLOCK", {"DST/END/DAY:MON"}, "dstEndDay", "MON", 1);
        row("dstEndTimeSignalsEveryReport", "CLOCK", {"DST/END/TIME:0300", "DST/END/TIME:0300"}, "dstEndTime", "0300", 2);
        row("dstOffset", "CLOCK", {"DST/TIMEDIFF:30"}, "dstOffsetTime", 30, 1);
        // The report only rebases the running clock, whose two texts have no notify signal, so
        // there is no property name to give here and no signal to expect.
        row("currentLocalHasNoSignal", "CLOCK", {"CURRENT/LOCAL:20240102T030405"}, "", QVariant(), 0);
        row("unknownKeyIgnored", "CLOCK", {"FOO:1"}, "", QVariant(), 0);
        row("timeZoneWithoutValueAsksNothing", "CLOCK", {"TIMEZONE"}, "", QVariant(), 0);
    }
    void replies()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, tokens);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(int, signalCount);
        QFETCH(int, clockGets);
        SystemQRT2408 m;
        m.m_protocol = s.protocol;
        SignalRecorder rec(&m);
        const Parser parse = parserOf(block);
        // The tokens are parsed inside the lambda so that wireOf can collect the lines this
        // causes; tokens parsed outside it would escape the check.
        const QStringList wire = wireOf(s, [&] {
            for (const QString &t : tokens)
                (m.*parse)(t);
        });
        // Builds clockGets copies of the request line. With 0 copies the expected list is empty,
        // so for most rows this asserts that parsing a reply sends nothing.
        QCOMPARE(wire, QStringList(QVector<QString>(clockGets, "get CLOCK/CURRENT/LOCAL").toList()));
        if (!property.isEmpty()) {
            QCOMPARE(m.property(qPrintable(property)), value);
            QCOMPARE(rec.count(property + "Changed"), signalCount);
        }
        // The total must equal the count of the one expected signal, so no other signal can have
        // fired. Rows with an empty property rely on this line alone, with a count of 0.
        QCOMPARE(rec.names.size(), signalCount);
    }

    // ---- the running unit clock ----

    void unitClock_data()
    {
        // Both zones expect identical texts, which shows that the unit's time is carried as
        // reported and never interpreted in the computer's zone. In Berlin 02:30 does not exist on
        // 2024-03-31 and occurs twice on 2024-10-27, so a conversion through local time could
        // shift it by an hour; likewise 02:59:55 plus 10 s must read 03:00:05 and not fall back to
        // 02:00:05.
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QStringList>("steps");  ///< CURRENT/LOCAL texts; "+<ms>" lets time pass
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        const QList<std::tuple<const char *, QStringList, const char *, const char *>> cases = {
            {"readsTheReport", {"20240102T030405"}, "2024/01/02", "03:04:05"},
            {"runsOnWithElapsedTime", {"20240102T030405", "+10000"}, "2024/01/02", "03:04:15"},
            {"runsIntoTheNextYear", {"20241231T235959", "+1000"}, "2025/01/01", "00:00:00"},
            {"localGapReadsAsReported", {"20240331T023000"}, "2024/03/31", "02:30:00"},
            {"localFoldReadsAsReported", {"20241027T023000"}, "2024/10/27", "02:30:00"},
            {"runsThroughTheLocalFold", {"20241027T025955", "+10000"}, "2024/10/27", "03:00:05"},
            {"newReportRebases", {"20240102T030405", "+5000", "20240102T120000"}, "2024/01/02", "12:00:00"},
            {"garbageKeepsTheRunningTime", {"20240102T030405", "+5000", "garbage", "+5000"}, "2024/01/02", "03:04:15"},
            {"impossibleDateKeepsTheTime", {"20240102T030405", "20241302T030405"}, "2024/01/02", "03:04:05"},
            {"beforeAnyReportEmpty", {}, "", ""},
            {"garbageFirstStaysEmpty", {"2024-01-02 03:04"}, "", ""},
        };
        // Every case runs once under each zone, and the zone is part of the tag, as in
        // "Europe/Berlin/runsIntoTheNextYear", so that a failure names it.
        for (const char *tz : {"UTC", "Europe/Berlin"}) {
            for (const auto &c : cases) {
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(tz, std::get<0>(c))))
                    << QByteArray(tz) << std::get<1>(c) << std::get<2>(c) << std::get<3>(c);
            }
        }
    }
    void unitClock()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QStringList, steps);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const TimeZoneGuard zone(tz);
        // The start is not 0, so the clock has to work with the difference since the report:
        // adding the raw value would show 03:04:06 for a report of 03:04:05.
        qint64 elapsed = 1000;
        SystemQRT2408 m;
        m.m_protocol = &idle;
        // The lambda reads elapsed by reference, so raising the variable is all it takes to let
        // time pass; the variable is declared before the model and therefore outlives it.
        m.setElapsedClock([&elapsed] { return elapsed; });
        for (const QString &step : steps) {
            // A step such as "+5000" moves time on by 5000 ms, and anything else is delivered as a
            // report. In the garbage case the unreadable text between two such steps must not
            // rebase the clock: 03:04:05 plus 5 s plus 5 s gives 03:04:15.
            if (step.startsWith('+'))
                elapsed += step.mid(1).toLongLong();
            else
                m.recievedClockData("CURRENT/LOCAL:" + step);
        }
        QCOMPARE(m.property("unitLocalDate").toString(), date);
        QCOMPARE(m.property("unitLocalTime").toString(), time);
    }

    void demoClockShowsLocalTime_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QDateTime>("utcNow");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Tokyo is nine hours ahead of UTC, so 00:30 reads 09:30 on the same date. Berlin is two
        // hours ahead in summer, so 22:15 on 1 July reads 00:15 on 2 July, which checks that the
        // date moves along with the time.
        QTest::newRow("tokyo") << QByteArray("Asia/Tokyo") << QDateTime(QDate(2024, 1, 2), QTime(0, 30), Qt::UTC)
                               << "2024/01/02" << "09:30:00";
        QTest::newRow("berlinSummer") << QByteArray("Europe/Berlin") << QDateTime(QDate(2024, 7, 1), QTime(22, 15), Qt::UTC)
                                      << "2024/07/02" << "00:15:00";
        QTest::newRow("utc") << QByteArray("UTC") << QDateTime(QDate(2024, 7, 1), QTime(22, 15), Qt::UTC)
                             << "2024/07/01" << "22:15:00";
    }
    void demoClockShowsLocalTime()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QDateTime, utcNow);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const TimeZoneGuard zone(tz);
        qint64 elapsed = 0;
        SystemQRT2408 m;
        // The wall clock and the elapsed clock must both be injected before setDemoModeData(),
        // which bases the running clock on them.
        m.setWallClock([utcNow] { return utcNow.toMSecsSinceEpoch(); });
        m.setElapsedClock([&elapsed] { return elapsed; });
        m.setDemoModeData();
        QCOMPARE(m.unitLocalDate(), date);
        QCOMPARE(m.unitLocalTime(), time);
        elapsed += 2000;
        // The injected wall time never moves, so the two extra seconds can only come from the
        // elapsed clock. The expected text is computed from the row's time, for example 09:30:00
        // to 09:30:02.
        QCOMPARE(m.unitLocalTime(), QTime::fromString(time, "HH:mm:ss").addSecs(2).toString("HH:mm:ss"));
    }

    void realClockAdvances()
    {
        // Without injection the clock runs on the model's own timer.
        SystemQRT2408 m;
        m.recievedClockData("CURRENT/LOCAL:20240102T030405");
        QCOMPARE(m.unitLocalTime(), QString("03:04:05"));
        // The text changes only when a full second has passed, so the wait has to allow for more
        // than one second of real time.
        QVERIFY(QTest::qWaitFor([&] { return m.unitLocalTime() != QLatin1String("03:04:05"); }, TestWait::reply));
        // Comparing as text is enough because the fields have a fixed width with leading zeros; a
        // later value than 03:04:06 is accepted, as a slow machine may poll late.
        QVERIFY(m.unitLocalTime() >= QLatin1String("03:04:06"));
    }

    // ---- setters ----

    void setters_data()
    {
        // Each row pairs one call on the model with the exact lines it must put on the wire, in
        // order. A setter with several values sends them as one "set" line with paths separated by
        // spaces, so the order of the paths matters too.
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("wire");
        const QString get = "get CLOCK/CURRENT/LOCAL";
        // The parameter type turns each lambda into an Action before it reaches the row; a bare
        // lambda has its own type, which would not match the column.
        const auto row = [](const char *name, Action a, const QStringList &wire) { QTest::newRow(name) << a << wire; };
        row("deviceNameEmpty", [](SystemQRT2408 &m) { m.setDeviceName(""); }, {"set DEVICE/MODELNAME:\"\""});
        row("deviceNameLosesCrLf", [](SystemQRT2408 &m) { m.setDeviceName("Hall\r\nA"); }, {"set DEVICE/MODELNAME:\"HallA\""});
        row("systemNameLosesQuotes", [](SystemQRT2408 &m) { m.setSystemName("Hall \"A\""); }, {"set DEVICE/SYSNAME:\"Hall A\""});
        // The limit counts the text between the quotes: 96 of the 100 characters remain and the
        // two quotes come on top.
        row("systemNameCutTo96Bytes", [](SystemQRT2408 &m) { m.setSystemName(QString(100, 'x')); },
            {"set DEVICE/SYSNAME:\"" + QString(96, 'x') + "\""});
        row("refLevelNegative", [](SystemQRT2408 &m) { m.setRefLevel(-4); }, {"set DEVICE/REFLEVEL:-4"});
        row("wallContPowerOn", [](SystemQRT2408 &m) { m.setWallContPower(true); }, {"set DEVICE/CONTROL/PWR:ON"});
        row("wallContPowerOff", [](SystemQRT2408 &m) { m.setWallContPower(false); }, {"set DEVICE/CONTROL/PWR:OFF"});
        row("passwordLosesQuote", [](SystemQRT2408 &m) { m.setPassword("pa\"ss"); }, {"set NETWORK/PASS:\"pass\""});
        row("password21AsciiCutTo20", [](SystemQRT2408 &m) { m.setPassword("abcdefghijklmnopqrstu"); },
            {"set NETWORK/PASS:\"abcdefghijklmnopqrst\""});
        // The password limit is 20 bytes of UTF-8, and a character is never split. U+3042 takes
        // three bytes, so six characters use 18 and a seventh would need 21.
        row("passwordTenThreeByteCutToSix", [](SystemQRT2408 &m) { m.setPassword(QString(10, QChar(0x3042))); },
            {"set NETWORK/PASS:\"" + QString(6, QChar(0x3042)) + "\""});
        // Empty addresses are still sent, as paths with nothing after the colon. Without the DNS
        // arguments the line carries no DNS path at all.
        row("networkDhcpEmptyFields", [](SystemQRT2408 &m) { m.setNetwork("", "", "", true); },
            {"set NETWORK/IP: NETWORK/SUB: NETWORK/GATE: NETWORK/DHCP/ENABLE:ON"});
        row("networkStatic", [](SystemQRT2408 &m) { m.setNetwork("192.0.2.5", "255.255.255.0", "192.0.2.1", false); },
            {"set NETWORK/IP:192.0.2.5 NETWORK/SUB:255.255.255.0 NETWORK/GATE:192.0.2.1 NETWORK/DHCP/ENABLE:OFF"});
        row("networkLosesCrLf", [](SystemQRT2408 &m) { m.setNetwork("192.0.2.5\r\n", "255.0.0.0\n", "\r192.0.2.1", false); },
            {"set NETWORK/IP:192.0.2.5 NETWORK/SUB:255.0.0.0 NETWORK/GATE:192.0.2.1 NETWORK/DHCP/ENABLE:OFF"});
        row("dhcpAloneOn", [](SystemQRT2408 &m) { m.setDhcp(true); }, {"set NETWORK/DHCP/ENABLE:ON"});
        row("dhcpAloneOff", [](SystemQRT2408 &m) { m.setDhcp(false); }, {"set NETWORK/DHCP/ENABLE:OFF"});
        // With automatic DNS the two server addresses are dropped even though the caller passed
        // them; with manual DNS they go out ahead of DNS/AUTO:OFF.
        row("networkAutoDnsLeavesServersOut",
            [](SystemQRT2408 &m) { m.setNetwork("192.0.2.5", "255.255.255.0", "192.0.2.1", true, "192.0.2.53", "192.0.2.54", true); },
            {"set NETWORK/IP:192.0.2.5 NETWORK/SUB:255.255.255.0 NETWORK/GATE:192.0.2.1 NETWORK/DHCP/ENABLE:ON "
             "NETWORK/DNS/AUTO:ON"});
        row("networkManualDnsSendsServers",
            [](SystemQRT2408 &m) { m.setNetwork("192.0.2.5", "255.255.255.0", "192.0.2.1", false, "192.0.2.53", "192.0.2.54", false); },
            {"set NETWORK/IP:192.0.2.5 NETWORK/SUB:255.255.255.0 NETWORK/GATE:192.0.2.1 NETWORK/DHCP/ENABLE:OFF "
             "NETWORK/DNS/PRIMARY:192.0.2.53 NETWORK/DNS/SECONDARY:192.0.2.54 NETWORK/DNS/AUTO:OFF"});
        row("unitLocalTimeThenAsks", [](SystemQRT2408 &m) { m.setUnitLocalTime("20240102T030405"); },
            {"set CLOCK/CURRENT/LOCAL:20240102T030405", get});
        row("updateOnlyAsks", [](SystemQRT2408 &m) { m.updateUnitLocalTime(); }, {get});
        row("syncToNtpThenAsks", [](SystemQRT2408 &m) { m.syncToNtp(); }, {"set CLOCK/NTP/SYNC:EXE", get});
        // Hour and minute arrive as separate numbers and are joined into one four-digit text: 2
        // and 0 become 0200. The whole set is a single line, and the time request follows because
        // a new zone or summer time rule can change the unit's local time.
        row("clockFourteenPathsThenAsks",
            [](SystemQRT2408 &m) {
                m.setClock("UTC+0900", true, 3, "LAST", "SUN", 2, 0, 10, "LAST", "SUN", 3, 0, 60, true, "pool.example", false);
            },
            {"set CLOCK/TIMEZONE:UTC+0900 CLOCK/DST/ENABLE:ON CLOCK/DST/START/MONTH:3 CLOCK/DST/START/WEEK:LAST "
             "CLOCK/DST/START/DAY:SUN CLOCK/DST/START/TIME:0200 CLOCK/DST/END/MONTH:10 CLOCK/DST/END/WEEK:LAST "
             "CLOCK/DST/END/DAY:SUN CLOCK/DST/END/TIME:0300 CLOCK/DST/TIMEDIFF:60 CLOCK/NTP/ENABLE:ON "
             "CLOCK/NTP/SERVER:\"pool.example\" CLOCK/NTP/POLLING:OFF",
             get});
        // Padding widens short numbers but cuts nothing: 7 and 5 give 0705, while 123 and 5 give
        // 12305. The server name loses its inner quote and line break before it is quoted, so it
        // cannot end the quoted text or the line early.
        row("clockPadsWithoutCuttingAndQuotesTheServerClean",
            [](SystemQRT2408 &m) {
                m.setClock("UTC-0500", false, 11, "1ST", "SUN", 7, 5, 3, "2ND", "SUN", 123, 5, 30, false, "a\"b\r\n", true);
            },
            {"set CLOCK/TIMEZONE:UTC-0500 CLOCK/DST/ENABLE:OFF CLOCK/DST/START/MONTH:11 CLOCK/DST/START/WEEK:1ST "
             "CLOCK/DST/START/DAY:SUN CLOCK/DST/START/TIME:0705 CLOCK/DST/END/MONTH:3 CLOCK/DST/END/WEEK:2ND "
             "CLOCK/DST/END/DAY:SUN CLOCK/DST/END/TIME:12305 CLOCK/DST/TIMEDIFF:30 CLOCK/NTP/ENABLE:OFF "
             "CLOCK/NTP/SERVER:\"ab\" CLOCK/NTP/POLLING:ON",
             get});
        row("baudRate", [](SystemQRT2408 &m) { m.setBaudRate232c(38400); }, {"set REMOTE/232/BAUD:38400"});
        row("parityAsGiven", [](SystemQRT2408 &m) { m.setPalityBit232c("even"); }, {"set REMOTE/232/PALI:even"});
        row("stopBits", [](SystemQRT2408 &m) { m.setStopBit232c(1); }, {"set REMOTE/232/STOP:1"});
        row("dataLength", [](SystemQRT2408 &m) { m.setDataLength232c(8); }, {"set REMOTE/232/LEN:8"});
        row("ledBrightness", [](SystemQRT2408 &m) { m.setLedBrightness(3); }, {"set LED/BRIGHT:3"});
        // The version text is spelled out here, so this row has to change together with the text
        // that setAppVersion() sends.
        row("appVersion", [](SystemQRT2408 &m) { m.setAppVersion(); }, {"set APP/VER:V1.10"});
        row("identifyThroughTheLogin", [](SystemQRT2408 &m) { m.execIdentify(); }, {"set DEVICE/IDENTIFY:EXE"});
    }
    void setters()
    {
        QFETCH(Action, action);
        QFETCH(QStringList, wire);
        SystemQRT2408 m;
        m.m_protocol = s.protocol;
        SignalRecorder rec(&m);
        // The action runs inside the lambda so that its lines are collected; comparing whole lists
        // also catches an additional line or a missing time request.
        QCOMPARE(wireOf(s, [&] { action(m); }), wire);
        QCOMPARE(rec.names, QStringList());  // only the unit's report changes the model
        // The model must own no socket of its own after any of these calls, execIdentify()
        // included: commands travel through the shared protocol.
        QCOMPARE(m.findChildren<QTcpSocket *>().size(), 0);
    }

    void syncToPcSendsUtc_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QDate>("localDate");
        QTest::addColumn<QTime>("localTime");
        QTest::addColumn<QString>("sent");
        // The unit is set in UTC, so the local time is converted first: Tokyo 09:30 becomes 00:30
        // on the same day, Tokyo 05:00 becomes 20:00 on the day before, and Berlin 12:00 in summer
        // becomes 10:00.
        QTest::newRow("tokyoSameDay") << QByteArray("Asia/Tokyo") << QDate(2024, 1, 2) << QTime(9, 30) << "20240102T003000";
        QTest::newRow("tokyoDayBefore") << QByteArray("Asia/Tokyo") << QDate(2024, 1, 2) << QTime(5, 0) << "20240101T200000";
        QTest::newRow("berlinSummer") << QByteArray("Europe/Berlin") << QDate(2024, 7, 1) << QTime(12, 0) << "20240701T100000";
    }
    void syncToPcSendsUtc()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QDate, localDate);
        QFETCH(QTime, localTime);
        QFETCH(QString, sent);
        // The guard has to come before localMs(), which reads the zone in force, and it stays
        // alive until the model has sent its line.
        const TimeZoneGuard zone(tz);
        const qint64 now = localMs(localDate, localTime);
        SystemQRT2408 m;
        m.m_protocol = s.protocol;
        m.setWallClock([now] { return now; });
        // The parentheses around the list are needed: the preprocessor does not treat braces as
        // grouping, so the comma between the two strings would otherwise split the macro argument.
        QCOMPARE(wireOf(s, [&] { m.syncToPC(); }), (QStringList{"set CLOCK/CURRENT/UTC:" + sent, "get CLOCK/CURRENT/LOCAL"}));
    }

    // Offline, the protocol echoes each setter's text through the parsers, so
    // the model holds what the setter sent, read as the unit's report.
    void offlineEcho_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        const auto row = [](const char *name, Action a, const char *property, const QVariant &value) {
            QTest::newRow(name) << a << property << value;
        };
        // One setClock() call shared by several rows, each of which checks a different property of
        // the result. The lower-case "last" and the quotes in the server name are there to show
        // what the round trip changes: "LAST" and "pool x".
        const Action clock = [](SystemQRT2408 &m) {
            m.setClock("UTC+0900", true, 3, "last", "sun", 2, 0, 10, "LAST", "SUN", 3, 0, 30, true, "pool \"x\"", true);
        };
        row("deviceName", [](SystemQRT2408 &m) { m.setDeviceName("Main Hall"); }, "deviceName", "Main Hall");
        row("wallContPower", [](SystemQRT2408 &m) { m.setWallContPower(true); }, "wallContPower", true);
        row("refLevel", [](SystemQRT2408 &m) { m.setRefLevel(4); }, "refLevel", 4);
        row("networkStatic", [](SystemQRT2408 &m) { m.setNetwork("192.0.2.5", "255.0.0.0", "192.0.2.1", false); }, "dhcp", false);
        // Turning DHCP on afterwards sends that one path alone, so the address stored by the
        // earlier call must still be there.
        row("dhcpAloneKeepsStaticAddress",
            [](SystemQRT2408 &m) {
                m.setNetwork("192.0.2.5", "255.0.0.0", "192.0.2.1", false);
                m.setDhcp(true);
            },
            "manualIp", "192.0.2.5");
        row("dhcpAloneSwitchesMode", [](SystemQRT2408 &m) { m.setDhcp(false); }, "dhcp", false);
        row("networkDnsServer",
            [](SystemQRT2408 &m) { m.setNetwork("192.0.2.5", "255.0.0.0", "192.0.2.1", false, "192.0.2.53", "", false); },
            "dnsPrimary", "192.0.2.53");
        row("clockTimeZone", clock, "timeZone", "+0900");
        row("clockStartWeekUpperCased", clock, "dstStartWeek", "LAST");
        row("clockStartTime", clock, "dstStartTime", "0200");
        row("clockServerWithoutQuotes", clock, "ntpServer", "pool x");
        row("clockPolling", clock, "ntpPolling", true);
        // The setter sends the text as given; the upper case comes from the parser when the echo
        // is read back.
        row("parityUpperCased", [](SystemQRT2408 &m) { m.setPalityBit232c("even"); }, "palityBit232c", "EVEN");
        row("baudRate", [](SystemQRT2408 &m) { m.setBaudRate232c(9600); }, "baudRate232c", 9600);
        row("ledBrightness", [](SystemQRT2408 &m) { m.setLedBrightness(0); }, "ledBrightness", 0);
    }
    void offlineEcho()
    {
        QFETCH(Action, action);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        // Each row builds its own set of connected objects and leaves the shared fake session
        // alone, so nothing carries over from one row to the next.
        MixdeskObjects o;
        o.comm.stopSleepTimer();
        // Demo mode has to be on before the action runs, since that is what makes the protocol
        // answer with an echo.
        o.comm.enableDemoMode();
        action(o.system);
        QCOMPARE(o.system.property(qPrintable(property)), value);
    }

    // ---- requests ----

    void requests_data()
    {
        // The flag picks the method: false runs requestAllData(), true runs requestVersionData().
        // Each must produce one single line, so a path that is added, removed or moved in the
        // model has to be changed here as well. DNS and clock paths appear only in the second
        // request.
        QTest::addColumn<bool>("version");
        QTest::addColumn<QStringList>("wire");
        QTest::newRow("allData") << false
            << QStringList{"get DEVICE/MODELNAME DEVICE/REFLEVEL DEVICE/VER/SYSTEM DEVICE/VER/PANEL DEVICE/VER/PROTOCOL "
                           "DEVICE/SAMPLE DEVICE/SERIAL DEVICE/CONTROL/PWR DEVICE/SYSNAME NETWORK/MAC NETWORK/DHCP/ENABLE "
                           "NETWORK/IP NETWORK/SUB NETWORK/GATE NETWORK/DHCP/SUB NETWORK/DHCP/GATE REMOTE/232/BAUD "
                           "REMOTE/232/PALI REMOTE/232/STOP REMOTE/232/LEN LED/BRIGHT"};
        QTest::newRow("versionDataIsDnsAndClock") << true
            << QStringList{"get NETWORK/DNS/AUTO NETWORK/DNS/PRIMARY NETWORK/DNS/SECONDARY CLOCK/TIMEZONE CLOCK/NTP/ENABLE "
                           "CLOCK/NTP/SERVER CLOCK/NTP/POLLING CLOCK/NTP/LAST CLOCK/NTP/NEXT CLOCK/CURRENT/LOCAL "
                           "CLOCK/DST/ENABLE CLOCK/DST/STATUS CLOCK/DST/START/MONTH CLOCK/DST/START/WEEK "
                           "CLOCK/DST/START/DAY CLOCK/DST/START/TIME CLOCK/DST/END/MONTH CLOCK/DST/END/WEEK "
                           "CLOCK/DST/END/DAY CLOCK/DST/END/TIME CLOCK/DST/TIMEDIFF"};
    }
    void requests()
    {
        QFETCH(bool, version);
        QFETCH(QStringList, wire);
        SystemQRT2408 m;
        m.m_protocol = s.protocol;
        QCOMPARE(wireOf(s, [&] { version ? m.requestVersionData() : m.requestAllData(); }), wire);
    }

    void frameSizeOfNoWindowIsNull()
    {
        SystemQRT2408 m;
        QObject plain;
        // An object that is no window and a null pointer are both accepted and give an empty
        // result of 0 by 0.
        QCOMPARE(m.frameSize(&plain).size(), QSize(0, 0));
        QVERIFY(m.frameSize(nullptr).isNull());
    }
};

// The macro supplies main() and runs the private slots as tests. The .moc file has to be included
// after it because the Q_OBJECT class is defined in a .cpp file; without it the class's
// meta-object code would be missing at link time.
QTEST_MAIN(TestSystemModel)
#include "tst_systemmodel.moc"
