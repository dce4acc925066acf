// The offline members of the preset model: the load of one block of the
// offline image into the models, the save of the models into one block, and
// the system data file (.qrtsys) export and import, offline and online.
//
// A file is untrusted input: it is read only when its size is right and
// taken only when every block checksum, the format mark and the data version
// pass. The image itself is only ever read and written through the bounds-
// checked accessors of OfflineModeImage.

#include "models/preset/presetqrt2408.h"

#include "keywords/amuting_keywords.h"
#include "keywords/anlgout_keywords.h"
#include "keywords/dsubin_keywords.h"
#include "keywords/dsubout_keywords.h"
#include "keywords/input_keywords.h"
#include "keywords/mix_keywords.h"
#include "keywords/testtone_keywords.h"
#include "link/mixerprotocol.h"
#include "models/preset/blocktext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <initializer_list>
#include <limits>

namespace B = OfflineModePresetBlock;

namespace {

constexpr int inputCount = 12;     // ANLGIN/1-12 (record 12 holds only an EQ)
constexpr int monoCount = 8;       // MONO 1-8: the channels with a front end and a compressor
constexpr int stereoCount = 4;     // STEREO 1-4
// Index 12 has two meanings in the block. Among the EQ records it is the linked pair; in the
// FLINK, FLOCK, send mute and fader copy arrays the entry after the twelve inputs is the USB
// input, written there as inputCount or sendMuteCount.
constexpr int linkedEqRecord = 12; // the EQ of the stereo-linked MONO 7-8 pair
constexpr int linkedChannel = 6;   // MONO 7, linked with MONO 8
constexpr int outputCount = 4;
constexpr int sidedOutputs = 2;    // outputs 1 and 2 keep a compressor for each side
constexpr int busCount = 4;
constexpr int sendLevelCount = 8;  // send levels of ANLGIN 1-8
constexpr int sendMuteCount = 12;  // send mutes of ANLGIN 1-12; USBIN 1 follows
constexpr int recoutCount = 2;
constexpr int controllerSources = 8;
constexpr int bandCount = 6;       // output EQ bands 1-6 are entries 1-6 of a side record

// "-INF" fader levels in tenths of dB: the input channels keep -120.0 dB,
// every other fader the lowest step the unit knows.
constexpr qint16 inputFaderOff = -1200;
// These floors are used by the save alone. The load sends the stored number back as a level, so a
// fader saved at "-INF" returns as -120 or -127 dB and not as the text.
constexpr qint16 faderOff = -1270;

QString onOff(bool b)
{
    return b ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// Keywords and numbers joined by "/".
QString pathOf(std::initializer_list<QString> parts)
{
    // A slash goes in front of each part once the path has some text, even when the part itself is
    // empty. So "A", "2" and an empty last part give "A/2/", which the remote-input path in
    // Loader::installation relies on for its closing slash.
    QString path;
    for (const QString &p : parts) {
        if (!path.isEmpty())
            path += QLatin1Char('/');
        path += p;
    }
    return path;
}

QString number(int n)
{
    return QString::number(n);
}

// Saturates instead of wrapping: clamped<qint8>(-200) is -128, and clamped<quint8> gives 255 for
// 300 and 0 for -5. The limits are compared as qint64, so T must be a type whose whole range fits
// in one; quint64 would not.
template <typename T>
T clamped(qint64 v)
{
    if (v < qint64(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (v > qint64(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

// A model text read as a decimal integer (0 when it is none), narrowed to its
// field without wrapping.
template <typename T>
T integerOf(const QString &text)
{
    // A text with a decimal point is no integer here, so "12.5" becomes 0, as does an empty text.
    // "300" read for a quint8 field becomes 255.
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    return ok ? clamped<T>(v) : T(0);
}

// Parses without a sign, so "-5" is no number and gives 0, as do an empty text and one too large
// for 64 bits. A value that parses but exceeds the field is cut to its maximum: "300" for a quint8
// is 255.
template <typename T>
T unsignedOf(const QString &text)
{
    bool ok = false;
    const quint64 v = text.trimmed().toULongLong(&ok, 10);
    if (!ok)
        return T(0);
    return v > quint64(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max() : static_cast<T>(v);
}

bool isMinusInfinity(const QString &level)
{
    return level.compare(QLatin1String("-INF"), Qt::CaseInsensitive) == 0;
}

// The caller names the floor because input channels and the other faders store "-INF" differently.
// With faderOff, "-INF" becomes -1270, while "-10.5" becomes -105 whatever the floor.
qint16 faderTenths(const QString &level, qint16 off)
{
    return isMinusInfinity(level) ? off : tenthsFromText<qint16>(level);
}

// One block of the image, read or written at offsets of the block layout.
struct BlockView {
    // A view is a reference and a block number. Copies of it work on the same image, writes take
    // effect at once, and the image has to outlive them. Offsets are relative to the block, so
    // callers can use the layout constants directly.
    OfflineModeImage &image;
    int block;

    quint8 u8(int at) const { return image.u8(block, at); }
    qint8 s8(int at) const { return image.s8(block, at); }
    bool flag(int at) const { return image.flag(block, at); }
    qint16 s16(int at) const { return image.s16(block, at); }
    quint16 u16(int at) const { return image.u16(block, at); }
    QString name(int at) const { return image.name(block, at); }
    QString tenths(int at) const { return tenthsText(s16(at)); }   ///< an s16 in tenths as "-10.5"
    QString qText(int at) const { return tenthsText(u8(at)); }     ///< a Q byte as "0.7"
    QString decimal16(int at) const { return number(u16(at)); }
    QString decimal8(int at) const { return number(u8(at)); }

    void setU8(int at, quint8 v) { image.setU8(block, at, v); }
    void setS8(int at, qint8 v) { image.setS8(block, at, v); }
    void setFlag(int at, bool on) { image.setFlag(block, at, on); }
    void setS16(int at, qint16 v) { image.setS16(block, at, v); }
    void setU16(int at, quint16 v) { image.setU16(block, at, v); }
    void setName(int at, const QString &text) { image.setName(block, at, text); }
};

// ---- member tables: the setters and lists that differ only by side, band or source ----

struct OutputBand {
    // One entry holds the members for one band of one side. Setters take the output index first;
    // getters return a list over the outputs, which is why the load walks output by output and the
    // save fetches whole lists.
    void (OutputQRT2408::*setType)(int, const QString &);
    void (OutputQRT2408::*setGain)(int, const QString &);
    void (OutputQRT2408::*setFreq)(int, const QString &);
    void (OutputQRT2408::*setQ)(int, const QString &);
    QList<QString> (OutputQRT2408::*type)() const;
    QList<QString> (OutputQRT2408::*gain)() const;
    QList<QString> (OutputQRT2408::*freq)() const;
    QList<int> (OutputQRT2408::*q)() const;
};

// S is pasted as the side letter and K as the band number. The order has to follow the members of
// OutputBand: the four setters share one type, and so do the type, gain and freq getters, so two
// swapped names would still compile and store values in the wrong field.
#define OUTPUT_BAND(S, K)                                                                                       \
    {                                                                                                           \
        &OutputQRT2408::setAnlgoutEq##S##K##Type, &OutputQRT2408::setAnlgoutEq##S##K##Gain,                     \
            &OutputQRT2408::setAnlgoutEq##S##K##Freq, &OutputQRT2408::setAnlgoutEq##S##K##Q,                    \
            &OutputQRT2408::anlgoutEq##S##K##Type, &OutputQRT2408::anlgoutEq##S##K##Gain,                       \
            &OutputQRT2408::anlgoutEq##S##K##Freq, &OutputQRT2408::anlgoutEq##S##K##Q                           \
    }
// Indexed by side (0 is A, 1 is B) and then by band minus one. In the image the same band is entry
// b of the side record, counted from 1, hence the b - 1 in the load and the save.
const OutputBand outputBands[2][bandCount] = {
    {OUTPUT_BAND(A, 1), OUTPUT_BAND(A, 2), OUTPUT_BAND(A, 3), OUTPUT_BAND(A, 4), OUTPUT_BAND(A, 5), OUTPUT_BAND(A, 6)},
    {OUTPUT_BAND(B, 1), OUTPUT_BAND(B, 2), OUTPUT_BAND(B, 3), OUTPUT_BAND(B, 4), OUTPUT_BAND(B, 5), OUTPUT_BAND(B, 6)},
};
#undef OUTPUT_BAND

// The attack and release setters take an unsigned index and the rest a signed one. Pointers to
// members do not convert between the two, so these types have to match the setters in
// OutputQRT2408 exactly.
struct OutputSide {
    void (OutputQRT2408::*setEqEnable)(int, bool);
    void (OutputQRT2408::*setTestTone)(int, bool);
    void (OutputQRT2408::*setCompEnable)(int, bool);
    void (OutputQRT2408::*setCompAttack)(uint, const QString &);
    void (OutputQRT2408::*setCompRelease)(uint, const QString &);
    void (OutputQRT2408::*setCompThreshold)(int, int);
    void (OutputQRT2408::*setCompRatio)(int, const QString &);
    QList<bool> (OutputQRT2408::*eqEnable)() const;
    QList<bool> (OutputQRT2408::*testTone)() const;
    QList<bool> (OutputQRT2408::*compEnable)() const;
    QList<QString> (OutputQRT2408::*compAttack)() const;
    QList<QString> (OutputQRT2408::*compRelease)() const;
    QList<int> (OutputQRT2408::*compThreshold)() const;
    QList<QString> (OutputQRT2408::*compRatio)() const;
};

// As with the bands, the order has to follow the struct: several neighbouring members have the
// same type, and the compiler would accept them exchanged.
#define OUTPUT_SIDE(S)                                                                                          \
    {                                                                                                           \
        &OutputQRT2408::setAnlgoutEq##S##Enable, &OutputQRT2408::setAnlgoutTestTone##S##Enable,                 \
            &OutputQRT2408::setAnlgoutComp##S##Enable, &OutputQRT2408::setAnlgoutComp##S##Attack,               \
            &OutputQRT2408::setAnlgoutComp##S##Release, &OutputQRT2408::setAnlgoutComp##S##Threshold,           \
            &OutputQRT2408::setAnlgoutComp##S##Ratio, &OutputQRT2408::anlgoutEq##S##Enable,                     \
            &OutputQRT2408::anlgoutTestTone##S##Enable, &OutputQRT2408::anlgoutComp##S##Enable,                 \
            &OutputQRT2408::anlgoutComp##S##Attack, &OutputQRT2408::anlgoutComp##S##Release,                    \
            &OutputQRT2408::anlgoutComp##S##Threshold, &OutputQRT2408::anlgoutComp##S##Ratio                    \
    }
// The index is the side number that outputEqAt, outputCompAt and the testToneSide bytes use, so A
// has to stay first.
const OutputSide outputSides[2] = {OUTPUT_SIDE(A), OUTPUT_SIDE(B)};
#undef OUTPUT_SIDE

const struct {
    // The row is the input and the first argument, or the list index, is the bus. The row number
    // also selects the source slot in mixSendLevelAt, so the order of the rows is part of the
    // stored format.
    void (MixQRT2408::*set)(uint, const QString &);
    QList<QString> (MixQRT2408::*level)() const;
} mixSendLevels[sendLevelCount] = {
    {&MixQRT2408::setMixAnlgin1Fader, &MixQRT2408::mixAnlgin1Fader},
    {&MixQRT2408::setMixAnlgin2Fader, &MixQRT2408::mixAnlgin2Fader},
    {&MixQRT2408::setMixAnlgin3Fader, &MixQRT2408::mixAnlgin3Fader},
    {&MixQRT2408::setMixAnlgin4Fader, &MixQRT2408::mixAnlgin4Fader},
    {&MixQRT2408::setMixAnlgin5Fader, &MixQRT2408::mixAnlgin5Fader},
    {&MixQRT2408::setMixAnlgin6Fader, &MixQRT2408::mixAnlgin6Fader},
    {&MixQRT2408::setMixAnlgin7Fader, &MixQRT2408::mixAnlgin7Fader},
    {&MixQRT2408::setMixAnlgin8Fader, &MixQRT2408::mixAnlgin8Fader},
};

// Send mutes of ANLGIN 1-12, then USBIN 1, each one list of the four buses.
QList<bool> (MixQRT2408::*const mixSendMutes[sendMuteCount + 1])() const = {
    &MixQRT2408::mixAnlgin1Mute,  &MixQRT2408::mixAnlgin2Mute,  &MixQRT2408::mixAnlgin3Mute,
    &MixQRT2408::mixAnlgin4Mute,  &MixQRT2408::mixAnlgin5Mute,  &MixQRT2408::mixAnlgin6Mute,
    &MixQRT2408::mixAnlgin7Mute,  &MixQRT2408::mixAnlgin8Mute,  &MixQRT2408::mixAnlgin9Mute,
    &MixQRT2408::mixAnlgin10Mute, &MixQRT2408::mixAnlgin11Mute, &MixQRT2408::mixAnlgin12Mute,
    &MixQRT2408::mixUsbin1Mute,
};

// The recording outputs' switch of mix m+1, one list of RECOUT/1 and RECOUT/2.
const struct {
    // Here the row is the mix and the argument or list index is the recording output, the other
    // way round from the send tables. The image position is therefore recoutMixMute + 4 * output +
    // row.
    void (MixQRT2408::*set)(int, bool);
    QList<bool> (MixQRT2408::*mute)() const;
} recoutMixMutes[busCount] = {
    {&MixQRT2408::setRecOutMix1Mute, &MixQRT2408::recOutMix1Mute},
    {&MixQRT2408::setRecOutMix2Mute, &MixQRT2408::recOutMix2Mute},
    {&MixQRT2408::setRecOutMix3Mute, &MixQRT2408::recOutMix3Mute},
    {&MixQRT2408::setRecOutMix4Mute, &MixQRT2408::recOutMix4Mute},
};

// ---- load: the block replayed as parameter changes ----
//
// Every step either calls a model's setter or sends the path itself; offline
// the protocol echoes each one to the reply parsers before set() returns, so
// the comparisons of later steps (faders, trims) already see earlier ones.
// The setters of a model passed as null are not called; the paths the load
// sends itself still go, and reach that block's model through the echo.

class Loader
{
public:
    // Keeps its own copy of the view, so a temporary one may be passed in; the protocol is only
    // borrowed and has to outlive the loader.
    Loader(MixerProtocol *protocol, const BlockView &block) : p(protocol), blk(block) {}

    void inputs(InputQRT2408 *input);
    void outputs(OutputQRT2408 *output);
    void testTone(OutputQRT2408 *output);
    void mix(MixQRT2408 *mix);
    void installation(AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *remote);
    void controllers(ExtQRT2408 *ext);

private:
    // Sends one "path:value" line for each parameter, the same form the model setters of
    // PresetQRT2408 send.
    void send(const QString &path, const QString &value) { p->set(path + QLatin1Char(':') + value); }
    void sendAnlgin(int i, const QString &key, const QString &value)
    {
        // Takes the channel from 0 and writes it from 1, so i = 0 addresses ANLGIN/1.
        send(pathOf({anlginKeywords.anlgin, number(i + 1), key}), value);
    }
    void inputEqEnds(InputQRT2408 *input, int n);

    MixerProtocol *p;
    BlockView blk;
};

// The low and high bands and the enable: all that a stereo channel and the
// linked pair's record keep.
void Loader::inputEqEnds(InputQRT2408 *input, int n)
{
    // n serves both as the record number and as the channel index given to the setters. For n = 12
    // the record starts at 152 + 28 * 12 = 488, the low gain is at 490 and the enable byte at 512;
    // the record ends just before inputFader at 516. The caller has to make sure that input is not
    // null.
    const int e = B::inputEqAt(n);
    input->setAnlginEqEnable(n, blk.flag(e + B::InputEq::enable));
    input->setAnlginEqLowGain(n, blk.tenths(e + B::InputEq::low + B::Band::gain));
    input->setAnlginEqLowFreq(n, blk.decimal16(e + B::InputEq::low + B::Band::freq));
    input->setAnlginEqHighGain(n, blk.tenths(e + B::InputEq::high + B::Band::gain));
    input->setAnlginEqHighFreq(n, blk.decimal16(e + B::InputEq::high + B::Band::freq));
}

// Replays the input side in this order: names, faders and links of all twelve channels, then the
// MONO front ends with their compressor and EQ, then the STEREO channels, then the linked pair,
// the USB input and at last the stereo link. Parameters sent as paths go out even when input is
// null.
void Loader::inputs(InputQRT2408 *input)
{
    const AnlginKeywords &k = anlginKeywords;
    for (int i = 0; i < inputCount; ++i) {
        if (input) {
            input->setAnlginName(i, blk.name(B::nameAt(B::inputName, i)));
            input->setAnlginFader(uint(i), blk.tenths(B::inputFader + 2 * i));  // skips the level it holds
        }
        sendAnlgin(i, k.flink, onOff(blk.flag(B::inputFlink + i)));
        sendAnlgin(i, k.flock, onOff(blk.flag(B::inputFlock + i)));
    }
    for (int i = 0; i < monoCount; ++i) {
        // Byte offsets of this channel's compressor and EQ records. For i = 2 they are 88 + 16 =
        // 104 and 152 + 56 = 208; the field constants below are added to them.
        const int c = B::inputCompAt(i);
        const int e = B::inputEqAt(i);
        sendAnlgin(i, k.phant, onOff(blk.flag(B::phantom + i)));
        sendAnlgin(i, k.sel, blk.flag(B::inputSelect + i) ? k.mic : k.line);
        sendAnlgin(i, k.pad, onOff(blk.flag(B::pad + i)));
        if (input) {
            input->setAnlginTrim(uint(i), blk.tenths(B::trim + 2 * i));  // skips the trim it holds
            input->setAnlginCompEnable(i, blk.flag(c + B::Comp::enable));
            input->setAnlginCompAttack(uint(i), blk.decimal8(c + B::Comp::attack));
            input->setAnlginCompRelease(uint(i), blk.decimal16(c + B::Comp::release));
            input->setAnlginCompThreshold(i, blk.s8(c + B::Comp::threshold));
            // The ratio byte counts tenths, but 255 is not 25.5: it is the code for the text
            // "1000". ratioText here and ratioCode in the save have to stay each other's inverse.
            input->setAnlginCompRatio(i, ratioText(blk.u8(c + B::Comp::ratio)));
            input->setAnlginEqEnable(i, blk.flag(e + B::InputEq::enable));
            input->setAnlginEqLowGain(i, blk.tenths(e + B::InputEq::low + B::Band::gain));
            input->setAnlginEqLowFreq(i, blk.decimal16(e + B::InputEq::low + B::Band::freq));
            input->setAnlginEqLowMidGain(i, blk.tenths(e + B::InputEq::lowMid + B::Band::gain));
            input->setAnlginEqLowMidFreq(i, blk.decimal16(e + B::InputEq::lowMid + B::Band::freq));
            input->setAnlginEqLowMidQ(i, blk.qText(e + B::InputEq::lowMid + B::Band::q));
            input->setAnlginEqHighMidGain(i, blk.tenths(e + B::InputEq::highMid + B::Band::gain));
            input->setAnlginEqHighMidFreq(i, blk.decimal16(e + B::InputEq::highMid + B::Band::freq));
        }
        // The high-mid Q goes out as a path and not through a setter, so it stands outside the
        // null checks and is sent for a null input too.
        sendAnlgin(i, pathOf({inputEqKeywords.eq, inputEqKeywords.band2Q}), blk.qText(e + B::InputEq::highMid + B::Band::q));
        if (input) {
            input->setAnlginEqHighGain(i, blk.tenths(e + B::InputEq::high + B::Band::gain));
            input->setAnlginEqHighFreq(i, blk.decimal16(e + B::InputEq::high + B::Band::freq));
        }
        sendAnlgin(i, k.amuting, onOff(blk.flag(B::aMuting + i)));
        sendAnlgin(i, k.hsup, onOff(blk.flag(B::hsup + i)));
    }
    for (int s = 0; s < stereoCount; ++s) {
        if (input)
            inputEqEnds(input, monoCount + s);
        // The music muting flags are stored from 0 for the STEREO channels alone: s = 1 reads byte
        // 5333 and addresses channel index 9, which is ANLGIN/10.
        sendAnlgin(monoCount + s, k.mmuting, onOff(blk.flag(B::mMuting + s)));
    }
    // What follows goes through setters only, so nothing is left to send without the model.
    if (!input)
        return;
    inputEqEnds(input, linkedEqRecord);
    input->setUsbinName(0, blk.name(B::usbinName));
    input->setUsbinFader(0, blk.tenths(B::usbinFader));
    // The USB input follows the twelve channels: its FLINK byte is 5336 + 12 = 5348, the last one
    // before the FLOCK bytes begin at 5349.
    input->setUsbinFlink(0, blk.flag(B::inputFlink + inputCount));
    input->setUsbinFlock(0, blk.flag(B::inputFlock + inputCount));
    // Only now: while the link is on, the input model files the echoed EQ
    // of MONO 7 under the pair's record, so the link state before the load
    // decides where the channel's EQ above went.
    input->setAnlginStlink(linkedChannel, blk.flag(B::stereoLink));
}

// Replays the four outputs, then the compressors, then the USB and recording outputs. With a null
// output only the FLINK and FLOCK paths of the four outputs are sent.
void Loader::outputs(OutputQRT2408 *output)
{
    const AnlgoutKeywords &k = anlgoutKeywords;
    for (int o = 0; o < outputCount; ++o) {
        const QString channel = pathOf({k.block, number(o + 1)});
        if (output) {
            output->setAnlgoutName(o, blk.name(B::nameAt(B::outputName, o)));
            output->setAnlgoutFader(o, blk.tenths(B::outputFader + 2 * o));
        }
        send(pathOf({channel, k.flink}), onOff(blk.flag(B::outputFlink + o)));
        send(pathOf({channel, k.flock}), onOff(blk.flag(B::outputFlock + o)));
        if (!output)
            continue;
        // Each delay entry is four bytes wide but only its first two are read, so output index 2
        // reads the u16 at 1656 + 8 = 1664.
        output->setAnlgoutDelayTime(o, blk.decimal16(B::outputDelay + B::outputDelayEntry * o));
        for (int side = 0; side < 2; ++side)
            (output->*outputSides[side].setTestTone)(o, blk.flag(B::testToneSide + 2 * o + side));
        for (int side = 0; side < 2; ++side)
            (output->*outputSides[side].setEqEnable)(o, blk.flag(B::outputEqAt(o, side) + B::OutputEqSide::enable));
        for (int b = 1; b <= bandCount; ++b) {
            for (int side = 0; side < 2; ++side) {
                const OutputBand &m = outputBands[side][b - 1];
                // Start of one six-byte band entry. For o = 1, side B and band 3 it is 1144 + 128
                // + 64 + 18 = 1354, with the gain at 1356, the Q at 1358 and the type at 1359.
                const int e = B::outputEqAt(o, side) + B::OutputEqSide::band(b);
                (output->*m.setType)(o, eqTypeText(blk.u8(e + B::Band::type)));
                (output->*m.setGain)(o, blk.tenths(e + B::Band::gain));
                (output->*m.setFreq)(o, blk.decimal16(e + B::Band::freq));
                (output->*m.setQ)(o, blk.qText(e + B::Band::q));
            }
        }
    }
    if (!output)
        return;
    // Outputs 3 and 4 have one compressor record; both sides load from it.
    const auto loadComp = [&](int o, int side, int record) {
        // The record is passed as a byte offset and not worked out from o and side, so that both
        // sides of an output can be given the same record.
        const OutputSide &m = outputSides[side];
        (output->*m.setCompEnable)(o, blk.flag(record + B::Comp::enable));
        (output->*m.setCompAttack)(uint(o), blk.decimal8(record + B::Comp::attack));
        (output->*m.setCompRelease)(uint(o), blk.decimal16(record + B::Comp::release));
        (output->*m.setCompThreshold)(o, blk.s8(record + B::Comp::threshold));
        (output->*m.setCompRatio)(o, ratioText(blk.u8(record + B::Comp::ratio)));
    };
    for (int o = 0; o < sidedOutputs; ++o) {
        output->setAnlgoutCompAb(o, blk.flag(B::compAb + o));
        // Outputs 1 and 2 have a record for each side, 8 bytes apart: for o = 1 they lie at 5768 +
        // 16 = 5784 for side A and at 5792 for side B.
        loadComp(o, 0, B::outputCompAt(o, 0));
        loadComp(o, 1, B::outputCompAt(o, 1));
        output->setAnlgoutBalance(o, blk.s16(B::outputBalance + 2 * o));
        output->setAnlgoutMonoEnable(o, blk.flag(B::outputMono + o));
    }
    for (int o = sidedOutputs; o < outputCount; ++o) {
        loadComp(o, 0, B::outputCompAt(o, 0));
        // Side B gets side A's values. For o = 3 both calls read the record at 5800 + 8 = 5808.
        loadComp(o, 1, B::outputCompAt(o, 0));
    }
    output->setUsboutName(0, blk.name(B::usboutName));
    // The USB output's fader moves in whole dB: the tenths lose their
    // remainder toward zero.
    output->setUsboutFader(0, number(blk.s16(B::usboutFader) / 10));
    output->setUsboutFlink(0, blk.flag(B::outputFlink + outputCount));
    output->setUsboutFlock(0, blk.flag(B::outputFlock + outputCount));
    output->setRecoutName(0, blk.name(B::recoutName));
}

// Gain and frequency go as paths and are sent even without the model; the pattern and the on/off
// state need the setter, because one mode text covers both of them.
void Loader::testTone(OutputQRT2408 *output)
{
    const TestToneKeywords &k = testToneKeywords;
    // The byte holds the attenuation without its sign: 20 is sent as "-20" and 0 as "0". It is
    // widened to int before it is negated.
    send(pathOf({k.block, k.gain}), number(-int(blk.u8(B::testToneGain))));
    if (output) {
        // The pattern goes first, so a tone that is off still keeps it.
        const QString pattern = testTonePatternText(blk.u8(B::testTonePattern));
        output->setTestToneMode(pattern);
        output->setTestToneMode(blk.flag(B::testToneOn) ? pattern : QStringLiteral("OFF"));
    }
    send(pathOf({k.block, k.freq}), number(testToneFreqFromCode(blk.u8(B::testToneFreq))));
}

// Replays each bus in turn: input send mutes, input send levels, the USB send mute, then the bus's
// switches on the two recording outputs. Mutes of the sends go as paths and do not need the model;
// levels and recording switches do.
void Loader::mix(MixQRT2408 *mix)
{
    // The path counts bus and source from 1 while the image counts from 0, so the caller gives the
    // position separately. Bus index 1 and input index 2 read byte 812 + 13 + 2 = 827 and address
    // mix 2, input 3.
    const auto mute = [&](int bus, const QString &source, int n, int at) {
        send(pathOf({mixKeywords.mix, number(bus + 1), source, number(n), sendKeywords.mute}),
             blk.flag(at) ? QString(sendKeywords.muteOn) : QString(sendKeywords.muteOff));
    };
    for (int m = 0; m < busCount; ++m) {
        for (int s = 0; s < sendMuteCount; ++s)
            mute(m, mixSourceKeywords.anlgin, s + 1, B::mixSendMuteAt(m, s));
        if (mix) {
            // Eight of the thirteen level slots of a bus are in use. Bus index 3 and source index
            // 7 read the s16 at 552 + 78 + 14 = 644.
            for (int s = 0; s < sendLevelCount; ++s)
                (mix->*mixSendLevels[s].set)(uint(m), blk.tenths(B::mixSendLevelAt(m, s)));
        }
        // The USB send mute is slot 12, right after the twelve inputs, but its source number in
        // the path starts again at 1.
        mute(m, mixSourceKeywords.usbin, 1, B::mixSendMuteAt(m, sendMuteCount));
        if (mix) {
            for (int r = 0; r < recoutCount; ++r)
                (mix->*recoutMixMutes[m].set)(r, blk.flag(B::recoutMixMute + 4 * r + m));
        }
    }
}

// Restores muting, remote inputs and remote outputs. The muting level, the remote output names and
// the power output need their models; the release times, remote input presets and remote output
// enables are sent as paths in any case.
void Loader::installation(AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *remote)
{
    const AutoMutingKeywords &am = autoMutingKeywords;
    if (aux)
        aux->setAuxAMutingLevel(aMutingLevelText(blk.s16(B::aMutingLevel)));
    // Release times are bytes in tenths of a second, so 15 is sent as 1.5 and the longest one that
    // can be stored is 25.5.
    send(pathOf({am.block, am.annRel}), tenthsText(blk.u8(B::aMutingRelease)));
    send(pathOf({am.block, am.musRel}), tenthsText(blk.u8(B::mMutingRelease)));

    // The remote-input path keeps the slash before the colon, as its setter sends it.
    for (int j = 0; j < RemoteIOQRT2408::remoteInCount; ++j)
        send(pathOf({dsubinKeywords.block, number(j + 1), dsubinKeywords.preset, QString()}),
             blk.decimal8(B::remoteInPreset + j));
    for (int n = 0; n < RemoteIOQRT2408::remoteOutCount; ++n) {
        send(pathOf({dsuboutKeywords.block, number(n + 1), dsuboutKeywords.enable}), onOff(blk.flag(B::remoteOutEnable + n)));
        if (remote)
            remote->setRemoteoutName(n, blk.name(B::nameAt(B::remoteOutName, n)));
    }
    if (remote)
        remote->setRemoteoutpwrEnable(blk.flag(B::powerOutput));
}

// Fills the working copy of all controllers first and saves it once at the end. The caller has to
// pass a model, as ext is used without a check here.
void Loader::controllers(ExtQRT2408 *ext)
{
    // The controller setters edit the controllers' working copy (each with
    // its signal and the save-status check); saveController then sends them
    // all, and offline its echo makes them the ones in effect.
    for (int c = 0; c < ExtQRT2408::controllerCount; ++c) {
        // One controller is spread over two records of different length. For c = 2 record A starts
        // at 4980 + 32 = 5012 and record B at 6458 + 20 = 6478.
        const int ra = B::controllerAAt(c);
        const int rb = B::controllerBAt(c);
        // Read before the sources, because controllerSourceText needs the mode to turn a source
        // code into its text. The mode setter also runs before the source setters.
        const int mode = blk.u8(rb + B::ControllerB::mode);
        ext->setControllerEnable(uint(c), blk.flag(ra + B::ControllerA::enable));
        ext->setControllerMode(uint(c), mode);
        ext->setControllerLcdOffTimer(uint(c), blk.u16(ra + B::ControllerA::lcdOffTimer));
        // The byte holds the bare number, so 3 becomes "OUT3"; saveControllers takes the prefix
        // off again.
        ext->setControllerTarget(uint(c), QStringLiteral("OUT") + blk.decimal8(ra + B::ControllerA::target));
        for (int s = 0; s < controllerSources; ++s)
            ext->setControllerSrcSelectSrc(uint(c), uint(s), controllerSourceText(blk.u8(rb + B::ControllerB::sources + s), mode));
    }
    ext->saveController();
}

// ---- save: the models' state written into the block ----

void saveInputs(BlockView &blk, const InputQRT2408 &input)
{
    // The getters return whole lists, fetched once before the loops. They are read with value(),
    // which gives an empty text, false or 0 for a missing index, so a list that is too short
    // stores zeros and does not stop the save.
    const QList<QString> names = input.anlginName();
    const QList<bool> flink = input.anlginFlink();
    const QList<bool> flock = input.anlginFlock();
    const QList<QString> fader = input.anlginFader();
    const QList<bool> eqEnable = input.anlginEqEnable();
    const QList<QString> lowFreq = input.anlginEqLowFreq();
    const QList<QString> lowGain = input.anlginEqLowGain();
    const QList<QString> highFreq = input.anlginEqHighFreq();
    const QList<QString> highGain = input.anlginEqHighGain();
    // Writes the five fields that every input EQ record uses. The band type bytes and the reserved
    // bytes of the record are left as they are.
    const auto eqEnds = [&](int record) {
        const int e = B::inputEqAt(record);
        blk.setFlag(e + B::InputEq::enable, eqEnable.value(record));
        blk.setU16(e + B::InputEq::low + B::Band::freq, integerOf<quint16>(lowFreq.value(record)));
        blk.setS16(e + B::InputEq::low + B::Band::gain, tenthsFromText<qint16>(lowGain.value(record)));
        blk.setU16(e + B::InputEq::high + B::Band::freq, integerOf<quint16>(highFreq.value(record)));
        blk.setS16(e + B::InputEq::high + B::Band::gain, tenthsFromText<qint16>(highGain.value(record)));
    };
    for (int i = 0; i < inputCount; ++i) {
        blk.setName(B::nameAt(B::inputName, i), names.value(i));
        blk.setFlag(B::inputFlink + i, flink.value(i));
        blk.setFlag(B::inputFlock + i, flock.value(i));
        const qint16 level = faderTenths(fader.value(i), inputFaderOff);
        blk.setS16(B::inputFader + 2 * i, level);
        // The second copy sits at 6412 + 2 * i and has to be written together with the first, from
        // the same value, so that the two agree in the file.
        blk.setS16(B::faderCopy + 2 * i, level);
        // For the STEREO records 8-11 this is all that is stored; the two middle bands of records
        // 0-7 follow in the MONO loop below.
        eqEnds(i);
    }
    // Written whether or not the pair is linked, so the record follows the model in both states.
    eqEnds(linkedEqRecord);

    const QList<bool> sel = input.anlginSel();
    const QList<bool> phantom = input.anlginPhantom();
    const QList<bool> pad = input.anlginPad();
    const QList<QString> trim = input.anlginTrim();
    const QList<QString> attack = input.anlginCompAttack();
    const QList<QString> release = input.anlginCompRelease();
    const QList<int> threshold = input.anlginCompThreshold();
    const QList<QString> ratio = input.anlginCompRatio();
    const QList<bool> compEnable = input.anlginCompEnable();
    const QList<QString> lowMidFreq = input.anlginEqLowMidFreq();
    const QList<QString> lowMidGain = input.anlginEqLowMidGain();
    const QList<int> lowMidQ = input.anlginEqLowMidQ();
    const QList<QString> highMidFreq = input.anlginEqHighMidFreq();
    const QList<QString> highMidGain = input.anlginEqHighMidGain();
    const QList<int> highMidQ = input.anlginEqHighMidQ();
    const QList<bool> hsup = input.anlginHsup();
    const QList<bool> amuting = input.anlginAmuting();
    for (int i = 0; i < monoCount; ++i) {
        const int c = B::inputCompAt(i);
        const int e = B::inputEqAt(i);
        blk.setFlag(B::inputSelect + i, sel.value(i));
        blk.setFlag(B::phantom + i, phantom.value(i));
        blk.setFlag(B::pad + i, pad.value(i));
        blk.setS16(B::trim + 2 * i, tenthsFromText<qint16>(trim.value(i)));
        blk.setU8(c + B::Comp::attack, integerOf<quint8>(attack.value(i)));
        blk.setU16(c + B::Comp::release, integerOf<quint16>(release.value(i)));
        // The threshold is an int in the model and a signed byte in the record, so it is held to
        // -128 to 127.
        blk.setS8(c + B::Comp::threshold, clamped<qint8>(threshold.value(i)));
        blk.setU8(c + B::Comp::ratio, ratioCode(ratio.value(i)));
        blk.setFlag(c + B::Comp::enable, compEnable.value(i));
        blk.setU16(e + B::InputEq::lowMid + B::Band::freq, integerOf<quint16>(lowMidFreq.value(i)));
        blk.setS16(e + B::InputEq::lowMid + B::Band::gain, tenthsFromText<qint16>(lowMidGain.value(i)));
        // The model lists a Q as an int, and eqQTenths turns it into the stored tenths. The load
        // goes back by way of text: a byte of 7 is sent as "0.7".
        blk.setU8(e + B::InputEq::lowMid + B::Band::q, eqQTenths(lowMidQ.value(i)));
        blk.setU16(e + B::InputEq::highMid + B::Band::freq, integerOf<quint16>(highMidFreq.value(i)));
        blk.setS16(e + B::InputEq::highMid + B::Band::gain, tenthsFromText<qint16>(highMidGain.value(i)));
        blk.setU8(e + B::InputEq::highMid + B::Band::q, eqQTenths(highMidQ.value(i)));
        blk.setFlag(B::hsup + i, hsup.value(i));
        blk.setFlag(B::aMuting + i, amuting.value(i));
    }
    const QList<bool> mmuting = input.anlginMmuting();
    for (int s = 0; s < stereoCount; ++s)
        blk.setFlag(B::mMuting + s, mmuting.value(monoCount + s));
    // The link belongs to the pair but is kept in the list under MONO 7, the same index the load
    // sets it on.
    blk.setFlag(B::stereoLink, input.anlginStlink().value(linkedChannel));

    blk.setName(B::usbinName, input.usbinName().value(0));
    // The USB input uses the other floor: "-INF" is stored here as -1270, where an input channel
    // stores -1200.
    const qint16 usbLevel = faderTenths(input.usbinFader().value(0), faderOff);
    blk.setS16(B::usbinFader, usbLevel);
    // Entry 12 of the fader copies, at 6412 + 24 = 6436.
    blk.setS16(B::faderCopy + 2 * inputCount, usbLevel);
    blk.setFlag(B::inputFlink + inputCount, input.usbinFlink().value(0));
    blk.setFlag(B::inputFlock + inputCount, input.usbinFlock().value(0));
}

// Works side by side and band by band, because each getter returns one list over the four outputs
// for one side and band. The load goes through the same positions output by output, with the same
// offset helpers and tables.
void saveOutputs(BlockView &blk, const OutputQRT2408 &output)
{
    // This is 6412 + 26 = 6438. The four outputs fill 6438 to 6445 and the USB output 6446 and
    // 6447, so the copies end exactly where compAb begins at 6448.
    constexpr int outputFaderCopy = B::faderCopy + 2 * (inputCount + 1);  // after the inputs and the USB input
    const QList<QString> names = output.anlgoutName();
    const QList<QString> delay = output.anlgoutDelayTime();
    const QList<QString> fader = output.anlgoutFader();
    const QList<bool> flink = output.anlgoutFlink();
    const QList<bool> flock = output.anlgoutFlock();
    for (int o = 0; o < outputCount; ++o) {
        blk.setName(B::nameAt(B::outputName, o), names.value(o));
        blk.setU16(B::outputDelay + B::outputDelayEntry * o, integerOf<quint16>(delay.value(o)));
        const qint16 level = faderTenths(fader.value(o), faderOff);
        blk.setS16(B::outputFader + 2 * o, level);
        blk.setS16(outputFaderCopy + 2 * o, level);
        blk.setFlag(B::outputFlink + o, flink.value(o));
        blk.setFlag(B::outputFlock + o, flock.value(o));
    }
    for (int side = 0; side < 2; ++side) {
        const OutputSide &m = outputSides[side];
        const QList<bool> testTone = (output.*m.testTone)();
        const QList<bool> eqEnable = (output.*m.eqEnable)();
        for (int o = 0; o < outputCount; ++o) {
            blk.setFlag(B::testToneSide + 2 * o + side, testTone.value(o));
            blk.setFlag(B::outputEqAt(o, side) + B::OutputEqSide::enable, eqEnable.value(o));
        }
        for (int b = 1; b <= bandCount; ++b) {
            const OutputBand &band = outputBands[side][b - 1];
            const QList<QString> freq = (output.*band.freq)();
            const QList<QString> gain = (output.*band.gain)();
            const QList<int> q = (output.*band.q)();
            const QList<QString> type = (output.*band.type)();
            for (int o = 0; o < outputCount; ++o) {
                // The stored position depends on output, side and band, while the lists fetched
                // above depend on the output alone; that is why the output loop is the innermost
                // one.
                const int e = B::outputEqAt(o, side) + B::OutputEqSide::band(b);
                blk.setU16(e + B::Band::freq, integerOf<quint16>(freq.value(o)));
                blk.setS16(e + B::Band::gain, tenthsFromText<qint16>(gain.value(o)));
                blk.setU8(e + B::Band::q, eqQTenths(q.value(o)));
                blk.setU8(e + B::Band::type, eqTypeCode(type.value(o)));
            }
        }
        // Outputs 3 and 4 keep one compressor: side A's.
        const QList<QString> release = (output.*m.compRelease)();
        const QList<QString> attack = (output.*m.compAttack)();
        const QList<int> threshold = (output.*m.compThreshold)();
        const QList<QString> ratio = (output.*m.compRatio)();
        const QList<bool> enable = (output.*m.compEnable)();
        // Side B stops after two outputs. For outputs 3 and 4 outputCompAt ignores the side, so a
        // longer loop would overwrite side A's record, such as the one at 5800 for o = 2, with
        // side B's values.
        for (int o = 0; o < (side == 0 ? outputCount : sidedOutputs); ++o) {
            const int r = B::outputCompAt(o, side);
            blk.setU16(r + B::Comp::release, integerOf<quint16>(release.value(o)));
            blk.setU8(r + B::Comp::attack, integerOf<quint8>(attack.value(o)));
            blk.setS8(r + B::Comp::threshold, clamped<qint8>(threshold.value(o)));
            blk.setU8(r + B::Comp::ratio, ratioCode(ratio.value(o)));
            blk.setFlag(r + B::Comp::enable, enable.value(o));
        }
    }
    const QList<bool> mono = output.anlgoutMonoEnable();
    const QList<int> balance = output.anlgoutBalance();
    const QList<bool> compAb = output.anlgoutCompAb();
    // Mono switch, balance and the compressor's AB switch have just two entries in the block, so
    // the loop must not run on to outputs 3 and 4: byte 5762 or 6450 belongs to something else.
    for (int o = 0; o < sidedOutputs; ++o) {
        blk.setFlag(B::outputMono + o, mono.value(o));
        blk.setS16(B::outputBalance + 2 * o, clamped<qint16>(balance.value(o)));
        blk.setFlag(B::compAb + o, compAb.value(o));
    }

    blk.setName(B::usboutName, output.usboutName().value(0));
    blk.setName(B::recoutName, output.recoutName().value(0));
    // Stored in tenths like the other faders although the load sends whole dB: "-10" is saved as
    // -100 and divided back to -10.
    const qint16 usbLevel = faderTenths(output.usboutFader().value(0), faderOff);
    blk.setS16(B::usboutFader, usbLevel);
    blk.setS16(outputFaderCopy + 2 * outputCount, usbLevel);
    blk.setFlag(B::outputFlink + outputCount, output.usboutFlink().value(0));
    blk.setFlag(B::outputFlock + outputCount, output.usboutFlock().value(0));

    // A mode that names no pattern is a tone that is off.
    const int pattern = testTonePatternCode(output.testToneMode());
    // Compared as an int before the value is narrowed to a byte. When the tone is off the pattern
    // byte is set to 0 and the on flag is what tells the two states apart.
    const bool on = pattern != testToneNoPattern;
    blk.setFlag(B::testToneOn, on);
    blk.setU8(B::testTonePattern, on ? quint8(pattern) : quint8(0));
    blk.setU8(B::testToneFreq, testToneFreqCode(output.testToneSample()));
    // The level is stored without its sign: "-20" becomes 20. The value is widened to 64 bits
    // before it is negated, so even the smallest qint32 does not overflow, and a positive level
    // such as "5" is held at 0.
    blk.setU8(B::testToneGain, clamped<quint8>(-qint64(integerOf<qint32>(output.testToneVolume()))));
}

// Writes send mutes, send levels and recording switches. Each table row gives one list, so the
// outer loop runs over the sources or mixes and the inner one over the list's entries.
void saveMix(BlockView &blk, const MixQRT2408 &mix)
{
    // The loop includes sendMuteCount itself: the table has thirteen rows, and the last one is the
    // USB input in slot 12.
    for (int s = 0; s <= sendMuteCount; ++s) {
        const QList<bool> mutes = (mix.*mixSendMutes[s])();
        for (int m = 0; m < busCount; ++m)
            blk.setFlag(B::mixSendMuteAt(m, s), mutes.value(m));
    }
    // Level slots 8-12 of each bus are not touched and keep what the block holds.
    for (int s = 0; s < sendLevelCount; ++s) {
        const QList<QString> levels = (mix.*mixSendLevels[s].level)();
        for (int m = 0; m < busCount; ++m)
            blk.setS16(B::mixSendLevelAt(m, s), tenthsFromText<qint16>(levels.value(m)));
    }
    for (int m = 0; m < busCount; ++m) {
        // One list holds both recording outputs for mix m, so r is the list index and m the byte
        // within the group of four: r = 1 and m = 2 go to 5596 + 4 + 2 = 5602.
        const QList<bool> mutes = (mix.*recoutMixMutes[m].mute)();
        for (int r = 0; r < recoutCount; ++r)
            blk.setFlag(B::recoutMixMute + 4 * r + m, mutes.value(r));
    }
}

// Checks both pointers itself, so the caller passes them on as they are. The bytes of a model that
// is null keep their earlier values.
void saveInstallation(BlockView &blk, const AuxSettingsQRT2408 *aux, const RemoteIOQRT2408 *remote)
{
    if (aux) {
        // Narrowed to a byte of tenths: "1.5" is stored as 15.
        blk.setU8(B::mMutingRelease, tenthsFromText<quint8>(aux->auxMMutingRelease()));
        blk.setU8(B::aMutingRelease, tenthsFromText<quint8>(aux->auxAMutingRelease()));
        blk.setS16(B::aMutingLevel, aMutingLevelTenths(aux->auxAMutingLevel()));
    }
    if (remote) {
        const QList<QString> presets = remote->remoteinPresetNo();
        for (int j = 0; j < RemoteIOQRT2408::remoteInCount; ++j)
            blk.setU8(B::remoteInPreset + j, unsignedOf<quint8>(presets.value(j)));
        const QList<QString> names = remote->remoteoutName();
        const QList<bool> enable = remote->remoteoutEnable();
        for (int n = 0; n < RemoteIOQRT2408::remoteOutCount; ++n) {
            blk.setName(B::nameAt(B::remoteOutName, n), names.value(n));
            blk.setFlag(B::remoteOutEnable + n, enable.value(n));
        }
        blk.setFlag(B::powerOutput, remote->remoteoutpwrEnable());
    }
}

// Stores each controller in its two records. Only the enable, timer, target, mode and source bytes
// are written; the moved byte of record B is left alone.
void saveControllers(BlockView &blk, const ExtQRT2408 &ext)
{
    const QList<bool> enable = ext.controllerEnable();
    const QList<int> mode = ext.controllerMode();
    const QList<int> timer = ext.controllerLcdOffTimer();
    const QList<QString> target = ext.controllerTarget();
    const QList<QString> sources = ext.controllerSrcSelectSrc();
    const QString outPrefix = QStringLiteral("OUT");
    for (int c = 0; c < ExtQRT2408::controllerCount; ++c) {
        const int ra = B::controllerAAt(c);
        const int rb = B::controllerBAt(c);
        blk.setFlag(ra + B::ControllerA::enable, enable.value(c));
        blk.setU8(rb + B::ControllerB::mode, clamped<quint8>(mode.value(c)));
        blk.setU16(ra + B::ControllerA::lcdOffTimer, clamped<quint16>(timer.value(c)));
        // Takes the number out of the target: "OUT12" loses its prefix and is stored as 12. The
        // prefix is matched with its case, and a text that leaves no plain number is stored as 0.
        QString output = target.value(c);
        if (output.startsWith(outPrefix))
            output.remove(0, outPrefix.size());
        blk.setU8(ra + B::ControllerA::target, unsignedOf<quint8>(output));
        for (int s = 0; s < controllerSources; ++s)
            blk.setU8(rb + B::ControllerB::sources + s, controllerSourceCode(sources.value(c * controllerSources + s)));
    }
}

} // namespace

// Drives a Loader over one block, section by section, and then sets the current preset. Null
// models are passed through to the sections that check them; the controllers and the system model
// are checked here.
void PresetQRT2408::loadOfflineModePreset(int presetNum, InputQRT2408 *input, OutputQRT2408 *output, MixQRT2408 *mix,
                                          AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *remote, ExtQRT2408 *ext,
                                          SystemQRT2408 *system)
{
    // Replaying a block on a live unit would overwrite its settings with the
    // offline image: the load acts only while the protocol echoes locally.
    if (presetNum < 0 || presetNum >= OfflineModeImage::blockCount || !m_protocol || m_protocol->state() != ProtocolDemo)
        return;
    // The view refers to m_image itself, so the load reads the blocks as the last save or import
    // left them.
    Loader load(m_protocol, BlockView{m_image, presetNum});
    load.inputs(input);
    load.outputs(output);
    load.testTone(output);
    load.mix(mix);
    load.installation(aux, remote);
    if (ext)
        load.controllers(ext);
    if (system)
        system->setWallContPower(m_image.flag(presetNum, B::wallContPower));
    // Set directly and not by way of an echoed report, and signalled even when the number stays
    // the same. Block 0 becomes preset 1.
    m_currentPreset = presetNum + 1;
    emit currentPresetChanged();
}

// Copies the state of the given models into one block in memory. No file is written; the block
// reaches one at the next export.
void PresetQRT2408::saveOfflineModePreset(int presetNum, InputQRT2408 *input, OutputQRT2408 *output, MixQRT2408 *mix,
                                          AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *remote, ExtQRT2408 *ext,
                                          SystemQRT2408 *system)
{
    // The image would ignore writes to a block outside its range, but the controllers' save
    // further down would still run, so the number is tested before anything else.
    if (presetNum < 0 || presetNum >= OfflineModeImage::blockCount)
        return;
    BlockView blk{m_image, presetNum};
    if (input)
        saveInputs(blk, *input);
    if (output)
        saveOutputs(blk, *output);
    if (mix)
        saveMix(blk, *mix);
    // Called without a check because it tests both pointers itself.
    saveInstallation(blk, aux, remote);
    if (ext) {
        saveControllers(blk, *ext);
        // Comes after the block has been filled, so the block holds what the model listed before
        // this call.
        ext->saveController();
    }
    if (system)
        blk.setFlag(B::wallContPower, system->wallContPower());
}

// ---- the system data file ----

void PresetQRT2408::completeOfflineModeImage(AuxSettingsQRT2408 *aux, SystemQRT2408 *system)
{
    // Each block gets the name of its own preset, while switches, system name and device name are
    // the same in all 16. A null model leaves its bytes in the image as they were.
    for (int b = 0; b < OfflineModeImage::blockCount; ++b) {
        m_image.setName(b, B::presetName, m_names[b]);
        if (aux) {
            const int switches[] = {aux->patternSwPatternA(), aux->patternSwPatternB(), aux->patternSwPatternC(),
                                    aux->patternSwPatternD()};
            for (int s = 0; s < 4; ++s)
                m_image.setU8(b, B::patternSw + s, quint8(switches[s] & 0xFF));
        }
        if (system) {
            m_image.setName(b, B::systemName, system->systemName());
            m_image.setName(b, B::deviceName, system->deviceName());
        }
    }
    // Has to come last: a checksum covers bytes 0 to 8187 of its block, so a field written
    // afterwards would make the file fail its own import check.
    m_image.updateChecksums();
}

// Completes the image in memory first and then writes it out. The names and checksums in the image
// are therefore updated even when the URL is refused or the write fails.
bool PresetQRT2408::exportOfflineModePreset(QUrl url, AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *, ExtQRT2408 *,
                                            SystemQRT2408 *system)
{
    completeOfflineModeImage(aux, system);
    if (!url.isLocalFile())
        return false;
    // Written beside the target and moved over it only when complete, so a
    // failed write never leaves a truncated file in place of a good one.
    QSaveFile file(url.toLocalFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write and an error (-1) both differ from the full size. Cancelling drops the
    // temporary data, so the target is not replaced.
    if (file.write(m_image.bytes()) != m_image.bytes().size()) {
        file.cancelWriting();
        return false;
    }
    // The target is replaced only here, and this can still fail, so its result is the result of
    // the export.
    return file.commit();
}

// Fills bytes with the whole image or leaves it empty, and returns the reason when it refuses. The
// contents are not judged here; that is left to checkSystemData.
QString PresetQRT2408::readSystemDataFile(const QUrl &url, QByteArray &bytes)
{
    bytes.clear();
    if (!url.isLocalFile())
        return QStringLiteral("not a local file");
    const QString path = url.toLocalFile();
    // Looked at before it is opened: opening a pipe could wait for ever, and
    // a file of another size is refused without a byte of it being read.
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (!info.isFile())
        return QStringLiteral("not a plain file");
    if (info.size() != OfflineModeImage::imageSize)
        return QStringLiteral("size is %1 bytes, not %2").arg(info.size()).arg(OfflineModeImage::imageSize);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be opened");
    bytes = file.read(OfflineModeImage::imageSize);
    // The size was taken before the file was opened. A file that shrank since gives too few bytes,
    // and one that grew is not at its end after 131072, so both are refused and the partial data
    // is dropped.
    if (bytes.size() != OfflineModeImage::imageSize || !file.atEnd()) {
        bytes.clear();
        return QStringLiteral("changed while it was read");
    }
    return QString();
}

// Goes from the outside in: size first, so that the fixed positions read below exist, then the sum
// of each block, and only then the header fields. The first failure decides the text.
QString PresetQRT2408::checkSystemData(const QByteArray &bytes)
{
    if (bytes.size() != OfflineModeImage::imageSize)
        return QStringLiteral("size is %1 bytes, not %2").arg(bytes.size()).arg(OfflineModeImage::imageSize);
    for (int b = 0; b < OfflineModeImage::blockCount; ++b) {
        // The stored sum is the last four bytes of each block: for block 2 it is read at 2 * 8192
        // + 8188 = 24572.
        if (OfflineModeImage::blockChecksum(bytes, b) != OfflineModeImage::readS32(bytes, b * B::size + B::checksum))
            return QStringLiteral("checksum of block %1 (preset %2) is wrong").arg(b).arg(b + 1);
    }
    // Mark and version are read without a block offset, so block 0 speaks for the whole file.
    const qint32 mark = OfflineModeImage::readS32(bytes, B::formatMark);
    if (mark != OfflineModeImage::formatMarkValue)
        return QStringLiteral("format mark is %1, not %2").arg(mark).arg(OfflineModeImage::formatMarkValue);
    // Compared without a sign, so one test also refuses negative numbers: -1 becomes 4294967295,
    // which is above 3.
    const quint32 version = quint32(OfflineModeImage::readS32(bytes, B::dataVersion));
    if (version > quint32(OfflineModeImage::currentDataVersion))
        return QStringLiteral("data version %1 is newer than %2").arg(version).arg(OfflineModeImage::currentDataVersion);
    return QString();
}

// Reads the file into fileBuffer and hands over to applySystemData. A file that was read but then
// fails a check stays in the buffer, while one that could not be read leaves it empty.
bool PresetQRT2408::importOfflineModePreset(QUrl url, AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *, SystemQRT2408 *system)
{
    fileBuffer.clear();
    m_importRefusal = readSystemDataFile(url, fileBuffer);
    if (!m_importRefusal.isEmpty())
        return false;
    return applySystemData(aux, system);
}

// Nothing in the image or the models changes until all checks have passed. After that the image is
// replaced first, because the setters below take their values from it.
bool PresetQRT2408::applySystemData(AuxSettingsQRT2408 *aux, SystemQRT2408 *system)
{
    m_importRefusal = checkSystemData(fileBuffer);
    if (!m_importRefusal.isEmpty())
        return false;
    // The conversion works on this copy, so importedFileBytes() keeps returning the bytes as they
    // were in the file.
    QByteArray copy = fileBuffer;
    const quint32 version = quint32(OfflineModeImage::readS32(copy, B::dataVersion));
    // Version 2, for example, is announced as "1.10" and brought to version 3 before the image
    // takes it; version 3 skips this step. Listeners get the signal while the old image is still
    // in place.
    if (version < quint32(OfflineModeImage::currentDataVersion)) {
        emit loadOldSystemData(version == 1 ? QStringLiteral("1.00") : QStringLiteral("1.10"));
        OfflineModeImage::convertOldSystemData(copy);
    }
    // assign accepts exactly imageSize bytes, the length that checkSystemData has just confirmed.
    m_image.assign(copy);

    // The system-wide fields reach the models through the local echo; the
    // blocks themselves only when one is loaded.
    for (int i = 0; i < presetCount; ++i)
        setPresetName(i + 1, m_image.name(i, B::presetName));
    if (aux) {
        // Block 0 is the one read, which is enough because the export writes the same switches
        // into every block.
        aux->setPatternSwPatternA(m_image.u8(0, B::patternSw));
        aux->setPatternSwPatternB(m_image.u8(0, B::patternSw + 1));
        aux->setPatternSwPatternC(m_image.u8(0, B::patternSw + 2));
        aux->setPatternSwPatternD(m_image.u8(0, B::patternSw + 3));
    }
    if (system) {
        // This is the switch of block 0. Each block keeps one of its own, and loading a preset
        // later applies that block's value.
        system->setWallContPower(m_image.flag(0, B::wallContPower));
        system->setSystemName(m_image.name(0, B::systemName));
        system->setDeviceName(m_image.name(0, B::deviceName));
    }
    return true;
}

void PresetQRT2408::importPreset(QUrl file)
{
    // The unit takes the bytes as they are, so a file is checked here as an
    // offline import would check it; a file of an older data version goes
    // unchanged. A refused file ends like any failed import, so the screens
    // leave the transfer mode and say so.
    QByteArray bytes;
    // Works on local variables, so importRefusal() and importedFileBytes() still describe the last
    // offline import.
    QString refusal = readSystemDataFile(file, bytes);
    if (refusal.isEmpty())
        refusal = checkSystemData(bytes);
    if (!refusal.isEmpty()) {
        emit m_protocol->notify_import_failed();
        return;
    }
    // The protocol gets the URL and sends the file itself; neither the offline image nor the
    // models are changed here.
    m_protocol->importFile(file);
}

// Leaves everything to the protocol. The offline image is neither completed nor written, so the
// file does not depend on it.
void PresetQRT2408::exportPreset(QUrl file)
{
    m_protocol->exportFile(file);
}
