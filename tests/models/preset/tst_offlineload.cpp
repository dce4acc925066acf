/*
 * Loads single blocks of an image into a new OfflineSession and checks two results: the tokens the
 * session echoed and the values its models hold afterwards. Most images are the valid image with
 * some bytes edited and the checksums renewed; they go through take() before load() replays a
 * block. Where earlier traffic could blur the result, the echo is cleared just before the load
 * under test. Block numbers and offsets count from 0, while channel numbers in the tokens and
 * preset numbers count from 1, so block 2 is preset 3.
 */
#include "offlinesession.h"
#include "privatehome.h"
#include "offlinetest.h"

#include <QSignalSpy>
#include <QtTest>

namespace B = OfflineModePresetBlock;

// Lets QTest::addColumn and QFETCH carry the std::function inside a QVariant. The declaration has
// to stand at global scope, ahead of the first use of the type as a test column.
Q_DECLARE_METATYPE(ImageEdit)

// Recalling a preset offline: one block of the image replayed through the
// real models and the offline echo, as the pattern buttons do it.
class TestOfflineLoad : public QObject
{
    Q_OBJECT

    // The echoed tokens of one block: o holds `image` and loads `block`.
    static QStringList echoOf(OfflineSession &o, const QByteArray &image, int block)
    {
        // A refused image gives a list with one marker text, so a caller that looks for a real
        // token fails and the marker shows up in the debugger instead of an empty list.
        if (!o.take(image))
            return {QStringLiteral("<image refused>")};
        // The echo is not cleared here, so the caller passes a session that has loaded nothing
        // yet; otherwise tokens of an earlier load would be returned as well.
        o.load(block);
        return o.echo;
    }

private slots:
    // Uses the image a session starts with, without take(), and checks one value or more from the
    // input, output, aux and controller models.
    void factoryBlock()
    {
        OfflineSession o;
        // Values the factory block does not hold, so the load has to change them.
        o.comm.recievedData("ANLGIN/3/FADER:-20.0");
        o.comm.recievedData("ANLGIN/2/SEL:LINE");
        o.comm.recievedData("TESTTONE/ENABLE:OFF");
        // Drops what the lines above may have echoed, so the searches below find tokens of the
        // load alone.
        o.echo.clear();
        o.load(4);

        // Covers the twelve analog inputs; channel 3 was moved to -20.0 above and must be back at
        // 0.0.
        QCOMPARE(o.input.anlginFader().mid(0, 12), QVector<QString>(12, "0.0").toList());
        QCOMPARE(o.input.anlginSel().mid(0, 8), QVector<bool>(8, true).toList());
        const int pattern = o.echo.indexOf("TESTTONE/PATT:SINE");
        QVERIFY(pattern >= 0);
        // The search starts at the pattern token, so an ENABLE:ON echoed before it would not
        // count. The tone has to be switched on after its pattern is known.
        QVERIFY(o.echo.indexOf("TESTTONE/ENABLE:ON", pattern) > pattern);
        QCOMPARE(o.output.testToneMode(), QString("SINE"));
        QCOMPARE(o.output.testToneVolume(), QString("-20"));
        QCOMPARE(o.output.testToneSample(), 1000);
        QCOMPARE(o.input.anlginName().at(8), QString("Stereo1"));
        QCOMPARE(o.output.anlgoutName().at(3), QString("Out4"));
        QCOMPARE(o.aux.auxAMutingLevel(), 3);  // -18
        QCOMPARE(o.ext.controllerTarget().at(7), QString("OUT1"));
        QVERIFY(o.ext.controllerSaveStatus());
        QCOMPARE(o.echo.last(), QString("DEVICE/CONTROL/PWR:OFF"));
    }

