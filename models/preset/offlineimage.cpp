/*
 * Keeps an offline preset image as one byte array of fixed size, cut into equal blocks whose
 * fields are addressed by block and offset. Field access goes through position, so a bad address
 * reads as 0 or an empty name, and a write to it is dropped. Multi-byte numbers are little-endian
 * whatever the host. Neither the setters nor setFactoryDefaults nor convertOldSystemData compute
 * checksums, so updateChecksums has to run after the last edit.
 */
#include "models/preset/offlineimage.h"

#include "link/names.h"
#include "models/system/areapasswords.h"

#include <QtEndian>

namespace B = OfflineModePresetBlock;

// A new image is all zeros, without even a format mark or data version, until assign or
// setFactoryDefaults fills it.
OfflineModeImage::OfflineModeImage() : m_bytes(imageSize, '\0') {}

// Takes only an image of the exact size; otherwise the previous content stays. The fixed size
// matters because position checks against the block layout and not against the length of m_bytes.
bool OfflineModeImage::assign(const QByteArray &bytes)
{
    if (bytes.size() != imageSize)
        return false;
    m_bytes = bytes;
    return true;
}

// Turns a block and offset into an index in the whole image, or -1 if the field would leave its
// block. A field may end exactly at the block's end.
int OfflineModeImage::position(int block, int offset, int width) const
{
    // Subtracting the width instead of adding it to the offset keeps a huge offset from
    // overflowing. The width is tested for being negative first, so the subtraction cannot
    // overflow either.
    if (block < 0 || block >= blockCount || offset < 0 || width < 0 || offset > B::size - width)
        return -1;
    return block * B::size + offset;
}

quint8 OfflineModeImage::u8(int block, int offset) const
{
    const int p = position(block, offset, 1);
    return p < 0 ? 0 : static_cast<quint8>(m_bytes.at(p));
}

// The low byte comes first: bytes 76 and 255 form 65356, which as a signed value is -180.
qint16 OfflineModeImage::s16(int block, int offset) const
{
    const int p = position(block, offset, 2);
    return p < 0 ? 0 : qFromLittleEndian<qint16>(m_bytes.constData() + p);
}

quint16 OfflineModeImage::u16(int block, int offset) const
{
    const int p = position(block, offset, 2);
    return p < 0 ? 0 : qFromLittleEndian<quint16>(m_bytes.constData() + p);
}

qint32 OfflineModeImage::s32(int block, int offset) const
{
    const int p = position(block, offset, 4);
    return p < 0 ? 0 : qFromLittleEndian<qint32>(m_bytes.constData() + p);
}

// The name ends at the first zero byte. One that fills all nameSize bytes has no terminator, so
// the whole field is then taken.
QString OfflineModeImage::name(int block, int offset) const
{
    const int p = position(block, offset, B::nameSize);
    if (p < 0)
        return QString();
    const QByteArray field = m_bytes.mid(p, B::nameSize);
    const int zero = field.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? field : field.left(zero));
}

void OfflineModeImage::setU8(int block, int offset, quint8 v)
{
    const int p = position(block, offset, 1);
    if (p >= 0)
        m_bytes[p] = static_cast<char>(v);
}

void OfflineModeImage::setS16(int block, int offset, qint16 v)
{
    const int p = position(block, offset, 2);
    // The non-const data() detaches m_bytes from any shared copy, so an array handed to assign is
    // not changed by later edits.
    if (p >= 0)
        qToLittleEndian<qint16>(v, m_bytes.data() + p);
}

void OfflineModeImage::setU16(int block, int offset, quint16 v)
{
    const int p = position(block, offset, 2);
    if (p >= 0)
        qToLittleEndian<quint16>(v, m_bytes.data() + p);
}

void OfflineModeImage::setS32(int block, int offset, qint32 v)
{
    const int p = position(block, offset, 4);
    if (p >= 0)
        qToLittleEndian<qint32>(v, m_bytes.data() + p);
}

// Clears the whole field first, so nothing of a longer old text remains behind a shorter new one.
// A text longer than the field is not cut: the field stays all zeros. A text of exactly fieldSize
// bytes is stored without a terminator.
void OfflineModeImage::setText(int block, int offset, int fieldSize, const QByteArray &text)
{
    const int p = position(block, offset, fieldSize);
    if (p < 0)
        return;
    char *field = m_bytes.data() + p;
    std::fill(field, field + fieldSize, '\0');
    if (text.size() <= fieldSize)
        std::copy(text.constBegin(), text.constEnd(), field);
}

