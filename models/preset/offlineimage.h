#pragma once

#include <QByteArray>
#include <QString>

// Byte offsets of the fields of one preset block that the program reads or
// writes. Numbers are little-endian; names are UTF-8 padded with zero bytes.
namespace PresetBlock {
constexpr int size = 8192;
constexpr int nameSize = 72;

constexpr int modelName = 0;        ///< "QR-T2408" and a zero byte
constexpr int formatMark = 12;      ///< s32, always 36 (checked in block 0)
constexpr int dataVersion = 16;     ///< s32, 3; 0..2 are older versions
constexpr int outputFader = 1760;   ///< s16[4], tenths of dB
constexpr int usboutFader = 1768;   ///< s16, tenths of dB
constexpr int outputName = 3300;    ///< 8 x name; slots 0-3 used
constexpr int presetName = 4828;    ///< name of this block's preset
constexpr int testToneSide = 4972;  ///< output k: side A at +2k, side B at +2k+1
constexpr int controllerA = 4980;   ///< 8 x 16-byte controller record A
constexpr int wallContPower = 5110; ///< bool (block 0 byte 7169 in data versions 1 and 2)
constexpr int aMutingLevel = 5320;  ///< s16 tenths; below -240 is minus infinity
constexpr int aMutingRelease = 5322;  ///< u8 tenths of a second
constexpr int mMutingRelease = 5323;  ///< u8 tenths of a second
constexpr int usboutName = 5604;
constexpr int recoutName = 5676;
constexpr int outputFlink = 5748;   ///< bool[5]: outputs 0-3, then USB
constexpr int outputFlock = 5753;   ///< bool[5]
constexpr int outputMono = 5760;    ///< bool[2]
constexpr int remoteInPreset = 5816;  ///< u8[8], 0 = none
constexpr int remoteOutEnable = 5824; ///< bool[8]
constexpr int powerOutput = 5832;     ///< bool
constexpr int remoteOutName = 5836;   ///< 8 x name
constexpr int compAb = 6448;          ///< bool[2]
constexpr int controllerB = 6458;     ///< 8 x 10-byte controller record B
constexpr int oldWallContPower = 7169;  ///< block 0 only, data versions 1 and 2
constexpr int deviceName = 7172;
constexpr int systemName = 7446;
constexpr int patternSw = 7518;     ///< u8[4]: preset numbers of switches A-D (block 0)
constexpr int checksum = 8188;      ///< s32: sum of the unsigned bytes 0..8187
} // namespace PresetBlock

// The offline image of the unit's 16 presets: 16 blocks of 8192 bytes, the
// exact bytes of a system data file (.qrtsys). Every accessor checks its block
// and offset: a read outside the image gives 0 or "", a write outside it does
// nothing.
class OfflineModeImage
{
public:
    static constexpr int blockCount = 16;
    static constexpr int imageSize = PresetBlock::size * blockCount;  ///< 131072
    static constexpr qint32 formatMarkValue = 36;
    static constexpr qint32 currentDataVersion = 3;

    OfflineModeImage();  ///< all zero

    const QByteArray &bytes() const { return m_bytes; }
    // Replaces the whole image; refused (false) unless exactly imageSize bytes.
    bool assign(const QByteArray &bytes);

    quint8 u8(int block, int offset) const;
    bool flag(int block, int offset) const { return u8(block, offset) != 0; }
    qint16 s16(int block, int offset) const;
    quint16 u16(int block, int offset) const;
    qint32 s32(int block, int offset) const;
    // UTF-8 up to the first zero byte or the end of the 72-byte field.
    QString name(int block, int offset) const;

    void setU8(int block, int offset, quint8 v);
    void setS16(int block, int offset, qint16 v);
    void setU16(int block, int offset, quint16 v);
    void setS32(int block, int offset, qint32 v);
    // UTF-8, zero-padded; a text longer than the field leaves it all zero.
    void setName(int block, int offset, const QString &text);

    // Factory content: every block the same, checksums 0.
    void setFactoryDefaults();
    void updateChecksums();

    // Checks of a file's bytes (any size).
    static qint32 blockChecksum(const QByteArray &image, int block);
    static qint32 readS32(const QByteArray &image, int pos);
    // Converts an image of data version 1 or 2 to version 3 in place; the
    // checksums are not recomputed (the next export does).
    static void convertOldSystemData(QByteArray &image);

private:
    int position(int block, int offset, int width) const;  ///< -1 when outside
    QByteArray m_bytes;
};