    // The steps run in their order; each marker is the first token of a step.
    void stepsRunInOrder()
    {
        // A step that moves within the load changes which state later steps see, as the stereo
        // link test at the end of this class shows, so the order itself is under test.
        OfflineSession o;
        o.load(0);
        const QStringList markers{
            "ANLGIN/1/NAME:", "ANLGIN/1/PHANT:", "ANLGIN/1/COMP/ENABLE:", "ANLGIN/8/HSUP:", "ANLGIN/9/EQ/ENABLE:",
            "ANLGIN/12/MMUTING:", "ANLGIN/13/EQ/ENABLE:", "USBIN/1/NAME:", "ANLGIN/7/STLINK:", "ANLGOUT/1/NAME:",
            "ANLGOUT/1/COMPAB:", "ANLGOUT/3/A/COMP/ENABLE:", "OUTUSB/1/NAME:", "OUTREC/1/NAME:", "TESTTONE/GAIN:",
            "TESTTONE/FREQ:", "MIX/1/ANLGIN/1/MUTE:", "MIX/1/USBIN/1/MUTE:", "RECOUT/1/MIX/1/MUTE:",
            "MIX/4/USBIN/1/MUTE:", "AMUTING/ANNLEVEL:", "AMUTING/MUSREL:", "DSUBIN/1/PRESET/:", "DSUBOUT/1/ENABLE:",
            "DSUBOUT/9/ENABLE:", "CTRL/1/ENABLE:", "CTRL/8/SRCSELECT/SRC8:", "DEVICE/CONTROL/PWR:"};
        // Starting at -1 makes a missing marker fail even in first place: at stays -1, and -1 > -1
        // is false. A found marker must lie strictly behind the one before it.
        int last = -1;
        for (const QString &m : markers) {
            int at = -1;
            for (int i = 0; i < o.echo.size() && at < 0; ++i) {
                // Matches at the start of the token, because "ANLGIN/1/" also occurs inside the
                // MIX tokens. The loop ends at the first hit, so later tokens with the same
                // beginning do not move the position.
                if (o.echo.at(i).startsWith(m))
                    at = i;
            }
            QVERIFY2(at > last, qPrintable(m));
            last = at;
        }
        // The power token must close the echo; a step added behind it fails here until the marker
        // list is extended.
        QCOMPARE(last, o.echo.size() - 1);
    }

