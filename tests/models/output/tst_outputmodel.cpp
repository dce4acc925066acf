/*
 * Checks the output model from both ends: what its requests and setters put on the wire, and how
 * reports change its properties and emit signals. Wire tests share one logged-in fake session,
 * while parser tests hand text straight to a fresh model. Apart from the clearing of meter
 * readings, a setter is expected to leave the model as it was, because the new value arrives later
 * as a report. In the table-driven tests a slot ending in _data fills rows, and Qt Test runs the
 * slot of the same base name once for each. Outputs are numbered from 1 in the protocol text and
 * from 0 in the model.
 */
#include "modeltest.h"
#include "outputtesting.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// One row of the setter test: call runs against a fresh model, and wire lists the paths it must
// send, in that order. With before left out, the model still holds its constructed values, so a
// row such as "faderEqualToStoredSendsNothing" relies on the start value "0.0".
struct SetterCase {
    const char *row;
    // Takes the model by reference because setters() creates a new one for each row. A call may
    // use several setters; their paths are then collected into one list.
    std::function<void(OutputQRT2408 &)> call;
    // An empty list is an expectation too: the call must send no path.
    QStringList wire;
    QStringList before = {};  ///< reports parsed first, for the skip tests
};

// U+3042 takes three bytes in UTF-8 but one QChar, so a byte limit and a character limit give
// different results. The 96-byte limit for names allows 96 / 3 = 32 of them, which is why the
// expected texts use left(32).
const QString kana40 = QString(40, QChar(0x3042));  // 120 UTF-8 bytes

