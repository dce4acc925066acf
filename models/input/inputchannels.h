#pragma once

#include "models/common/compressor.h"

#include <QString>
#include <QStringList>

// The records of the input model: plain values that mirror what the unit last
// reported for one channel. Only the model's parsers and demo defaults write
// them; the setters never do.

// What every input channel has: the post-fader meter and the name.
class Input
{
public:
    virtual ~Input() = default;
    // Keys below "<BLOCK>/<n>/" that a "get" of the whole channel asks for.
    virtual QStringList parameterKeys() const = 0;

    bool postMeter = false;          ///< METER/POST as reported
    double postMeterData = -99.9;    ///< dB
    QString name;                    ///< NAME, without its quotes

protected:
    Input() = default;
    Input(const Input &) = default;
    Input &operator=(const Input &) = default;
};

// The 4-band EQ of an analog input. Band 1 is the low-mid band, band 2 the
// high-mid band. Q values are indexes into eqQTable.
struct InputEq {
    bool enable = false;                              ///< EQ/ENABLE
    QString lowGain = QStringLiteral("0");            ///< EQ/LO/GAIN
    QString lowFreq = QStringLiteral("80");           ///< EQ/LO/FREQ
    bool lowCut = false;                              ///< EQ/LOWCUT: asked for, never stored from a reply
    QString lowMidGain = QStringLiteral("0");         ///< EQ/1/GAIN
    QString lowMidFreq = QStringLiteral("300");       ///< EQ/1/FREQ
    int lowMidQ = 2;                                  ///< EQ/1/Q ("0.7")
    QString highMidGain = QStringLiteral("0");        ///< EQ/2/GAIN
    QString highMidFreq = QStringLiteral("1200");     ///< EQ/2/FREQ
    int highMidQ = 2;                                 ///< EQ/2/Q ("0.7")
    QString highGain = QStringLiteral("0");           ///< EQ/HI/GAIN
    QString highFreq = QStringLiteral("5000");        ///< EQ/HI/FREQ
};

// One analog input, "ANLGIN/<n>".
class InputAnalog : public Input
{
public:
    // Named "Input" plus a counter of every analog record built in the program,
    // so the one model's records are Input1 to Input13.
    InputAnalog();
    QStringList parameterKeys() const override;

    bool sel = false;                                  ///< SEL: true MIC, false LINE
    bool gain = false;                                 ///< GAIN: true HIGH, false LOW
    bool pad = true;                                   ///< PAD
    QString trim = QStringLiteral("0.0");              ///< TRIM, dB
    bool phantom = false;                              ///< PHANT
    bool preMeter = false;                             ///< METER/PRE as reported
    QString fader = QStringLiteral("0.0");             ///< FADER, dB or "-INF"
    bool flink = false;                                ///< FLINK
    bool flock = false;                                ///< FLOCK
    bool stlink = false;                               ///< STLINK, with the next channel
    bool hsup = false;                                 ///< HSUP
    bool amuting = false;                              ///< AMUTING: the channel starts the announce muting
    bool mmuting = false;                              ///< MMUTING: the channel starts the music muting
    QString panelFaderPos = QStringLiteral("0");       ///< PNLFADER, "0" to "127"
    QString presetFaderPos = QStringLiteral("-INF");   ///< PSTFADER, dB
    Compressor comp;                                   ///< COMP/...
    InputEq eq;                                        ///< EQ/...
    double preMeterData = -99.9;                       ///< dB
};

// The USB input, "USBIN/1".
class InputUsb : public Input
{
public:
    InputUsb();
    QStringList parameterKeys() const override;

    QString trim = QStringLiteral("0.0");              ///< never asked for, parsed or set
    QString fader = QStringLiteral("0.0");             ///< FADER, dB or "-INF"
    bool flink = false;                                ///< FLINK
    bool flock = false;                                ///< FLOCK
    QString panelFaderPos = QStringLiteral("0");       ///< PNLFADER
    QString presetFaderPos = QStringLiteral("-INF");   ///< PSTFADER, dB
    bool preMeter = false;                             ///< METER/PRE as reported
    double preMeterData = -99.9;                       ///< dB
};
