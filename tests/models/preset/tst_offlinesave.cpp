/*
 * Stores the models of an OfflineSession into a block of the image and compares the bytes with
 * what the block held or should hold. One test sends a block filled by richBlock() through load
 * and save, a table checks the stored form of single model values, and a mask from
 * untouchedBytes() checks the bytes a save must leave alone. The remaining tests follow controller
 * sources through save and load and try block numbers outside the image. A save changes the image
 * held by the session's preset model, which is where the tests read the result.
 */
#include "offlinesession.h"
#include "privatehome.h"
#include "offlinetest.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace B = OfflineModePresetBlock;

using SessionStep = std::function<void(OfflineSession &)>;
using BlockRead = std::function<QVariant(const OfflineModeImage &, int block)>;
// Both function types travel as test columns through QVariant, which needs them declared as
// metatypes at global scope.
Q_DECLARE_METATYPE(SessionStep)
Q_DECLARE_METATYPE(BlockRead)

namespace {

// A block that differs from the factory content in nearly every field the
// load reads, with values a load and a save carry through unchanged.
void richBlock(OfflineModeImage &img, int b)
{
    // The character takes three bytes in UTF-8, so 24 of them fill the 72 bytes of a name exactly,
    // and a cut that is off by one byte shows up.
    const QString kai = QString::fromUtf8("会");
    for (int i = 0; i < 12; ++i) {
        img.setName(b, B::nameAt(B::inputName, i), i == 0 ? kai.repeated(24) : QString("In %1").arg(i + 1));
        // Gives -0.5 dB for the first input down to -17.0 for the twelfth; as the values differ,
        // two swapped channels would be noticed.
        img.setS16(b, B::inputFader + 2 * i, qint16(-15 * i - 5));
        // The flag patterns use different periods, so a link flag written into the lock field
        // would not go unseen.
        img.setFlag(b, B::inputFlink + i, i % 2);
        img.setFlag(b, B::inputFlock + i, i % 3 == 0);
    }
    for (int i = 0; i < 8; ++i) {
        img.setFlag(b, B::phantom + i, i % 2);
        img.setFlag(b, B::inputSelect + i, i % 3 != 1);
        img.setFlag(b, B::pad + i, i > 4);
        // Runs from -3.5 to 3.5 in whole steps and so covers both signs.
        img.setS16(b, B::trim + 2 * i, qint16(10 * i - 35));
        const int c = B::inputCompAt(i);
        img.setU16(b, c + B::Comp::release, quint16(100 * i + 50));
        img.setU8(b, c + B::Comp::attack, quint8(i + 3));
        img.setS8(b, c + B::Comp::threshold, qint8(-4 * i));
        // The third channel takes the marker for the infinite ratio, the others 1.5 to 5.0, so
        // both ways of reading the byte are on the path.
        img.setU8(b, c + B::Comp::ratio, i == 2 ? 255 : quint8(15 + 5 * i));
        img.setFlag(b, c + B::Comp::enable, i % 2 == 0);
        img.setFlag(b, B::aMuting + i, i % 2);
        img.setFlag(b, B::hsup + i, i % 4 == 1);
    }
    // Q values in tenths, from 0.5 to 12.0.
    const quint8 qs[] = {5, 10, 20, 25, 45, 80, 100, 120};
    for (int r = 0; r < 13; ++r) {
        const int e = B::inputEqAt(r);
        img.setU16(b, e + B::InputEq::low + B::Band::freq, quint16(40 + 5 * r));
        img.setS16(b, e + B::InputEq::low + B::Band::gain, qint16(-150 + 5 * r));
        img.setU16(b, e + B::InputEq::high + B::Band::freq, quint16(18000 - 100 * r));
        img.setS16(b, e + B::InputEq::high + B::Band::gain, qint16(150 - 5 * r));
        img.setFlag(b, e + B::InputEq::enable, r % 2 == 0);
        // Only the first eight records get mid bands. In the later ones the save leaves those
        // bytes alone, as untouchedBytes() notes too.
        if (r < 8) {
            img.setU16(b, e + B::InputEq::lowMid + B::Band::freq, quint16(250 + r));
            img.setS16(b, e + B::InputEq::lowMid + B::Band::gain, qint16(-25 - r));
            img.setU8(b, e + B::InputEq::lowMid + B::Band::q, qs[r]);
            img.setU16(b, e + B::InputEq::highMid + B::Band::freq, quint16(3150 + r));
            img.setS16(b, e + B::InputEq::highMid + B::Band::gain, qint16(35 + r));
            // Reading the table backwards gives the two mid bands of a channel different Q values,
            // for example 0.5 and 12.0 on the first one.
            img.setU8(b, e + B::InputEq::highMid + B::Band::q, qs[7 - r]);
        }
    }
    for (int s = 0; s < 4; ++s)
        img.setFlag(b, B::mMuting + s, s != 2);
    // The load sets the link after the EQ steps, so in a session that is not linked yet, record 6
    // still reaches channel 7 itself.
    img.setFlag(b, B::stereoLink, true);
    img.setName(b, B::usbinName, "USB in");
    img.setS16(b, B::usbinFader, -65);
    // Entry 12 of the flag arrays is the USB input, behind the twelve analog ones.
    img.setFlag(b, B::inputFlink + 12, false);
    img.setFlag(b, B::inputFlock + 12, true);

    for (int k = 0; k < 4; ++k) {
        img.setName(b, B::nameAt(B::outputName, k), QString("Zone %1").arg(k + 1));
        img.setS16(b, B::outputFader + 2 * k, qint16(-35 * k));
        img.setFlag(b, B::outputFlink + k, k % 2);
        img.setFlag(b, B::outputFlock + k, k == 3);
        img.setU16(b, B::outputDelay + B::outputDelayEntry * k, quint16(120 * k + 7));
        for (int side = 0; side < 2; ++side) {
            img.setFlag(b, B::testToneSide + 2 * k + side, (k + side) % 2);
            const int rec = B::outputEqAt(k, side);
            img.setFlag(b, rec + B::OutputEqSide::enable, side == 0);
            for (int band = 1; band <= 6; ++band) {
                const int e = rec + B::OutputEqSide::band(band);
                // Band, output and side all enter the number: band 2 of output 3 gives 128 on side
                // A and 138 on side B.
                img.setU16(b, e + B::Band::freq, quint16(63 * band + k + 10 * side));
                img.setS16(b, e + B::Band::gain, qint16(-10 * band + 5 * side));
                img.setU8(b, e + B::Band::q, qs[(band + k) % 8]);
                // Bands 1 to 6 of side A get types 1, 2, 3, 4, 0 and 1, so all five type codes
                // occur on an output side.
                img.setU8(b, e + B::Band::type, quint8((band + side) % 5));
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        // The first two outputs have a compressor for each side, the last two a single one, which
        // makes six records.
        for (int side = 0; side < (k < 2 ? 2 : 1); ++side) {
            const int c = B::outputCompAt(k, side);
            img.setU16(b, c + B::Comp::release, quint16(500 + 10 * k + side));
            img.setU8(b, c + B::Comp::attack, quint8(5 + k + side));
            img.setS8(b, c + B::Comp::threshold, qint8(-20 - k - side));
            img.setU8(b, c + B::Comp::ratio, k == 1 && side == 1 ? 255 : quint8(40 + 10 * k + side));
            img.setFlag(b, c + B::Comp::enable, side == 1);
        }
    }
    img.setFlag(b, B::compAb, false);
    img.setFlag(b, B::compAb + 1, true);
    img.setS16(b, B::outputBalance, -25);
    img.setS16(b, B::outputBalance + 2, 10);
    img.setFlag(b, B::outputMono, true);
    img.setName(b, B::usboutName, "USB out");
    // A whole number of dB, because the load drops the tenths of this fader: -105 would come back
    // as -100 and break the comparison.
    img.setS16(b, B::usboutFader, -100);
    img.setFlag(b, B::outputFlink + 4, false);
    img.setName(b, B::recoutName, "Recorder");
    // The pattern comes back only while the tone is on, since a tone that is off is stored as on
    // byte 0 and pattern 0. The on byte is therefore left as the image has it.
    img.setU8(b, B::testTonePattern, 2);  // PINK
    img.setU8(b, B::testToneGain, 35);
    img.setU8(b, B::testToneFreq, 55);    // 10000 Hz

    for (int m = 0; m < 4; ++m) {
        for (int s = 0; s < 13; ++s)
            img.setFlag(b, B::mixSendMuteAt(m, s), (m + s) % 3 == 0);
        // Levels exist for the eight sends written here, while the mutes above cover thirteen, the
        // USB input included.
        for (int s = 0; s < 8; ++s)
            img.setS16(b, B::mixSendLevelAt(m, s), qint16(-30 * m - 5 * s));
        // The first four mutes belong to record output 1 and the next four to record output 2.
        img.setFlag(b, B::recoutMixMute + m, m % 2);
        img.setFlag(b, B::recoutMixMute + 4 + m, m == 0);
    }
    img.setS16(b, B::aMutingLevel, -120);
    img.setU8(b, B::aMutingRelease, 15);
    img.setU8(b, B::mMutingRelease, 5);
    for (int j = 0; j < 8; ++j) {
        img.setU8(b, B::remoteInPreset + j, quint8(2 * j));
        img.setFlag(b, B::remoteOutEnable + j, j % 2);
        img.setName(b, B::nameAt(B::remoteOutName, j), QString("Lamp %1").arg(j + 1));
    }
    img.setFlag(b, B::powerOutput, true);
    // Controllers in each kind of mode, with sources of that kind.
    const struct {
        // Source codes fit the mode of their controller. Zeros stand before, between and behind
        // the codes, so a save that closed the gaps would be caught.
        quint8 mode;
        quint8 sources[8];
    } controllers[8] = {
        {1, {1, 12, 13, 0, 0, 0, 0, 0}}, {2, {3, 0, 7, 13, 0, 0, 0, 0}}, {3, {15, 18, 19, 0, 0, 0, 0, 0}},
        {4, {0, 16, 0, 0, 0, 0, 0, 0}},  {5, {36, 20, 35, 21, 0, 0, 0, 0}}, {6, {36, 22, 23, 24, 25, 26, 27, 28}},
        {1, {0, 0, 0, 0, 0, 0, 0, 0}},   {2, {2, 4, 6, 8, 10, 12, 13, 1}},
    };
    for (int c = 0; c < 8; ++c) {
        const int ra = B::controllerAAt(c);
        const int rb = B::controllerBAt(c);
        img.setFlag(b, ra + B::ControllerA::enable, c % 2 == 0);
        img.setU8(b, ra + B::ControllerA::target, quint8(c % 4 + 1));
        img.setU16(b, ra + B::ControllerA::lcdOffTimer, quint16(30 * c));
        img.setU8(b, rb + B::ControllerB::mode, controllers[c].mode);
        for (int s = 0; s < 8; ++s)
            img.setU8(b, rb + B::ControllerB::sources + s, controllers[c].sources[s]);
    }
    img.setFlag(b, B::wallContPower, true);
}

// The bytes of a block the save never writes, as [first, end) ranges.
QVector<bool> untouchedBytes()
{
    // True means the save must keep the byte. The mask starts all false, and the ranges below have
    // to be brought in line whenever the save learns to write another field.
    QVector<bool> keep(B::size, false);
    const auto mark = [&](int first, int end) {
        for (int i = first; i < end; ++i)
            keep[i] = true;
    };
    mark(0, 20);  // model name, reserved, format mark, data version
    mark(28, 32);
    mark(48, 56);
    mark(72, 88);
    // Bytes 5 and 7 of the eight-byte compressor record hold no field; the bytes around them are
    // written.
    for (int i = 0; i < 8; ++i) {
        mark(B::inputCompAt(i) + 5, B::inputCompAt(i) + 6);
        mark(B::inputCompAt(i) + 7, B::inputCompAt(i) + 8);
    }
    for (int r = 0; r < 13; ++r) {
        const int e = B::inputEqAt(r);
        // Input bands are six bytes long and carry a type byte like the output bands, but the save
        // does not write it for inputs.
        for (int band = 0; band < 4; ++band)
            mark(e + 6 * band + B::Band::type, e + 6 * band + B::Band::type + 1);
        if (r >= 8)
            mark(e + B::InputEq::lowMid, e + B::InputEq::high);
        mark(e + 25, e + 28);
    }
    mark(542, 552);
    // Sends 8 to 12 have a mute but no stored level, so the two-byte slots up to the end of the
    // row stay as they were.
    for (int m = 0; m < 4; ++m)
        mark(B::mixSendLevelAt(m, 8), B::mixSendLevelAt(m, 13));
    mark(656, 812);
    mark(864, 1144);
    // What remains for the save in a 64-byte record is bytes 6 to 41, six bands of six bytes, and
    // byte 60.
    for (int k = 0; k < 4; ++k) {
        for (int side = 0; side < 2; ++side) {
            const int rec = B::outputEqAt(k, side);
            mark(rec, rec + 6);
            mark(rec + 42, rec + 60);
            mark(rec + 61, rec + 64);
        }
    }
    // A delay entry has four bytes, of which the value uses the first two.
    for (int k = 0; k < 4; ++k)
        mark(B::outputDelay + 4 * k + 2, B::outputDelay + 4 * k + 4);
    mark(B::outputDelay + 16, 1760);
    mark(1770, 1784);
    mark(2724, 3300);
    mark(B::nameAt(B::outputName, 4), 4972);  // output slots 4-7, areas, preset name
    for (int c = 0; c < 8; ++c) {
        const int ra = B::controllerAAt(c);
        mark(ra, ra + 1);
        mark(ra + 2, ra + 13);
        mark(B::controllerBAt(c) + 1, B::controllerBAt(c) + 2);
    }
    mark(5108, 5110);
    mark(5111, 5320);
    mark(5363, 5364);
    mark(5372, 5596);
    mark(5758, 5760);
    mark(5762, 5764);
    // Six output compressor records, two each for outputs 1 and 2 and one each for 3 and 4, with
    // the same two gaps as on the input side.
    for (int k = 0; k < 6; ++k) {
        const int c = B::outputCompAB + 8 * k;
        mark(c + 5, c + 6);
        mark(c + 7, c + 8);
    }
    mark(5833, 5836);
    mark(6450, 6458);
    mark(6538, B::size);  // the system section and the checksum
    return keep;
}

} // namespace

// Storing the models into a block offline, as the pattern tab's save does.
class TestOfflineSave : public QObject
{
    Q_OBJECT

private slots:
    // A block loaded and saved again comes back as it was: every field the
    // load reads, and the second fader copies now hold the faders.
    void loadThenSaveKeepsTheBlock()
    {
        OfflineSession o;
        QVERIFY(o.take(editedImage([](OfflineModeImage &i) { richBlock(i, 3); })));
        // Taken before the save as a copy of its own, so later writes to the image cannot change
        // it.
        const QByteArray source = blockOf(o.preset.offlineImage(), 3);
        o.load(3);
        // Saving into another block matters: a field the save forgot keeps block 7's own content
        // and shows up as a difference, whereas in block 3 it would look right.
        o.save(7);
        const QByteArray saved = blockOf(o.preset.offlineImage(), 7);

        QList<int> differ = differingOffsets(source, saved);
        // The checksum of the saved block is stale until the next export.
        differ.erase(std::remove_if(differ.begin(), differ.end(), [](int at) {
            // The fader copies take 36 bytes, eighteen two-byte levels: twelve inputs, the USB
            // input, four outputs and the USB output. A -1 from blocks of unequal length is not
            // filtered out and fails the test.
            return (at >= B::faderCopy && at < B::faderCopy + 36) || at >= B::checksum;
        }), differ.end());
        QCOMPARE(differ, QList<int>());

        OfflineModeImage img;
        img.assign(o.preset.offlineImage().bytes());
        // The copies lie in one row: analog inputs from byte 0, the USB input at 24, the outputs
        // from 26 and the USB output at 34.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(img.s16(7, B::faderCopy + 2 * i), img.s16(7, B::inputFader + 2 * i));
        QCOMPARE(img.s16(7, B::faderCopy + 24), img.s16(7, B::usbinFader));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(img.s16(7, B::faderCopy + 26 + 2 * k), img.s16(7, B::outputFader + 2 * k));
        QCOMPARE(img.s16(7, B::faderCopy + 34), img.s16(7, B::usboutFader));
    }

    // How one model value is stored.
    void conversions_data()
    {
        // Each row changes a model, saves, and reads one place of the block. The readers widen to
        // int, so the value has the same type in its QVariant as the expected one.
        QTest::addColumn<SessionStep>("step");
        QTest::addColumn<BlockRead>("read");
        QTest::addColumn<QVariant>("stored");
        const auto s16 = [](int at) { return BlockRead([=](const OfflineModeImage &i, int b) { return QVariant(int(i.s16(b, at))); }); };
        const auto u8 = [](int at) { return BlockRead([=](const OfflineModeImage &i, int b) { return QVariant(int(i.u8(b, at))); }); };
        // Reads two neighbouring bytes at once; the rows use it for the on byte of the test tone
        // and the pattern byte behind it.
        const auto pair = [](int at) {
            return BlockRead([=](const OfflineModeImage &i, int b) { return QVariant(QList<QVariant>{int(i.u8(b, at)), int(i.u8(b, at + 1))}); });
        };
        const auto name = [](int at) { return BlockRead([=](const OfflineModeImage &i, int b) { return QVariant(i.name(b, at)); }); };
        // Reads a fader together with its copy, since a save must write the same level to both
        // places.
        const auto both = [](int at, int copy) {
            return BlockRead([=](const OfflineModeImage &i, int b) { return QVariant(QList<QVariant>{int(i.s16(b, at)), int(i.s16(b, copy))}); });
        };
        const int eq = B::inputEqAt(1);
        const QString kai = QString::fromUtf8("会");

        // As a float, -2.3 is about -2.29999995. Ten times that rounds back to -23.0 in single
        // precision, while a product in double would be cut to -22.
        QTest::newRow("gainTextTruncatedInSinglePrecision") << SessionStep([](OfflineSession &o) { o.input.setAnlginEqLowGain(1, "-2.3"); })
            << s16(eq + B::InputEq::low + B::Band::gain) << QVariant(-23);
        QTest::newRow("qIndex11Stores20") << SessionStep([](OfflineSession &o) { o.input.setAnlginEqLowMidQ(1, "2.0"); })
            << u8(eq + B::InputEq::lowMid + B::Band::q) << QVariant(20);
        QTest::newRow("outputQIndex23Stores120") << SessionStep([](OfflineSession &o) { o.output.setAnlgoutEqB4Q(2, "12.0"); })
            << u8(B::outputEqAt(2, 1) + B::OutputEqSide::band(4) + B::Band::q) << QVariant(120);
        // The same code the load test turns back into HCF, so both directions agree.
        QTest::newRow("outputTypeCode") << SessionStep([](OfflineSession &o) { o.output.setAnlgoutEqA6Type(0, "HCF"); })
            << u8(B::outputEqAt(0, 0) + B::OutputEqSide::band(6) + B::Band::type) << QVariant(4);
        QTest::newRow("ratio1000Stores255") << SessionStep([](OfflineSession &o) { o.input.setAnlginCompRatio(2, "1000"); })
            << u8(B::inputCompAt(2) + B::Comp::ratio) << QVariant(255);
        QTest::newRow("ratio2Point5Stores25") << SessionStep([](OfflineSession &o) { o.output.setAnlgoutCompBRatio(1, "2.5"); })
            << u8(B::outputCompAt(1, 1) + B::Comp::ratio) << QVariant(25);
        // -40 in a signed byte reads as 256 - 40 = 216 through the unsigned reader.
        QTest::newRow("thresholdAsSignedByte") << SessionStep([](OfflineSession &o) { o.input.setAnlginCompThreshold(5, -40); })
            << u8(B::inputCompAt(5) + B::Comp::threshold) << QVariant(216);
        // An off tone clears the pattern byte too, so which pattern was used before does not
        // survive a save.
        QTest::newRow("testToneOffStoresZeroZero") << SessionStep([](OfflineSession &o) { o.output.setTestToneMode("OFF"); })
            << pair(B::testToneOn) << QVariant(QList<QVariant>{0, 0});
        QTest::newRow("testTonePinkStoresOneTwo") << SessionStep([](OfflineSession &o) { o.output.setTestToneMode("PINK"); })
            << pair(B::testToneOn) << QVariant(QList<QVariant>{1, 2});
        QTest::newRow("testToneGainNegated") << SessionStep([](OfflineSession &o) { o.output.setTestToneVolume("-35"); })
            << u8(B::testToneGain) << QVariant(35);
        QTest::newRow("testToneFrequencyCode") << SessionStep([](OfflineSession &o) { o.output.setTestToneSample(100); })
            << u8(B::testToneFreq) << QVariant(7);
        QTest::newRow("name73BytesKeepsTheFirst72") << SessionStep([](OfflineSession &o) { o.input.setAnlginName(3, QString(73, 'x')); })
            << name(B::nameAt(B::inputName, 3)) << QVariant(QString(72, 'x'));
        // One byte plus 24 characters of three bytes makes 73. A cut at 72 would split the last
        // character, so it goes as a whole and 70 bytes remain.
        QTest::newRow("nameCutBeforeASplitCharacter") << SessionStep([=](OfflineSession &o) { o.remoteio.setRemoteoutName(4, "a" + kai.repeated(24)); })
            << name(B::nameAt(B::remoteOutName, 4)) << QVariant("a" + kai.repeated(23));
        // Silence on the analog inputs is stored as -1200, but the USB input and both kinds of
        // outputs in the next rows use -1270. The two values are not interchangeable.
        QTest::newRow("inputFaderInfIsMinus1200") << SessionStep([](OfflineSession &o) { o.input.setAnlginFader(2, "-INF"); })
            << both(B::inputFader + 4, B::faderCopy + 4) << QVariant(QList<QVariant>{-1200, -1200});
        QTest::newRow("usbInputFaderInfIsMinus1270") << SessionStep([](OfflineSession &o) { o.input.setUsbinFader(0, "-INF"); })
            << both(B::usbinFader, B::faderCopy + 24) << QVariant(QList<QVariant>{-1270, -1270});
        QTest::newRow("outputFaderInfIsMinus1270") << SessionStep([](OfflineSession &o) { o.output.setAnlgoutFader(3, "-INF"); })
            << both(B::outputFader + 6, B::faderCopy + 32) << QVariant(QList<QVariant>{-1270, -1270});
        QTest::newRow("usbOutputFaderInfIsMinus1270") << SessionStep([](OfflineSession &o) { o.output.setUsboutFader(0, "-INF"); })
            << both(B::usboutFader, B::faderCopy + 34) << QVariant(QList<QVariant>{-1270, -1270});
        // Needs a load first, because the tenths are lost there: -105 becomes the text -10, which
        // is then saved as -100.
        QTest::newRow("usbOutputFaderKeepsWholeDb") << SessionStep([](OfflineSession &o) {
            o.take(editedImage([](OfflineModeImage &i) { i.setS16(0, B::usboutFader, -105); }));
            o.load(0);
        }) << s16(B::usboutFader) << QVariant(-100);
        // Ten times 9999 is 99990, beyond a signed 16-bit field; without the limit the value would
        // wrap around to a wrong level.
        QTest::newRow("levelTextBeyondTheFieldIsClamped") << SessionStep([](OfflineSession &o) { o.mix.setMixAnlgin4Fader(2, "9999"); })
            << s16(B::mixSendLevelAt(2, 3)) << QVariant(32767);
        QTest::newRow("textThatIsNoNumberStoresZero") << SessionStep([](OfflineSession &o) { o.output.setAnlgoutDelayTime(1, "abc"); })
            << s16(B::outputDelay + 4) << QVariant(0);
        // Stored one below -240, the value of the next row, so a load can tell -INF from -24.
        QTest::newRow("mutingInfIsMinus241") << SessionStep([](OfflineSession &o) { o.aux.setAuxAMutingLevel("-INF"); })
            << s16(B::aMutingLevel) << QVariant(-241);
        QTest::newRow("mutingMinus24") << SessionStep([](OfflineSession &o) { o.aux.setAuxAMutingLevel("-24"); })
            << s16(B::aMutingLevel) << QVariant(-240);
        QTest::newRow("musicReleaseTenths") << SessionStep([](OfflineSession &o) { o.aux.setAuxMMutingRelease("1.5"); })
            << u8(B::mMutingRelease) << QVariant(15);
        QTest::newRow("remoteInPresetNumber") << SessionStep([](OfflineSession &o) { o.remoteio.setRemoteinPresetNo(7, "16"); })
            << u8(B::remoteInPreset + 7) << QVariant(16);
        QTest::newRow("controllerTargetNumber") << SessionStep([](OfflineSession &o) { o.ext.setControllerTarget(5, "OUT4"); })
            << u8(B::controllerAAt(5) + B::ControllerA::target) << QVariant(4);
        QTest::newRow("wallControllerPower") << SessionStep([](OfflineSession &o) { o.system.setWallContPower(true); })
            << u8(B::wallContPower) << QVariant(1);
    }
    void conversions()
    {
        QFETCH(SessionStep, step);
        QFETCH(BlockRead, read);
        QFETCH(QVariant, stored);
        // Apart from the step, the models are as a new session has them, and block 5 is the number
        // the readers are given.
        OfflineSession o;
        step(o);
        o.save(5);
        QCOMPARE(read(o.preset.offlineImage(), 5), stored);
    }

    // Reserved bytes, the header, the preset name, the pattern switches, the
    // device and system names and the checksum keep what they held.
    void untouchedBytesKeepTheirValues()
    {
        OfflineSession o;
        QVERIFY(o.take(editedImage([](OfflineModeImage &i) {
            // 0x5A is neither 0 nor 1, so a rewritten flag is visible. The loop ends before the
            // checksum, which editedImage() fills in so that take() accepts the image.
            for (int at = 0; at < B::checksum; ++at)
                i.setU8(9, at, 0x5A);
        })));
        const QByteArray before = blockOf(o.preset.offlineImage(), 9);
        // Saves without loading block 9 first, so the fields come from the models of a new session
        // and not from the 0x5A bytes.
        o.save(9);
        const QByteArray after = blockOf(o.preset.offlineImage(), 9);
        const QVector<bool> keep = untouchedBytes();
        QList<int> changed;
        for (int at = 0; at < B::size; ++at) {
            // Bytes outside the mask may change freely; offsets are collected so a failure names
            // the places instead of stopping at the first.
            if (keep[at] && after.at(at) != before.at(at))
                changed << at;
        }
        QCOMPARE(changed, QList<int>());
        // The fields were written: bool bytes are now 0 or 1.
        QVERIFY(quint8(after.at(B::phantom)) <= 1);
        // Checks a flag of the last controller, so a save that stopped after the input fields does
        // not pass.
        QVERIFY(quint8(after.at(B::controllerAAt(7) + B::ControllerA::enable)) <= 1);
    }

    // Controller sources are stored by the controller's mode and come back
    // through a load; the save ends with the controllers saved.
    void controllerSourcesSurviveSaveAndLoad_data()
    {
        QTest::addColumn<int>("controller");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("code");
        // The codes run on across the kinds of source: 3 is an analog input, 13 the USB input, 18
        // the fourth output, 19 the USB output, 35 the last pattern and 36 the pattern name.
        QTest::newRow("stepThroughInputsKeepsAnInput") << 0 << 2 << 0 << "ANLGIN3" << 3;
        QTest::newRow("chooseInputUsb") << 1 << 1 << 3 << "USBIN1" << 13;
        QTest::newRow("chooseOutput") << 2 << 3 << 1 << "OUT4" << 18;
        QTest::newRow("stepThroughOutputsUsb") << 3 << 4 << 7 << "OUTUSB1" << 19;
        QTest::newRow("patternName") << 4 << 5 << 0 << "PATTNAME" << 36;
        QTest::newRow("lastPattern") << 7 << 6 << 2 << "PATTERN16" << 35;
    }
    void controllerSourcesSurviveSaveAndLoad()
    {
        QFETCH(int, controller);
        QFETCH(int, mode);
        QFETCH(int, slot);
        QFETCH(QString, source);
        QFETCH(int, code);
        OfflineSession o;
        o.ext.setControllerMode(uint(controller), mode);
        o.ext.setControllerSrcSelectSrc(uint(controller), uint(slot), source);
        // The changes are still pending here, so the true status after the save must come from the
        // save itself.
        QVERIFY(!o.ext.controllerSaveStatus());
        o.save(4);
        QVERIFY(o.ext.controllerSaveStatus());  // the save sent them: offline they are in effect now
        // The count is the same for each row, whichever controller was changed, so the whole set
        // is sent and not just the edited one.
        QCOMPARE(o.echo.filter("CTRL/").size(), 112);
        const OfflineModeImage &img = o.preset.offlineImage();
        QCOMPARE(int(img.u8(4, B::controllerBAt(controller) + B::ControllerB::mode)), mode);
        QCOMPARE(int(img.u8(4, B::controllerBAt(controller) + B::ControllerB::sources + slot)), code);

        // Overwrites the models with other content first; otherwise the checks after load(4) would
        // find the values set at the start of the test.
        o.load(0);  // the factory block: every source OFF
        // The sources form one flat list with eight slots per controller, so slot 3 of controller
        // 1 is entry 11.
        QCOMPARE(o.ext.controllerSrcSelectSrc().at(controller * 8 + slot), QString("OFF"));
        o.load(4);
        QCOMPARE(o.ext.controllerMode().at(controller), mode);
        QCOMPARE(o.ext.controllerSrcSelectSrc().at(controller * 8 + slot), source);
        // The model keeps a second set of controller records, and the load has to update it along
        // with the lists read above.
        QCOMPARE(o.ext.realControllerRecords()[controller].srcSelectSrc[slot], source);
    }

    // Tries the first number past the last block and the one below the first; both must return
    // without writing, sending or marking something as saved.
    void blockOutsideTheImageDoesNothing()
    {
        OfflineSession o;
        // Leaves a pending controller change, so a save that went on to its controller step would
        // be seen in the echo and in the save status.
        o.ext.setControllerEnable(2, true);
        const QByteArray before = o.preset.offlineImage().bytes();
        o.save(16);
        o.save(-1);
        QCOMPARE(o.preset.offlineImage().bytes(), before);
        QVERIFY(o.echo.isEmpty());
        QVERIFY(!o.ext.controllerSaveStatus());
    }
};

PRIVATE_HOME_GUILESS_MAIN(TestOfflineSave)
#include "tst_offlinesave.moc"
