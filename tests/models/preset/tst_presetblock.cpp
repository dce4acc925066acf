/*
 * Checks a preset image of 16 blocks of 8192 bytes through its accessors, name fields, checksum
 * and factory content, and then the conversions between stored numbers and text. The byte helpers
 * build expected data independently of the image class, so an error in its layout cannot cancel
 * itself out. factoryRanges holds the expected block as a sparse table, which is used twice: once
 * range by range, and once overlaid on zeros to prove that nothing else is set. The remaining
 * tests are mostly table driven: Qt Test runs a slot once for each row that its _data partner
 * adds. Tests build their own image or model, so they share no state and need no order.
 */
#include "models/preset/blocktext.h"
#include "models/preset/offlineimage.h"
#include "models/preset/presetqrt2408.h"
#include "models/system/areapasswords.h"

#include <QtEndian>
#include <QtTest>

#include <functional>
#include <initializer_list>
#include <vector>

using TextRule = std::function<QString(const QString &)>;
// QTest::addColumn and QFETCH carry values through the meta-type system, so the function type has
// to be declared to it before textRules_data can use it as a column. The macro specialises a Qt
// template and therefore has to stay at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(TextRule)

namespace {

// Takes ints so that negative values and values above 127 can be listed without narrowing errors
// in the braces. The mask keeps the low eight bits: -10 becomes 246, its two's complement byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

QByteArray le16(int v)
{
    // Low byte first. Negative values come out as two's complement: -180 is 0xFF4C in 16 bits and
    // gives 4C FF.
    return bytes({v & 0xFF, (v >> 8) & 0xFF});
}

QByteArray le32(qint32 v)
{
    // The buffer needs its four bytes before the conversion, which writes through the raw pointer
    // and does not grow the array.
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

// Expects text no longer than size. Longer text is not cut, so it would push whatever is appended
// after it to a later offset.
QByteArray padded(const QByteArray &text, int size)
{
    return text + QByteArray(size - text.size(), '\0');
}

// One EQ band entry: frequency, gain, Q, type.
QByteArray band(int freq, int gain, int q, int type)
{
    // Six bytes per band: two for frequency, two for gain, one each for Q and type. Q is in
    // tenths, so the 7 used below stands for 0.7.
    return le16(freq) + le16(gain) + bytes({q, type});
}

// A compressor record: release, attack, threshold, ratio, enable off.
QByteArray comp(int release, int attack, int threshold, int ratio)
{
    // Eight bytes: release in 0-1, attack in 2, threshold in 3, ratio in 4, then three zeros. A
    // threshold of -10 is stored as 246, and a ratio of 25 reads as 2.5.
    return le16(release) + bytes({attack, threshold, ratio, 0, 0, 0});
}

// Name fields of 72 bytes, one per text.
QByteArray nameFields(const QStringList &texts)
{
    // The field width counts UTF-8 bytes, not characters. A text beyond 72 bytes would shift the
    // fields after it.
    QByteArray b;
    for (const QString &t : texts)
        b += padded(t.toUtf8(), 72);
    return b;
}

QStringList numbered(const QString &word, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << word + QString::number(i);
    return list;
}

// The offset counts from the start of a block, not of the image, so one entry describes the same
// place in all 16 blocks. The name becomes the test row's label.
struct FactoryRange {
    const char *name;
    int offset;
    QByteArray bytes;
};

// The factory content of every block, written out byte by byte; every byte
// not listed is zero.
std::vector<FactoryRange> factoryRanges()
{
    // Four bands of 6 bytes and 4 zeros make a 28-byte record. Thirteen of them from offset 152
    // fill 364 bytes and end at 515.
    QByteArray inputEq = band(100, 0, 7, 1) + band(500, 0, 7, 2) + band(2000, 0, 7, 2) + band(10000, 0, 7, 3) + QByteArray(4, '\0');
    QByteArray outputSide = band(80, 0, 7, 1);
    // These eight bands, with one before and one after, give ten bands or 60 bytes, and the 4
    // zeros bring a side to 64. Eight sides from 1144 end exactly where outputDelays starts, at
    // 1656.
    for (int f : {40, 100, 500, 2000, 5000, 10000, 1000, 1000})
        outputSide += band(f, 0, 7, 2);
    outputSide += band(10000, 0, 7, 3) + QByteArray(4, '\0');
    QByteArray record5372;
    // The record is 28 bytes again, so eight of them run from 5372 to 5595 and meet recoutMixMutes
    // at 5596.
    for (int f : {80, 300, 1200, 5000})
        record5372 += band(f, 0, 240, 2);
    record5372 += bytes({1, 0, 0, 0});
    QByteArray reserved3876;
    // The first byte of each 12-byte group is its own index, 0 to 3, so the groups cannot be
    // written with repeated(). They cover 3876 to 3923, and the single group after them ends at
    // 3935.
    for (int g = 0; g < 4; ++g)
        reserved3876 += bytes({g, 255, 255, 255, 0, 255, 255, 255, 0, 0, 0, 0});
    reserved3876 += bytes({0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0});
    // Four 16-byte groups from 3936 would end at 3999, inside the first area record.
    reserved3876 += bytes({6, 0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 0, 0}).repeated(4).left(3992 - 3936);
    QByteArray areas;
    // An area record is 72 bytes of name, 16 of password and 16 of settings, 104 in all. Byte 11
    // of the settings is byte 99 of the record, so for the first area the 1 lands at 3992 + 99 =
    // 4091.
    for (int a = 1; a <= 8; ++a) {
        QByteArray settings(16, '\0');
        settings[11] = 1;
        areas += nameFields({QStringLiteral("Area%1").arg(a)}) + padded(areaDemoPassword(a).toLatin1(), 16) + settings;
    }
    // Entries are in ascending offset order and do not overlap; an overlapping one would overwrite
    // its neighbour when the table is laid over the zero block. The explicit length 9 for the
    // model name takes in the literal's closing zero. Some patterns are cut with left() because
    // whole repeats would run into the next entry: eight 12-byte groups from 1044 would end at
    // 1139, past the start of reserved1136.
    return {
        {"modelName", 0, QByteArray("QR-T2408", 9)},
        {"formatMark", 12, le32(36)},
        {"dataVersion", 16, le32(3)},
        {"inputSelectMic", 32, QByteArray(8, 1)},
        {"inputCompressors", 88, comp(10, 2, 0, 10).repeated(8)},
        {"inputEqRecords", 152, inputEq.repeated(13)},
        {"reserved976", 976, bytes({253, 1, 250, 0, 0, 0, 0, 0}).repeated(8)},
        {"reserved1044", 1044, bytes({246, 10, 10, 1, 1, 0, 0, 0, 0, 0, 0, 0}).repeated(8).left(1136 - 1044)},
        {"reserved1136", 1136, bytes({1, 2, 3, 4, 5, 6, 7, 8})},
        {"outputEqSides", 1144, outputSide.repeated(8)},
        {"outputDelays", 1656, bytes({0, 0, 1, 0}).repeated(8)},
        {"reserved1696", 1696, bytes({10, 0, 2, 224, 0, 0, 0, 0}).repeated(8)},
        {"testToneOnSine20dB1000Hz", 1784, bytes({1, 0, 20, 25})},
        {"inputNames", 1788, nameFields(numbered("Mono", 8) + numbered("Stereo", 4))},
        {"usbinName", 2652, nameFields({"USB"})},
        {"mixNameSlots", 2724, nameFields(numbered("Mix", 8))},
        {"outputNames", 3300, nameFields(numbered("Out", 8))},
        {"reserved3876", 3876, reserved3876},
        {"areaNamesAndPlaceholderPasswords", 3992, areas},
        {"controllerRecordsA", 4980, bytes({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}).repeated(8)},
        {"reserved5108", 5108, le16(3000)},
        {"autoMuting", 5320, le16(-180) + bytes({20, 40})},
        {"inputLinksAndLocks", 5336, QByteArray(26, 1)},
        {"records5372", 5372, record5372.repeated(8)},
        {"recoutMixMutes", 5596, bytes({0, 1, 1, 1, 0, 1, 1, 1})},
        {"usboutName", 5604, nameFields({"USB"})},
        {"recoutName", 5676, nameFields({"RecOut"})},
        {"outputLinksAndLocks", 5748, QByteArray(10, 1)},
        {"monoOffThen5762", 5760, bytes({0, 0, 1, 1})},
        {"outputCompressors", 5768, comp(230, 30, -10, 25).repeated(6)},
        {"faderCopies", 6412, le16(-1200).repeated(18)},
        {"compAb", 6448, bytes({1, 1})},
        {"controllerRecordsB", 6458, bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}).repeated(8)},
        {"byte7168", 7168, bytes({2})},
        {"byte7304", 7304, bytes({3})},
        {"byte7308", 7308, bytes({5})},
        {"byte7426", 7426, bytes({60})},
        {"patternSwitches", 7518, bytes({1, 2, 3, 4})},
    };
}

