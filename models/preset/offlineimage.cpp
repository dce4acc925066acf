#include "models/preset/offlineimage.h"

#include <QtEndian>

OfflineModeImage::OfflineModeImage() : m_bytes(imageSize, '\0') {}

bool OfflineModeImage::assign(const QByteArray &bytes)
{
    if (bytes.size() != imageSize)
        return false;
    m_bytes = bytes;
    return true;
}

int OfflineModeImage::position(int block, int offset, int width) const
{
    if (block < 0 || block >= blockCount || offset < 0 || width < 0 || offset > PresetBlock::size - width)
        return -1;
    return block * PresetBlock::size + offset;
}

quint8 OfflineModeImage::u8(int block, int offset) const
{
    const int p = position(block, offset, 1);
    return p < 0 ? 0 : static_cast<quint8>(m_bytes.at(p));
}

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

QString OfflineModeImage::name(int block, int offset) const
{
    const int p = position(block, offset, PresetBlock::nameSize);
    if (p < 0)
        return QString();
    const QByteArray field = m_bytes.mid(p, PresetBlock::nameSize);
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

void OfflineModeImage::setName(int block, int offset, const QString &text)
{
    const int p = position(block, offset, PresetBlock::nameSize);
    if (p < 0)
        return;
    const QByteArray utf8 = text.toUtf8();
    char *field = m_bytes.data() + p;
    std::fill(field, field + PresetBlock::nameSize, '\0');
    if (utf8.size() <= PresetBlock::nameSize)
        std::copy(utf8.constBegin(), utf8.constEnd(), field);
}

qint32 OfflineModeImage::readS32(const QByteArray &image, int pos)
{
    if (pos < 0 || pos > image.size() - 4)
        return 0;
    return qFromLittleEndian<qint32>(image.constData() + pos);
}

qint32 OfflineModeImage::blockChecksum(const QByteArray &image, int block)
{
    const int start = block * PresetBlock::size;
    if (block < 0 || start + PresetBlock::size > image.size())
        return 0;
    qint32 sum = 0;
    for (int i = 0; i < PresetBlock::checksum; ++i)
        sum += static_cast<quint8>(image.at(start + i));
    return sum;
}

void OfflineModeImage::updateChecksums()
{
    for (int b = 0; b < blockCount; ++b)
        setS32(b, PresetBlock::checksum, blockChecksum(m_bytes, b));
}

void OfflineModeImage::convertOldSystemData(QByteArray &image)
{
    if (image.size() != imageSize)
        return;
    OfflineModeImage img;
    img.m_bytes = image;
    const quint8 power = img.u8(0, PresetBlock::oldWallContPower);
    for (int b = 0; b < blockCount; ++b) {
        for (int c = 0; c < 8; ++c) {
            const int a = PresetBlock::controllerA + 16 * c;
            const int r = PresetBlock::controllerB + 10 * c;
            img.setU8(b, r, img.u8(b, a));
            img.setU8(b, r + 1, img.u8(b, a + 11));
            for (int s = 0; s < 8; ++s)
                img.setU8(b, r + 2 + s, img.u8(b, a + 2 + s));
        }
        for (int i = 0; i < 8; ++i)
            img.setU8(b, 6450 + i, img.u8(b, 1776 + i));
        img.setS32(b, PresetBlock::dataVersion, currentDataVersion);
        img.setU8(b, PresetBlock::wallContPower, power);
    }
    image = img.m_bytes;
}

namespace {

// One EQ band entry: u16 frequency, s16 gain in tenths, u8 Q in tenths, u8 type.
void setBand(OfflineModeImage &img, int b, int at, quint16 freq, quint8 q, quint8 type)
{
    img.setU16(b, at, freq);
    img.setS16(b, at + 2, 0);
    img.setU8(b, at + 4, q);
    img.setU8(b, at + 5, type);
}

// One compressor record: u16 release, u8 attack, s8 threshold, u8 ratio in
// tenths, +6 enable.
void setComp(OfflineModeImage &img, int b, int at, quint16 release, quint8 attack, qint8 threshold, quint8 ratio)
{
    img.setU16(b, at, release);
    img.setU8(b, at + 2, attack);
    img.setU8(b, at + 3, static_cast<quint8>(threshold));
    img.setU8(b, at + 4, ratio);
    img.setU8(b, at + 6, 0);
}

// Fixed bytes of ranges the program never interprets; `end` is exclusive, so
// a group that runs past it is cut there.
void setGroups(OfflineModeImage &img, int b, int start, int end, int count, int stride, std::initializer_list<quint8> bytes)
{
    for (int g = 0; g < count; ++g) {
        int at = start + stride * g;
        for (quint8 v : bytes) {
            if (at < end)
                img.setU8(b, at, v);
            ++at;
        }
    }
}

} // namespace

// The area passwords of the factory content are left empty: the program
// carries no built-in passwords, and the offline load and save never read
// the area records.
void OfflineModeImage::setFactoryDefaults()
{
    m_bytes.fill('\0');
    for (int b = 0; b < blockCount; ++b) {
        setName(b, PresetBlock::modelName, QStringLiteral("QR-T2408"));
        setS32(b, PresetBlock::formatMark, formatMarkValue);
        setS32(b, PresetBlock::dataVersion, currentDataVersion);
        for (int i = 0; i < 8; ++i)
            setU8(b, 32 + i, 1);  // input select: MIC
        for (int i = 0; i < 8; ++i)
            setComp(*this, b, 88 + 8 * i, 10, 2, 0, 10);
        for (int r = 0; r < 13; ++r) {
            const int e = 152 + 28 * r;
            setBand(*this, b, e, 100, 7, 1);
            setBand(*this, b, e + 6, 500, 7, 2);
            setBand(*this, b, e + 12, 2000, 7, 2);
            setBand(*this, b, e + 18, 10000, 7, 3);
        }
        setGroups(*this, b, 976, 1040, 8, 8, {253, 1, 250});
        setGroups(*this, b, 1044, 1136, 8, 12, {246, 10, 10, 1, 1});
        for (int i = 0; i < 8; ++i)
            setU8(b, 1136 + i, quint8(i + 1));
        for (int side = 0; side < 8; ++side) {
            const int rec = 1144 + 64 * side;
            setBand(*this, b, rec, 80, 7, 1);
            const quint16 freqs[] = {40, 100, 500, 2000, 5000, 10000, 1000, 1000};
            for (int e = 0; e < 8; ++e)
                setBand(*this, b, rec + 6 * (e + 1), freqs[e], 7, 2);
            setBand(*this, b, rec + 54, 10000, 7, 3);
        }
        for (int k = 0; k < 8; ++k)
            setU16(b, 1656 + 4 * k + 2, 1);
        setGroups(*this, b, 1696, 1760, 8, 8, {10, 0, 2, 224});
        setU8(b, 1784, 1);   // test tone on
        setU8(b, 1785, 0);   // SINE
        setU8(b, 1786, 20);  // -20 dB
        setU8(b, 1787, 25);  // 1000 Hz
        for (int i = 0; i < 8; ++i)
            setName(b, 1788 + 72 * i, QStringLiteral("Mono%1").arg(i + 1));
        for (int i = 0; i < 4; ++i)
            setName(b, 1788 + 72 * (8 + i), QStringLiteral("Stereo%1").arg(i + 1));
        setName(b, 2652, QStringLiteral("USB"));
        for (int i = 0; i < 8; ++i) {
            setName(b, 2724 + 72 * i, QStringLiteral("Mix%1").arg(i + 1));
            setName(b, PresetBlock::outputName + 72 * i, QStringLiteral("Out%1").arg(i + 1));
        }
        for (int g = 0; g < 4; ++g)
            setGroups(*this, b, 3876 + 12 * g, 3992, 1, 12, {quint8(g), 255, 255, 255, 0, 255, 255, 255});
        setU8(b, 3928, 255);
        setGroups(*this, b, 3936, 3992, 4, 16, {6, 0, 255, 0, 255, 0, 255, 0, 255});
        for (int a = 0; a < 8; ++a) {
            const int rec = 3992 + 104 * a;
            setName(b, rec, QStringLiteral("Area%1").arg(a + 1));
            setU8(b, rec + 88 + 11, 1);
        }
        for (int c = 0; c < 8; ++c) {
            const int rec = PresetBlock::controllerA + 16 * c;
            setU8(b, rec, 1);
            setU8(b, rec + 1, 1);  // target OUT1
            setU8(b, rec + 10, 1);
        }
        setU16(b, 5108, 3000);
        setS16(b, PresetBlock::aMutingLevel, -180);
        setU8(b, PresetBlock::aMutingRelease, 20);
        setU8(b, PresetBlock::mMutingRelease, 40);
        for (int i = 0; i < 26; ++i)
            setU8(b, 5336 + i, 1);  // input fader links and locks
        for (int r = 0; r < 8; ++r) {
            const int rec = 5372 + 28 * r;
            const quint16 freqs[] = {80, 300, 1200, 5000};
            for (int e = 0; e < 4; ++e)
                setBand(*this, b, rec + 6 * e, freqs[e], 240, 2);
            setU8(b, rec + 24, 1);
        }
        for (int m = 1; m < 4; ++m) {
            setU8(b, 5596 + m, 1);
            setU8(b, 5600 + m, 1);
        }
        setName(b, PresetBlock::usboutName, QStringLiteral("USB"));
        setName(b, PresetBlock::recoutName, QStringLiteral("RecOut"));
        for (int i = 0; i < 10; ++i)
            setU8(b, PresetBlock::outputFlink + i, 1);  // output fader links and locks
        setU8(b, 5762, 1);
        setU8(b, 5763, 1);
        for (int r = 0; r < 6; ++r)
            setComp(*this, b, 5768 + 8 * r, 230, 30, -10, 25);
        for (int i = 0; i < 18; ++i)
            setS16(b, 6412 + 2 * i, -1200);
        setU8(b, PresetBlock::compAb, 1);
        setU8(b, PresetBlock::compAb + 1, 1);
        for (int c = 0; c < 8; ++c)
            setU8(b, PresetBlock::controllerB + 10 * c, 1);  // mode 1, sources OFF
        setU8(b, 7168, 2);
        setU8(b, 7304, 3);
        setU8(b, 7308, 5);
        setU8(b, 7426, 60);
        for (int s = 0; s < 4; ++s)
            setU8(b, PresetBlock::patternSw + s, quint8(s + 1));
    }
}
