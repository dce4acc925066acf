/*
 * Drives InputQRT2408 by handing it text tokens and then compares all of its properties with a
 * snapshot taken beforehand. Reply tokens go through feed, which strips the block prefix, while
 * meter tokens go directly to the meter parsers. A SignalRecorder beside the snapshots shows which
 * signals came out, so a stray write or a stray signal fails a row as surely as a missing one.
 * Most tests are tables whose rows each get a new model. Expected changes are written as
 * property[record]=value, where the record is the channel number less one.
 */
#include "inputtesting.h"

#include "models/common/compressor.h"
#include "models/common/meter.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

// The input model without a connection: defaults, demo defaults, the reply
// and meter parsers, the meter resets, the Q lookup and the QML surface.
class TestInputModel : public QObject
{
    Q_OBJECT

    static QStringList rep(int n, const QString &v) { return QStringList(QVector<QString>(n, v).toList()); }
    // The unit's analog channels are numbered 1 to 13 in tokens and 0 to 12 in the property lists,
    // so each analog list has 13 entries.
    static QStringList a13(const QString &v) { return rep(13, v); }
    static QStringList u1(const QString &v) { return {v}; }
    static QStringList firstThen(const QString &first, const QString &rest)
    {
        // Record 0 gets its own value and the other 12 share one, 13 in all. It suits tests that
        // feed channel 1 only.
        return QStringList{first} + rep(12, rest);
    }

private slots:
    // The first analog records built in the program are the only model's.
    void constructorNamesCountFromOne()
    {
        // Keep this slot first. QtTest runs slots in the order of their declaration, and the
        // numbers from 1 hold only while no other analog record has been built in the process. For
        // the same reason the table of constructorDefaults has no row for anlginName.
        InputQRT2408 model;
        QStringList names;
        for (int i = 1; i <= 13; ++i)
            names << QStringLiteral("Input%1").arg(i);
        QCOMPARE(model.anlginName(), names);
        QCOMPARE(model.demoMode, false);
        // No protocol object is attached, so the parsers and resets in the tests below have to
        // work without one.
        QVERIFY(model.m_protocol == nullptr);
    }