void OfflineModeImage::setName(int block, int offset, const QString &text)
{
    // A longer name keeps the whole characters that fit, as the unit cuts a
    // name value; an empty field would lose the whole name.
    QByteArray bytes = text.toUtf8();
    // Cutting on bytes alone could split a multi-byte character. It must happen before setText,
    // which drops a text that is too long.
    truncateUtf8(bytes, B::nameSize);
    setText(block, offset, B::nameSize, bytes);
}

// Here pos counts from the start of the whole image, not of a block. For an image shorter than
// four bytes the limit is negative, so every pos gives 0.
qint32 OfflineModeImage::readS32(const QByteArray &image, int pos)
{
    if (pos < 0 || pos > image.size() - 4)
        return 0;
    return qFromLittleEndian<qint32>(image.constData() + pos);
}

// Sums the bytes of the block that precede the checksum field. The field itself is left out, so
// storing the result does not change the sum. An invalid block gives 0, the same as a block of
// zeros.
qint32 OfflineModeImage::blockChecksum(const QByteArray &image, int block)
{
    const int start = block * B::size;
    if (block < 0 || start + B::size > image.size())
        return 0;
    qint32 sum = 0;
    for (int i = 0; i < B::checksum; ++i)
        sum += static_cast<quint8>(image.at(start + i));
    return sum;
}

void OfflineModeImage::updateChecksums()
{
    for (int b = 0; b < blockCount; ++b)
        setS32(b, B::checksum, blockChecksum(m_bytes, b));
}

// Rewrites an image of the old layout in place; an image of another size is left untouched. The
// data version is not tested here, so the caller must pass only old images: a second run would
// overwrite newer controller settings with the old fields again.
void OfflineModeImage::convertOldSystemData(QByteArray &image)
{
    if (image.size() != imageSize)
        return;
    OfflineModeImage img;
    img.m_bytes = image;
    // Read before the loop starts writing to block 0. Every block then receives this one value,
    // not its own old one.
    const quint8 power = img.u8(0, B::oldWallContPower);
    for (int b = 0; b < blockCount; ++b) {
        // Each controller's mode, moved flag and eight sources go from its A record to its B
        // record.
        for (int c = 0; c < 8; ++c) {
            const int a = B::controllerAAt(c);
            const int r = B::controllerBAt(c);
            img.setU8(b, r + B::ControllerB::mode, img.u8(b, a + B::ControllerA::oldMode));
            img.setU8(b, r + B::ControllerB::moved, img.u8(b, a + B::ControllerA::oldMoved));
            for (int s = 0; s < 8; ++s)
                img.setU8(b, r + B::ControllerB::sources + s, img.u8(b, a + B::ControllerA::oldSources + s));
        }
        for (int i = 0; i < 8; ++i)
            img.setU8(b, B::oldFormatMoveTo + i, img.u8(b, B::oldFormatMoveFrom + i));
        // Marks the block as converted, with the same version that setFactoryDefaults writes.
        img.setS32(b, B::dataVersion, currentDataVersion);
        img.setU8(b, B::wallContPower, power);
    }
    // The caller's array changes only here, since the edits above went to the detached copy in
    // img.
    image = img.m_bytes;
}

namespace {

// One EQ band entry with gain 0.
void setBand(OfflineModeImage &img, int b, int at, quint16 freq, quint8 q, quint8 type)
{
    img.setU16(b, at + B::Band::freq, freq);
    img.setS16(b, at + B::Band::gain, 0);
    img.setU8(b, at + B::Band::q, q);
    img.setU8(b, at + B::Band::type, type);
}

// One compressor record, switched off.
void setComp(OfflineModeImage &img, int b, int at, quint16 release, quint8 attack, qint8 threshold, quint8 ratio)
{
    img.setU16(b, at + B::Comp::release, release);
    img.setU8(b, at + B::Comp::attack, attack);
    img.setS8(b, at + B::Comp::threshold, threshold);
    img.setU8(b, at + B::Comp::ratio, ratio);
    img.setU8(b, at + B::Comp::enable, 0);
}

// Fixed bytes of ranges the program never interprets; `end` is exclusive, so
// a group that runs past it is cut there and never spills into the next field.
void setGroups(OfflineModeImage &img, int b, int start, int end, int count, int stride, std::initializer_list<quint8> bytes)
{
    // A group shorter than the stride leaves the rest of its stride untouched, which after the
    // factory fill means zero.
    for (int g = 0; g < count; ++g) {
        int at = start + stride * g;
        for (quint8 v : bytes) {
            if (at < end)
                img.setU8(b, at, v);
            ++at;
        }
    }
}

void setRange(OfflineModeImage &img, int b, int start, int count, quint8 v)
{
    for (int i = 0; i < count; ++i)
        img.setU8(b, start + i, v);
}

constexpr quint8 qTenths07 = 7;  // Q 0.7
// These must agree with the eqTypes table in blocktext.cpp, which turns the same bytes into
// "SHVL", "PEQ" and "SHVH".
constexpr quint8 typeShvl = 1, typePeq = 2, typeShvh = 3;

} // namespace

