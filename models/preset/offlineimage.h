#pragma once

#include <QByteArray>
#include <QString>

// The byte layout of one preset block (8192 bytes). Numbers are
// little-endian, s8/s16 two's complement; "tenths" is the value times ten
// (-10.5 dB is -105). Names are UTF-8 padded with zero bytes; a reader stops
// at the first zero byte or the end of the field. Bool bytes: 0 is off, any
// other value on; writers store 0 or 1. Indices are 0-based (channel i is
// ANLGIN/i+1). Bytes not named here are reserved: never interpreted, only
// filled by the factory content and kept as they are by save, load and file.
namespace OfflineModePresetBlock {
constexpr int size = 8192;
constexpr int nameSize = 72;

// Header and inputs.
constexpr int modelName = 0;        ///< char[9]: "QR-T2408" and a zero byte
constexpr int formatMark = 12;      ///< s32, always 36 (checked in block 0)
constexpr int dataVersion = 16;     ///< s32, 3; 1 and 2 are older versions
constexpr int phantom = 20;         ///< bool[8], MONO 1-8
constexpr int inputSelect = 32;     ///< bool[8]: 1 MIC, 0 LINE
constexpr int pad = 40;             ///< bool[8]
constexpr int trim = 56;            ///< s16[8], tenths of dB
constexpr int inputComp = 88;       ///< 8 compressor records, MONO 1-8
constexpr int inputEq = 152;        ///< 13 input EQ records; record 12 is the linked MONO 7-8 pair
constexpr int inputEqCount = 13;
constexpr int inputFader = 516;     ///< s16[12], tenths of dB
constexpr int usbinFader = 540;     ///< s16, tenths of dB
constexpr int mixSendLevel = 552;   ///< 4 buses x 13 s16 tenths; sources 0-7 used
constexpr int mixSendLevelBus = 26; ///< bytes per bus
constexpr int mixSendMute = 812;    ///< 4 buses x 13 bool: ANLGIN 1-12, USBIN 1
constexpr int mixSendMuteBus = 13;

// Outputs.
constexpr int outputEq = 1144;        ///< output k: side A at +128k, side B at +128k+64
constexpr int outputEqOutput = 128;   ///< bytes per output (two side records)
constexpr int outputDelay = 1656;     ///< 8 x (u16 time, u16 reserved) at +4k; entries 0-3 used
constexpr int outputDelayEntry = 4;
constexpr int outputFader = 1760;     ///< s16[4], tenths of dB
constexpr int usboutFader = 1768;     ///< s16, tenths of dB
constexpr int oldFormatMoveFrom = 1776; ///< 8 bytes that older data versions kept here
constexpr int testToneOn = 1784;      ///< bool
constexpr int testTonePattern = 1785; ///< u8: 0 SINE, 1 WHITE, 2 PINK
constexpr int testToneGain = 1786;    ///< u8 b stands for the gain -b dB
constexpr int testToneFreq = 1787;    ///< u8 frequency code

// Names.
constexpr int inputName = 1788;     ///< 12 names, channels 0-11
constexpr int usbinName = 2652;
constexpr int mixNameSlot = 2724;   ///< 8 reserved name slots
constexpr int outputName = 3300;    ///< 8 names; slots 0-3 used
constexpr int areaRecord = 3992;    ///< 8 area records, written only by the factory content
constexpr int presetName = 4828;    ///< name of this block's preset

// Test tone sides, wall controllers, muting and links.
constexpr int testToneSide = 4972;  ///< output k: side A at +2k, side B at +2k+1
constexpr int controllerA = 4980;   ///< 8 controller records A
constexpr int wallContPower = 5110; ///< bool (block 0 byte 7169 in data versions 1 and 2)
constexpr int aMutingLevel = 5320;  ///< s16 tenths; below -240 is minus infinity
constexpr int aMutingRelease = 5322;  ///< u8 tenths of a second
constexpr int mMutingRelease = 5323;  ///< u8 tenths of a second
constexpr int aMuting = 5324;       ///< bool[8], channels 0-7
constexpr int mMuting = 5332;       ///< bool[4], channels 8-11
constexpr int inputFlink = 5336;    ///< bool[13]: channels 0-11, then USB input
constexpr int inputFlock = 5349;    ///< bool[13]
constexpr int stereoLink = 5362;    ///< bool: MONO 7 with MONO 8
constexpr int hsup = 5364;          ///< bool[8], channels 0-7
constexpr int recoutMixMute = 5596; ///< RECOUT r, MIX m at +4r+m
constexpr int usboutName = 5604;
constexpr int recoutName = 5676;

// Output details, remote I/O, fader copies and controller records B.
constexpr int outputFlink = 5748;   ///< bool[5]: outputs 0-3, then USB output
constexpr int outputFlock = 5753;   ///< bool[5]
constexpr int outputMono = 5760;    ///< bool[2]
constexpr int outputBalance = 5764; ///< s16[2]
constexpr int outputCompAB = 5768;  ///< outputs 0-1: side A at +16k, side B at +16k+8
constexpr int outputComp = 5800;    ///< outputs 2-3, one record each, at +8(k-2)
constexpr int remoteInPreset = 5816;  ///< u8[8]: 0 none, 1-16
constexpr int remoteOutEnable = 5824; ///< bool[8]
constexpr int powerOutput = 5832;     ///< bool
constexpr int remoteOutName = 5836;   ///< 8 names
constexpr int faderCopy = 6412;       ///< s16[18] tenths: inputs 0-11, USB input, outputs 0-3, USB output; written, never read
constexpr int compAb = 6448;          ///< bool[2]
constexpr int oldFormatMoveTo = 6450; ///< 8 bytes, filled from oldFormatMoveFrom when older data is converted
constexpr int controllerB = 6458;     ///< 8 controller records B

// System.
constexpr int oldWallContPower = 7169;  ///< block 0 only, data versions 1 and 2
constexpr int deviceName = 7172;    ///< used from block 0
constexpr int systemName = 7446;    ///< used from block 0
constexpr int patternSw = 7518;     ///< u8[4]: preset numbers of switches A-D (block 0)
constexpr int checksum = 8188;      ///< s32: sum of the unsigned bytes 0..8187

// Compressor record (inputs and outputs), 8 bytes.
namespace Comp {
constexpr int size = 8;
constexpr int release = 0;    ///< u16 ms
constexpr int attack = 2;     ///< u8 ms
constexpr int threshold = 3;  ///< s8 dB
constexpr int ratio = 4;      ///< u8 tenths; infiniteRatio for the text "1000"
constexpr int enable = 6;     ///< bool
constexpr quint8 infiniteRatio = 255;
} // namespace Comp

// EQ band entry (input and output EQ), 6 bytes.
namespace Band {
constexpr int size = 6;
constexpr int freq = 0;  ///< u16 Hz
constexpr int gain = 2;  ///< s16 tenths of dB
constexpr int q = 4;     ///< u8 tenths (an eqQTable value times ten)
constexpr int type = 5;  ///< u8: 0 LCF, 1 SHVL, 2 PEQ, 3 SHVH, 4 HCF
} // namespace Band

// Input EQ record, 28 bytes. The band types are fixed on the unit: load and
// save never touch the type bytes. Records 8-12 use only low, high and enable.
namespace InputEq {
constexpr int size = 28;
constexpr int low = 0;
constexpr int lowMid = 6;
constexpr int highMid = 12;
constexpr int high = 18;
constexpr int enable = 24;  ///< bool
} // namespace InputEq

// Output EQ side record, 64 bytes: ten band entries, entries 1-6 are bands
// 1-6 (0 and 7-9 reserved).
namespace OutputEqSide {
constexpr int size = 64;
constexpr int bandCount = 10;
constexpr int enable = 60;  ///< bool
constexpr int band(int b) { return Band::size * b; }
} // namespace OutputEqSide

// Area record, 104 bytes.
namespace Area {
constexpr int size = 104;
constexpr int name = 0;       ///< name[72]
constexpr int password = 72;  ///< char[16], zero-terminated
constexpr int passwordSize = 16;
constexpr int settings = 88;  ///< 16 bytes
} // namespace Area

// Wall controller record A, 16 bytes. Data versions 1 and 2 kept the mode at
// +0, the source codes at +2 and a byte at +11; version 3 keeps them in
// record B.
namespace ControllerA {
constexpr int size = 16;
constexpr int oldMode = 0;
constexpr int target = 1;       ///< u8 output number: target "OUT" + number
constexpr int oldSources = 2;   ///< u8[8]
constexpr int oldMoved = 11;   ///< now ControllerB::moved
constexpr int enable = 13;      ///< bool
constexpr int lcdOffTimer = 14; ///< u16 seconds
} // namespace ControllerA

// Wall controller record B, 10 bytes.
namespace ControllerB {
constexpr int size = 10;
constexpr int mode = 0;     ///< u8, the controller's MODE
constexpr int moved = 1;    ///< reserved; ControllerA::oldMoved of older data
constexpr int sources = 2;  ///< u8[8] source codes, read with the mode
} // namespace ControllerB

// Positions of indexed fields.
constexpr int inputCompAt(int i) { return inputComp + Comp::size * i; }
constexpr int inputEqAt(int record) { return inputEq + InputEq::size * record; }
constexpr int mixSendLevelAt(int bus, int source) { return mixSendLevel + mixSendLevelBus * bus + 2 * source; }
constexpr int mixSendMuteAt(int bus, int source) { return mixSendMute + mixSendMuteBus * bus + source; }
constexpr int outputEqAt(int output, int side) { return outputEq + outputEqOutput * output + OutputEqSide::size * side; }
// Outputs 0-1 have a record per side; outputs 2-3 one record for both.
constexpr int outputCompAt(int output, int side)
{
    return output < 2 ? outputCompAB + 2 * Comp::size * output + Comp::size * side
                      : outputComp + Comp::size * (output - 2);
}
constexpr int nameAt(int first, int slot) { return first + nameSize * slot; }
constexpr int areaAt(int area) { return areaRecord + Area::size * area; }
constexpr int controllerAAt(int c) { return controllerA + ControllerA::size * c; }
constexpr int controllerBAt(int c) { return controllerB + ControllerB::size * c; }
} // namespace OfflineModePresetBlock