    // What a stored byte loads as: the echoed token of its step.
    void fieldTexts_data()
    {
        QTest::addColumn<ImageEdit>("edit");
        QTest::addColumn<QString>("token");
        // These helpers write into block 2, the block fieldTexts() loads. They capture offset and
        // value by copy, because the edit runs after this function has returned.
        const auto s16 = [](int at, qint16 v) { return ImageEdit([=](OfflineModeImage &i) { i.setS16(2, at, v); }); };
        const auto u8 = [](int at, quint8 v) { return ImageEdit([=](OfflineModeImage &i) { i.setU8(2, at, v); }); };
        const auto u16 = [](int at, quint16 v) { return ImageEdit([=](OfflineModeImage &i) { i.setU16(2, at, v); }); };
        const int eq0 = B::inputEqAt(0);
        // Faders are two-byte entries in tenths of a dB: byte offset 4 is entry 2, thus channel 3,
        // and -105 reads as -10.5.
        QTest::newRow("inputFaderTenths") << s16(B::inputFader + 4, -105) << "ANLGIN/3/FADER:-10.5";
        QTest::newRow("trimTenths") << s16(B::trim + 2, 35) << "ANLGIN/2/TRIM:3.5";
        QTest::newRow("selectZeroIsLine") << u8(B::inputSelect + 4, 0) << "ANLGIN/5/SEL:LINE";
        // 0x80 has its lowest bit clear, so a load that tested for 1 or masked that bit would
        // report OFF.
        QTest::newRow("anyNonZeroByteIsOn") << u8(B::phantom + 7, 0x80) << "ANLGIN/8/PHANT:ON";
        // Ratios are stored times ten, so 25 gives 2.5, but 255 is a marker that loads as 1000 and
        // not as 25.5.
        QTest::newRow("ratio255IsInfinite") << u8(B::inputCompAt(0) + B::Comp::ratio, 255) << "ANLGIN/1/COMP/RATIO:1000";
        QTest::newRow("ratio25") << u8(B::inputCompAt(0) + B::Comp::ratio, 25) << "ANLGIN/1/COMP/RATIO:2.5";
        QTest::newRow("ratio10") << u8(B::outputCompAt(0, 0) + B::Comp::ratio, 10) << "ANLGOUT/1/A/COMP/RATIO:1";
        // The byte holds 216, which has to be read as signed to give -40.
        QTest::newRow("thresholdSigned") << u8(B::inputCompAt(3) + B::Comp::threshold, quint8(-40)) << "ANLGIN/4/COMP/THRE:-40";
        // 1000 does not fit into one byte, so a load that read just one of the two would show a
        // different number.
        QTest::newRow("releaseTwoBytes") << u16(B::inputCompAt(0) + B::Comp::release, 1000) << "ANLGIN/1/COMP/REL:1000";
        // The low mid band is number 1 in the token and the high mid band number 2; Q is stored in
        // tenths.
        QTest::newRow("lowMidQ") << u8(eq0 + B::InputEq::lowMid + B::Band::q, 20) << "ANLGIN/1/EQ/1/Q:2.0";
        QTest::newRow("highMidQ") << u8(eq0 + B::InputEq::highMid + B::Band::q, 120) << "ANLGIN/1/EQ/2/Q:12.0";
        QTest::newRow("stereoEqHigh") << u16(B::inputEqAt(11) + B::InputEq::high + B::Band::freq, 8000) << "ANLGIN/12/EQ/HI/FREQ:8000";
        QTest::newRow("utf8Name") << ImageEdit([](OfflineModeImage &i) { i.setName(2, B::inputName, QString::fromUtf8("会議室 A")); })
                                  << QString::fromUtf8("ANLGIN/1/NAME:\"会議室 A\"");
        // The USB output takes whole dB, and the tenths are cut toward zero: -105 becomes -10
        // where rounding down would give -11, and 15 becomes 1.
        QTest::newRow("usbOutputFaderInWholeDb") << s16(B::usboutFader, -105) << "OUTUSB/1/FADER:-10";
        QTest::newRow("usbOutputFaderTowardZero") << s16(B::usboutFader, 15) << "OUTUSB/1/FADER:1";
        QTest::newRow("outputEqTypeHighCut") << u8(B::outputEqAt(1, 1) + B::OutputEqSide::band(3) + B::Band::type, 4)
                                             << "ANLGOUT/2/B/EQ/3/TYPE:HCF";
        QTest::newRow("outputEqTypeLowCut") << u8(B::outputEqAt(0, 0) + B::OutputEqSide::band(1) + B::Band::type, 0)
                                            << "ANLGOUT/1/A/EQ/1/TYPE:LCF";
        // Delay entries are four bytes apart, so offset 12 is entry 3, output 4.
        QTest::newRow("outputDelay") << u16(B::outputDelay + 12, 250) << "ANLGOUT/4/DELAY/TIME:250";
        QTest::newRow("outputBalance") << s16(B::outputBalance + 2, -25) << "ANLGOUT/2/BALANCE:-25";
        QTest::newRow("outputRatioInfinite") << u8(B::outputCompAt(1, 1) + B::Comp::ratio, 255) << "ANLGOUT/2/B/COMP/RATIO:1000";
        // Outputs 3 and 4 have one compressor: side B loads from it too.
        QTest::newRow("oneCompressorForBothSides") << u8(B::outputCompAt(3, 0) + B::Comp::attack, 77) << "ANLGOUT/4/B/COMP/ATK:77";
        QTest::newRow("mixSendLevel") << s16(B::mixSendLevelAt(1, 7), -60) << "MIX/2/ANLGIN/8/FADER:-6.0";
        // Send 12 follows the twelve analog inputs and is the USB input.
        QTest::newRow("mixUsbMute") << u8(B::mixSendMuteAt(2, 12), 1) << "MIX/3/USBIN/1/MUTE:ON";
        // The mutes lie in groups of four, one per record output: 4 skips the first group and 3
        // picks mix 4.
        QTest::newRow("recoutMix") << u8(B::recoutMixMute + 4 + 3, 0) << "RECOUT/2/MIX/4/MUTE:OFF";
        // -241 lies one step below -240, the stored form of -24, and stands for -INF. The next
        // rows check that neighbouring value and a one-digit one.
        QTest::newRow("mutingMinus241IsInf") << s16(B::aMutingLevel, -241) << "AMUTING/ANNLEVEL:-INF";
        QTest::newRow("mutingMinus240") << s16(B::aMutingLevel, -240) << "AMUTING/ANNLEVEL:-24";
        QTest::newRow("mutingMinus30") << s16(B::aMutingLevel, -30) << "AMUTING/ANNLEVEL:-3";
        QTest::newRow("announceRelease") << u8(B::aMutingRelease, 15) << "AMUTING/ANNREL:1.5";
        QTest::newRow("remoteInPreset") << u8(B::remoteInPreset + 2, 12) << "DSUBIN/3/PRESET/:12";
        QTest::newRow("powerOutput") << u8(B::powerOutput, 1) << "DSUBOUT/9/ENABLE:ON";
        QTest::newRow("controllerTarget") << u8(B::controllerAAt(0) + B::ControllerA::target, 3) << "CTRL/1/TARGET:OUT3";
        // Sets the controller's mode together with its first source slot, since a source code
        // belongs to a kind of mode: inputs in 1 and 2, outputs in 3 and 4, patterns in 5 and 6.
        const auto source = [](int c, quint8 mode, quint8 code) {
            return ImageEdit([=](OfflineModeImage &i) {
                i.setU8(2, B::controllerBAt(c) + B::ControllerB::mode, mode);
                i.setU8(2, B::controllerBAt(c) + B::ControllerB::sources, code);
            });
        };
        QTest::newRow("inputModeSource") << source(1, 2, 3) << "CTRL/2/SRCSELECT/SRC1:ANLGIN3";
        QTest::newRow("inputModeUsbSource") << source(1, 1, 13) << "CTRL/2/SRCSELECT/SRC1:USBIN1";
        QTest::newRow("outputModeUsbSource") << source(2, 4, 19) << "CTRL/3/SRCSELECT/SRC1:OUTUSB1";
        QTest::newRow("patternModeName") << source(3, 5, 36) << "CTRL/4/SRCSELECT/SRC1:PATTNAME";
        QTest::newRow("patternModePattern") << source(3, 6, 20) << "CTRL/4/SRCSELECT/SRC1:PATTERN1";
        QTest::newRow("wallControllerPower") << u8(B::wallContPower, 1) << "DEVICE/CONTROL/PWR:ON";
    }
    void fieldTexts()
    {
        QFETCH(ImageEdit, edit);
        QFETCH(QString, token);
        OfflineSession o;
        // The unedited image must not produce the token; otherwise the row would pass without its
        // edit having any effect.
        QVERIFY(!echoOf(o, validImage(), 2).contains(token));
        // A second session is needed because the first one's models already hold loaded values,
        // and the fader and trim steps send nothing for a value that is already there.
        OfflineSession edited;
        QVERIFY(echoOf(edited, editedImage(edit), 2).contains(token));
    }

