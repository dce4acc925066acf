#include "modeltest.h"
#include "models/output/outputqrt2408.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

struct SetterCase {
    const char *row;
    std::function<void(OutputQRT2408 &)> call;
    QStringList wire;
};

const QList<SetterCase> &setterCases()
{
    static const QList<SetterCase> cases = {
        {"faderSendsPathOfOutputNumber", [](OutputQRT2408 &m) { m.setAnlgoutFader(2, "-10.0"); }, {"ANLGOUT/3/FADER:-10.0"}},
        {"faderEqualToStoredSendsNothing", [](OutputQRT2408 &m) { m.setAnlgoutFader(0, "0.0"); }, {}},
        {"faderEmptySendsNothing", [](OutputQRT2408 &m) { m.setAnlgoutFader(0, ""); }, {}},
        {"faderOutsideOutputsSendsNothing", [](OutputQRT2408 &m) { m.setAnlgoutFader(4, "-1.0"); m.setAnlgoutFader(-1, "-1.0"); }, {}},
        {"usbFaderSendsPath", [](OutputQRT2408 &m) { m.setUsboutFader(0, "-5.5"); }, {"OUTUSB/1/FADER:-5.5"}},
        {"usbFaderEqualToStoredSendsNothing", [](OutputQRT2408 &m) { m.setUsboutFader(0, "0.0"); }, {}},
        {"flinkOn", [](OutputQRT2408 &m) { m.setAnlgoutFlink(0, true); }, {"ANLGOUT/1/FLINK:ON"}},
        {"flockOff", [](OutputQRT2408 &m) { m.setAnlgoutFlock(3, false); }, {"ANLGOUT/4/FLOCK:OFF"}},
        {"usbFlinkAndFlock", [](OutputQRT2408 &m) { m.setUsboutFlink(0, false); m.setUsboutFlock(0, true); },
         {"OUTUSB/1/FLINK:OFF", "OUTUSB/1/FLOCK:ON"}},
        {"monoOn", [](OutputQRT2408 &m) { m.setAnlgoutMonoEnable(1, true); }, {"ANLGOUT/2/MONO:ON"}},
        {"compAbOff", [](OutputQRT2408 &m) { m.setAnlgoutCompAb(0, false); }, {"ANLGOUT/1/COMPAB:OFF"}},
        {"testToneSides", [](OutputQRT2408 &m) { m.setAnlgoutTestToneAEnable(1, true); m.setAnlgoutTestToneBEnable(1, false); },
         {"ANLGOUT/2/A/TESTTONE:ON", "ANLGOUT/2/B/TESTTONE:OFF"}},
        {"nameLosesItsQuotesAndIsQuoted", [](OutputQRT2408 &m) { m.setAnlgoutName(0, "Main \"L\""); }, {"ANLGOUT/1/NAME:\"Main L\""}},
        {"usbAndRecNames", [](OutputQRT2408 &m) { m.setUsboutName(0, "Stream"); m.setRecoutName(0, "Rec"); },
         {"OUTUSB/1/NAME:\"Stream\"", "OUTREC/1/NAME:\"Rec\""}},
        {"nameOfMissingOutputSendsNothing", [](OutputQRT2408 &m) { m.setUsboutName(1, "X"); m.setRecoutName(1, "X"); m.setAnlgoutName(4, "X"); }, {}},
        {"meterEnableIsOneLine", [](OutputQRT2408 &m) { m.setMeterEnable(true); },
         {"ANLGOUT/1/METER:ON", "ANLGOUT/2/METER:ON", "ANLGOUT/3/METER:ON", "ANLGOUT/4/METER:ON", "OUTUSB/1/METER:ON"}},
        {"compGrMeterOffBothSidesInOrder", [](OutputQRT2408 &m) { m.setCompGrMeterEnable(false); },
         {"ANLGOUT/1/A/COMP/METER:OFF", "ANLGOUT/1/B/COMP/METER:OFF", "ANLGOUT/2/A/COMP/METER:OFF", "ANLGOUT/2/B/COMP/METER:OFF",
          "ANLGOUT/3/A/COMP/METER:OFF", "ANLGOUT/3/B/COMP/METER:OFF", "ANLGOUT/4/A/COMP/METER:OFF", "ANLGOUT/4/B/COMP/METER:OFF"}},
    };
    return cases;
}

} // namespace