// The system data file (.qrtsys): exactly the bytes of the offline image,
// 16 blocks in order, with no header, trailer or padding of its own.
namespace SystemDataFile {
constexpr int blockCount = 16;
constexpr int size = OfflineModePresetBlock::size * blockCount;  ///< 131072
} // namespace SystemDataFile

// The offline image of the unit's 16 presets: block k (0-15) at byte 8192*k
// holds preset k+1. Every accessor checks its block and offset: a read
// outside the image gives 0 or "", a write outside it does nothing.
class OfflineModeImage
{
public:
    static constexpr int blockCount = SystemDataFile::blockCount;
    static constexpr int imageSize = SystemDataFile::size;
    static constexpr qint32 formatMarkValue = 36;
    static constexpr qint32 currentDataVersion = 3;

    OfflineModeImage();  ///< all zero

    const QByteArray &bytes() const { return m_bytes; }
    // Replaces the whole image; refused (false) unless exactly imageSize bytes.
    bool assign(const QByteArray &bytes);

    quint8 u8(int block, int offset) const;
    qint8 s8(int block, int offset) const { return static_cast<qint8>(u8(block, offset)); }
    bool flag(int block, int offset) const { return u8(block, offset) != 0; }
    qint16 s16(int block, int offset) const;
    quint16 u16(int block, int offset) const;
    qint32 s32(int block, int offset) const;
    // UTF-8 up to the first zero byte or the end of the 72-byte field.
    QString name(int block, int offset) const;

    void setU8(int block, int offset, quint8 v);
    void setS8(int block, int offset, qint8 v) { setU8(block, offset, static_cast<quint8>(v)); }
    void setFlag(int block, int offset, bool on) { setU8(block, offset, on ? 1 : 0); }
    void setS16(int block, int offset, qint16 v);
    void setU16(int block, int offset, quint16 v);
    void setS32(int block, int offset, qint32 v);
    // UTF-8, zero-padded; a text longer than the field keeps the whole
    // characters that fit in its 72 bytes.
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
    void setText(int block, int offset, int fieldSize, const QByteArray &text);
    QByteArray m_bytes;
};