    // The test tone: gain, then the pattern, then on or off, then the frequency.
    void testTone_data()
    {
        // The first four columns are the raw bytes of the block; the tokens are listed without
        // their TESTTONE/ prefix.
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("mode");
        // The pattern step switches the tone on by itself, and the on step then sends pattern and
        // enable again, hence the doubled pair.
        QTest::newRow("onWithItsPattern") << 1 << 0 << 20 << 25
            << QStringList{"GAIN:-20", "PATT:SINE", "ENABLE:ON", "PATT:SINE", "ENABLE:ON", "FREQ:1000"} << "SINE";
        QTest::newRow("offAfterThePattern") << 0 << 2 << 20 << 25
            << QStringList{"GAIN:-20", "PATT:PINK", "ENABLE:ON", "ENABLE:OFF", "FREQ:1000"} << "OFF";
        // Pattern 3 has no name, so no PATT token is sent and the tone ends up off although the
        // stored on byte is 1.
        QTest::newRow("unknownPatternIsOff") << 1 << 3 << 20 << 25
            << QStringList{"GAIN:-20", "ENABLE:OFF", "ENABLE:OFF", "FREQ:1000"} << "OFF";
        QTest::newRow("gainAndHighFrequency") << 1 << 1 << 35 << 63
            << QStringList{"GAIN:-35", "PATT:WHITE", "ENABLE:ON", "PATT:WHITE", "ENABLE:ON", "FREQ:18000"} << "WHITE";
        // Frequency code 8 is not known and falls back to 1000. A gain of 0 is sent without a
        // minus sign.
        QTest::newRow("unknownFrequencyIs1000") << 1 << 0 << 0 << 8
            << QStringList{"GAIN:0", "PATT:SINE", "ENABLE:ON", "PATT:SINE", "ENABLE:ON", "FREQ:1000"} << "SINE";
    }
    void testTone()
    {
        QFETCH(int, on);
        QFETCH(int, pattern);
        QFETCH(int, gain);
        QFETCH(int, frequency);
        QFETCH(QStringList, tokens);
        QFETCH(QString, mode);
        OfflineSession o;
        // Capturing by reference works here because editedImage() calls the edit before it
        // returns.
        const QStringList echo = echoOf(o, editedImage([&](OfflineModeImage &i) {
            i.setU8(2, B::testToneOn, quint8(on));
            i.setU8(2, B::testTonePattern, quint8(pattern));
            i.setU8(2, B::testToneGain, quint8(gain));
            i.setU8(2, B::testToneFreq, quint8(frequency));
        }), 2);
        QStringList tone;
        for (const QString &t : echo) {
            // "TESTTONE/" has nine characters, which mid(9) removes. Duplicates stay in the list,
            // since the repeated tokens are part of the expected sequence.
            if (t.startsWith("TESTTONE/"))
                tone << t.mid(9);
        }
        QCOMPARE(tone, tokens);
        QCOMPARE(o.output.testToneMode(), mode);
    }