    void constructorDefaults_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QStringList>("expected");
        // Values are the texts that entries() gives for a property, whatever its type: "0.0" comes
        // from a string, "0" of the threshold from an int. The Q rows hold a position in eqQTable,
        // not a Q value: 2 stands for the Q "0.7", as the defaultQ row of qIndex_data shows.
        const QList<QPair<const char *, QStringList>> rows = {
            {"usbinName", u1("USB")},
            {"anlginSel", a13("false")},
            {"anlginGain", a13("false")},
            {"anlginPad", a13("true")},
            {"anlginTrim", a13("0.0")},
            {"anlginPhantom", a13("false")},
            {"anlginCompEnable", a13("false")},
            {"anlginCompThreshold", a13("0")},
            {"anlginCompRatio", a13("1")},
            {"anlginCompAttack", a13("2")},
            {"anlginCompRelease", a13("10")},
            {"anlginEqEnable", a13("false")},
            {"anlginEqLowGain", a13("0")},
            {"anlginEqLowFreq", a13("80")},
            {"anlginEqLowMidGain", a13("0")},
            {"anlginEqLowMidFreq", a13("300")},
            {"anlginEqLowMidQ", a13("2")},
            {"anlginEqHighMidGain", a13("0")},
            {"anlginEqHighMidFreq", a13("1200")},
            {"anlginEqHighMidQ", a13("2")},
            {"anlginEqHighGain", a13("0")},
            {"anlginEqHighFreq", a13("5000")},
            {"anlginPreMeter", a13("false")},
            {"anlginPreMeterData", a13("-99.9")},
            {"anlginPostMeter", a13("false")},
            {"usbinPostMeter", u1("false")},
            {"usbinPreMeter", u1("false")},
            {"anlginPostMeterData", a13("-99.9")},
            {"usbinPostMeterData", u1("-99.9")},
            {"usbinPreMeterData", u1("-99.9")},
            {"anlginCompGrMeterData", a13("0")},
            {"anlginFader", a13("0.0")},
            {"usbinFader", u1("0.0")},
            {"anlginFlink", a13("false")},
            {"anlginFlock", a13("false")},
            {"usbinFlink", u1("false")},
            {"usbinFlock", u1("false")},
            {"anlginHsup", a13("false")},
            {"anlginAmuting", a13("false")},
            {"anlginMmuting", a13("false")},
            {"anlginStlink", a13("false")},
            {"anlginPanelFaderPos", a13("0")},
            {"anlginPresetFaderPos", a13("-INF")},
            {"usbinPanelFaderPos", u1("0")},
            {"usbinPresetFaderPos", u1("-INF")},
        };
        // The property name doubles as the row name, so a failed row says which property is wrong.
        for (const auto &row : rows)
            QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
    }
    void constructorDefaults()
    {
        QFETCH(QString, property);
        QFETCH(QStringList, expected);
        InputQRT2408 model;
        // The temporary byte array lives until the end of the full expression, so the pointer from
        // constData() stays valid during the call.
        QCOMPARE(entries(model, property.toLatin1().constData()), expected);
    }

    // Starts from a model that the unit has reported on (channel 1 and the USB
    // input differ from every default), so that fields the demo sets and
    // fields it keeps can be told apart.
    void demoDefaults_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QStringList>("expected");
        // Records 0 to 7 become Mono1 to Mono8 and records 8 to 12 become Stereo1 to Stereo5.
        // Record 6 is therefore Mono7 and record 12 is Stereo5, the pair that the link rows of
        // replyParsers_data deal with.
        QStringList names;
        for (int i = 1; i <= 8; ++i)
            names << QStringLiteral("Mono%1").arg(i);
        for (int i = 1; i <= 5; ++i)
            names << QStringLiteral("Stereo%1").arg(i);
        // These are not the constructor's values. The demo turns sel, flink and flock on and pad
        // off, puts the faders at -120.0 and not 0.0, and moves the EQ frequencies from 80, 300,
        // 1200 and 5000 to 100, 500, 2000 and 10000. It leaves the analog pre-fader switch and
        // reading alone but does set the USB ones, so the two inputs cannot share one reset
        // routine unchanged.
        const QList<QPair<const char *, QStringList>> rows = {
            {"anlginName", names},
            {"usbinName", u1("USB")},
            {"anlginSel", a13("true")},
            {"anlginGain", a13("false")},
            {"anlginPad", a13("false")},
            {"anlginTrim", a13("0.0")},
            {"anlginPhantom", a13("false")},
            {"anlginCompEnable", a13("false")},
            {"anlginCompThreshold", a13("0")},
            {"anlginCompRatio", a13("1")},
            {"anlginCompAttack", a13("2")},
            {"anlginCompRelease", a13("10")},
            {"anlginEqEnable", a13("false")},
            {"anlginEqLowGain", a13("0")},
            {"anlginEqLowFreq", a13("100")},
            {"anlginEqLowMidGain", a13("0")},
            {"anlginEqLowMidFreq", a13("500")},
            {"anlginEqLowMidQ", a13("2")},
            {"anlginEqHighMidGain", a13("0")},
            {"anlginEqHighMidFreq", a13("2000")},
            {"anlginEqHighMidQ", a13("2")},
            {"anlginEqHighGain", a13("0")},
            {"anlginEqHighFreq", a13("10000")},
            {"anlginPreMeter", firstThen("true", "false")},      // kept
            {"anlginPreMeterData", firstThen("0", "-99.9")},     // kept
            {"anlginPostMeter", a13("false")},
            {"usbinPostMeter", u1("false")},
            {"usbinPreMeter", u1("false")},
            {"anlginPostMeterData", a13("-99.9")},
            {"usbinPostMeterData", u1("-99.9")},
            {"usbinPreMeterData", u1("-99.9")},
            {"anlginCompGrMeterData", a13("0")},
            {"anlginFader", a13("-120.0")},
            {"usbinFader", u1("-120.0")},
            {"anlginFlink", a13("true")},
            {"anlginFlock", a13("true")},
            {"usbinFlink", u1("true")},
            {"usbinFlock", u1("true")},
            {"anlginHsup", a13("false")},
            {"anlginAmuting", a13("false")},
            {"anlginMmuting", a13("false")},
            {"anlginStlink", a13("false")},
            {"anlginPanelFaderPos", a13("0")},
            {"anlginPresetFaderPos", a13("-INF")},
            {"usbinPanelFaderPos", u1("0")},
            {"usbinPresetFaderPos", u1("-INF")},
        };
        for (const auto &row : rows)
            QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
    }
    void demoDefaults()
    {
        QFETCH(QString, property);
        QFETCH(QStringList, expected);
        InputQRT2408 model;
        // Only channel 1 is fed, so records 1 to 12 go into the demo call with constructor values.
        // Each report has to leave a value that the demo would visibly replace: PAD:ON gives true
        // where the demo wants false, SEL:LINE gives false where it wants true.
        for (const char *t : {"ANLGIN/1/NAME:\"X\"", "ANLGIN/1/SEL:LINE", "ANLGIN/1/GAIN:HIGH", "ANLGIN/1/PAD:ON",
                              "ANLGIN/1/TRIM:-5.0", "ANLGIN/1/PHANT:ON", "ANLGIN/1/METER/PRE:ON", "ANLGIN/1/METER/POST:ON",
                              "ANLGIN/1/FADER:-3.0", "ANLGIN/1/FLINK:OFF", "ANLGIN/1/STLINK:ON", "ANLGIN/1/HSUP:ON",
                              "ANLGIN/1/AMUTING:ON", "ANLGIN/1/MMUTING:ON", "ANLGIN/1/PNLFADER:5", "ANLGIN/1/PSTFADER:-3.0",
                              "ANLGIN/1/COMP/ENABLE:ON", "ANLGIN/1/COMP/THRE:-20", "ANLGIN/1/COMP/RATIO:4",
                              "ANLGIN/1/COMP/ATK:30", "ANLGIN/1/COMP/REL:100", "ANLGIN/1/EQ/ENABLE:ON",
                              "ANLGIN/1/EQ/LO/GAIN:3", "ANLGIN/1/EQ/LO/FREQ:200", "ANLGIN/1/EQ/1/GAIN:3",
                              "ANLGIN/1/EQ/1/FREQ:800", "ANLGIN/1/EQ/1/Q:4.0", "ANLGIN/1/EQ/2/GAIN:3",
                              "ANLGIN/1/EQ/2/FREQ:3150", "ANLGIN/1/EQ/2/Q:4.0", "ANLGIN/1/EQ/HI/GAIN:3",
                              "ANLGIN/1/EQ/HI/FREQ:8000", "USBIN/1/NAME:\"PC\"", "USBIN/1/FADER:-3.0",
                              "USBIN/1/METER/PRE:ON", "USBIN/1/METER/POST:ON", "USBIN/1/PNLFADER:5", "USBIN/1/PSTFADER:-3.0"})
            feed(model, QString::fromLatin1(t));
        // Meter readings have their own entry points, since feed only knows the reply routes. Full
        // scale reads as 0 dB, which is why the kept anlginPreMeterData row expects 0 in record 0
        // and -99.9 in the rest.
        model.recievedAnlginMeter(QStringLiteral("1/METER/PRE:7FFFFFFF"));
        model.recievedAnlginMeter(QStringLiteral("1/METER/POST:7FFFFFFF"));
        model.recievedAnlginMeter(QStringLiteral("1/COMP/METER:40000000"));
        model.recievedUsbinMeter(QStringLiteral("1/METER/PRE:7FFFFFFF"));
        model.recievedUsbinMeter(QStringLiteral("1/METER/POST:7FFFFFFF"));
        model.setDemoModeData();
        QCOMPARE(entries(model, property.toLatin1().constData()), expected);
        // The call also sets the flag that the constructor leaves false.
        QVERIFY(model.demoMode);
    }

    // The demo defaults emit their fixed list whether or not anything changed,
    // the same list on every call; the pre-fader meter signals are not among them.
    void demoSignals()
    {
        InputQRT2408 model;
        QStringList expected = rep(13, QStringLiteral("anlginFaderChanged"));
        // The list has 56 names: 13 fader signals, one for each record, and then 43 others, one
        // for each remaining property except anlginPreMeter and anlginPreMeterData. The USB
        // pre-fader signals are included. The comparison below is by order as well, so moving an
        // emit in setDemoModeData fails here.
        expected << "anlginNameChanged" << "anlginSelChanged" << "anlginGainChanged" << "anlginTrimChanged"
                 << "anlginPadChanged" << "anlginPhantomChanged" << "anlginPostMeterChanged"
                 << "anlginCompEnableChanged" << "anlginCompThresholdChanged" << "anlginCompRatioChanged"
                 << "anlginCompAttackChanged" << "anlginCompReleaseChanged" << "anlginEqEnableChanged"
                 << "anlginEqLowGainChanged" << "anlginEqLowFreqChanged" << "anlginEqLowMidGainChanged"
                 << "anlginEqLowMidFreqChanged" << "anlginEqLowMidQChanged" << "anlginEqHighMidGainChanged"
                 << "anlginEqHighMidFreqChanged" << "anlginEqHighMidQChanged" << "anlginEqHighGainChanged"
                 << "anlginEqHighFreqChanged" << "anlginPostMeterDataChanged" << "anlginCompGrMeterDataChanged"
                 << "anlginFlinkChanged" << "anlginFlockChanged" << "anlginHsupChanged" << "anlginAmutingChanged"
                 << "anlginMmutingChanged" << "anlginStlinkChanged" << "anlginPanelFaderPosChanged"
                 << "anlginPresetFaderPosChanged" << "usbinFaderChanged" << "usbinPostMeterDataChanged"
                 << "usbinPostMeterChanged" << "usbinPreMeterDataChanged" << "usbinPreMeterChanged"
                 << "usbinPanelFaderPosChanged" << "usbinFlinkChanged" << "usbinFlockChanged"
                 << "usbinPresetFaderPosChanged" << "usbinNameChanged";
        // The first round starts from constructor values and does change things; the second starts
        // from demo values and changes nothing, yet has to emit the same list.
        for (int round = 0; round < 2; ++round) {
            // Recorder and spies are built anew in each round, so they start empty and do not
            // count the signals of the round before.
            SignalRecorder recorder(&model);
            // The recorder keeps names only. The spies are needed for the uint argument, which
            // carries the record number of the fader that changed.
            QSignalSpy faders(&model, SIGNAL(anlginFaderChanged(uint)));
            QSignalSpy usbFader(&model, SIGNAL(usbinFaderChanged(uint)));
            const Snapshot before = snapshot(model);
            model.setDemoModeData();
            QCOMPARE(recorder.names, expected);
            QCOMPARE(faders.size(), 13);
            for (int i = 0; i < 13; ++i)
                QCOMPARE(faders.at(i).at(0).toUInt(), uint(i));
            QCOMPARE(usbFader.at(0).at(0).toUInt(), 0u);
            // In round 0 values do change, for example sel from false to true, so only the second
            // call can be expected to leave the snapshot as it was.
            if (round == 1)
                QCOMPARE(differences(before, snapshot(model)), QStringList());
        }
    }

    // One reply token (prefix included, removed by the routing as the
    // controller does) after optional earlier reports. `change` names the one
    // entry that must differ afterwards ("" = nothing changes); its NOTIFY
    // signal must be the only signal emitted.
    void replyParsers_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("change");
        const QStringList none;
        const QStringList linked{"ANLGIN/7/STLINK:ON"};
        // Texts are converted from UTF-8 because some tokens hold Japanese names; a Latin-1
        // conversion would garble both the token and the expected value.
        auto row = [](const char *name, const QStringList &before, const char *token, const char *change) {
            QTest::newRow(name) << before << QString::fromUtf8(token) << QString::fromUtf8(change);
        };
        row("faderStored", none, "ANLGIN/3/FADER:-10.0", "anlginFader[2]=-10.0");
        // Faders are kept as the text received, so -INF is stored as it stands and not turned into
        // a number.
        row("faderMinusInfStored", none, "ANLGIN/3/FADER:-INF", "anlginFader[2]=-INF");
        // Channel 13 is the last one: 13 - 1 gives record 12. The next row's channel 14 would give
        // record 13, one past the end.
        row("channel13IsRecord12", none, "ANLGIN/13/FADER:-3.0", "anlginFader[12]=-3.0");
        row("channel14Ignored", none, "ANLGIN/14/FADER:-3.0", "");
        // There is no record for channel 0. In 32-bit unsigned arithmetic 0 - 1 is 4294967295, so
        // the range check must catch this end too.
        row("channel0Ignored", none, "ANLGIN/0/FADER:-3.0", "");
        row("channelNotNumberIgnored", none, "ANLGIN/X/FADER:-3.0", "");
        row("channelMissingIgnored", none, "ANLGIN//FADER:-3.0", "");
        row("keyMissingIgnored", none, "ANLGIN/1", "");
        // A key without a value must not overwrite the stored fader with an empty text.
        row("valueMissingIgnored", none, "ANLGIN/3/FADER", "");
        row("unknownKeyIgnored", none, "ANLGIN/3/BOGUS:1", "");
        row("repeatedReportSilent", {"ANLGIN/3/FADER:-10.0"}, "ANLGIN/3/FADER:-10.0", "");
        // The switch is already false in a new model, so LINE alone would show no change. MIC is
        // reported first to give LINE something to undo.
        row("selLineStoresFalse", {"ANLGIN/3/SEL:MIC"}, "ANLGIN/3/SEL:LINE", "anlginSel[2]=false");
        row("selMicAnyCaseStoresTrue", none, "ANLGIN/3/SEL:mic", "anlginSel[2]=true");
        row("gainHighStoresTrue", none, "ANLGIN/3/GAIN:HIGH", "anlginGain[2]=true");
        row("trimStored", none, "ANLGIN/3/TRIM:-6.0", "anlginTrim[2]=-6.0");
        // Pad is the one switch here that starts as true, so OFF is the report that changes it and
        // no earlier report is needed.
        row("padOffStoresFalse", none, "ANLGIN/3/PAD:OFF", "anlginPad[2]=false");
        row("phantomOn", none, "ANLGIN/3/PHANT:ON", "anlginPhantom[2]=true");
        row("preMeterSwitch", none, "ANLGIN/3/METER/PRE:ON", "anlginPreMeter[2]=true");
        row("postMeterSwitch", none, "ANLGIN/3/METER/POST:ON", "anlginPostMeter[2]=true");
        row("meterWithoutSubKeyIgnored", none, "ANLGIN/3/METER:ON", "");
        row("nameUnquoted", none, "ANLGIN/3/NAME:\"Vocal Mic\"", "anlginName[2]=Vocal Mic");
        // The slash also separates the parts of a token, so the value has to be cut off at the
        // colon before the path is split, or the name would end at "A".
        row("nameWithSlashKept", none, "ANLGIN/3/NAME:\"A/B\"", "anlginName[2]=A/B");
        row("nameJapaneseKept", none, "ANLGIN/3/NAME:\"マイク\"", "anlginName[2]=マイク");
        row("panelFaderUnquoted", none, "ANLGIN/3/PNLFADER:\"64\"", "anlginPanelFaderPos[2]=64");
        // The two position keys differ: PNLFADER drops the quotes around its value, PSTFADER keeps
        // them as part of the text. Sharing one parser for both would change what the property
        // shows.
        row("presetFaderKeepsQuotes", none, "ANLGIN/3/PSTFADER:\"-10.0\"", "anlginPresetFaderPos[2]=\"-10.0\"");
        row("flinkOn", none, "ANLGIN/3/FLINK:ON", "anlginFlink[2]=true");
        row("flockOn", none, "ANLGIN/3/FLOCK:on", "anlginFlock[2]=true");
        row("hsupOn", none, "ANLGIN/3/HSUP:ON", "anlginHsup[2]=true");
        row("amutingOn", none, "ANLGIN/3/AMUTING:ON", "anlginAmuting[2]=true");
        row("mmutingOn", none, "ANLGIN/3/MMUTING:ON", "anlginMmuting[2]=true");
        row("stlinkOn", none, "ANLGIN/3/STLINK:ON", "anlginStlink[2]=true");
        row("compEnableOn", none, "ANLGIN/3/COMP/ENABLE:ON", "anlginCompEnable[2]=true");
        row("compThresholdInt", none, "ANLGIN/3/COMP/THRE:-10", "anlginCompThreshold[2]=-10");
        // The threshold is an int, and QString's conversion of "-10.5" to int fails with 0. The
        // earlier report of -10 is needed to see this, because 0 is also the default.
        row("compThresholdFractionStoresZero", {"ANLGIN/3/COMP/THRE:-10"}, "ANLGIN/3/COMP/THRE:-10.5", "anlginCompThreshold[2]=0");
        row("compRatioStored", none, "ANLGIN/3/COMP/RATIO:2.5", "anlginCompRatio[2]=2.5");
        // The ratio is text, but INF in any case is replaced by "1000", so readers of the property
        // get something they can treat as a number.
        row("compRatioInfIs1000", none, "ANLGIN/3/COMP/RATIO:INF", "anlginCompRatio[2]=1000");
        row("compRatioInfLowerCaseIs1000", none, "ANLGIN/3/COMP/RATIO:inf", "anlginCompRatio[2]=1000");
        row("compAttackStored", none, "ANLGIN/3/COMP/ATK:30", "anlginCompAttack[2]=30");
        row("compReleaseStored", none, "ANLGIN/3/COMP/REL:230", "anlginCompRelease[2]=230");
        row("compGainIgnored", none, "ANLGIN/3/COMP/GAIN:3", "");
        // This report is stored, but in a field that no property shows, so neither the snapshot
        // nor a signal may reveal it. The field itself is checked in fieldsWithoutProperty.
        row("compMeterHasNoProperty", none, "ANLGIN/3/COMP/METER:ON", "");
        row("compWithoutKeyIgnored", none, "ANLGIN/3/COMP:ON", "");
        row("eqEnableOn", none, "ANLGIN/3/EQ/ENABLE:ON", "anlginEqEnable[2]=true");
        row("eqLowGain", none, "ANLGIN/3/EQ/LO/GAIN:-3", "anlginEqLowGain[2]=-3");
        row("eqLowFreq", none, "ANLGIN/3/EQ/LO/FREQ:125", "anlginEqLowFreq[2]=125");
        // The middle bands go by number: 1 is the low-mid band and 2 the high-mid band, while LO
        // and HI are the outer ones. Only the middle bands have a Q.
        row("eqLowMidGain", none, "ANLGIN/3/EQ/1/GAIN:2", "anlginEqLowMidGain[2]=2");
        row("eqLowMidFreq", none, "ANLGIN/3/EQ/1/FREQ:500", "anlginEqLowMidFreq[2]=500");
        // Q is stored as a position in the Q table, so the text 2.0 becomes 11 and not 2.
        row("eqLowMidQIsIndex", none, "ANLGIN/3/EQ/1/Q:2.0", "anlginEqLowMidQ[2]=11");
        row("eqHighMidGain", none, "ANLGIN/3/EQ/2/GAIN:4", "anlginEqHighMidGain[2]=4");
        row("eqHighMidFreq", none, "ANLGIN/3/EQ/2/FREQ:2500", "anlginEqHighMidFreq[2]=2500");
        row("eqHighMidQ10Is22", none, "ANLGIN/3/EQ/2/Q:10.0", "anlginEqHighMidQ[2]=22");
        // A whole number without its decimal matches no table entry, so the parser stores position
        // 5. A new model has 2 there, which makes the fallback show up as a change.
        row("eqHighMidQWholeNumberFallsBack", none, "ANLGIN/3/EQ/2/Q:2", "anlginEqHighMidQ[2]=5");
        row("eqHighGain", none, "ANLGIN/3/EQ/HI/GAIN:-6", "anlginEqHighGain[2]=-6");
        row("eqHighFreq", none, "ANLGIN/3/EQ/HI/FREQ:8000", "anlginEqHighFreq[2]=8000");
        row("eqLowCutIgnored", none, "ANLGIN/3/EQ/LOWCUT:ON", "");
        row("eqWithoutKeyIgnored", none, "ANLGIN/3/EQ:ON", "");
        // With the stereo link of channel 7 on, its EQ reports are written to record 12 and not to
        // record 6: EQ/1/FREQ:500 must show up in anlginEqLowMidFreq[12] alone. The rows after it
        // mark the limits of this rule. Compressor reports stay on record 6, an unlinked channel 7
        // uses its own record, and a link on channel 5 redirects nothing.
        row("linkedMono7EqGoesToRecord12", linked, "ANLGIN/7/EQ/1/FREQ:500", "anlginEqLowMidFreq[12]=500");
        row("linkedMono7QGoesToRecord12", linked, "ANLGIN/7/EQ/2/Q:4.0", "anlginEqHighMidQ[12]=15");
        row("linkedMono7CompStaysOnRecord6", linked, "ANLGIN/7/COMP/ATK:10", "anlginCompAttack[6]=10");
        row("unlinkedMono7EqOwnRecord", none, "ANLGIN/7/EQ/1/FREQ:500", "anlginEqLowMidFreq[6]=500");
        row("otherLinkedChannelEqOwnRecord", {"ANLGIN/5/STLINK:ON"}, "ANLGIN/5/EQ/1/FREQ:500", "anlginEqLowMidFreq[4]=500");
        // Channel 13 owns record 12, so its own EQ reports land there as well. While channel 7 is
        // linked, both channels write to the same EQ settings.
        row("channel13EqOwnRecord", linked, "ANLGIN/13/EQ/HI/FREQ:8000", "anlginEqHighFreq[12]=8000");
        row("usbFaderStored", none, "USBIN/1/FADER:-10.0", "usbinFader[0]=-10.0");
        // The USB input is a single record reached as channel 1, so 2 is already out of range,
        // although it would be valid for the analog block.
        row("usbChannel2Ignored", none, "USBIN/2/FADER:-10.0", "");
        row("usbChannel0Ignored", none, "USBIN/0/FADER:-10.0", "");
        row("usbChannelMissingIgnored", none, "USBIN//FADER:-10.0", "");
        // The USB record does have a trim field, but the parser does not fill it;
        // fieldsWithoutProperty checks that the field keeps its default.
        row("usbTrimIgnored", none, "USBIN/1/TRIM:3.0", "");
        row("usbMeterWithoutSubKeyIgnored", none, "USBIN/1/METER:ON", "");
        row("usbKeyMissingIgnored", none, "USBIN/1", "");
        row("usbPostMeterSwitch", none, "USBIN/1/METER/POST:ON", "usbinPostMeter[0]=true");
        row("usbPreMeterSwitch", none, "USBIN/1/METER/PRE:ON", "usbinPreMeter[0]=true");
        row("usbNameUnquoted", none, "USBIN/1/NAME:\"PC Audio\"", "usbinName[0]=PC Audio");
        row("usbFlinkOn", none, "USBIN/1/FLINK:ON", "usbinFlink[0]=true");
        row("usbFlockOn", none, "USBIN/1/FLOCK:ON", "usbinFlock[0]=true");
        row("usbPanelFaderUnquoted", none, "USBIN/1/PNLFADER:\"64\"", "usbinPanelFaderPos[0]=64");
        row("usbPresetFader", none, "USBIN/1/PSTFADER:-10.0", "usbinPresetFaderPos[0]=-10.0");
        row("usbRepeatedReportSilent", {"USBIN/1/FADER:-10.0"}, "USBIN/1/FADER:-10.0", "");
    }
    void replyParsers()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, token);
        QFETCH(QString, change);
        InputQRT2408 model;
        // Earlier reports go in before the snapshot and the recorder are made, so that their
        // changes and signals are not held against the token under test.
        for (const QString &t : before)
            feed(model, t);
        const Snapshot old = snapshot(model);
        SignalRecorder recorder(&model);
        QSignalSpy anlginFader(&model, SIGNAL(anlginFaderChanged(uint)));
        QSignalSpy usbinFader(&model, SIGNAL(usbinFaderChanged(uint)));
        feed(model, token);
        // An empty change has to become an empty list. A list holding one empty string would not
        // compare equal to "no differences".
        const QStringList expected = change.isEmpty() ? QStringList() : QStringList{change};
        QCOMPARE(differences(old, snapshot(model)), expected);
        // The text before the bracket is the property: "anlginFader[2]=-10.0" gives "anlginFader",
        // and "Changed" is added for the expected signal name.
        const QString property = change.section(QLatin1Char('['), 0, 0);
        QCOMPARE(recorder.names, change.isEmpty() ? QStringList() : QStringList{property + "Changed"});
        // The record number is cut from between the brackets: "anlginFader[2]=-10.0" leaves
        // "2]=-10.0" and then "2". Calling at(0) on the spy is in order here, because the
        // comparison of names above returns from the test if the signal did not come.
        if (property == QLatin1String("anlginFader"))
            QCOMPARE(anlginFader.at(0).at(0).toUInt(), change.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0).toUInt());
        if (property == QLatin1String("usbinFader"))
            QCOMPARE(usbinFader.at(0).at(0).toUInt(), 0u);
        // Every field: the same report again changes nothing and emits nothing.
        const Snapshot once = snapshot(model);
        // This copy is needed because the recorder goes on collecting while the token is fed a
        // second time.
        const QStringList signalsOnce = recorder.names;
        feed(model, token);
        QCOMPARE(differences(once, snapshot(model)), QStringList());
        QCOMPARE(recorder.names, signalsOnce);
    }

    // Fields that no property shows.
    void fieldsWithoutProperty()
    {
        InputQRT2408 model;
        SignalRecorder recorder(&model);
        feed(model, QStringLiteral("ANLGIN/3/COMP/METER:ON"));
        // The records are read directly, since a field without a property is not in the snapshot
        // and would go untested by the table above.
        QCOMPARE(model.anlginRecords()[2].comp.meterOn, true);
        feed(model, QStringLiteral("ANLGIN/3/COMP/GAIN:3"));
        QCOMPARE(model.anlginRecords()[2].comp.gain, QStringLiteral("0"));
        feed(model, QStringLiteral("ANLGIN/3/EQ/LOWCUT:ON"));
        QCOMPARE(model.anlginRecords()[2].eq.lowCut, false);
        feed(model, QStringLiteral("USBIN/1/TRIM:3.0"));
        QCOMPARE(model.usbinRecord().trim, QStringLiteral("0.0"));
        // Sub-parsers given a record outside the model read nothing.
        model.recievedCompData(13, QStringLiteral("ATK:5"));
        // The sub-parsers take a record number, not a channel, and have to check it themselves. 13
        // is one past the last record, and 4294967295 is what channel 0 less one becomes as a
        // 32-bit unsigned number.
        model.recievedEqData(4294967295u, QStringLiteral("1/Q:2.0"));
        // The recorder has been running since the start, so this also shows that storing
        // comp.meterOn emits nothing.
        QCOMPARE(recorder.names, QStringList());
    }

    // Meter tokens (prefix removed as the controller's meter routing does).
    void meterParsers_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("change");
        // The tokens start at the channel, without ANLGIN/ or USBIN/, so the usb column has to say
        // which parser gets them.
        QTest::newRow("preFullScaleIs0dB") << false << "3/METER/PRE:7FFFFFFF" << "anlginPreMeterData[2]=0";
        // 40000000 is half of full scale within rounding: 2^30 / (2^31 - 1) is about 0.5, and 20 *
        // log10(0.5) is -6.0206 dB.
        QTest::newRow("postHalfScale") << false << "3/METER/POST:40000000" << "anlginPostMeterData[2]=-6.0206";
        QTest::newRow("compGainReduction") << false << "3/COMP/METER:40000000" << "anlginCompGrMeterData[2]=-6.0206";
        QTest::newRow("channel13IsRecord12") << false << "13/METER/PRE:7FFFFFFF" << "anlginPreMeterData[12]=0";
        QTest::newRow("channel14Ignored") << false << "14/METER/PRE:7FFFFFFF" << "";
        QTest::newRow("channel0Ignored") << false << "0/METER/PRE:7FFFFFFF" << "";
        QTest::newRow("unknownSubKeyIgnored") << false << "3/METER/XYZ:7FFFFFFF" << "";
        QTest::newRow("compWithoutMeterIgnored") << false << "3/COMP/GAIN:7FFFFFFF" << "";
        QTest::newRow("subKeyMissingIgnored") << false << "3/METER:7FFFFFFF" << "";
        QTest::newRow("valueMissingIgnored") << false << "3/METER/PRE" << "";
        // An unreadable value is stored as silence and not dropped, unlike an unreadable channel:
        // it counts as 0, whose logarithm is minus infinity.
        QTest::newRow("badHexIsMinusInfinity") << false << "3/METER/PRE:XYZ" << "anlginPreMeterData[2]=-inf";
        QTest::newRow("negativeIsMinusInfinity") << false << "3/METER/PRE:-1" << "anlginPreMeterData[2]=-inf";
        QTest::newRow("usbPost") << true << "1/METER/POST:7FFFFFFF" << "usbinPostMeterData[0]=0";
        QTest::newRow("usbPre") << true << "1/METER/PRE:40000000" << "usbinPreMeterData[0]=-6.0206";
        QTest::newRow("usbChannel2Ignored") << true << "2/METER/POST:7FFFFFFF" << "";
        // The USB input has no compressor, so a path that the analog parser accepts has to be
        // ignored here.
        QTest::newRow("usbCompIgnored") << true << "1/COMP/METER:7FFFFFFF" << "";
    }
    void meterParsers()
    {
        QFETCH(bool, usb);
        QFETCH(QString, token);
        QFETCH(QString, change);
        InputQRT2408 model;
        const Snapshot old = snapshot(model);
        SignalRecorder recorder(&model);
        if (usb)
            model.recievedUsbinMeter(token);
        else
            model.recievedAnlginMeter(token);
        QCOMPARE(differences(old, snapshot(model)), change.isEmpty() ? QStringList() : QStringList{change});
        // The values are stored without a NOTIFY signal, so whoever calls the meter parsers
        // directly has to emit the signal afterwards or bindings will keep the old reading.
        QCOMPARE(recorder.names, QStringList());  // the controller signals once per METER line
    }

    void meterReadingStoredEveryTime()
    {
        InputQRT2408 model;
        model.recievedAnlginMeter(QStringLiteral("1/METER/PRE:7FFFFFFF"));
        // The second reading falls from 0 dB to minus infinity and must replace the first; a
        // filter that skipped silent readings would leave the meter standing at full scale.
        model.recievedAnlginMeter(QStringLiteral("1/METER/PRE:0"));
        QVERIFY(std::isinf(model.anlginPreMeterData().at(0)));
        QVERIFY(!std::isnan(model.anlginPreMeterData().at(0)));
    }

    void resets_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("signalNames");
        // The lists follow the order in which differences() reports entries, because the
        // comparison is by position: 13 analog entries, then the USB one.
        QStringList pre, post, gr;
        for (int i = 0; i < 13; ++i) {
            pre << QStringLiteral("anlginPreMeterData[%1]=-99.9").arg(i);
            post << QStringLiteral("anlginPostMeterData[%1]=-120").arg(i);
            gr << QStringLiteral("anlginCompGrMeterData[%1]=0").arg(i);
        }
        // The pre-fader reset uses two levels, -99.9 for the analog records and -120 for USB,
        // while the post-fader reset uses -120 for both.
        pre << "usbinPreMeterData[0]=-120";
        post << "usbinPostMeterData[0]=-120";
        // The order of the signals is part of the check and differs between the resets: USB comes
        // first for the pre-fader meters, analog first for the post-fader ones.
        QTest::newRow("preAnalogIdleUsbMinus120") << 0 << pre << QStringList{"usbinPreMeterDataChanged", "anlginPreMeterDataChanged"};
        QTest::newRow("postAllMinus120") << 1 << post << QStringList{"anlginPostMeterDataChanged", "usbinPostMeterDataChanged"};
        QTest::newRow("gainReductionMinusZero") << 2 << gr << QStringList{"anlginCompGrMeterDataChanged"};
    }
    void resets()
    {
        QFETCH(int, which);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, signalNames);
        InputQRT2408 model;
        // Every record is moved away from its reset value first, or it would be missing from the
        // list of changes. Gain reduction is fed 40000000, about -6 dB, because full scale would
        // read 0, which is also the value the reset writes.
        for (int n = 1; n <= 13; ++n) {
            model.recievedAnlginMeter(QStringLiteral("%1/METER/PRE:7FFFFFFF").arg(n));
            model.recievedAnlginMeter(QStringLiteral("%1/METER/POST:7FFFFFFF").arg(n));
            model.recievedAnlginMeter(QStringLiteral("%1/COMP/METER:40000000").arg(n));
        }
        model.recievedUsbinMeter(QStringLiteral("1/METER/PRE:7FFFFFFF"));
        model.recievedUsbinMeter(QStringLiteral("1/METER/POST:7FFFFFFF"));
        const Snapshot old = snapshot(model);
        SignalRecorder recorder(&model);
        if (which == 0)
            model.resetPreMeterData();
        else if (which == 1)
            model.resetPostMeterData();
        else
            model.resetCompGrMeterData();
        QCOMPARE(differences(old, snapshot(model)), changes);
        QCOMPARE(recorder.names, signalNames);
        // Negative zero compares equal to 0.0, so neither the snapshot texts nor a plain
        // comparison can be relied on to tell them apart; signbit can.
        if (which == 2)
            QVERIFY(std::signbit(model.anlginCompGrMeterData().at(0)));
    }

    void meterToDb_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<double>("db");
        const double minusInf = -std::numeric_limits<double>::infinity();
        // The reading is divided by 7FFFFFFF, so full scale is a ratio of 1 and gives 20 *
        // log10(1) = 0 dB.
        QTest::newRow("fullScaleIs0dB") << "7FFFFFFF" << 0.0;
        QTest::newRow("halfScaleIsMinus6dB") << "40000000" << -6.0206;
        QTest::newRow("lowerCaseHex") << "7fffffff" << 0.0;
        // One step above silence is the lowest finite level: 20 * log10(1 / 2147483647) is about
        // -186.6386 dB.
        QTest::newRow("oneIsFloorOfScale") << "1" << -186.6386;
        QTest::newRow("zeroIsMinusInfinity") << "0" << minusInf;
        QTest::newRow("badHexReadsZero") << "XYZ" << minusInf;
        QTest::newRow("emptyReadsZero") << "" << minusInf;
        // The logarithm of a negative ratio would be NaN, which would then compare unequal to
        // everything, itself included. Negative readings are taken as silence to keep NaN out of
        // the meter properties.
        QTest::newRow("negativeNeverNaN") << "-40000000" << minusInf;
        // The value has to fit a signed 32-bit number. The largest is 7FFFFFFF, so FFFFFFFF and
        // even 80000000, one step above it, count as 0 and not as full scale.
        QTest::newRow("beyond32BitsReadsZero") << "FFFFFFFF" << minusInf;
        QTest::newRow("signBitOnlyReadsZero") << "80000000" << minusInf;
    }
    void meterToDb()
    {
        QFETCH(QString, hex);
        QFETCH(double, db);
        // The leading colons are required: inside the class the name meterToDb means this test
        // slot, which hides the free function.
        const double got = ::meterToDb(hex);
        QVERIFY(!std::isnan(got));
        // Minus infinity less minus infinity is NaN, and NaN < 1e-3 is false, so the tolerance
        // check would fail on a correct result. Infinities are compared directly, finite values to
        // within 0.001 dB because the table rounds them.
        if (std::isinf(db))
            QCOMPARE(got, db);
        else
            QVERIFY2(std::fabs(got - db) < 1e-3, qPrintable(QString::number(got)));
    }

    void qIndex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("firstEntry") << "0.5" << 0;
        QTest::newRow("lastEntry") << "12.0" << 23;
        // A two-digit Q must not be mistaken for 1.0, which would lower the filter from 10.0 to a
        // very broad setting.
        QTest::newRow("tenIsNotOnePointZero") << "10.0" << 22;
        QTest::newRow("twoPointZero") << "2.0" << 11;
        QTest::newRow("defaultQ") << "0.7" << 2;
        QTest::newRow("longerTextTakesFirstPrefix") << "1.25" << 7;
        QTest::newRow("prefixOnePointZero") << "1.05" << 5;
        // A text longer than an entry matches by its beginning: 0.55 starts with 0.5, entry 0.
        // There is no rounding to the nearest entry.
        QTest::newRow("prefixZeroPointFive") << "0.55" << 0;
        // The entry has to be a prefix of the text, not the other way round. "2" is shorter than
        // "2.0", so nothing matches and the caller's fallback is returned.
        QTest::newRow("wholeNumberFallsBack") << "2" << 5;
        QTest::newRow("twelveWithoutDecimalFallsBack") << "12" << 5;
        QTest::newRow("emptyFallsBack") << "" << 5;
        // Blanks are not trimmed, so a text that starts with one matches no entry.
        QTest::newRow("leadingBlankFallsBack") << " 1.0" << 5;
    }
    void qIndex()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        // The second argument is the position to return when nothing matches; the rows named
        // FallsBack expect this 5.
        QCOMPARE(eqQIndex(text, 5), index);
        // Positions are stored in the model and shown to QML, so adding, removing or moving a
        // table entry changes the meaning of every stored Q. The last valid position is 23.
        QCOMPARE(eqQTable.size(), 24);
    }

    void compressorDefaults()
    {
        // These are the values behind the compressor rows of constructorDefaults. The threshold is
        // an int, while ratio, gain, attack and release are texts; gain and meterOn can be seen
        // only here and on the record, as no property shows them.
        const Compressor c;
        QCOMPARE(c.enable, false);
        QCOMPARE(c.threshold, 0);
        QCOMPARE(c.ratio, QStringLiteral("1"));
        QCOMPARE(c.gain, QStringLiteral("0"));
        QCOMPARE(c.attack, QStringLiteral("2"));
        QCOMPARE(c.release, QStringLiteral("10"));
        QCOMPARE(c.meterOn, false);
        QCOMPARE(c.grLevel, 0.0);
    }

    // The QML surface: every property read-only with its NOTIFY signal, in
    // this order, and signal k the NOTIFY of property k; then the invokables.
    void metaObject()
    {
        // One expected property: its name, its type as the meta-object spells it, and the full
        // signature of its NOTIFY signal.
        struct P { const char *name; const char *type; const char *notify; };
        // The position in this table is the position in the meta-object, so a new property needs
        // its row at the same place and its signal declared in the same order. Only the two fader
        // signals carry an argument, the record number.
        const P props[] = {
            {"anlginName", "QList<QString>", "anlginNameChanged()"},
            {"usbinName", "QList<QString>", "usbinNameChanged()"},
            {"anlginSel", "QList<bool>", "anlginSelChanged()"},
            {"anlginGain", "QList<bool>", "anlginGainChanged()"},
            {"anlginPad", "QList<bool>", "anlginPadChanged()"},
            {"anlginTrim", "QList<QString>", "anlginTrimChanged()"},
            {"anlginPhantom", "QList<bool>", "anlginPhantomChanged()"},
            {"anlginCompEnable", "QList<bool>", "anlginCompEnableChanged()"},
            {"anlginCompThreshold", "QList<int>", "anlginCompThresholdChanged()"},
            {"anlginCompRatio", "QList<QString>", "anlginCompRatioChanged()"},
            {"anlginCompAttack", "QList<QString>", "anlginCompAttackChanged()"},
            {"anlginCompRelease", "QList<QString>", "anlginCompReleaseChanged()"},
            {"anlginEqEnable", "QList<bool>", "anlginEqEnableChanged()"},
            {"anlginEqLowGain", "QList<QString>", "anlginEqLowGainChanged()"},
            {"anlginEqLowFreq", "QList<QString>", "anlginEqLowFreqChanged()"},
            {"anlginEqLowMidGain", "QList<QString>", "anlginEqLowMidGainChanged()"},
            {"anlginEqLowMidFreq", "QList<QString>", "anlginEqLowMidFreqChanged()"},
            {"anlginEqLowMidQ", "QList<int>", "anlginEqLowMidQChanged()"},
            {"anlginEqHighMidGain", "QList<QString>", "anlginEqHighMidGainChanged()"},
            {"anlginEqHighMidFreq", "QList<QString>", "anlginEqHighMidFreqChanged()"},
            {"anlginEqHighMidQ", "QList<int>", "anlginEqHighMidQChanged()"},
            {"anlginEqHighGain", "QList<QString>", "anlginEqHighGainChanged()"},
            {"anlginEqHighFreq", "QList<QString>", "anlginEqHighFreqChanged()"},
            {"anlginPreMeter", "QList<bool>", "anlginPreMeterChanged()"},
            {"anlginPreMeterData", "QList<double>", "anlginPreMeterDataChanged()"},
            {"anlginPostMeter", "QList<bool>", "anlginPostMeterChanged()"},
            {"usbinPostMeter", "QList<bool>", "usbinPostMeterChanged()"},
            {"usbinPreMeter", "QList<bool>", "usbinPreMeterChanged()"},
            {"anlginPostMeterData", "QList<double>", "anlginPostMeterDataChanged()"},
            {"usbinPostMeterData", "QList<double>", "usbinPostMeterDataChanged()"},
            {"usbinPreMeterData", "QList<double>", "usbinPreMeterDataChanged()"},
            {"anlginCompGrMeterData", "QList<double>", "anlginCompGrMeterDataChanged()"},
            {"anlginFader", "QList<QString>", "anlginFaderChanged(uint)"},
            {"usbinFader", "QList<QString>", "usbinFaderChanged(uint)"},
            {"anlginFlink", "QList<bool>", "anlginFlinkChanged()"},
            {"anlginFlock", "QList<bool>", "anlginFlockChanged()"},
            {"usbinFlink", "QList<bool>", "usbinFlinkChanged()"},
            {"usbinFlock", "QList<bool>", "usbinFlockChanged()"},
            {"anlginHsup", "QList<bool>", "anlginHsupChanged()"},
            {"anlginAmuting", "QList<bool>", "anlginAmutingChanged()"},
            {"anlginMmuting", "QList<bool>", "anlginMmutingChanged()"},
            {"anlginStlink", "QList<bool>", "anlginStlinkChanged()"},
            {"anlginPanelFaderPos", "QList<QString>", "anlginPanelFaderPosChanged()"},
            {"anlginPresetFaderPos", "QList<QString>", "anlginPresetFaderPosChanged()"},
            {"usbinPanelFaderPos", "QList<QString>", "usbinPanelFaderPosChanged()"},
            {"usbinPresetFaderPos", "QList<QString>", "usbinPresetFaderPosChanged()"},
        };
        // Signatures are in Qt's normalized form, without blanks or const references. The type of
        // the first argument is part of them: some setters take int, others uint, and changing one
        // fails the comparison.
        const char *invokables[] = {
            "setAnlginName(int,QString)", "setUsbinName(int,QString)", "setAnlginSel(int,bool)",
            "setAnlginPad(int,bool)", "setAnlginTrim(uint,QString)", "setAnlginPhantom(int,bool)",
            "setAnlginCompEnable(int,bool)", "setAnlginCompThreshold(int,int)", "setAnlginCompRatio(int,QString)",
            "setAnlginCompAttack(uint,QString)", "setAnlginCompRelease(uint,QString)", "setAnlginEqEnable(int,bool)",
            "setAnlginEqLowGain(int,QString)", "setAnlginEqLowFreq(int,QString)", "setAnlginEqLowMidGain(int,QString)",
            "setAnlginEqLowMidFreq(int,QString)", "setAnlginEqLowMidQ(int,QString)",
            "setAnlginEqHighMidGain(int,QString)", "setAnlginEqHighMidFreq(int,QString)",
            "setAnlginEqHighMidQ(int,QString)", "setAnlginEqHighGain(int,QString)", "setAnlginEqHighFreq(int,QString)",
            "setAnlginFader(uint,QString)", "setUsbinFader(uint,QString)", "setAnlginFlink(int,bool)",
            "setAnlginFlock(int,bool)", "setUsbinFlink(int,bool)", "setUsbinFlock(int,bool)",
            "setAnlginHsup(int,bool)", "setAnlginAmuting(int,bool)", "setAnlginMmuting(int,bool)",
            "setAnlginStlink(int,bool)", "setPostMeterEnable(bool)", "setPreMeterEnable(bool)",
            "setCompGrMeterEnable(bool)",
        };
        const int propCount = int(sizeof(props) / sizeof(props[0]));
        const int invokableCount = int(sizeof(invokables) / sizeof(invokables[0]));
        // The fixed numbers catch a row lost from or added to a table by mistake, which the sizes
        // worked out above would simply follow.
        QCOMPARE(propCount, 46);
        QCOMPARE(invokableCount, 35);

        InputQRT2408 model;
        const QMetaObject *mo = model.metaObject();
        // The offsets leave out what is inherited from the base classes, so only members declared
        // by the model itself are counted.
        QCOMPARE(mo->propertyCount() - mo->propertyOffset(), propCount);
        // 46 signals and 35 invokables make 81 methods. An additional signal, slot or invokable in
        // the model therefore fails here even if nobody added it to the tables.
        QCOMPARE(mo->methodCount() - mo->methodOffset(), propCount + invokableCount);
        for (int k = 0; k < propCount; ++k) {
            const QMetaProperty p = mo->property(mo->propertyOffset() + k);
            // For C strings QCOMPARE compares the characters and not the pointers, so the literals
            // in the table can be used directly.
            QCOMPARE(p.name(), props[k].name);
            QCOMPARE(p.typeName(), props[k].type);
            QVERIFY(!p.isWritable());
            QVERIFY(p.isFinal());
            QCOMPARE(p.notifySignal().methodSignature(), QByteArray(props[k].notify));
            // moc lists signals before the other methods, so signal k sits k places after the
            // class's first method.
            QCOMPARE(p.notifySignalIndex(), mo->methodOffset() + k);
            // Each list is read from a live model as well, which ties the declared property to its
            // real length: one entry for USB, 13 for analog.
            const int size = entries(model, props[k].name).size();
            QCOMPARE(size, QByteArray(props[k].name).startsWith("usbin") ? 1 : 13);
        }
        for (int k = 0; k < invokableCount; ++k) {
            // The invokables come after the 46 signals, so the first one is found at
            // methodOffset() + 46.
            const QMetaMethod m = mo->method(mo->methodOffset() + propCount + k);
            QCOMPARE(m.methodSignature(), QByteArray(invokables[k]));
            // The type Method tells an invokable from a slot or a signal, which have types of
            // their own; turning one into a slot fails here although its signature stays the same.
            QCOMPARE(m.methodType(), QMetaMethod::Method);
            QCOMPARE(m.access(), QMetaMethod::Public);
            QCOMPARE(m.returnType(), int(QMetaType::Void));
        }
    }
};

// This main runs the slots of one TestInputModel object in a single process, which is why the
// numbering checked in the first slot depends on the order.
QTEST_GUILESS_MAIN(TestInputModel)
#include "tst_inputmodel.moc"