// The output model's start: requests, setters, reply and meter parsers, the
// meter resets and the offline start values.
class TestOutputModel : public QObject
{
    Q_OBJECT
    FakeUnitSession s;
    MixerProtocol idle;  ///< never connected: set and get do nothing

private slots:
    // One logged-in session for the whole class: the marker get of wireOf()
    // separates what each case sends.
    void initTestCase() { QVERIFY(s.start()); }
    void cleanupTestCase() { s.stop(); }

    void requestAllDataAsksEveryOutputPath()
    {
        OutputQRT2408 m;
        m.m_protocol = s.protocol;
        const QStringList paths = pathsOf(wireOf(s, [&] { m.requestAllData(); }), "get");
        QCOMPARE(paths.size(), 4 * 81 + 12 + 1 + 4);
        QCOMPARE(paths.mid(0, 4), QStringList({"ANLGOUT/1/MUTE", "ANLGOUT/1/FADER", "ANLGOUT/1/METER", "ANLGOUT/1/NAME"}));
        // Side B's compressor follows side A's, before side A's EQ.
        const int bComp = paths.indexOf("ANLGOUT/1/B/COMP/ENABLE");
        QCOMPARE(paths.at(bComp - 1), QString("ANLGOUT/1/A/COMP/METER"));
        QCOMPARE(paths.mid(paths.indexOf("ANLGOUT/1/B/COMP/METER"), 3),
                 QStringList({"ANLGOUT/1/B/COMP/METER", "ANLGOUT/1/A/EQ/ENABLE", "ANLGOUT/1/A/EQ/1/GAIN"}));
        QCOMPARE(paths.at(80), QString("ANLGOUT/1/B/EQ/6/TYPE"));
        QCOMPARE(paths.at(81), QString("ANLGOUT/2/MUTE"));
        QCOMPARE(paths.mid(324), QStringList({"OUTUSB/1/MUTE", "OUTUSB/1/FADER", "OUTUSB/1/METER", "OUTUSB/1/NAME",
                                              "OUTUSB/1/ROUTING", "OUTUSB/1/FLINK", "OUTUSB/1/FLOCK", "OUTUSB/1/BALANCE",
                                              "OUTUSB/1/MONO", "OUTUSB/1/TESTTONE", "OUTUSB/1/PNLFADER", "OUTUSB/1/PSTFADER",
                                              "OUTREC/1/NAME", "TESTTONE/ENABLE", "TESTTONE/PATT", "TESTTONE/FREQ",
                                              "TESTTONE/GAIN"}));
        QCOMPARE(QStringList(paths).removeDuplicates(), 0);
    }

    void requestVersionDataIsABareGet()
    {
        OutputQRT2408 m;
        m.m_protocol = s.protocol;
        QCOMPARE(wireOf(s, [&] { m.requestVersionData(); }), QStringList{"get"});
    }