// Every block gets the same content; bytes not written stay zero. The area
// passwords are the non-secret placeholders the area model also uses, so a
// factory file carries no real password; load and save never read them.
void OfflineModeImage::setFactoryDefaults()
{
    // Clears all blocks first, because the steps below write mainly the bytes that differ from
    // zero and rely on the rest being cleared.
    m_bytes.fill('\0');
    for (int b = 0; b < blockCount; ++b) {
        setName(b, B::modelName, QStringLiteral("QR-T2408"));
        setS32(b, B::formatMark, formatMarkValue);
        setS32(b, B::dataVersion, currentDataVersion);
        setRange(*this, b, B::inputSelect, 8, 1);  // MIC
        for (int i = 0; i < 8; ++i)
            setComp(*this, b, B::inputCompAt(i), 10, 2, 0, 10);
        for (int r = 0; r < B::inputEqCount; ++r) {
            const int e = B::inputEqAt(r);
            setBand(*this, b, e + B::InputEq::low, 100, qTenths07, typeShvl);
            setBand(*this, b, e + B::InputEq::lowMid, 500, qTenths07, typePeq);
            setBand(*this, b, e + B::InputEq::highMid, 2000, qTenths07, typePeq);
            setBand(*this, b, e + B::InputEq::high, 10000, qTenths07, typeShvh);
        }
        // Reserved ranges with fixed content.
        setGroups(*this, b, 976, 1040, 8, 8, {253, 1, 250});
        // Groups start at 1044, 1056 and so on up to 1128. The last one ends at 1132, and the
        // bytes up to 1136 stay zero.
        setGroups(*this, b, 1044, 1136, 8, 12, {246, 10, 10, 1, 1});
        for (int i = 0; i < 8; ++i)
            setU8(b, 1136 + i, quint8(i + 1));

        const quint16 sideFreqs[B::OutputEqSide::bandCount] = {80, 40, 100, 500, 2000, 5000, 10000, 1000, 1000, 10000};
        for (int k = 0; k < 4; ++k) {
            for (int side = 0; side < 2; ++side) {
                const int rec = B::outputEqAt(k, side);
                for (int e = 0; e < B::OutputEqSide::bandCount; ++e) {
                    // The first band of a side is SHVL, the last SHVH and those between are PEQ,
                    // so the order of sideFreqs has to follow the band order.
                    const quint8 type = e == 0 ? typeShvl : e == B::OutputEqSide::bandCount - 1 ? typeShvh : typePeq;
                    setBand(*this, b, rec + B::OutputEqSide::band(e), sideFreqs[e], qTenths07, type);
                }
            }
        }
        for (int k = 0; k < 8; ++k)
            setU16(b, B::outputDelay + B::outputDelayEntry * k + 2, 1);
        setGroups(*this, b, 1696, 1760, 8, 8, {10, 0, 2, 224});
        setU8(b, B::testToneOn, 1);
        setU8(b, B::testTonePattern, 0);  // SINE
        setU8(b, B::testToneGain, 20);    // -20 dB
        setU8(b, B::testToneFreq, 25);    // 1000 Hz

        for (int i = 0; i < 8; ++i)
            setName(b, B::nameAt(B::inputName, i), QStringLiteral("Mono%1").arg(i + 1));
        // The stereo names continue in the slots after the eight mono ones, so "Stereo1" is in
        // slot 8.
        for (int i = 0; i < 4; ++i)
            setName(b, B::nameAt(B::inputName, 8 + i), QStringLiteral("Stereo%1").arg(i + 1));
        setName(b, B::usbinName, QStringLiteral("USB"));
        for (int i = 0; i < 8; ++i) {
            setName(b, B::nameAt(B::mixNameSlot, i), QStringLiteral("Mix%1").arg(i + 1));
            setName(b, B::nameAt(B::outputName, i), QStringLiteral("Out%1").arg(i + 1));
        }
        // Reserved: four 12-byte groups, one 255, then four 16-byte groups
        // that must stop before the first area record at 3992.
        for (int g = 0; g < 4; ++g)
            setGroups(*this, b, 3876 + 12 * g, B::areaRecord, 1, 12, {quint8(g), 255, 255, 255, 0, 255, 255, 255});
        setU8(b, 3928, 255);
        // The groups start at 3936, 3952, 3968 and 3984. The last would need nine bytes up to
        // 3992, so its final 255 is dropped and the first area record stays intact.
        setGroups(*this, b, 3936, B::areaRecord, 4, 16, {6, 0, 255, 0, 255, 0, 255, 0, 255});
        for (int a = 0; a < 8; ++a) {
            const int rec = B::areaAt(a);
            setName(b, rec + B::Area::name, QStringLiteral("Area%1").arg(a + 1));
            // The zero byte after the 13 characters comes from the padding.
            setText(b, rec + B::Area::password, B::Area::passwordSize, areaDemoPassword(a + 1).toLatin1());
            setU8(b, rec + B::Area::settings + 11, 1);
        }
        for (int c = 0; c < 8; ++c) {
            const int rec = B::controllerAAt(c);
            // The factory content fills the old place of the mode too, with the same 1 that the B
            // record gets below.
            setU8(b, rec + B::ControllerA::oldMode, 1);
            setU8(b, rec + B::ControllerA::target, 1);  // OUT1
            setU8(b, rec + 10, 1);
        }
        setU16(b, 5108, 3000);
        // In tenths of a dB: this is the level at index 3 in blocktext.cpp and reads "-18".
        setS16(b, B::aMutingLevel, -180);
        setU8(b, B::aMutingRelease, 20);
        setU8(b, B::mMutingRelease, 40);
        setRange(*this, b, B::inputFlink, 13, 1);
        setRange(*this, b, B::inputFlock, 13, 1);
        // Each 28-byte record starts with four bands, which must fit before the byte at 24. Their
        // Q of 240 means 24.0 in tenths.
        for (int r = 0; r < 8; ++r) {
            const int rec = 5372 + 28 * r;
            const quint16 freqs[] = {80, 300, 1200, 5000};
            for (int e = 0; e < 4; ++e)
                setBand(*this, b, rec + B::Band::size * e, freqs[e], 240, typePeq);
            setU8(b, rec + 24, 1);
        }
        // Both recording outputs: MIX/1 open, MIX/2-4 muted.
        for (int r = 0; r < 2; ++r)
            setRange(*this, b, B::recoutMixMute + 4 * r + 1, 3, 1);
        setName(b, B::usboutName, QStringLiteral("USB"));
        setName(b, B::recoutName, QStringLiteral("RecOut"));
        setRange(*this, b, B::outputFlink, 5, 1);
        setRange(*this, b, B::outputFlock, 5, 1);
        setRange(*this, b, 5762, 2, 1);
        for (int k = 0; k < 4; ++k)
            setComp(*this, b, B::outputCompAt(k, 0), 230, 30, -10, 25);
        for (int k = 0; k < 2; ++k)
            setComp(*this, b, B::outputCompAt(k, 1), 230, 30, -10, 25);
        for (int i = 0; i < 18; ++i)
            setS16(b, B::faderCopy + 2 * i, -1200);
        setRange(*this, b, B::compAb, 2, 1);
        for (int c = 0; c < 8; ++c)
            setU8(b, B::controllerBAt(c) + B::ControllerB::mode, 1);  // sources stay 0, OFF
        setU8(b, 7168, 2);
        setU8(b, 7304, 3);
        setU8(b, 7308, 5);
        setU8(b, 7426, 60);
        // The four bytes count up from 1, so the first holds 1 and the last 4.
        for (int s = 0; s < 4; ++s)
            setU8(b, B::patternSw + s, quint8(s + 1));
    }
}