    // The fader and trim steps compare with what the models hold, and the
    // models already hold what the first load echoed.
    void secondLoadSendsNoFaderOrTrim()
    {
        OfflineSession o;
        QVERIFY(o.take(editedImage([](OfflineModeImage &i) {
            // None of these values is zero. Input 1 gets -5, sent as -0.5, and input 12 gets -115,
            // sent as -11.5; trim 8 gets 40, sent as 4.0.
            for (int k = 0; k < 12; ++k)
                i.setS16(6, B::inputFader + 2 * k, qint16(-10 * k - 5));
            for (int k = 0; k < 8; ++k)
                i.setS16(6, B::trim + 2 * k, qint16(5 * k + 5));
            i.setS16(6, B::usbinFader, -300);
            i.setS16(6, B::outputFader + 6, -75);
            i.setS16(6, B::usboutFader, -120);
            i.setS16(6, B::mixSendLevelAt(3, 2), -90);
        })));
        o.load(6);
        // Shows that the first load did send these levels; without that, their absence from the
        // second load would prove nothing.
        for (const char *t : {"ANLGIN/1/FADER:-0.5", "ANLGIN/12/FADER:-11.5", "ANLGIN/8/TRIM:4.0", "USBIN/1/FADER:-30.0",
                              "ANLGOUT/4/FADER:-7.5", "OUTUSB/1/FADER:-12", "MIX/4/ANLGIN/3/FADER:-9.0"})
            QVERIFY2(o.echo.contains(t), t);
        o.echo.clear();
        o.load(6);
        // The other steps send their tokens again, which tells a second load that skipped levels
        // from one that did not run.
        QVERIFY(!o.echo.isEmpty());
        QCOMPARE(o.echo.filter("/FADER:"), QStringList());
        QCOMPARE(o.echo.filter("/TRIM:"), QStringList());
    }