    void setters_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < setterCases().size(); ++i)
            QTest::newRow(setterCases().at(i).row) << i;
    }
    void setters()
    {
        QFETCH(int, row);
        OutputQRT2408 m;
        m.m_protocol = s.protocol;
        const SetterCase &c = setterCases().at(row);
        QCOMPARE(pathsOf(wireOf(s, [&] { c.call(m); }), "set"), c.wire);
        // Setters change nothing locally: the value comes back through the parsers.
        QCOMPARE(listProperty(m, "anlgoutFader"), QVariantList({"0.0", "0.0", "0.0", "0.0"}));
        QCOMPARE(listProperty(m, "anlgoutName"), QVariantList({"Output1", "Output2", "Output3", "Output4"}));
    }

    void meterSwitchIsOneLine()
    {
        OutputQRT2408 m;
        m.m_protocol = s.protocol;
        QCOMPARE(wireOf(s, [&] { m.setMeterEnable(true); }),
                 QStringList{"set ANLGOUT/1/METER:ON ANLGOUT/2/METER:ON ANLGOUT/3/METER:ON ANLGOUT/4/METER:ON OUTUSB/1/METER:ON"});
    }

    void parsers_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("arguments");
        const QVariantList none;
        QTest::newRow("nameKeepsSlashAndColonLosesQuotes") << "ANLGOUT" << "1/NAME:\"Main/L:1\"" << "anlgoutName" << 0 << QVariant("Main/L:1") << "anlgoutNameChanged" << none;
        QTest::newRow("faderOfOutput3SignalsIndex2") << "ANLGOUT" << "3/FADER:-10.0" << "anlgoutFader" << 2 << QVariant("-10.0") << "anlgoutFaderChanged" << QVariantList{2u};
        QTest::newRow("repeatedFaderSignalsNothing") << "ANLGOUT" << "1/FADER:0.0" << "anlgoutFader" << 0 << QVariant("0.0") << "" << none;
        QTest::newRow("output5Dropped") << "ANLGOUT" << "5/FADER:-1.0" << "anlgoutFader" << 3 << QVariant("0.0") << "" << none;
        QTest::newRow("output0Dropped") << "ANLGOUT" << "0/FADER:-1.0" << "anlgoutFader" << 0 << QVariant("0.0") << "" << none;
        QTest::newRow("pathWithoutValueDropped") << "ANLGOUT" << "1/FADER" << "anlgoutFader" << 0 << QVariant("0.0") << "" << none;
        QTest::newRow("muteSignalsItsIndex") << "ANLGOUT" << "2/MUTE:ON" << "anlgoutMute" << 1 << QVariant(true) << "anlgoutMuteChanged" << QVariantList{1};
        QTest::newRow("keysIgnoreCase") << "ANLGOUT" << "2/mute:on" << "anlgoutMute" << 1 << QVariant(true) << "anlgoutMuteChanged" << QVariantList{1};
        QTest::newRow("sideAEqEnable") << "ANLGOUT" << "1/A/EQ/ENABLE:ON" << "anlgoutEqAEnable" << 0 << QVariant(true) << "anlgoutEqAEnableChanged" << none;
        QTest::newRow("sideBEqEnable") << "ANLGOUT" << "4/B/EQ/ENABLE:ON" << "anlgoutEqBEnable" << 3 << QVariant(true) << "anlgoutEqBEnableChanged" << none;
        QTest::newRow("sideBCompEnable") << "ANLGOUT" << "2/B/COMP/ENABLE:ON" << "anlgoutCompBEnable" << 1 << QVariant(true) << "anlgoutCompBEnableChanged" << none;
        QTest::newRow("testToneToSideA") << "ANLGOUT" << "3/A/TESTTONE:ON" << "anlgoutTestToneAEnable" << 2 << QVariant(true) << "anlgoutTestToneAEnableChanged" << none;
        QTest::newRow("testToneToSideB") << "ANLGOUT" << "3/B/TESTTONE:ON" << "anlgoutTestToneBEnable" << 2 << QVariant(true) << "anlgoutTestToneBEnableChanged" << none;
        QTest::newRow("abIsNoSideKey") << "ANLGOUT" << "1/AB:ON" << "anlgoutTestToneAEnable" << 0 << QVariant(false) << "" << none;
        QTest::newRow("mono") << "ANLGOUT" << "2/MONO:ON" << "anlgoutMonoEnable" << 1 << QVariant(true) << "anlgoutMonoEnableChanged" << none;
        QTest::newRow("flink") << "ANLGOUT" << "1/FLINK:ON" << "anlgoutFlink" << 0 << QVariant(true) << "anlgoutFlinkChanged" << none;
        QTest::newRow("flock") << "ANLGOUT" << "4/FLOCK:ON" << "anlgoutFlock" << 3 << QVariant(true) << "anlgoutFlockChanged" << none;
        QTest::newRow("panelPositionLosesQuotes") << "ANLGOUT" << "1/PNLFADER:\"64\"" << "anlgoutPanelFaderPos" << 0 << QVariant("64") << "anlgoutPanelFaderPosChanged" << none;
        QTest::newRow("presetPosition") << "ANLGOUT" << "2/PSTFADER:-6.0" << "anlgoutPresetFaderPos" << 1 << QVariant("-6.0") << "anlgoutPresetFaderPosChanged" << none;
        QTest::newRow("usbFaderSignalsZero") << "OUTUSB" << "1/FADER:-3.0" << "usboutFader" << 0 << QVariant("-3.0") << "usboutFaderChanged" << QVariantList{0u};
        QTest::newRow("usbMuteSignalsZero") << "OUTUSB" << "1/MUTE:ON" << "usboutMute" << 0 << QVariant(true) << "usboutMuteChanged" << QVariantList{0};
        QTest::newRow("usbName") << "OUTUSB" << "1/NAME:\"Stream\"" << "usboutName" << 0 << QVariant("Stream") << "usboutNameChanged" << none;
        QTest::newRow("usbFlock") << "OUTUSB" << "1/FLOCK:ON" << "usboutFlock" << 0 << QVariant(true) << "usboutFlockChanged" << none;
        QTest::newRow("usbNumber2Dropped") << "OUTUSB" << "2/FADER:-3.0" << "usboutFader" << 0 << QVariant("0.0") << "" << none;
        QTest::newRow("recName") << "OUTREC" << "1/NAME:\"Rec 1\"" << "recoutName" << 0 << QVariant("Rec 1") << "recoutNameChanged" << none;
        QTest::newRow("recNumber2Dropped") << "OUTREC" << "2/NAME:\"X\"" << "recoutName" << 0 << QVariant("RecOut") << "" << none;
    }
    void parsers()
    {
        QFETCH(QString, block);
        QFETCH(QString, token);
        QFETCH(QString, property);
        QFETCH(int, entry);
        QFETCH(QVariant, value);
        QFETCH(QString, signal);
        QFETCH(QVariantList, arguments);
        OutputQRT2408 m;
        m.m_protocol = &idle;
        QScopedPointer<QSignalSpy> spy(signal.isEmpty() ? nullptr : spyOn(&m, signal));
        QVERIFY(signal.isEmpty() || spy);
        const QVariantList before = listProperty(m, property.toLatin1());
        if (block == "ANLGOUT")
            m.recievedAnlgoutData(token);
        else if (block == "OUTUSB")
            m.recievedUsboutData(token);
        else
            m.recievedRecoutData(token);
        QVariantList expected = before;
        expected[entry] = value;
        QCOMPARE(listProperty(m, property.toLatin1()), expected);
        if (spy) {
            QCOMPARE(spy->count(), 1);
            QCOMPARE(spy->at(0), arguments);
        } else {
            QCOMPARE(listProperty(m, property.toLatin1()), before);
        }
    }

    void aRepeatedReportSignalsOnce()
    {
        OutputQRT2408 m;
        QSignalSpy spy(&m, SIGNAL(anlgoutNameChanged()));
        m.recievedAnlgoutData("2/NAME:\"Lobby\"");
        m.recievedAnlgoutData("2/NAME:\"Lobby\"");
        QCOMPARE(spy.count(), 1);
    }

    void meters_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("entry");
        QTest::addColumn<double>("db");
        const double inf = -std::numeric_limits<double>::infinity();
        QTest::newRow("fullScaleIs0dB") << "ANLGOUT" << "1/A/METER:7FFFFFFF" << "anlgoutMeterDataA" << 0 << 0.0;
        QTest::newRow("halfScaleIsMinus6dB") << "ANLGOUT" << "1/A/METER:3FFFFFFF" << "anlgoutMeterDataA" << 0 << -6.0206;
        QTest::newRow("zeroIsMinusInfinity") << "ANLGOUT" << "1/A/METER:0" << "anlgoutMeterDataA" << 0 << inf;
        QTest::newRow("sideB") << "ANLGOUT" << "2/B/METER:7FFFFFFF" << "anlgoutMeterDataB" << 1 << 0.0;
        QTest::newRow("compressorBGainReduction") << "ANLGOUT" << "3/B/COMP/METER:7FFFFFFF" << "anlgoutCompBGrMeterData" << 2 << 0.0;
        QTest::newRow("compressorAGainReduction") << "ANLGOUT" << "4/A/COMP/METER:7FFFFFFF" << "anlgoutCompAGrMeterData" << 3 << 0.0;
        QTest::newRow("sideCDropped") << "ANLGOUT" << "3/C/METER:7FFFFFFF" << "" << 0 << 0.0;
        QTest::newRow("output5Dropped") << "ANLGOUT" << "5/A/METER:7FFFFFFF" << "" << 0 << 0.0;
        QTest::newRow("noValueDropped") << "ANLGOUT" << "1/A/METER" << "" << 0 << 0.0;
        QTest::newRow("usbSideA") << "OUTUSB" << "1/METER/A:7FFFFFFF" << "usboutMeterDataA" << 0 << 0.0;
        QTest::newRow("usbSideB") << "OUTUSB" << "1/METER/B:7FFFFFFF" << "usboutMeterDataB" << 0 << 0.0;
        QTest::newRow("usbNumber2Dropped") << "OUTUSB" << "2/METER:7FFFFFFF" << "" << 0 << 0.0;
    }
    void meters()
    {
        QFETCH(QString, block);
        QFETCH(QString, token);
        QFETCH(QString, property);
        QFETCH(int, entry);
        QFETCH(double, db);
        OutputQRT2408 m;
        m.resetCompGrMeterData();
        const char *lists[] = {"anlgoutMeterDataA", "anlgoutMeterDataB", "usboutMeterDataA", "usboutMeterDataB",
                               "anlgoutCompAGrMeterData", "anlgoutCompBGrMeterData"};
        QHash<QString, QVariantList> before;
        for (const char *l : lists)
            before[l] = listProperty(m, l);
        QSignalSpy levels(&m, SIGNAL(anlgoutMeterDataAChanged()));
        block == "ANLGOUT" ? m.recievedAnlgoutMeter(token) : m.recievedUsboutMeter(token);
        for (const char *l : lists) {
            QVariantList expected = before[l];
            if (property == l)
                expected[entry] = db;
            const QVariantList got = listProperty(m, l);
            QCOMPARE(got.size(), expected.size());
            for (int i = 0; i < got.size(); ++i) {
                const double g = got[i].toDouble();
                const double e = expected[i].toDouble();
                QVERIFY2(g == e || qAbs(g - e) < 1e-3, qPrintable(QString("%1[%2] = %3").arg(l).arg(i).arg(g)));
            }
        }
        QCOMPARE(levels.count(), 0);  // the controller signals once per METER line
    }

    void usbMeterWithoutSideSetsBoth()
    {
        OutputQRT2408 m;
        m.recievedUsboutMeter("1/METER:7FFFFFFF");
        QCOMPARE(m.usboutRecord().meterDataA, 0.0);
        QCOMPARE(m.usboutRecord().meterDataB, 0.0);
    }

    void meterSwitchesClearTheirReadings()
    {
        OutputQRT2408 m;
        m.m_protocol = &idle;
        m.recievedAnlgoutMeter("1/A/METER:7FFFFFFF");
        m.recievedUsboutMeter("1/METER:7FFFFFFF");
        m.recievedAnlgoutMeter("1/B/COMP/METER:7FFFFFFF");
        QSignalSpy a(&m, SIGNAL(anlgoutMeterDataAChanged()));
        QSignalSpy b(&m, SIGNAL(anlgoutMeterDataBChanged()));
        QSignalSpy ua(&m, SIGNAL(usboutMeterDataAChanged()));
        QSignalSpy ub(&m, SIGNAL(usboutMeterDataBChanged()));
        QSignalSpy gr(&m, SIGNAL(anlgoutCompBGrMeterDataChanged()));
        m.setMeterEnable(true);
        QCOMPARE(listProperty(m, "anlgoutMeterDataA"), QVariantList({-99.9, -99.9, -99.9, -99.9}));
        QCOMPARE(listProperty(m, "usboutMeterDataA"), QVariantList({-99.9}));
        QCOMPARE(m.anlgoutRecords()[0].compB.grLevel, 0.0);  // not a level meter: kept
        QCOMPARE(a.count() + b.count() + ua.count() + ub.count(), 4);
        QCOMPARE(gr.count(), 0);
        m.setCompGrMeterEnable(true);
        QCOMPARE(listProperty(m, "anlgoutCompBGrMeterData"), QVariantList({-60.0, -60.0, -60.0, -60.0}));
        QCOMPARE(gr.count(), 1);
    }

    void constructorDefaultsDoNotDependOnInstanceCount()
    {
        OutputQRT2408 first;
        OutputQRT2408 second;
        for (const OutputQRT2408 *m : {&first, &second}) {
            QCOMPARE(listProperty(*m, "anlgoutName"), QVariantList({"Output1", "Output2", "Output3", "Output4"}));
            QCOMPARE(listProperty(*m, "usboutName"), QVariantList({"Usb Out1"}));
            QCOMPARE(listProperty(*m, "recoutName"), QVariantList({"RecOut"}));
            QCOMPARE(listProperty(*m, "anlgoutPresetFaderPos"), QVariantList({"-INF", "-INF", "-INF", "-INF"}));
            QCOMPARE(listProperty(*m, "usboutPanelFaderPos"), QVariantList({"0"}));
        }
    }

    void demoDefaults()
    {
        OutputQRT2408 m;
        m.recievedAnlgoutData("1/MONO:ON");
        m.recievedRecoutData("1/NAME:\"Kept\"");
        QSignalSpy fader(&m, SIGNAL(anlgoutFaderChanged(uint)));
        QSignalSpy mute(&m, SIGNAL(anlgoutMuteChanged(int)));
        QSignalSpy usbFader(&m, SIGNAL(usboutFaderChanged(uint)));
        QSignalSpy usbMute(&m, SIGNAL(usboutMuteChanged(int)));
        QSignalSpy rec(&m, SIGNAL(recoutNameChanged()));
        QSignalSpy mono(&m, SIGNAL(anlgoutMonoEnableChanged()));
        m.setDemoModeData();
        QVERIFY(m.demoMode);
        QCOMPARE(fader.count(), 4);
        QCOMPARE(mute.count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(fader.at(i).at(0).toUInt(), uint(i));
            QCOMPARE(mute.at(i).at(0).toInt(), i);
        }
        QCOMPARE(usbFader.count(), 1);
        QCOMPARE(usbFader.at(0).at(0).toUInt(), 0u);
        QCOMPARE(usbMute.count(), 1);
        QCOMPARE(rec.count(), 0);
        QCOMPARE(mono.count(), 0);
        QCOMPARE(listProperty(m, "anlgoutName"), QVariantList({"Out1", "Out2", "Out3", "Out4"}));
        QCOMPARE(listProperty(m, "usboutName"), QVariantList({"USB"}));
        QCOMPARE(listProperty(m, "recoutName"), QVariantList({"Kept"}));
        QCOMPARE(listProperty(m, "anlgoutMonoEnable"), QVariantList({true, false, false, false}));
        QCOMPARE(listProperty(m, "anlgoutFader"), QVariantList({"-120.0", "-120.0", "-120.0", "-120.0"}));
        QCOMPARE(listProperty(m, "anlgoutFlink"), QVariantList({true, true, true, true}));
        QCOMPARE(listProperty(m, "anlgoutMeterDataB"), QVariantList({-99.9, -99.9, -99.9, -99.9}));
        QCOMPARE(listProperty(m, "anlgoutCompAGrMeterData"), QVariantList({-60.0, -60.0, -60.0, -60.0}));
    }
};

QTEST_GUILESS_MAIN(TestOutputModel)
#include "tst_outputmodel.moc"