// Shared by setters_data(), which numbers the rows, and setters(), which looks a row up by that
// number. Both must see the same list in the same order.
const QList<SetterCase> &setterCases()
{
    // Built on the first call, not at program start. The returned reference stays valid for the
    // rest of the run, so setters() can keep a reference to an entry.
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

        // Levels: only an empty or unchanged text is held back.
        {"faderOfOutput1", [](OutputQRT2408 &m) { m.setAnlgoutFader(0, "-10.0"); }, {"ANLGOUT/1/FADER:-10.0"}},
        {"usbFaderMinusInfinitySends", [](OutputQRT2408 &m) { m.setUsboutFader(0, "-INF"); }, {"OUTUSB/1/FADER:-INF"}},
        {"usbFaderEqualToReportSendsNothing", [](OutputQRT2408 &m) { m.setUsboutFader(0, "-INF"); }, {}, {"OUTUSB/1/FADER:-INF"}},
        {"faderComparedCharacterForCharacter", [](OutputQRT2408 &m) { m.setAnlgoutFader(1, "-6"); }, {"ANLGOUT/2/FADER:-6"},
         {"ANLGOUT/2/FADER:-6.0"}},
        {"indexOutsideModelSendsNothing",
         [](OutputQRT2408 &m) {
             // Converted to unsigned, -1 becomes 4294967295, so an upper bound check has to catch
             // it. The plain -1 given to setAnlgoutMute below covers the signed case.
             m.setAnlgoutCompAAttack(uint(-1), "5");
             // Valid analog indexes are 0 to 3; 4 is the first one past the end.
             m.setAnlgoutCompBRelease(4, "5");
             // There is a single USB output, so index 1 is already outside.
             m.setUsboutFader(1, "-1.0");
             m.setAnlgoutMute(-1, true);
             m.setAnlgoutEqA1Gain(4, "3");
         },
         {}},

        // Compressor timing: compared with the stored value of that side only.
        {"attackEqualOnSideASkipsOnlySideA",
         [](OutputQRT2408 &m) { m.setAnlgoutCompAAttack(3, "30"); m.setAnlgoutCompBAttack(3, "30"); },
         {"ANLGOUT/4/B/COMP/ATK:30"}, {"ANLGOUT/4/A/COMP/ATK:30"}},
        {"releaseEqualOnSideBSkipsOnlySideB",
         [](OutputQRT2408 &m) { m.setAnlgoutCompBRelease(0, "230"); m.setAnlgoutCompARelease(0, "230"); },
         {"ANLGOUT/1/A/COMP/REL:230"}, {"ANLGOUT/1/B/COMP/REL:230"}},
        {"emptyAttackIsSent", [](OutputQRT2408 &m) { m.setAnlgoutCompAAttack(0, ""); }, {"ANLGOUT/1/A/COMP/ATK:"}},

        // Names: quotes and control characters go, the rest is cut to 96 bytes on a character.
        {"nameSentAlsoWhenEqualToStored", [](OutputQRT2408 &m) { m.setAnlgoutName(2, "Output3"); }, {"ANLGOUT/3/NAME:\"Output3\""}},
        {"quoteInsideNameRemoved", [](OutputQRT2408 &m) { m.setAnlgoutName(0, "a\"b"); }, {"ANLGOUT/1/NAME:\"ab\""}},
        {"emptyNameIsTwoQuotes", [](OutputQRT2408 &m) { m.setUsboutName(0, ""); }, {"OUTUSB/1/NAME:\"\""}},
        {"nameOf120BytesCutTo32Characters", [](OutputQRT2408 &m) { m.setRecoutName(0, kana40); },
         {"OUTREC/1/NAME:\"" + kana40.left(32) + "\""}},
        {"nameOf96BytesWhole", [](OutputQRT2408 &m) { m.setAnlgoutName(1, kana40.left(32)); },
         {"ANLGOUT/2/NAME:\"" + kana40.left(32) + "\""}},
        {"lineBreaksAndTabsRemovedFromEveryName",
         [](OutputQRT2408 &m) {
             // Both characters of the line break go and nothing takes their place: "Main", CR, LF,
             // "L" becomes "MainL".
             m.setAnlgoutName(0, "Main\r\nL");
             m.setUsboutName(0, "PC\tA");
             // The line break is removed but the space after it is kept, giving "Rec ORD". Spaces
             // are ordinary name characters here.
             m.setRecoutName(0, "Rec\n ORD");
         },
         {"ANLGOUT/1/NAME:\"MainL\"", "OUTUSB/1/NAME:\"PCA\"", "OUTREC/1/NAME:\"Rec ORD\""}},

        // Paths of the other setters.
        {"routing", [](OutputQRT2408 &m) { m.setAnlgoutRouting(0, "MIX2"); m.setUsboutRouting(0, "MIX1"); },
         {"ANLGOUT/1/ROUTING:MIX2", "OUTUSB/1/ROUTING:MIX1"}},
        {"eqSwitchesAndLink",
         [](OutputQRT2408 &m) { m.setAnlgoutEqAEnable(0, true); m.setAnlgoutEqBEnable(2, false); m.setAnlgoutAb(1, false); },
         {"ANLGOUT/1/A/EQ/ENABLE:ON", "ANLGOUT/3/B/EQ/ENABLE:OFF", "ANLGOUT/2/AB:OFF"}},
        {"eqBandsCarrySideAndBand",
         [](OutputQRT2408 &m) {
             // Side and band are part of the setter's name and the output is the argument: A1 with
             // index 0 gives ANLGOUT/1/A/EQ/1. The rows of this case vary output, side and band so
             // that a mix-up of the three shows.
             m.setAnlgoutEqA1Gain(0, "-4.5");
             m.setAnlgoutEqB3Freq(1, "2500");
             // The setter takes the Q as text and sends it unchanged, while the property read back
             // holds an index: parsers_data() expects the report "2.0" to be stored as 11.
             m.setAnlgoutEqB3Q(1, "2.0");
             m.setAnlgoutEqA6Type(3, "HCF");
         },
         {"ANLGOUT/1/A/EQ/1/GAIN:-4.5", "ANLGOUT/2/B/EQ/3/FREQ:2500", "ANLGOUT/2/B/EQ/3/Q:2.0", "ANLGOUT/4/A/EQ/6/TYPE:HCF"}},
        {"delay", [](OutputQRT2408 &m) { m.setAnlgoutDelayEnable(0, true); m.setAnlgoutDelayTime(3, "2.50"); },
         {"ANLGOUT/1/DELAY/ENABLE:ON", "ANLGOUT/4/DELAY/TIME:2.50"}},
        {"muteAndMeterSwitches",
         [](OutputQRT2408 &m) { m.setAnlgoutMute(1, true); m.setUsboutMute(0, false); m.setAnlgoutMeter(0, true); m.setUsboutMeter(0, false); },
         {"ANLGOUT/2/MUTE:ON", "OUTUSB/1/MUTE:OFF", "ANLGOUT/1/METER:ON", "OUTUSB/1/METER:OFF"}},
        {"negativeNumbers", [](OutputQRT2408 &m) { m.setAnlgoutCompBThreshold(1, -12); m.setAnlgoutBalance(0, -25); },
         {"ANLGOUT/2/B/COMP/THRE:-12", "ANLGOUT/1/BALANCE:-25"}},
        {"compressorSwitchesAndRatio",
         [](OutputQRT2408 &m) {
             m.setAnlgoutCompBEnable(3, true);
             // Goes out as the number 1000. In the other direction a report of INF is stored as
             // "1000", see the row compRatioInfinityIs1000.
             m.setAnlgoutCompARatio(0, "1000");
             // Switches the meter of one side of one output, in contrast to setCompGrMeterEnable,
             // which sends eight paths.
             m.setAnlgoutCompAMeter(0, true);
             m.setAnlgoutCompBMeter(0, true);
         },
         {"ANLGOUT/4/B/COMP/ENABLE:ON", "ANLGOUT/1/A/COMP/RATIO:1000", "ANLGOUT/1/A/COMP/METER:ON", "ANLGOUT/1/B/COMP/METER:ON"}},
        {"faderPositions",
         [](OutputQRT2408 &m) {
             // The four position setters differ in two ways, analog or USB and panel or preset.
             // This one writes PNLFADER although its name does not mention the panel.
             m.setAnlgoutFaderPos(0, "64");
             m.setAnlgoutPresetFaderPos(1, "-6.0");
             m.setUsboutPanelFaderPos(0, "0");
             m.setUsboutPresetFaderPos(0, "-INF");
         },
         {"ANLGOUT/1/PNLFADER:64", "ANLGOUT/2/PSTFADER:-6.0", "OUTUSB/1/PNLFADER:0", "OUTUSB/1/PSTFADER:-INF"}},

        // Test tone: "OFF" exactly switches off; anything else is a pattern, then the switch.
        {"testToneOffOnlySwitchesOff", [](OutputQRT2408 &m) { m.setTestToneMode("OFF"); }, {"TESTTONE/ENABLE:OFF"}},
        {"testTonePatternThenSwitch", [](OutputQRT2408 &m) { m.setTestToneMode("PINK"); }, {"TESTTONE/PATT:PINK", "TESTTONE/ENABLE:ON"}},
        {"testToneLowerCaseOffIsAPattern", [](OutputQRT2408 &m) { m.setTestToneMode("off"); }, {"TESTTONE/PATT:off", "TESTTONE/ENABLE:ON"}},
        {"testToneFrequencyAndLevel", [](OutputQRT2408 &m) { m.setTestToneSample(18000); m.setTestToneVolume("-20"); },
         {"TESTTONE/FREQ:18000", "TESTTONE/GAIN:-20"}},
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
    // Runs once after the last test. Until then the session stays up, so tests must not leave it
    // in a state the next one cannot use.
    void cleanupTestCase() { s.stop(); }

    // Checks the number of paths, the order at the places where one group follows another, and
    // that no path is asked twice. Adding a path to the model's request changes the counts and the
    // fixed positions below.
    void requestAllDataAsksEveryOutputPath()
    {
        OutputQRT2408 m;
        // The model sends through this pointer, so it has to be set before the request. The
        // session owns the wire being watched; each test brings its own model.
        m.m_protocol = s.protocol;
        const QStringList paths = pathsOf(wireOf(s, [&] { m.requestAllData(); }), "get");
        // 81 paths for each of the four analog outputs, 12 for USB, 1 for the recording output and
        // 4 for the test tone: 324 + 12 + 1 + 4 = 341.
        QCOMPARE(paths.size(), 4 * 81 + 12 + 1 + 4);
        QCOMPARE(paths.mid(0, 4), QStringList({"ANLGOUT/1/MUTE", "ANLGOUT/1/FADER", "ANLGOUT/1/METER", "ANLGOUT/1/NAME"}));
        // Side B's compressor follows side A's, before side A's EQ.
        const int bComp = paths.indexOf("ANLGOUT/1/B/COMP/ENABLE");
        // The last compressor path of side A must stand directly before the first one of side B.
        QCOMPARE(paths.at(bComp - 1), QString("ANLGOUT/1/A/COMP/METER"));
        // Three neighbours in one comparison: the end of side B's compressor, then side A's EQ
        // switch, then its first band.
        QCOMPARE(paths.mid(paths.indexOf("ANLGOUT/1/B/COMP/METER"), 3),
                 QStringList({"ANLGOUT/1/B/COMP/METER", "ANLGOUT/1/A/EQ/ENABLE", "ANLGOUT/1/A/EQ/1/GAIN"}));
        // Positions count from 0, so 80 is the 81st and last path of output 1, and the next one
        // opens output 2.
        QCOMPARE(paths.at(80), QString("ANLGOUT/1/B/EQ/6/TYPE"));
        QCOMPARE(paths.at(81), QString("ANLGOUT/2/MUTE"));
        // 324 is 4 * 81, the first position after the analog outputs. Without a length mid()
        // returns everything to the end, so this also shows that nothing follows TESTTONE/GAIN.
        QCOMPARE(paths.mid(324), QStringList({"OUTUSB/1/MUTE", "OUTUSB/1/FADER", "OUTUSB/1/METER", "OUTUSB/1/NAME",
                                              "OUTUSB/1/ROUTING", "OUTUSB/1/FLINK", "OUTUSB/1/FLOCK", "OUTUSB/1/BALANCE",
                                              "OUTUSB/1/MONO", "OUTUSB/1/TESTTONE", "OUTUSB/1/PNLFADER", "OUTUSB/1/PSTFADER",
                                              "OUTREC/1/NAME", "TESTTONE/ENABLE", "TESTTONE/PATT", "TESTTONE/FREQ",
                                              "TESTTONE/GAIN"}));
        // removeDuplicates() changes the list it is called on and returns how many entries it took
        // out. It works on a temporary copy, and 0 means that no path was requested twice.
        QCOMPARE(QStringList(paths).removeDuplicates(), 0);
    }

    void requestVersionDataIsABareGet()
    {
        OutputQRT2408 m;
        m.m_protocol = s.protocol;
        // Compares the whole line instead of extracted paths, since this request has no path: the
        // word "get" stands alone.
        QCOMPARE(wireOf(s, [&] { m.requestVersionData(); }), QStringList{"get"});
    }

    // Only the position of a case goes into the table; the case itself, with its callable, stays
    // in setterCases(). The row title still comes from the case, so a failure is reported by name.
    void setters_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < setterCases().size(); ++i)
            QTest::newRow(setterCases().at(i).row) << i;
    }
    // Runs one case in a fixed order: prepare the model, take a snapshot, call the setter while
    // the wire is recorded, then compare the wire and the model. Whatever the preparation changes
    // must happen before the snapshot, or it would be blamed on the setter.
    void setters()
    {
        QFETCH(int, row);
        OutputQRT2408 m;
        m.m_protocol = s.protocol;
        // A reference is enough, because the list is static and is not changed after it has been
        // built.
        const SetterCase &c = setterCases().at(row);
        m.resetCompGrMeterData();  // the gain-reduction switch clears the readings first
        for (const QString &token : c.before)
            feed(m, token);
        // Taken after the earlier reports, so for "usbFaderEqualToReportSendsNothing" it already
        // holds "-INF".
        const Snapshot before = snapshot(m);
        // Order counts in this comparison. For "testTonePatternThenSwitch" the pattern has to come
        // before the switch.
        QCOMPARE(rawPathsOf(wireOf(s, [&] { c.call(m); }), "set"), c.wire);
        // Setters change nothing locally: the value comes back through the parsers.
        QCOMPARE(differences(before, snapshot(m)), QStringList());
    }

    // The table row meterEnableIsOneLine compares the paths only. Here the full text is compared,
    // which shows that all five settings travel in a single "set" command.
    void meterSwitchIsOneLine()
    {
        OutputQRT2408 m;
        m.m_protocol = s.protocol;
        QCOMPARE(wireOf(s, [&] { m.setMeterEnable(true); }),
                 QStringList{"set ANLGOUT/1/METER:ON ANLGOUT/2/METER:ON ANLGOUT/3/METER:ON ANLGOUT/4/METER:ON OUTUSB/1/METER:ON"});
    }

    // Each row is one report and the single list entry it may change. An empty signal name marks a
    // report that must change nothing; its value column then has to repeat the start value,
    // because parsers() compares it as well.
    void parsers_data()
    {
        QTest::addColumn<QString>("block");
        // Written without the block prefix, since parsers() calls the block's parser directly and
        // does not go through feed().
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("property");
        // Counted from 0, while the token counts from 1: "3/FADER" belongs to entry 2.
        QTest::addColumn<int>("entry");
        // A variant, because the lists hold text, switches or whole numbers depending on the
        // property.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("arguments");
        const QVariantList none;
        // The value itself contains a slash and a colon. Splitting the report at every separator
        // would cut the name, so only the ones before the value may count.
        QTest::newRow("nameKeepsSlashAndColonLosesQuotes") << "ANLGOUT" << "1/NAME:\"Main/L:1\"" << "anlgoutName" << 0 << QVariant("Main/L:1") << "anlgoutNameChanged" << none;
        // Fader signals carry the index as uint and mute signals as int, hence 2u here and a plain
        // 1 in the mute rows.
        QTest::newRow("faderOfOutput3SignalsIndex2") << "ANLGOUT" << "3/FADER:-10.0" << "anlgoutFader" << 2 << QVariant("-10.0") << "anlgoutFaderChanged" << QVariantList{2u};
        // The constructed fader is already "0.0", so the report brings no change and no signal is
        // due.
        QTest::newRow("repeatedFaderSignalsNothing") << "ANLGOUT" << "1/FADER:0.0" << "anlgoutFader" << 0 << QVariant("0.0") << "" << none;
        // Watches the last entry, the one a clamped index would hit: the "-1.0" must not end up in
        // output 4.
        QTest::newRow("output5Dropped") << "ANLGOUT" << "5/FADER:-1.0" << "anlgoutFader" << 3 << QVariant("0.0") << "" << none;
        // Number 0 would become index -1. The first entry is watched to show that it is not used
        // instead.
        QTest::newRow("output0Dropped") << "ANLGOUT" << "0/FADER:-1.0" << "anlgoutFader" << 0 << QVariant("0.0") << "" << none;
        QTest::newRow("pathWithoutValueDropped") << "ANLGOUT" << "1/FADER" << "anlgoutFader" << 0 << QVariant("0.0") << "" << none;
        QTest::newRow("muteSignalsItsIndex") << "ANLGOUT" << "2/MUTE:ON" << "anlgoutMute" << 1 << QVariant(true) << "anlgoutMuteChanged" << QVariantList{1};
        // Both the key and the value are in lower case; "on" has to count as ON.
        QTest::newRow("keysIgnoreCase") << "ANLGOUT" << "2/mute:on" << "anlgoutMute" << 1 << QVariant(true) << "anlgoutMuteChanged" << QVariantList{1};
        QTest::newRow("sideAEqEnable") << "ANLGOUT" << "1/A/EQ/ENABLE:ON" << "anlgoutEqAEnable" << 0 << QVariant(true) << "anlgoutEqAEnableChanged" << none;
        QTest::newRow("sideBEqEnable") << "ANLGOUT" << "4/B/EQ/ENABLE:ON" << "anlgoutEqBEnable" << 3 << QVariant(true) << "anlgoutEqBEnableChanged" << none;
        QTest::newRow("sideBCompEnable") << "ANLGOUT" << "2/B/COMP/ENABLE:ON" << "anlgoutCompBEnable" << 1 << QVariant(true) << "anlgoutCompBEnableChanged" << none;
        QTest::newRow("testToneToSideA") << "ANLGOUT" << "3/A/TESTTONE:ON" << "anlgoutTestToneAEnable" << 2 << QVariant(true) << "anlgoutTestToneAEnableChanged" << none;
        QTest::newRow("testToneToSideB") << "ANLGOUT" << "3/B/TESTTONE:ON" << "anlgoutTestToneBEnable" << 2 << QVariant(true) << "anlgoutTestToneBEnableChanged" << none;
        // "AB" starts with the letter of side A but is a key of its own. The test tone of side A
        // is watched to show that the report is not taken for a side.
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
        // The USB block has one output, so number 2 is already out of range.
        QTest::newRow("usbNumber2Dropped") << "OUTUSB" << "2/FADER:-3.0" << "usboutFader" << 0 << QVariant("0.0") << "" << none;
        QTest::newRow("recName") << "OUTREC" << "1/NAME:\"Rec 1\"" << "recoutName" << 0 << QVariant("Rec 1") << "recoutNameChanged" << none;
        QTest::newRow("recNumber2Dropped") << "OUTREC" << "2/NAME:\"X\"" << "recoutName" << 0 << QVariant("RecOut") << "" << none;
        QTest::newRow("routing") << "ANLGOUT" << "2/ROUTING:MIX3" << "anlgoutRouting" << 1 << QVariant("MIX3") << "anlgoutRoutingChanged" << none;
        QTest::newRow("usbRouting") << "OUTUSB" << "1/ROUTING:MIX2" << "usboutRouting" << 0 << QVariant("MIX2") << "usboutRoutingChanged" << none;
        QTest::newRow("delayEnable") << "ANLGOUT" << "3/DELAY/ENABLE:ON" << "anlgoutDelayEnable" << 2 << QVariant(true) << "anlgoutDelayEnableChanged" << none;
        QTest::newRow("delayTime") << "ANLGOUT" << "1/DELAY/TIME:2.50" << "anlgoutDelayTime" << 0 << QVariant("2.50") << "anlgoutDelayTimeChanged" << none;
        QTest::newRow("delayOtherSubKeyDropped") << "ANLGOUT" << "1/DELAY/LENGTH:2.50" << "anlgoutDelayTime" << 0 << QVariant("0.00") << "" << none;
        QTest::newRow("meterSwitchSignals") << "ANLGOUT" << "2/METER:ON" << "anlgoutMeter" << 1 << QVariant(true) << "anlgoutMeterChanged" << none;
        QTest::newRow("usbMeterSwitchSignals") << "OUTUSB" << "1/METER:ON" << "usboutMeter" << 0 << QVariant(true) << "usboutMeterChanged" << none;
        // This switch starts as true, see defaults_data(), so OFF is the value that produces a
        // signal.
        QTest::newRow("abIsItsOwnKey") << "ANLGOUT" << "1/AB:OFF" << "anlgoutAb" << 0 << QVariant(false) << "anlgoutAbChanged" << none;
        QTest::newRow("compAbIsNotAb") << "ANLGOUT" << "2/COMPAB:OFF" << "anlgoutCompAb" << 1 << QVariant(false) << "anlgoutCompAbChanged" << none;
        // Same report as the row above, watching the other property: the two keys share their
        // ending, and only the compressor's link may change.
        QTest::newRow("compAbLeavesAb") << "ANLGOUT" << "2/COMPAB:OFF" << "anlgoutAb" << 1 << QVariant(true) << "" << none;
        // The key begins with B and must still not be read as side B.
        QTest::newRow("balanceIsNoSideKey") << "ANLGOUT" << "1/BALANCE:-20" << "anlgoutBalance" << 0 << QVariant(-20) << "anlgoutBalanceChanged" << none;
        QTest::newRow("eqGainOfSideBBand2") << "ANLGOUT" << "1/B/EQ/2/GAIN:-4.5" << "anlgoutEqB2Gain" << 0 << QVariant("-4.5") << "anlgoutEqB2GainChanged" << none;
        // Same report as the row above, seen from side A: the band of the other side stays at "0".
        QTest::newRow("eqGainLeavesOtherSide") << "ANLGOUT" << "1/B/EQ/2/GAIN:-4.5" << "anlgoutEqA2Gain" << 0 << QVariant("0") << "" << none;
        QTest::newRow("eqFreqOfBand6") << "ANLGOUT" << "4/A/EQ/6/FREQ:16000" << "anlgoutEqA6Freq" << 3 << QVariant("16000") << "anlgoutEqA6FreqChanged" << none;
        QTest::newRow("eqType") << "ANLGOUT" << "2/A/EQ/1/TYPE:LCF" << "anlgoutEqA1Type" << 1 << QVariant("LCF") << "anlgoutEqA1TypeChanged" << none;
        // A Q is stored as a position in a list of values, not as text: "2.0" is 11, "2.5" is 12
        // and "10.0" is 22. The start value is 2, so each of these rows is a change.
        QTest::newRow("eqQTextBecomesIndex") << "ANLGOUT" << "1/A/EQ/3/Q:2.0" << "anlgoutEqA3Q" << 0 << QVariant(11) << "anlgoutEqA3QChanged" << none;
        QTest::newRow("eqQ2.5Is12") << "ANLGOUT" << "1/B/EQ/2/Q:2.5" << "anlgoutEqB2Q" << 0 << QVariant(12) << "anlgoutEqB2QChanged" << none;
        // "10.0" and "1.0" look alike but stand at 22 and 5. The text has to be matched as a
        // whole.
        QTest::newRow("eqQ10.0Is22NotThe1.0") << "ANLGOUT" << "3/B/EQ/5/Q:10.0" << "anlgoutEqB5Q" << 2 << QVariant(22) << "anlgoutEqB5QChanged" << none;
        // A text that is not in the list does not leave the old value: it selects 5, the position
        // of "1.0". Since the start value is 2, the fallback is signalled like any other change.
        QTest::newRow("eqQUnknownIs1.0") << "ANLGOUT" << "1/A/EQ/2/Q:13" << "anlgoutEqA2Q" << 0 << QVariant(5) << "anlgoutEqA2QChanged" << none;
        QTest::newRow("eqBand7Dropped") << "ANLGOUT" << "1/A/EQ/7/GAIN:3" << "anlgoutEqA1Gain" << 0 << QVariant("0") << "" << none;
        QTest::newRow("lowerCaseSideIsB") << "ANLGOUT" << "1/a/EQ/ENABLE:ON" << "anlgoutEqBEnable" << 0 << QVariant(true) << "anlgoutEqBEnableChanged" << none;
        QTest::newRow("compThreshold") << "ANLGOUT" << "2/A/COMP/THRE:-20" << "anlgoutCompAThreshold" << 1 << QVariant(-20) << "anlgoutCompAThresholdChanged" << none;
        // INF is turned into the text "1000", the same form the ratio setter sends.
        QTest::newRow("compRatioInfinityIs1000") << "ANLGOUT" << "1/A/COMP/RATIO:INF" << "anlgoutCompARatio" << 0 << QVariant("1000") << "anlgoutCompARatioChanged" << none;
        QTest::newRow("compRatio") << "ANLGOUT" << "1/B/COMP/RATIO:4" << "anlgoutCompBRatio" << 0 << QVariant("4") << "anlgoutCompBRatioChanged" << none;
        QTest::newRow("compAttack") << "ANLGOUT" << "3/B/COMP/ATK:30" << "anlgoutCompBAttack" << 2 << QVariant("30") << "anlgoutCompBAttackChanged" << none;
        QTest::newRow("compRelease") << "ANLGOUT" << "3/A/COMP/REL:230" << "anlgoutCompARelease" << 2 << QVariant("230") << "anlgoutCompAReleaseChanged" << none;
    }
    // Feeds one report to a fresh model and compares the property's whole list, so a value written
    // to the wrong output fails as clearly as a missing one.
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
        // Without an expected signal there is no spy, and the checks at the end take the other
        // branch. The scoped pointer deletes the spy before the model goes, as it is declared
        // later.
        QScopedPointer<QSignalSpy> spy(signal.isEmpty() ? nullptr : spyOn(&m, signal));
        // Stops the row if a signal was named but no spy came back; otherwise the test would take
        // the silent branch for a typing error in the table.
        QVERIFY(signal.isEmpty() || spy);
        const QVariantList before = listProperty(m, property.toLatin1());
        // Any other block name ends in the recording parser, so a new block needs its own branch
        // here.
        if (block == "ANLGOUT")
            m.recievedAnlgoutData(token);
        else if (block == "OUTUSB")
            m.recievedUsboutData(token);
        else
            m.recievedRecoutData(token);
        // Start from the old list and replace a single entry. For "3/FADER:-10.0" the expected
        // list is "0.0", "0.0", "-10.0", "0.0".
        QVariantList expected = before;
        expected[entry] = value;
        QCOMPARE(listProperty(m, property.toLatin1()), expected);
        if (spy) {
            // Exactly one signal, not at least one: a parser that signals twice would make every
            // bound view update twice.
            QCOMPARE(spy->count(), 1);
            QCOMPARE(spy->at(0), arguments);
        } else {
            // Guards the table: a silent row whose value differs from the start value cannot pass.
            QCOMPARE(listProperty(m, property.toLatin1()), before);
        }
    }

    // The first report replaces "Output2" and signals; the second equals the stored name and must
    // stay silent.
    void aRepeatedReportSignalsOnce()
    {
        OutputQRT2408 m;
        QSignalSpy spy(&m, SIGNAL(anlgoutNameChanged()));
        m.recievedAnlgoutData("2/NAME:\"Lobby\"");
        m.recievedAnlgoutData("2/NAME:\"Lobby\"");
        QCOMPARE(spy.count(), 1);
    }

    // Readings are 32-bit hexadecimal numbers with 7FFFFFFF as full scale. The expected level is
    // 20 * log10(reading / full scale). An empty property means that none of the lists may change,
    // and entry and db are then unused.
    void meters_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("entry");
        QTest::addColumn<double>("db");
        // Holds minus infinity despite its short name.
        const double inf = -std::numeric_limits<double>::infinity();
        QTest::newRow("fullScaleIs0dB") << "ANLGOUT" << "1/A/METER:7FFFFFFF" << "anlgoutMeterDataA" << 0 << 0.0;
        // 3FFFFFFF is practically half of 7FFFFFFF, and 20 * log10(0.5) is -6.0206.
        QTest::newRow("halfScaleIsMinus6dB") << "ANLGOUT" << "1/A/METER:3FFFFFFF" << "anlgoutMeterDataA" << 0 << -6.0206;
        QTest::newRow("zeroIsMinusInfinity") << "ANLGOUT" << "1/A/METER:0" << "anlgoutMeterDataA" << 0 << inf;
        QTest::newRow("sideB") << "ANLGOUT" << "2/B/METER:7FFFFFFF" << "anlgoutMeterDataB" << 1 << 0.0;
        QTest::newRow("compressorBGainReduction") << "ANLGOUT" << "3/B/COMP/METER:7FFFFFFF" << "anlgoutCompBGrMeterData" << 2 << 0.0;
        QTest::newRow("compressorAGainReduction") << "ANLGOUT" << "4/A/COMP/METER:7FFFFFFF" << "anlgoutCompAGrMeterData" << 3 << 0.0;
        // Sides other than A and B must not fall through to one of the two lists.
        QTest::newRow("sideCDropped") << "ANLGOUT" << "3/C/METER:7FFFFFFF" << "" << 0 << 0.0;
        QTest::newRow("output5Dropped") << "ANLGOUT" << "5/A/METER:7FFFFFFF" << "" << 0 << 0.0;
        QTest::newRow("noValueDropped") << "ANLGOUT" << "1/A/METER" << "" << 0 << 0.0;
        // The side stands after METER in the USB block, but before it in the analog block.
        QTest::newRow("usbSideA") << "OUTUSB" << "1/METER/A:7FFFFFFF" << "usboutMeterDataA" << 0 << 0.0;
        QTest::newRow("usbSideB") << "OUTUSB" << "1/METER/B:7FFFFFFF" << "usboutMeterDataB" << 0 << 0.0;
        QTest::newRow("usbNumber2Dropped") << "OUTUSB" << "2/METER:7FFFFFFF" << "" << 0 << 0.0;
        // A reading at or below zero has no level: minus infinity, never NaN.
        QTest::newRow("mostNegativeIsMinusInfinity") << "ANLGOUT" << "1/A/METER:80000000" << "anlgoutMeterDataA" << 0 << inf;
        // As a signed 32-bit number FFFFFFFF is -1, and 80000000 in the row above is the lowest
        // value there is. A logarithm of either would be NaN, so they have to be caught before the
        // calculation.
        QTest::newRow("allBitsSetIsMinusInfinity") << "ANLGOUT" << "2/B/METER:FFFFFFFF" << "anlgoutMeterDataB" << 1 << inf;
        QTest::newRow("gainReductionBelowZeroIsMinusInfinity") << "ANLGOUT" << "4/B/COMP/METER:FFFFFFFF" << "anlgoutCompBGrMeterData" << 3 << inf;
        QTest::newRow("usbZeroIsMinusInfinity") << "OUTUSB" << "1/METER/A:0" << "usboutMeterDataA" << 0 << inf;
        // Text that is no hexadecimal number gives the same level as a reading of zero; the report
        // is not dropped.
        QTest::newRow("notHexIsMinusInfinity") << "ANLGOUT" << "1/A/METER:LOUD" << "anlgoutMeterDataA" << 0 << inf;
    }
    // Compares all six meter lists after one reading, so a level that lands on the other side, on
    // the other kind of meter or on another output is noticed.
    void meters()
    {
        QFETCH(QString, block);
        QFETCH(QString, token);
        QFETCH(QString, property);
        QFETCH(int, entry);
        QFETCH(double, db);
        OutputQRT2408 m;
        // The constructed gain reduction is 0, which is also the level of a full-scale reading.
        // Clearing it to -60 first makes the expected 0.0 a visible change.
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
            // With an empty property this matches none of the lists, and each one is expected to
            // be unchanged.
            if (property == l)
                expected[entry] = db;
            const QVariantList got = listProperty(m, l);
            // Checked before the loop, which uses one index for both lists.
            QCOMPARE(got.size(), expected.size());
            for (int i = 0; i < got.size(); ++i) {
                const double g = got[i].toDouble();
                const double e = expected[i].toDouble();
                // The equality test is needed for minus infinity: subtracting it from itself gives
                // NaN, and NaN < 1e-3 is false. The tolerance serves rounded values such as
                // -6.0206.
                QVERIFY2(g == e || qAbs(g - e) < 1e-3, qPrintable(QString("%1[%2] = %3").arg(l).arg(i).arg(g)));
            }
        }
        QCOMPARE(levels.count(), 0);  // the controller signals once per METER line
    }

    // Reports the model takes without a signal, or drops: no signal of any
    // kind, no property changes, and the record shows what was kept.
    void silentReports_data()
    {
        // Tokens carry their block prefix here because they go through feed(). The second column
        // selects an extra check on the stored record; when it is empty, only silence and
        // unchanged properties are checked.
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("kept");
        QTest::newRow("compGainDropped") << "ANLGOUT/1/A/COMP/GAIN:3" << "gain 0";
        // The switch is kept in the record although no property shows it, so the snapshot cannot
        // see it and silentReports() looks at the record.
        QTest::newRow("compMeterSwitchStoredOnly") << "ANLGOUT/2/B/COMP/METER:ON" << "meter on";
        QTest::newRow("usbTestToneDropped") << "OUTUSB/1/TESTTONE:ON" << "";
        QTest::newRow("usbMonoDropped") << "OUTUSB/1/MONO:ON" << "";
        QTest::newRow("usbBalanceDropped") << "OUTUSB/1/BALANCE:-10" << "";
        QTest::newRow("recRoutingDropped") << "OUTREC/1/ROUTING:MIX1" << "";
        QTest::newRow("unknownKeyDropped") << "ANLGOUT/1/SOLO:ON" << "";
        QTest::newRow("testToneUnknownKeyDropped") << "TESTTONE/LEVEL:-3" << "";
    }
    void silentReports()
    {
        QFETCH(QString, token);
        QFETCH(QString, kept);
        OutputQRT2408 m;
        const Snapshot before = snapshot(m);
        // Created after the first snapshot and before the report, so it records what the report
        // alone causes.
        SignalRecorder recorder(&m);
        feed(m, token);
        QCOMPARE(recorder.events, QStringList());
        QCOMPARE(differences(before, snapshot(m)), QStringList());
        // Index 1 is output 2, the one named in the compressor meter row. The gain row concerns
        // output 1 and reads index 0.
        const OutputAnalog &r = m.anlgoutRecords()[1];
        if (kept == "gain 0")
            QCOMPARE(m.anlgoutRecords()[0].compA.gain, QString("0"));
        // Side A is checked as well: the report was for side B and must not switch both.
        if (kept == "meter on")
            QVERIFY(r.compB.meterOn && !r.compA.meterOn);
    }

    // The mode is derived: "OFF" while the generator is off, else its pattern.
    void testToneMode_data()
    {
        // Reports are applied in the order given to a model that starts with the generator off and
        // the pattern "SINE". The last column counts changes of the visible mode, not reports.
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("modeSignals");
        // The pattern arrives while the generator is off, so the mode stays "OFF". Switching on
        // then shows "WHITE", which makes one signal.
        QTest::newRow("enableAfterPatternShowsPattern") << QStringList{"PATT:WHITE", "ENABLE:ON"} << "WHITE" << "WHITE" << 1;
        QTest::newRow("offShowsOffAndKeepsPattern") << QStringList{"PATT:WHITE", "ENABLE:ON", "ENABLE:OFF"} << "OFF" << "WHITE" << 2;
        // The last report replaces the stored pattern but not the visible mode, so the count stays
        // at 2: one for switching on and one for switching off.
        QTest::newRow("patternWhileOffIsSilent") << QStringList{"PATT:WHITE", "ENABLE:ON", "ENABLE:OFF", "PATT:SINE"} << "OFF" << "SINE" << 2;
        // Switching on shows the start pattern "SINE", the first signal; the new pattern is the
        // second.
        QTest::newRow("patternWhilePlayingShows") << QStringList{"ENABLE:ON", "PATT:PINK"} << "PINK" << "PINK" << 2;
        // The final ENABLE:ON repeats what is already set and adds no signal to the two before it.
        QTest::newRow("patternThenSwitchInEitherOrder") << QStringList{"ENABLE:ON", "PATT:WHITE", "ENABLE:ON"} << "WHITE" << "WHITE" << 2;
        QTest::newRow("repeatedSwitchIsSilent") << QStringList{"ENABLE:ON", "ENABLE:ON"} << "SINE" << "SINE" << 1;
        QTest::newRow("offWhileOffIsSilent") << QStringList{"ENABLE:OFF"} << "OFF" << "SINE" << 0;
    }
    void testToneMode()
    {
        QFETCH(QStringList, reports);
        QFETCH(QString, mode);
        QFETCH(QString, pattern);
        QFETCH(int, modeSignals);
        OutputQRT2408 m;
        QSignalSpy spy(&m, SIGNAL(testToneModeChanged()));
        for (const QString &r : reports)
            m.recievedTestToneData(r);
        QCOMPARE(m.testToneMode(), mode);
        // Read from the state, since the mode hides the pattern while the generator is off.
        QCOMPARE(m.testToneState().pattern, pattern);
        QCOMPARE(spy.count(), modeSignals);
    }

    void testToneFrequencyAndLevel()
    {
        OutputQRT2408 m;
        QSignalSpy sample(&m, SIGNAL(testToneSampleChanged()));
        QSignalSpy volume(&m, SIGNAL(testToneVolumeChanged()));
        // Each report comes twice. The first differs from the start values 1000 and "0" and
        // signals; the repeat does not, so each spy ends at 1.
        for (const char *r : {"FREQ:100", "FREQ:100", "GAIN:-10", "GAIN:-10"})
            m.recievedTestToneData(r);
        QCOMPARE(m.testToneSample(), 100);
        QCOMPARE(m.testToneVolume(), QString("-10"));
        QCOMPARE(sample.count(), 1);
        QCOMPARE(volume.count(), 1);
        m.recievedTestToneData("FREQ:high");  // not a number: 0
        QCOMPARE(m.testToneSample(), 0);
    }

    // A USB reading that names no side belongs to both. The levels start at -99.9, so 0.0 on each
    // side proves that it was written.
    void usbMeterWithoutSideSetsBoth()
    {
        OutputQRT2408 m;
        m.recievedUsboutMeter("1/METER:7FFFFFFF");
        // QCOMPARE compares doubles relative to their size, so against 0.0 only an exact zero
        // passes. Full scale gives that, as the logarithm of 1 is 0.
        QCOMPARE(m.usboutRecord().meterDataA, 0.0);
        QCOMPARE(m.usboutRecord().meterDataB, 0.0);
    }

    // Level meters and gain reduction have separate switches and separate rest values, -99.9 and
    // -60. The test moves both kinds away from rest, then uses one switch after the other.
    void meterSwitchesClearTheirReadings()
    {
        OutputQRT2408 m;
        // The setters need a protocol object, but nothing has to be sent: the clearing under test
        // happens inside the model.
        m.m_protocol = &idle;
        m.recievedAnlgoutMeter("1/A/METER:7FFFFFFF");
        m.recievedUsboutMeter("1/METER:7FFFFFFF");
        m.recievedAnlgoutMeter("1/B/COMP/METER:7FFFFFFF");
        // The spies are set up after the readings, so they count only what the switches emit.
        QSignalSpy a(&m, SIGNAL(anlgoutMeterDataAChanged()));
        QSignalSpy b(&m, SIGNAL(anlgoutMeterDataBChanged()));
        QSignalSpy ua(&m, SIGNAL(usboutMeterDataAChanged()));
        QSignalSpy ub(&m, SIGNAL(usboutMeterDataBChanged()));
        QSignalSpy gr(&m, SIGNAL(anlgoutCompBGrMeterDataChanged()));
        m.setMeterEnable(true);
        QCOMPARE(listProperty(m, "anlgoutMeterDataA"), QVariantList({-99.9, -99.9, -99.9, -99.9}));
        QCOMPARE(listProperty(m, "usboutMeterDataA"), QVariantList({-99.9}));
        QCOMPARE(m.anlgoutRecords()[0].compB.grLevel, 0.0);  // not a level meter: kept
        // Four lists are cleared and four signals are expected in total, although the two analog
        // lists have four entries each: one signal stands for a whole list.
        QCOMPARE(a.count() + b.count() + ua.count() + ub.count(), 4);
        QCOMPARE(gr.count(), 0);
        m.setCompGrMeterEnable(true);
        // Outputs without a reading go from their constructed 0 to -60 too, so the switch resets
        // the complete list.
        QCOMPARE(listProperty(m, "anlgoutCompBGrMeterData"), QVariantList({-60.0, -60.0, -60.0, -60.0}));
        QCOMPARE(gr.count(), 1);
    }

    // Both models exist at the same time. If the numbers in the names came from a counter shared
    // between instances, the second model would not begin at "Output1" again.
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

    // Every property before the first report, and after the demo defaults
    // were loaded over a model that the unit had filled: the demo values
    // replace every report except the balance, MONO, the USB routing and
    // meter switch and the recording output's name.
    void defaults_data()
    {
        // One row for each property, with its list right after construction and after the demo
        // defaults. Entries are compared as text, so switches appear as "false" and numbers as
        // "0". The demo column depends on the reports fed in defaults(); changing one there can
        // change what is expected here.
        QTest::addColumn<QString>("property");
        QTest::addColumn<QStringList>("constructed");
        QTest::addColumn<QStringList>("demo");
        // Most analog properties hold the same value for all four outputs; this spares writing it
        // four times.
        const auto four = [](const char *v) { return QStringList{v, v, v, v}; };
        // The property name serves as row title and as the first column, so a failing row names
        // its property.
        const auto row = [](const char *p, const QStringList &c, const QStringList &d) { QTest::newRow(p) << p << c << d; };
        row("anlgoutName", {"Output1", "Output2", "Output3", "Output4"}, {"Out1", "Out2", "Out3", "Out4"});
        row("usboutName", {"Usb Out1"}, {"USB"});
        // "Kept" is the reported name, which the demo defaults leave in place.
        row("recoutName", {"RecOut"}, {"Kept"});
        // Output 2 is reported as MIX4 in between, so "MIX2" in the second list shows that the
        // routing was set again.
        row("anlgoutRouting", {"MIX1", "MIX2", "MIX3", "MIX4"}, {"MIX1", "MIX2", "MIX3", "MIX4"});
        // Constructed as MIX1 and then reported as MIX3: the demo defaults do not touch it.
        row("usboutRouting", {"MIX1"}, {"MIX3"});
        for (const char *p : {"anlgoutEqAEnable", "anlgoutEqBEnable", "anlgoutDelayEnable", "anlgoutMeter", "anlgoutMute",
                              "anlgoutTestToneAEnable", "anlgoutTestToneBEnable", "anlgoutCompAEnable", "anlgoutCompBEnable"})
            row(p, four("false"), four("false"));
        row("anlgoutAb", four("true"), four("true"));
        row("anlgoutCompAb", four("true"), four("true"));
        // Constructed and demo frequencies differ in all six bands, so each frequency row shows
        // that the demo values were loaded.
        const char *freq[] = {"100", "175", "300", "600", "1000", "1800"};
        const char *demoFreq[] = {"40", "100", "500", "2000", "5000", "10000"};
        // Bands are numbered from 1 in the property names, the arrays from 0. Six bands, two sides
        // and four properties give 48 rows.
        for (int k = 1; k <= 6; ++k) {
            for (const char *side : {"A", "B"}) {
                const QByteArray band = QByteArray("anlgoutEq") + side + QByteArray::number(k);
                row(band + "Gain", four("0"), four("0"));
                row(band + "Freq", four(freq[k - 1]), four(demoFreq[k - 1]));
                // The position in the Q list, not a Q of 2.
                row(band + "Q", four("2"), four("2"));
                row(band + "Type", four("PEQ"), four("PEQ"));
            }
        }
        row("anlgoutDelayTime", four("0.00"), four("0.00"));
        // True because of the reported METER:ON, which the demo defaults keep.
        row("usboutMeter", {"false"}, {"true"});
        for (const char *p : {"anlgoutMeterDataA", "anlgoutMeterDataB"})
            row(p, four("-99.9"), four("-99.9"));
        for (const char *p : {"usboutMeterDataA", "usboutMeterDataB"})
            row(p, {"-99.9"}, {"-99.9"});
        row("anlgoutFader", four("0.0"), four("-120.0"));
        row("usboutFader", {"0.0"}, {"-120.0"});
        // The one true entry comes from the report for output 2.
        row("anlgoutMonoEnable", four("false"), {"false", "true", "false", "false"});
        // The reports leave the generator on with "PINK", and the demo defaults still show "SINE".
        // demoToneModeUntilTheFirstSwitchReport looks at the state behind it.
        row("testToneMode", {"OFF"}, {"SINE"});
        row("testToneSample", {"1000"}, {"1000"});
        row("testToneVolume", {"0"}, {"-20"});
        for (const char *p : {"anlgoutFlock", "anlgoutFlink"})
            row(p, four("false"), four("true"));
        for (const char *p : {"usboutFlock", "usboutFlink"})
            row(p, {"false"}, {"true"});
        // Output 1 keeps its reported balance; the other three still have the constructed value.
        row("anlgoutBalance", four("0"), {"-20", "0", "0", "0"});
        for (const char *side : {"A", "B"}) {
            const QByteArray comp = QByteArray("anlgoutComp") + side;
            row(comp + "Threshold", four("0"), four("-10"));
            row(comp + "Ratio", four("1"), four("2.5"));
            row(comp + "Attack", four("2"), four("30"));
            row(comp + "Release", four("10"), four("230"));
            // Written as text without decimals, while the same levels are compared as numbers in
            // meterSwitchesClearTheirReadings.
            row(comp + "GrMeterData", four("0"), four("-60"));
        }
        row("anlgoutPanelFaderPos", four("0"), four("0"));
        row("anlgoutPresetFaderPos", four("-INF"), four("-INF"));
        row("usboutPanelFaderPos", {"0"}, {"0"});
        row("usboutPresetFaderPos", {"-INF"}, {"-INF"});
        row("usboutMute", {"false"}, {"false"});
    }
    // Three stages on one model: check the constructed values, overwrite them with reports, then
    // load the demo defaults and check again. Without the middle stage a value that the demo
    // defaults forget to set could pass, because it would still equal the constructed one.
    void defaults()
    {
        QFETCH(QString, property);
        QFETCH(QStringList, constructed);
        QFETCH(QStringList, demo);
        OutputQRT2408 m;
        const QByteArray name = property.toLatin1();
        QCOMPARE(entries(m, name), constructed);
        // Reports of output 2 for every value the demo defaults reset or keep.
        for (const char *t : {"ANLGOUT/2/NAME:\"Hall\"", "ANLGOUT/2/ROUTING:MIX4", "ANLGOUT/2/DELAY/ENABLE:ON",
                              "ANLGOUT/2/DELAY/TIME:5.00", "ANLGOUT/2/METER:ON", "ANLGOUT/2/FADER:-3.0", "ANLGOUT/2/MUTE:ON",
                              "ANLGOUT/2/A/TESTTONE:ON", "ANLGOUT/2/B/TESTTONE:ON", "ANLGOUT/2/AB:OFF", "ANLGOUT/2/COMPAB:OFF",
                              "ANLGOUT/2/A/EQ/ENABLE:ON", "ANLGOUT/2/B/EQ/ENABLE:ON", "ANLGOUT/2/A/EQ/1/GAIN:5",
                              "ANLGOUT/2/B/EQ/6/FREQ:40", "ANLGOUT/2/A/EQ/3/Q:4.0", "ANLGOUT/2/B/EQ/4/TYPE:HCF",
                              "ANLGOUT/2/A/COMP/ENABLE:ON", "ANLGOUT/2/B/COMP/THRE:-30", "ANLGOUT/2/A/COMP/RATIO:8",
                              "ANLGOUT/2/B/COMP/ATK:5", "ANLGOUT/2/A/COMP/REL:900", "ANLGOUT/2/FLINK:OFF",
                              "ANLGOUT/2/PNLFADER:64", "ANLGOUT/2/PSTFADER:-6.0", "ANLGOUT/2/MONO:ON", "ANLGOUT/1/BALANCE:-20",
                              "OUTUSB/1/NAME:\"PC\"",
                              "OUTUSB/1/ROUTING:MIX3", "OUTUSB/1/METER:ON", "OUTUSB/1/FADER:-3.0", "OUTUSB/1/MUTE:ON",
                              "OUTUSB/1/FLOCK:ON", "OUTUSB/1/PNLFADER:10", "OUTUSB/1/PSTFADER:0.0",
                              "OUTREC/1/NAME:\"Kept\"", "TESTTONE/PATT:PINK", "TESTTONE/ENABLE:ON", "TESTTONE/FREQ:100",
                              "TESTTONE/GAIN:-5"})
            feed(m, t);
        // Meter readings have parsers of their own that feed() does not reach, so they are given
        // directly. They lift the levels to 0 dB, away from the rest values expected afterwards.
        m.recievedAnlgoutMeter("2/A/METER:7FFFFFFF");
        m.recievedAnlgoutMeter("2/B/COMP/METER:7FFFFFFF");
        m.recievedUsboutMeter("1/METER:7FFFFFFF");
        m.setDemoModeData();
        QCOMPARE(entries(m, name), demo);
    }

    // Builds the expected signals from the model's own property list instead of a written one. A
    // new property is therefore expected to be signalled by the demo defaults unless it is added
    // to the exceptions below.
    void demoDefaultsSignalEveryValueTheyLoadOnce()
    {
        OutputQRT2408 m;
        SignalRecorder recorder(&m);
        m.setDemoModeData();
        QStringList expected;
        const QMetaObject *mo = m.metaObject();
        // Starting at the offset leaves out properties inherited from base classes.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            // A property without a notify signal would give an empty name here and add an entry
            // the recorder cannot match.
            const QString signal = QString::fromLatin1(mo->property(i).notifySignal().name());
            // These signals carry an output index and come once for each output, so they are
            // expected as "anlgoutFaderChanged(0)" to "anlgoutFaderChanged(3)".
            if (signal == "anlgoutFaderChanged" || signal == "anlgoutMuteChanged") {
                for (int k = 0; k < 4; ++k)
                    expected << signal + QStringLiteral("(%1)").arg(k);
            } else if (signal == "usboutFaderChanged" || signal == "usboutMuteChanged") {
                expected << signal + "(0)";
            } else if (!QStringList{"recoutNameChanged", "anlgoutBalanceChanged", "anlgoutMonoEnableChanged",
                                    "usboutRoutingChanged", "usboutMeterChanged"}.contains(signal)) {
                expected << signal;
            }
        }
        // A copy, because the list is sorted further down and the order is still needed for the
        // next two checks.
        QStringList got = recorder.events;
        // The per-output signals come in output order.
        QCOMPARE(got.filter("anlgoutFaderChanged"), expected.filter("anlgoutFaderChanged"));
        QCOMPARE(got.filter("anlgoutMuteChanged"), expected.filter("anlgoutMuteChanged"));
        // The order between different signals is left open, so both lists are sorted. Duplicates
        // survive the sorting, and a signal sent twice still fails.
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
    }

    // The demo defaults leave the generator off while the mode reads "SINE";
    // the echo of choosing "OFF" brings them back in step.
    void demoToneModeUntilTheFirstSwitchReport()
    {
        OutputQRT2408 m;
        // A pattern other than "SINE", so that the later checks can tell the shown mode from the
        // stored pattern.
        m.recievedTestToneData("PATT:WHITE");
        m.setDemoModeData();
        QCOMPARE(m.testToneMode(), QString("SINE"));
        QVERIFY(!m.testToneState().enable);
        QCOMPARE(m.testToneState().pattern, QString("WHITE"));
        // The generator is already off, so this report does not change the switch. It must still
        // move the mode from "SINE" to "OFF", unlike offWhileOffIsSilent, where the mode already
        // reads "OFF".
        m.recievedTestToneData("ENABLE:OFF");
        QCOMPARE(m.testToneMode(), QString("OFF"));
    }

    // In demo mode no unit is there to answer. The test watches the protocol's readyRead signal
    // and expects neither request to cause one.
    void offlineRequestsSendNothing()
    {
        MixerProtocol demo;
        demo.enterDemoMode();
        OutputQRT2408 m;
        m.m_protocol = &demo;
        QSignalSpy echo(&demo, &MixerProtocol::readyRead);
        m.requestAllData();
        m.requestVersionData();
        QCOMPARE(echo.count(), 0);
    }

    // Looks at the signals with their arguments and at the values of one loaded model together,
    // including two reported values that must survive.
    void demoDefaults()
    {
        OutputQRT2408 m;
        // Both reports come before the spies are created, so their own signals are not counted
        // below.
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
        // The position of a signal must equal the index it carries: outputs are announced from 0
        // to 3 without gaps or repeats.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(fader.at(i).at(0).toUInt(), uint(i));
            QCOMPARE(mute.at(i).at(0).toInt(), i);
        }
        QCOMPARE(usbFader.count(), 1);
        QCOMPARE(usbFader.at(0).at(0).toUInt(), 0u);
        QCOMPARE(usbMute.count(), 1);
        // Recording name and MONO are not loaded, so they must not be announced either; the values
        // checked below are still the reported ones.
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

// Supplies main() with a core application, so the test runs without a display. The moc include
// after it is needed because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestOutputModel)
#include "tst_outputmodel.moc"