    void currentPreset_data()
    {
        // presetNum is the block passed to load(), counted from 0, and before and after are preset
        // numbers counted from 1.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("presetNum");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("notifications");
        QTest::newRow("firstBlockIsPreset1") << 7 << 0 << 1 << 1;
        QTest::newRow("lastBlockIsPreset16") << 1 << 15 << 16 << 1;
        // Block 2 is preset 3, which is current already; the signal must still come once, so
        // listeners learn that the block was loaded again.
        QTest::newRow("signalledWhenAlreadyCurrent") << 3 << 2 << 3 << 1;
        QTest::newRow("block16DoesNothing") << 5 << 16 << 5 << 0;
        QTest::newRow("blockMinus1DoesNothing") << 5 << -1 << 5 << 0;
    }
    void currentPreset()
    {
        QFETCH(int, before);
        QFETCH(int, presetNum);
        QFETCH(int, after);
        QFETCH(int, notifications);
        OfflineSession o;
        o.preset.recievedPresetData(QString("CUR:%1").arg(before));
        // Attached after the starting preset has been set, so that change is not counted.
        QSignalSpy current(&o.preset, &PresetQRT2408::currentPresetChanged);
        o.load(presetNum);
        QCOMPARE(o.preset.currentPreset(), after);
        QCOMPARE(current.count(), notifications);
        // An index outside 0 to 15 must be refused before the first token goes out, not just leave
        // the preset number alone.
        QCOMPARE(o.echo.isEmpty(), notifications == 0);
    }

    // The link is set only after the EQ steps, so the link state before the
    // load decides where MONO 7's EQ goes: the pair's record while linked.
    void monoSevenEqFollowsTheLinkBeforeTheLoad_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("unlinkedGoesToChannel6") << false;
        QTest::newRow("linkedGoesToRecord12") << true;
    }
    void monoSevenEqFollowsTheLinkBeforeTheLoad()
    {
        QFETCH(bool, linked);
        OfflineSession o;
        // Block 1 holds -2.5 dB in record 6 and a link byte of 1, so both rows load the same data
        // and differ in the link state set beforehand.
        QVERIFY(o.take(editedImage([](OfflineModeImage &i) {
            i.setS16(1, B::inputEqAt(6) + B::InputEq::lowMid + B::Band::gain, -25);
            i.setU8(1, B::stereoLink, 1);
        })));
        o.input.setAnlginStlink(6, linked);
        const QList<QString> before = o.input.anlginEqLowMidGain();
        // If -2.5 were present before the load, finding it afterwards would not show where it came
        // from.
        QVERIFY(!before.contains("-2.5"));
        o.load(1);
        const QList<QString> after = o.input.anlginEqLowMidGain();
        QCOMPARE(after.at(linked ? 12 : 6), QString("-2.5"));
        // The record that was not the target must keep its value, so a load that wrote both would
        // fail.
        QCOMPARE(after.at(linked ? 6 : 12), before.at(linked ? 6 : 12));
        // The block's own link byte takes effect in both rows, but too late to redirect the EQ.
        QVERIFY(o.input.anlginStlink().at(6));
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a .cpp file; its
// meta-object code has to be compiled here.
PRIVATE_HOME_GUILESS_MAIN(TestOfflineLoad)
#include "tst_offlineload.moc"