// Builds a fresh model on each call, so no test sees a change made by another. The returned byte
// array remains valid after the model is destroyed.
QByteArray factoryImage()
{
    PresetQRT2408 m;
    m.setOfflineFactoryDefaults();
    return m.offlineImage().bytes();
}

// Returns -1 only for equal content and equal length. If one array is a prefix of the other, the
// result is the shorter length, the first index that exists in just one of them.
int firstDifference(const QByteArray &a, const QByteArray &b)
{
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i))
            return i;
    }
    return a.size() == b.size() ? -1 : qMin(a.size(), b.size());
}

// Selects the integer type for a tenthsFromText row. The test column holds it as an int, and the
// test casts it back, because a template argument cannot come from row data.
enum class Field { U8, S16, U16 };

} // namespace

// The preset block's layout and accessors, its checksum, the factory content
// and the text forms in which its fields reach the models.
class TestPresetBlock : public QObject
{
    Q_OBJECT

private slots:
    void accessorsAddressTheirBlockLittleEndian()
    {
        // A default-constructed image is expected to have room for all 16 blocks already, since
        // nothing is assigned before the writes. Block 3 starts at 3 * 8192 = 24576.
        OfflineModeImage img;
        img.setU8(3, 0, 0xAB);
        QCOMPARE(quint8(img.bytes().at(24576)), quint8(0xAB));
        img.setS16(3, 8190, -2);  // the last two bytes of block 3
        QCOMPARE(img.bytes().mid(24576 + 8190, 2), bytes({0xFE, 0xFF}));
        QCOMPARE(img.u16(3, 8190), quint16(0xFFFE));
        // Offset 8188 of block 15 is the last four bytes of the image, so this also pins the
        // image's end at 16 * 8192 = 131072 bytes.
        img.setS32(15, 8188, 0x01020304);
        QCOMPARE(img.bytes().right(4), bytes({4, 3, 2, 1}));
        // The same byte is read back both ways: stored as 246, it is -10 when signed and 246 when
        // unsigned.
        img.setS8(0, 91, -10);
        QCOMPARE(img.u8(0, 91), quint8(246));
        QCOMPARE(img.s8(0, 91), qint8(-10));
    }

