#include "modeltest.h"
#include "models/system/systemqrt2408.h"

#include <QObject>
#include <QSignalSpy>
#include <QtTest>

// The system model's start: the firmware version the controller keys its
// feature flags on, the wall-controller power, the system name, and the
// request lines.
class TestSystemModel : public QObject
{
    Q_OBJECT
    FakeUnitSession s;
    MixerProtocol idle;  ///< never connected: set and get do nothing

private slots:
    void initTestCase() { QVERIFY(s.start()); }
    void cleanupTestCase() { s.stop(); }

    void requests_data()
    {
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

    void setters_data()
    {
        QTest::addColumn<bool>("appVersion");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("wire");
        QTest::newRow("appVersion") << true << QString() << QStringList{"set APP/VER:V1.10"};
        QTest::newRow("systemNameLosesQuotes") << false << "Hall \"A\"" << QStringList{"set DEVICE/SYSNAME:\"Hall A\""};
        QTest::newRow("systemNameCutTo96Bytes") << false << QString(100, 'x') << QStringList{"set DEVICE/SYSNAME:\"" + QString(96, 'x') + "\""};
    }
    void setters()
    {
        QFETCH(bool, appVersion);
        QFETCH(QString, name);
        QFETCH(QStringList, wire);
        SystemQRT2408 m;
        m.m_protocol = s.protocol;
        QCOMPARE(wireOf(s, [&] { appVersion ? m.setAppVersion() : m.setSystemName(name); }), wire);
        QCOMPARE(m.systemName(), QString());  // only the unit's report changes it
    }

    void deviceReplies_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("power");
        QTest::addColumn<QString>("systemName");
        QTest::addColumn<int>("versionSignals");
        QTest::newRow("versionKeptAsReported") << QStringList{"VER/SYSTEM:\"V1.10 0059\""} << "\"V1.10 0059\"" << false << "" << 1;
        QTest::newRow("sameVersionSignalsOnce") << QStringList{"VER/SYSTEM:V1.100057", "VER/SYSTEM:V1.100057"} << "V1.100057" << false << "" << 1;
        QTest::newRow("versionKeyIgnoresCase") << QStringList{"ver/system:v1"} << "v1" << false << "" << 1;
        QTest::newRow("versionWithoutValueDropped") << QStringList{"VER/SYSTEM"} << "" << false << "" << 0;
        QTest::newRow("protocolVersionIsNotTheVersion") << QStringList{"VER/PROTOCOL:2"} << "" << false << "" << 0;
        QTest::newRow("powerOn") << QStringList{"CONTROL/PWR:ON"} << "" << true << "" << 0;
        QTest::newRow("powerOnThenOff") << QStringList{"CONTROL/PWR:ON", "CONTROL/PWR:OFF"} << "" << false << "" << 0;
        QTest::newRow("systemNameLosesQuotes") << QStringList{"SYSNAME:\"Main Hall\""} << "" << false << "Main Hall" << 0;
    }
    void deviceReplies()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QString, version);
        QFETCH(bool, power);
        QFETCH(QString, systemName);
        QFETCH(int, versionSignals);
        SystemQRT2408 m;
        m.m_protocol = &idle;
        QSignalSpy versionSpy(&m, &SystemQRT2408::versionChanged);
        QSignalSpy powerSpy(&m, &SystemQRT2408::wallContPowerChanged);
        for (const QString &t : tokens)
            m.recievedDeviceData(t);
        QCOMPARE(m.version(), version);
        QCOMPARE(m.property("version").toString(), version);
        QCOMPARE(m.wallContPower(), power);
        QCOMPARE(m.systemName(), systemName);
        QCOMPARE(versionSpy.count(), versionSignals);
        QCOMPARE(powerSpy.count(), tokens.filter("PWR").size());
    }

    void otherBlocksTouchNothing()
    {
        SystemQRT2408 m;
        QSignalSpy versionSpy(&m, &SystemQRT2408::versionChanged);
        m.recievedNetworkData("IP:1.2.3.4");
        m.recievedRemoteData("232/BAUD:38400");
        m.recievedLedData("BRIGHT:3");
        m.recievedClockData("TIMEZONE:UTC+0900");
        QCOMPARE(versionSpy.count(), 0);
        QCOMPARE(m.version(), QString());
    }

    void clearingTheVersionAlwaysSignals()
    {
        SystemQRT2408 m;
        QSignalSpy spy(&m, &SystemQRT2408::versionChanged);
        m.clearVersion();
        QCOMPARE(spy.count(), 1);  // even when it was empty
        m.recievedDeviceData("VER/SYSTEM:V1.100059");
        m.clearVersion();
        QCOMPARE(m.version(), QString());
        QCOMPARE(spy.count(), 3);
    }

    void demoDefaultsSignalEveryValue()
    {
        SystemQRT2408 m;
        m.recievedDeviceData("VER/SYSTEM:V1.100059");
        m.recievedDeviceData("CONTROL/PWR:ON");
        m.recievedDeviceData("SYSNAME:\"X\"");
        QSignalSpy version(&m, &SystemQRT2408::versionChanged);
        QSignalSpy power(&m, &SystemQRT2408::wallContPowerChanged);
        QSignalSpy name(&m, &SystemQRT2408::systemNameChanged);
        m.setDemoModeData();
        QCOMPARE(m.version(), QString());
        QCOMPARE(m.wallContPower(), false);
        QCOMPARE(m.systemName(), QString());
        QCOMPARE(version.count() + power.count() + name.count(), 3);
    }

    void frameSizeOfNoWindowIsNull()
    {
        SystemQRT2408 m;
        QObject plain;
        QCOMPARE(m.frameSize(&plain).size(), QSize(0, 0));
        QVERIFY(m.frameSize(nullptr).isNull());
    }
};

QTEST_MAIN(TestSystemModel)
#include "tst_systemmodel.moc"
