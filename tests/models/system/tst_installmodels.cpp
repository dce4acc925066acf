#include "modeltest.h"
#include "models/system/auxsettingsqrt2408.h"
#include "models/system/extqrt2408.h"
#include "models/system/remoteioqrt2408.h"

#include <QSignalSpy>
#include <QtTest>

// The starts of the installation models: auxiliary settings (pattern
// switches), areas and wall controllers, and the remote contacts. Their
// request lines, the reply rules they already hold, and the offline defaults.
class TestInstallModels : public QObject
{
    Q_OBJECT
    FakeUnitSession s;
    MixerProtocol idle;  ///< never connected: set and get do nothing

private slots:
    void initTestCase() { QVERIFY(s.start()); }
    void cleanupTestCase() { s.stop(); }

    // --- auxiliary settings

    void auxRequestLeavesOutTheHowlingSuppressor()
    {
        AuxSettingsQRT2408 m;
        m.m_protocol = s.protocol;
        QCOMPARE(wireOf(s, [&] { m.requestAllData(); }),
                 QStringList{"get AMUTING/ANNLEVEL AMUTING/ANNREL AMUTING/MUSREL PATSW/A PATSW/B PATSW/C PATSW/D"});
    }

    void patternSwitches_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QList<int>>("switches");  ///< A, B, C, D afterwards
        QTest::addColumn<int>("emitted");
        QTest::newRow("numberStored") << QStringList{"A:3"} << QList<int>{3, 0, 0, 0} << 1;
        QTest::newRow("repeatSignalsOnce") << QStringList{"C:7", "C:7"} << QList<int>{0, 0, 7, 0} << 1;
        QTest::newRow("noNumberReadsZero") << QStringList{"B:5", "B:abc"} << QList<int>{0, 0, 0, 0} << 2;
        QTest::newRow("keyIgnoresCase") << QStringList{"d:16"} << QList<int>{0, 0, 0, 16} << 1;
        QTest::newRow("noValueDropped") << QStringList{"A"} << QList<int>{0, 0, 0, 0} << 0;
        QTest::newRow("otherKeyDropped") << QStringList{"E:1", ":1", ""} << QList<int>{0, 0, 0, 0} << 0;
    }
    void patternSwitches()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QList<int>, switches);
        QFETCH(int, emitted);
        AuxSettingsQRT2408 m;
        QList<QSignalSpy *> spies;
        for (const char *sig : {"patternSwPatternAChanged", "patternSwPatternBChanged", "patternSwPatternCChanged", "patternSwPatternDChanged"})
            spies << spyOn(&m, sig);
        for (const QString &t : tokens)
            m.recievedPatternSwData(t);
        QCOMPARE((QList<int>{m.patternSwPatternA(), m.patternSwPatternB(), m.patternSwPatternC(), m.patternSwPatternD()}), switches);
        int count = 0;
        for (QSignalSpy *spy : spies)
            count += spy->count();
        qDeleteAll(spies);
        QCOMPARE(count, emitted);
    }

    void auxDemoDefaultsSignalAlways()
    {
        AuxSettingsQRT2408 m;
        m.setDemoModeData();
        QSignalSpy a(&m, &AuxSettingsQRT2408::patternSwPatternAChanged);
        QSignalSpy d(&m, &AuxSettingsQRT2408::patternSwPatternDChanged);
        m.setDemoModeData();  // already the demo values: still signalled
        QCOMPARE((QList<int>{m.patternSwPatternA(), m.patternSwPatternB(), m.patternSwPatternC(), m.patternSwPatternD()}),
                 (QList<int>{1, 2, 3, 4}));
        QCOMPARE(a.count(), 1);
        QCOMPARE(d.count(), 1);
        QVERIFY(m.demoMode);
    }

    // --- areas and wall controllers

    void extRequests_data()
    {
        QTest::addColumn<bool>("version");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<QString>("last");
        QTest::newRow("areas") << false << 8 * 16
                               << QStringList{"AREA/1/NAME", "AREA/1/PASSWORD", "AREA/1/SRCSELECT/TARGET", "AREA/1/SRCSELECT/VOLUME", "AREA/1/SRCSELECT/SRC1"}
                               << "AREA/8/VOLUME4";
        QTest::newRow("controllersAreTheVersionData") << true << 8 * 15
                               << QStringList{"CTRL/1/CONNECTSTS", "CTRL/1/ENABLE", "CTRL/1/TARGET", "CTRL/1/VOLUME", "CTRL/1/MUTE", "CTRL/1/MODE", "CTRL/1/LCD/OFFTIMER"}
                               << "CTRL/8/SRCSELECT/SRC8";
    }
    void extRequests()
    {
        QFETCH(bool, version);
        QFETCH(int, count);
        QFETCH(QStringList, head);
        QFETCH(QString, last);
        ExtQRT2408 m;
        m.m_protocol = s.protocol;
        const QStringList paths = pathsOf(wireOf(s, [&] { version ? m.requestVersionData() : m.requestAllData(); }), "get");
        QCOMPARE(paths.size(), count);
        QCOMPARE(paths.mid(0, head.size()), head);
        QCOMPARE(paths.last(), last);
    }

    void saveControllerSendsAllThenTheMarker()
    {
        ExtQRT2408 m;
        m.m_protocol = s.protocol;
        m.recievedCtrlData("2/MODE:5");
        m.recievedCtrlData("2/SRCSELECT/SRC1:PATTNAME");
        const QStringList wire = wireOf(s, [&] { m.saveController(); });
        QVERIFY(!wire.isEmpty());
        QCOMPARE(wire.last(), QString("get APPINTERNAL2/DUMMY/CTRLSENDED"));
        const QStringList pairs = pathsOf(wire, "set");
        QCOMPARE(pairs.size(), 8 * 14);
        QCOMPARE(pairs.mid(0, 7), QStringList({"CTRL/1/ENABLE:OFF", "CTRL/1/TARGET:MIX1", "CTRL/1/VOLUME:DISABLE",
                                               "CTRL/1/MUTE:DISABLE", "CTRL/1/MODE:1", "CTRL/1/LCD/OFFTIMER:0",
                                               "CTRL/1/SRCSELECT/SRC1:OFF"}));
        QCOMPARE(pairs.at(14 + 4), QString("CTRL/2/MODE:5"));
        QCOMPARE(pairs.at(14 + 6), QString("CTRL/2/SRCSELECT/SRC1:PATTNAME"));
        QCOMPARE(pairs.last(), QString("CTRL/8/SRCSELECT/SRC8:OFF"));
        QCOMPARE(m.controllerRecords()[1].mode, 5);  // nothing local changes
    }

    void controllerReplies_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("source4");
        QTest::newRow("mode") << "2/MODE:3" << 3 << "" << 0 << "OFF";
        QTest::newRow("modelNameIsNotMode") << "2/MODELNAME:WC-1" << 1 << "WC-1" << 0 << "OFF";
        QTest::newRow("lcdTimer") << "2/LCD/OFFTIMER:30" << 1 << "" << 30 << "OFF";
        QTest::newRow("source4") << "2/SRCSELECT/SRC4:ANLGIN5" << 1 << "" << 0 << "ANLGIN5";
        QTest::newRow("source9Dropped") << "2/SRCSELECT/SRC9:ANLGIN5" << 1 << "" << 0 << "OFF";
        QTest::newRow("sourceWithoutNumberDropped") << "2/SRCSELECT/SRC:ANLGIN5" << 1 << "" << 0 << "OFF";
        QTest::newRow("controller9Dropped") << "9/MODE:3" << 1 << "" << 0 << "OFF";
        QTest::newRow("controller0Dropped") << "0/MODE:3" << 1 << "" << 0 << "OFF";
        QTest::newRow("noValueDropped") << "2/MODE" << 1 << "" << 0 << "OFF";
        QTest::newRow("modeNoNumberReadsZero") << "2/MODE:x" << 0 << "" << 0 << "OFF";
    }
    void controllerReplies()
    {
        QFETCH(QString, token);
        QFETCH(int, mode);
        QFETCH(QString, modelName);
        QFETCH(int, timer);
        QFETCH(QString, source4);
        ExtQRT2408 m;
        m.m_protocol = &idle;
        QSignalSpy status(&m, &ExtQRT2408::controllerSaveStatusChanged);
        m.recievedCtrlData(token);
        // A report is the value in effect: both copies take it and still agree.
        for (const auto *copy : {&m.controllerRecords(), &m.realControllerRecords()}) {
            const WallController &c = (*copy)[1];
            QCOMPARE(c.mode, mode);
            QCOMPARE(c.modelName, modelName);
            QCOMPARE(c.lcdOffTimer, timer);
            QCOMPARE(c.srcSelectSrc[3], source4);
        }
        QVERIFY(m.controllerSaveStatus());
        QCOMPARE(status.count(), 0);
    }

    void connectionAsksForModelAndVersionEveryTime()
    {
        ExtQRT2408 m;
        m.m_protocol = s.protocol;
        const QStringList wire = wireOf(s, [&] {
            m.recievedCtrlData("3/CONNECTSTS:CONNECT");
            m.recievedCtrlData("3/CONNECTSTS:CONNECT");
        });
        QCOMPARE(wire, QStringList({"get CTRL/3/MODELNAME CTRL/3/VERSION", "get CTRL/3/MODELNAME CTRL/3/VERSION"}));
        m.recievedCtrlData("3/MODELNAME:WC-1");
        m.recievedCtrlData("3/VERSION:1.0");
        QVERIFY(m.realControllerRecords()[2].connectionStatus);
        QCOMPARE(wireOf(s, [&] { m.recievedCtrlData("3/CONNECTSTS:DISCONNECT"); }), QStringList());
        for (const auto *copy : {&m.controllerRecords(), &m.realControllerRecords()}) {
            QVERIFY(!(*copy)[2].connectionStatus);
            QCOMPARE((*copy)[2].modelName, QString());
            QCOMPARE((*copy)[2].modelVersion, QString());
        }
    }

    void clearControllerWhileSavedEmitsNothing()
    {
        ExtQRT2408 m;
        QSignalSpy status(&m, &ExtQRT2408::controllerSaveStatusChanged);
        m.clearController();
        QVERIFY(m.controllerSaveStatus());
        QCOMPARE(status.count(), 0);
    }

    void areaReplies_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source2");
        QTest::addColumn<QString>("volume4");
        QTest::addColumn<bool>("visible");
        QTest::newRow("nameLosesEveryQuote") << "3/NAME:\"Lo\"bby\"" << 2 << "Lobby" << "OFF" << "OFF" << false;
        QTest::newRow("sourceSlot") << "3/SRCSELECT/SRC2:USBL" << 2 << "Area3" << "USBL" << "OFF" << false;
        QTest::newRow("volumeSlot") << "3/VOLUME4:MIX2" << 2 << "Area3" << "OFF" << "MIX2" << false;
        QTest::newRow("volumeSlot5Dropped") << "3/VOLUME5:MIX2" << 2 << "Area3" << "OFF" << "OFF" << false;
        QTest::newRow("visibleIgnoresCase") << "3/SRCSELECT/VOLUME:visible" << 2 << "Area3" << "OFF" << "OFF" << true;
        QTest::newRow("invisible") << "3/SRCSELECT/VOLUME:INVISIBLE" << 2 << "Area3" << "OFF" << "OFF" << false;
        QTest::newRow("area9Dropped") << "9/NAME:\"X\"" << 7 << "Area8" << "OFF" << "OFF" << false;
        QTest::newRow("area0Dropped") << "0/NAME:\"X\"" << 0 << "Area1" << "OFF" << "OFF" << false;
    }
    void areaReplies()
    {
        QFETCH(QString, token);
        QFETCH(int, area);
        QFETCH(QString, name);
        QFETCH(QString, source2);
        QFETCH(QString, volume4);
        QFETCH(bool, visible);
        ExtQRT2408 m;
        m.recievedAreaData(token);
        const AreaSettings &a = m.areaRecords()[area];
        QCOMPARE(a.name, name);
        QCOMPARE(a.srcSelectSrc[1], source2);
        QCOMPARE(a.volume[3], volume4);
        QCOMPARE(a.srcSelectVolume, visible);
    }

    void areasHaveNoBuiltInPassword()
    {
        ExtQRT2408 m;
        m.setDemoModeData();
        for (const AreaSettings &a : m.areaRecords())
            QCOMPARE(a.password, QString());
        m.recievedAreaData("2/PASSWORD:\"p4ss\"");
        QCOMPARE(m.areaRecords()[1].password, QString("p4ss"));
    }

    void extDemoDefaults()
    {
        ExtQRT2408 m;
        m.recievedCtrlData("1/TARGET:OUT3");
        m.recievedAreaData("1/NAME:\"X\"");
        m.setDemoModeData();
        QCOMPARE(m.areaRecords()[0].name, QString("Area1"));
        QCOMPARE(m.areaRecords()[7].name, QString("Area8"));
        QCOMPARE(m.controllerRecords()[0].target, QString("OUT1"));
        QCOMPARE(m.realControllerRecords()[7].target, QString("OUT1"));
        QVERIFY(m.controllerSaveStatus());
    }

    // --- remote contacts

    void remoteRequestIsTenLines()
    {
        RemoteIOQRT2408 m;
        m.m_protocol = s.protocol;
        const QStringList wire = wireOf(s, [&] { m.requestAllData(); });
        QCOMPARE(wire.size(), 10);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(wire.at(i), QString("get DSUBIN/%1/PRESET").arg(i + 1));
        QCOMPARE(pathsOf({wire.at(8)}, "get").size(), 16);
        QVERIFY(wire.at(8).startsWith("get DSUBOUT/1/NAME DSUBOUT/1/ENABLE DSUBOUT/2/NAME"));
        QVERIFY(wire.at(8).endsWith("DSUBOUT/8/NAME DSUBOUT/8/ENABLE"));
        QCOMPARE(wire.at(9), QString("get DSUBOUT/9/ENABLE"));
    }

    void remoteReplies_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("preset5");
        QTest::addColumn<bool>("out3");
        QTest::addColumn<QString>("name3");
        QTest::addColumn<bool>("power");
        QTest::newRow("presetNumber") << "DSUBIN" << "5/PRESET:12" << "12" << false << "RemoteOut" << false;
        QTest::newRow("presetEchoOfTheSetterForm") << "DSUBIN" << "5/PRESET/:12" << "12" << false << "RemoteOut" << false;
        QTest::newRow("input9Dropped") << "DSUBIN" << "9/PRESET:12" << "0" << false << "RemoteOut" << false;
        QTest::newRow("outputOn") << "DSUBOUT" << "3/ENABLE:ON" << "0" << true << "RemoteOut" << false;
        QTest::newRow("outputNameLosesQuotes") << "DSUBOUT" << "3/NAME:\"Door\"" << "0" << false << "Door" << false;
        QTest::newRow("output9IsThePowerOutput") << "DSUBOUT" << "9/ENABLE:ON" << "0" << false << "RemoteOut" << true;
        QTest::newRow("powerOutputHasNoName") << "DSUBOUT" << "9/NAME:X" << "0" << false << "RemoteOut" << false;
        QTest::newRow("output10Dropped") << "DSUBOUT" << "10/ENABLE:ON" << "0" << false << "RemoteOut" << false;
        QTest::newRow("noValueDropped") << "DSUBOUT" << "3/ENABLE" << "0" << false << "RemoteOut" << false;
    }
    void remoteReplies()
    {
        QFETCH(QString, block);
        QFETCH(QString, token);
        QFETCH(QString, preset5);
        QFETCH(bool, out3);
        QFETCH(QString, name3);
        QFETCH(bool, power);
        RemoteIOQRT2408 m;
        block == "DSUBIN" ? m.recievedDsubinData(token) : m.recievedDsuboutData(token);
        QCOMPARE(m.remoteInRecords()[4], preset5);
        QCOMPARE(m.remoteOutRecords()[2].enable, out3);
        QCOMPARE(m.remoteOutRecords()[2].name, name3);
        QCOMPARE(m.powerOutputEnable(), power);
        for (int i : {0, 1, 3, 7})
            QVERIFY(!m.remoteOutRecords()[i].enable);
    }

    void remoteDemoDefaults()
    {
        RemoteIOQRT2408 m;
        m.recievedDsuboutData("9/ENABLE:ON");
        m.setDemoModeData();
        QVERIFY(m.demoMode);
        QVERIFY(!m.powerOutputEnable());
        for (const auto &out : m.remoteOutRecords())
            QCOMPARE(out.name, QString());
    }
};

QTEST_GUILESS_MAIN(TestInstallModels)
#include "tst_installmodels.moc"