    // A field that would reach past its block, or a block outside the image,
    // is neither read nor written.
    void accessorsOutsideTheImage_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        // Most rows use an inner block on purpose. Byte 8192 of block 3 is byte 0 of block 4, and
        // offset -1 is the last byte of block 2, so both lie inside the image and a check against
        // the image size alone would let them through.
        QTest::newRow("u8PastTheBlock") << 3 << 8192 << 1;
        QTest::newRow("s16AcrossTheBlockEnd") << 3 << 8191 << 2;
        QTest::newRow("s32AcrossTheBlockEnd") << 3 << 8189 << 4;
        // 8121 + 72 = 8193, one byte more than the block holds.
        QTest::newRow("nameAcrossTheBlockEnd") << 0 << 8192 - 71 << 72;
        QTest::newRow("negativeOffset") << 3 << -1 << 2;
        QTest::newRow("block16") << 16 << 0 << 4;
        QTest::newRow("negativeBlock") << -1 << 0 << 1;
    }
    void accessorsOutsideTheImage()
    {
        QFETCH(int, block);
        QFETCH(int, offset);
        QFETCH(int, width);
        OfflineModeImage img;
        // The fill is neither 0 nor the value written. A read of 0 can then come only from the
        // refusal, and a write that slipped through would change the bytes compared at the end.
        img.assign(QByteArray(OfflineModeImage::imageSize, char(0x7F)));
        const QByteArray before = img.bytes();
        switch (width) {
        case 1: img.setU8(block, offset, 1); QCOMPARE(img.u8(block, offset), quint8(0)); break;
        case 2: img.setS16(block, offset, 1); QCOMPARE(img.s16(block, offset), qint16(0)); break;
        case 4: img.setS32(block, offset, 1); QCOMPARE(img.s32(block, offset), 0); break;
        default: img.setName(block, offset, "x"); QCOMPARE(img.name(block, offset), QString()); break;
        }
        QCOMPARE(img.bytes(), before);
    }

    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        QTest::newRow("shortIsZeroPadded") << "Hall" << "Hall";
        QTest::newRow("exactly72BytesHasNoZeroAndReadsWhole") << QString(72, 'n') << QString(72, 'n');
        QTest::newRow("73BytesKeepTheFirst72") << QString(73, 'n') << QString(72, 'n');
        // 1 + 24 * 3 bytes: the character across byte 72 is dropped whole.
        const QString kai = QString::fromUtf8("\xE4\xBC\x9A");
        // The text is 73 bytes long and its last character would occupy bytes 70 to 72. A plain
        // cut at 72 would leave two bytes of a broken sequence; instead 1 + 23 * 3 = 70 bytes are
        // kept and the last two are zero.
        QTest::newRow("cutInsideACharacterKeepsWholeOnes") << "a" + kai.repeated(24) << "a" + kai.repeated(23);
        QTest::newRow("utf8") << QString::fromUtf8("\xE4\xBC\x9A\xE8\xAD\xB0\xE5\xAE\xA4") << QString::fromUtf8("\xE4\xBC\x9A\xE8\xAD\xB0\xE5\xAE\xA4");
    }
    void names()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        OfflineModeImage img;
        // With a nonzero fill, the comparison of the whole field shows that setName clears the
        // tail and does not merely write one closing zero.
        img.assign(QByteArray(OfflineModeImage::imageSize, char(0x55)));
        img.setName(2, 1788, text);
        QCOMPARE(img.name(2, 1788), read);
        const QByteArray field = img.bytes().mid(2 * 8192 + 1788, 72);
        QCOMPARE(field, padded(read.toUtf8(), 72));
        // The fields on both sides are untouched.
        QCOMPARE(img.u8(2, 1787), quint8(0x55));
        QCOMPARE(img.u8(2, 1788 + 72), quint8(0x55));
    }

    void nameReadStopsAtTheFirstZero()
    {
        OfflineModeImage img;
        QByteArray raw(OfflineModeImage::imageSize, char(0x55));
        // The explicit length is needed to get the bytes after the embedded zero into the array.
        // They must not appear in the name.
        raw.replace(4828, 5, QByteArray("ab\0cd", 5));
        img.assign(raw);
        QCOMPARE(img.name(0, 4828), QString("ab"));
        // Block 1 has no zero in or after this field, so the read has to stop by itself at 72
        // bytes.
        QCOMPARE(img.name(1, 4828), QString(72, QChar(0x55)));
    }

    // The sum of bytes 0-8187 of one block, each unsigned.
    void checksum_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("sum");
        // The sum is taken over block 3 in all rows, while the block column says where the one
        // nonzero byte goes. Offsets 8187 and 8188 pin the boundary: the last four bytes hold the
        // checksum and must not count towards it.
        QTest::newRow("allZero") << 3 << 0 << 0 << 0;
        QTest::newRow("firstByte") << 3 << 0 << 1 << 1;
        QTest::newRow("middleByte") << 3 << 4096 << 1 << 1;
        QTest::newRow("lastCountedByte") << 3 << 8187 << 1 << 1;
        // As a signed char, 255 would add -1 instead of 255.
        QTest::newRow("bytesAreUnsigned") << 3 << 100 << 255 << 255;
        QTest::newRow("checksumFieldNotCounted") << 3 << 8188 << 1 << 0;
        QTest::newRow("lastByteNotCounted") << 3 << 8191 << 1 << 0;
        QTest::newRow("otherBlockNotCounted") << 4 << 0 << 1 << 0;
    }
    void checksum()
    {
        QFETCH(int, block);
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(int, sum);
        QByteArray image(OfflineModeImage::imageSize, '\0');
        image[block * 8192 + offset] = char(value);
        QCOMPARE(OfflineModeImage::blockChecksum(image, 3), sum);
    }

    void checksumOfAFullBlock()
    {
        QByteArray image(OfflineModeImage::imageSize, char(0xFF));
        // 8188 * 255 = 2087940, the largest possible sum. It does not fit in 16 bits, which is why
        // the stored field is read with s32.
        QCOMPARE(OfflineModeImage::blockChecksum(image, 15), 8188 * 255);
        // The byte removed belongs to the checksum field of block 15, so all the bytes to be
        // summed are still there. The result is 0 all the same, because an image of the wrong
        // length is refused as a whole.
        QCOMPARE(OfflineModeImage::blockChecksum(image.left(OfflineModeImage::imageSize - 1), 15), 0);  // short file
        OfflineModeImage img;
        img.assign(image);
        // Before this call the field holds four 0xFF bytes and would read as -1, so the value
        // checked next can only come from the update.
        img.updateChecksums();
        QCOMPARE(img.s32(7, 8188), 8188 * 255);
    }

    void factoryContent_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("expected");
        for (const FactoryRange &r : factoryRanges())
            QTest::newRow(r.name) << r.offset << r.bytes;
    }
    void factoryContent()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, expected);
        const QByteArray image = factoryImage();
        // The factory content is identical in all 16 blocks. A failed QCOMPARE returns from the
        // slot, so only the first block that differs is reported.
        for (int b = 0; b < 16; ++b)
            QCOMPARE(image.mid(b * 8192 + offset, expected.size()), expected);
    }

    // Every byte the table does not list is zero, the checksum included.
    void factoryContentHasNothingElse()
    {
        QByteArray expected(8192, '\0');
        // Replacing a range with one of equal length leaves the size alone. An entry reaching past
        // the block would make the array grow, and the size check after the loop catches that.
        for (const FactoryRange &r : factoryRanges())
            expected.replace(r.offset, r.bytes.size(), r.bytes);
        QCOMPARE(expected.size(), 8192);
        const QByteArray image = factoryImage();
        for (int b = 0; b < 16; ++b) {
            const int at = firstDifference(image.mid(b * 8192, 8192), expected);
            if (at >= 0)
                QFAIL(qPrintable(QString("block %1 differs at byte %2").arg(b).arg(at)));
        }
    }

    void placeholderPasswordsAreThirteenCharactersAndAZero()
    {
        const QByteArray image = factoryImage();
        for (int a = 0; a < 8; ++a) {
            const QByteArray field = image.mid(3992 + 104 * a + 72, 16);
            // Finding the first zero at 13 proves both that the 13 characters contain none and
            // that the password ends there, within its 16-byte field.
            QCOMPARE(field.indexOf('\0'), 13);
            QCOMPARE(QString::fromLatin1(field.left(13)), areaDemoPassword(a + 1));
        }
        QVERIFY(image.mid(4064, 16) != image.mid(4064 + 104, 16));  // each area its own
    }

    // Text to tenths: single precision, truncated toward zero, no number is
    // 0, and the value is clamped to its field before narrowing.
    void tenthsFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("tenths");
        QTest::newRow("negativeHalf") << "-10.5" << int(Field::S16) << -105;
        // 2.3 as a float is about 2.29999995. Ten times that rounds to exactly 23 in single
        // precision, but kept in double it stays just below 23 and truncates to 22.
        QTest::newRow("singlePrecision") << "-2.3" << int(Field::S16) << -23;
        // -0.07 is -0.7 tenths. Rounding or flooring would give -1.
        QTest::newRow("truncatedTowardZero") << "-0.07" << int(Field::S16) << 0;
        QTest::newRow("nanIsZero") << "nan" << int(Field::S16) << 0;
        QTest::newRow("wordIsZero") << "loud" << int(Field::S16) << 0;
        QTest::newRow("emptyIsZero") << "" << int(Field::S16) << 0;
        QTest::newRow("s16ClampedHigh") << "99999" << int(Field::S16) << 32767;
        QTest::newRow("s16ClampedLow") << "-99999" << int(Field::S16) << -32768;
        // 1e39 is beyond the largest float, about 3.4e38. It must still count as a large number
        // and clamp, not fall under the rule that no number is 0.
        QTest::newRow("overflowClamped") << "1e39" << int(Field::S16) << 32767;
        QTest::newRow("u8") << "2.0" << int(Field::U8) << 20;
        // 30 is 300 tenths. Narrowing before clamping would leave 300 - 256 = 44, and the -1 in
        // the next row would turn into 246.
        QTest::newRow("u8ClampedHigh") << "30" << int(Field::U8) << 255;
        QTest::newRow("u8NegativeClampedToZero") << "-1" << int(Field::U8) << 0;
        QTest::newRow("u16ClampedHigh") << "99999" << int(Field::U16) << 65535;
    }
    void tenthsFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, field);
        QFETCH(int, tenths);
        // The leading :: is required: inside the class, the plain name finds this test slot and
        // hides the free function template.
        switch (Field(field)) {
        case Field::U8: QCOMPARE(int(::tenthsFromText<quint8>(text)), tenths); break;
        case Field::S16: QCOMPARE(int(::tenthsFromText<qint16>(text)), tenths); break;
        case Field::U16: QCOMPARE(int(::tenthsFromText<quint16>(text)), tenths); break;
        }
    }

    // Every byte-to-text and text-to-byte rule, the numbers written as text.
    void textRules_data()
    {
        QTest::addColumn<TextRule>("rule");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        // The wrappers give functions with different parameter and result types one shape, text in
        // and text out, so a single table and a single test body serve them all. Numeric inputs go
        // through toInt, which yields 0 for text that is no number, so a mistyped input would
        // silently test code 0.
        const TextRule tenths = [](const QString &s) { return tenthsText(s.toInt()); };
        const TextRule ratio = [](const QString &s) { return ratioText(quint8(s.toInt())); };
        const TextRule ratioByte = [](const QString &s) { return QString::number(ratioCode(s)); };
        const TextRule q = [](const QString &s) { return QString::number(eqQTenths(s.toInt())); };
        const TextRule type = [](const QString &s) { return eqTypeText(s.toInt()); };
        const TextRule typeByte = [](const QString &s) { return QString::number(eqTypeCode(s)); };
        const TextRule pattern = [](const QString &s) { return testTonePatternText(s.toInt()); };
        const TextRule patternByte = [](const QString &s) { return QString::number(testTonePatternCode(s)); };
        const TextRule freq = [](const QString &s) { return QString::number(testToneFreqFromCode(s.toInt())); };
        const TextRule freqByte = [](const QString &s) { return QString::number(testToneFreqCode(s.toInt())); };
        const TextRule level = [](const QString &s) { return QString::number(aMutingLevelTenths(s.toInt())); };
        const TextRule levelText = [](const QString &s) { return aMutingLevelText(qint16(s.toInt())); };
        // The fallbacks differ by direction and are worth keeping apart: an unknown EQ type code
        // reads as PEQ, while an unknown type word gives 0, the code of LCF. The Q table has 24
        // entries, 0 to 23, and any index outside it gives 10. The level index falls back to -180,
        // and -241, one step below the lowest finite level, stands for -INF.
        const struct {
            const char *name;
            TextRule rule;
            const char *input;
            const char *output;
        } rows[] = {
            {"tenthsNegative", tenths, "-105", "-10.5"},
            {"tenthsZeroKeepsADecimal", tenths, "0", "0.0"},
            {"tenthsOfQ", tenths, "7", "0.7"},
            {"tenthsOfLargestQ", tenths, "120", "12.0"},
            {"ratioInfinite", ratio, "255", "1000"},
            {"ratioHalf", ratio, "25", "2.5"},
            {"ratioWholeHasNoDecimal", ratio, "10", "1"},
            {"ratioTwenty", ratio, "200", "20"},
            {"ratioText1000IsInfinite", ratioByte, "1000", "255"},
            {"ratioText1000.0IsInfinite", ratioByte, "1000.0", "255"},
            {"ratioTextHalf", ratioByte, "2.5", "25"},
            {"ratioTextOne", ratioByte, "1", "10"},
            {"qIndexFirst", q, "0", "5"},
            {"qIndex0.7", q, "2", "7"},
            {"qIndex2.0", q, "11", "20"},
            {"qIndexLast", q, "23", "120"},
            {"qIndexPastTheTable", q, "24", "10"},
            {"qIndexFarPastTheTable", q, "30", "10"},
            {"qIndexNegative", q, "-1", "10"},
            {"typeLcf", type, "0", "LCF"},
            {"typeShvl", type, "1", "SHVL"},
            {"typePeq", type, "2", "PEQ"},
            {"typeShvh", type, "3", "SHVH"},
            {"typeHcf", type, "4", "HCF"},
            {"typeUnknownIsPeq", type, "7", "PEQ"},
            {"typeWordLcf", typeByte, "LCF", "0"},
            {"typeWordShvl", typeByte, "SHVL", "1"},
            {"typeWordPeq", typeByte, "PEQ", "2"},
            {"typeWordShvh", typeByte, "SHVH", "3"},
            {"typeWordHcf", typeByte, "HCF", "4"},
            {"typeWordIsCaseSensitive", typeByte, "hcf", "0"},
            {"typeWordUnknown", typeByte, "BPF", "0"},
            {"patternSine", pattern, "0", "SINE"},
            {"patternWhite", pattern, "1", "WHITE"},
            {"patternPink", pattern, "2", "PINK"},
            {"patternOtherIsOff", pattern, "3", "OFF"},
            {"patternWordSine", patternByte, "SINE", "0"},
            {"patternWordWhite", patternByte, "WHITE", "1"},
            {"patternWordPink", patternByte, "PINK", "2"},
            {"patternWordOff", patternByte, "OFF", "3"},
            {"patternWordIsCaseSensitive", patternByte, "pink", "3"},
            {"freq100", freq, "7", "100"},
            {"freq1000", freq, "25", "1000"},
            {"freq10000", freq, "55", "10000"},
            {"freq18000", freq, "63", "18000"},
            {"freqUnknownIs1000", freq, "8", "1000"},
            {"freqCode100", freqByte, "100", "7"},
            {"freqCode1000", freqByte, "1000", "25"},
            {"freqCode10000", freqByte, "10000", "55"},
            {"freqCode18000", freqByte, "18000", "63"},
            {"freqCodeUnknownIs1000", freqByte, "440", "25"},
            {"levelIndex0", level, "0", "-30"},
            {"levelIndex1", level, "1", "-60"},
            {"levelIndex2", level, "2", "-120"},
            {"levelIndex3", level, "3", "-180"},
            {"levelIndex4", level, "4", "-240"},
            {"levelIndexInf", level, "5", "-241"},
            {"levelIndexPastTheTable", level, "6", "-180"},
            {"levelIndexNegative", level, "-1", "-180"},
            {"levelShortestForm", levelText, "-180", "-18"},
            {"levelLowestFinite", levelText, "-240", "-24"},
            {"levelBelowIsInf", levelText, "-241", "-INF"},
            {"levelWithDecimal", levelText, "-5", "-0.5"},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.rule << QString(r.input) << QString(r.output);
    }
    void textRules()
    {
        QFETCH(TextRule, rule);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(rule(input), output);
    }

    // A source byte is read with the controller's own mode: 1-2 inputs,
    // 3-4 outputs, 5-6 patterns.
    void controllerSources_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        // The number in a text is the code less a base that depends on the kind: analog inputs
        // have base 0, outputs 14 and patterns 19. Code 15 is therefore OUT1 and code 35 is
        // PATTERN16.
        QTest::newRow("analogInput") << 3 << 2 << "ANLGIN3";
        QTest::newRow("lastAnalogInput") << 12 << 1 << "ANLGIN12";
        QTest::newRow("usbInput") << 13 << 1 << "USBIN1";
        QTest::newRow("modeZeroIsInputs") << 5 << 0 << "ANLGIN5";
        QTest::newRow("output") << 15 << 4 << "OUT1";
        QTest::newRow("lastOutput") << 18 << 3 << "OUT4";
        QTest::newRow("usbOutput") << 19 << 3 << "OUTUSB1";
        QTest::newRow("pattern") << 20 << 5 << "PATTERN1";
        QTest::newRow("lastPattern") << 35 << 6 << "PATTERN16";
        QTest::newRow("patternName") << 36 << 5 << "PATTNAME";
        QTest::newRow("offInInputModes") << 0 << 1 << "OFF";
        QTest::newRow("offInOutputModes") << 0 << 3 << "OFF";
        QTest::newRow("offInPatternModes") << 0 << 6 << "OFF";
    }
    void controllerSources()
    {
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QCOMPARE(controllerSourceText(quint8(code), mode), text);
        // The way back takes no mode, so the text alone has to identify the code.
        QCOMPARE(int(controllerSourceCode(text)), code);
    }

    // Whatever a block holds, load and save give the same byte back.
    void everyControllerSourceByteSurvivesTextAndBack()
    {
        // Runs past modes 1-6 on both sides and tries all 256 codes in each, 2304 pairs. A code
        // that does not belong to a mode therefore needs a text of its own: were code 3 to read
        // OFF in an output mode, it would come back as 0.
        for (int mode = 0; mode <= 8; ++mode) {
            for (int code = 0; code <= 255; ++code) {
                const QString text = controllerSourceText(quint8(code), mode);
                if (controllerSourceCode(text) != code)
                    QFAIL(qPrintable(QString("mode %1 code %2 reads %3").arg(mode).arg(code).arg(text)));
            }
        }
    }

    void controllerSourceTextsWithoutACode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("off") << "OFF";
        QTest::newRow("prefixIsCaseSensitive") << "anlgin3";
        QTest::newRow("prefixWithoutNumber") << "ANLGIN";
        QTest::newRow("numberNotDecimal") << "OUTx";
        // With the pattern base of 19 this is 319, which would wrap to 63 in a byte. OUT-20 is 14
        // - 20 = -6 and would wrap to 250. Both must give 0, the code of OFF.
        QTest::newRow("codeAboveAByte") << "PATTERN300";
        QTest::newRow("codeBelowZero") << "OUT-20";
        QTest::newRow("unknownSource") << "USBLR";
    }
    void controllerSourceTextsWithoutACode()
    {
        QFETCH(QString, text);
        QCOMPARE(int(controllerSourceCode(text)), 0);
    }
};

// Generates a main() with a QCoreApplication, so the tests run without a display. The .moc include
// has to follow the class, because a Q_OBJECT class defined in a .cpp file gets its meta-object
// code that way.
QTEST_GUILESS_MAIN(TestPresetBlock)
#include "tst_presetblock.moc"
