#pragma once

#include <QString>
#include <QStringList>

// Vocabulary of the input blocks "ANLGIN/<n>/..." and "USBIN/1/...". The block
// words are also the prefixes by which replies and meter tokens are routed to
// the input model. Each switch keyword carries its own copy of its two values;
// only the literal matters wherever a copy is used.

struct AnlginKeywords {
    const QString anlgin = QStringLiteral("ANLGIN");
    const QString name = QStringLiteral("NAME");
    const QString sel = QStringLiteral("SEL");
    const QString mic = QStringLiteral("MIC");
    const QString line = QStringLiteral("LINE");
    const QString gain = QStringLiteral("GAIN");
    const QString high = QStringLiteral("HIGH");
    const QString low = QStringLiteral("LOW");
    const QString pad = QStringLiteral("PAD");
    const QString padOn = QStringLiteral("ON");
    const QString padOff = QStringLiteral("OFF");
    const QString trim = QStringLiteral("TRIM");
    const QString phant = QStringLiteral("PHANT");
    const QString phantOn = QStringLiteral("ON");
    const QString phantOff = QStringLiteral("OFF");
    const QString pre = QStringLiteral("PRE");
    const QString preOn = QStringLiteral("ON");
    const QString preOff = QStringLiteral("OFF");
    const QString fader = QStringLiteral("FADER");
    const QString flink = QStringLiteral("FLINK");
    const QString flinkOn = QStringLiteral("ON");
    const QString flinkOff = QStringLiteral("OFF");
    const QString flock = QStringLiteral("FLOCK");
    const QString flockOn = QStringLiteral("ON");
    const QString flockOff = QStringLiteral("OFF");
    const QString stlink = QStringLiteral("STLINK");
    const QString stlinkOn = QStringLiteral("ON");
    const QString stlinkOff = QStringLiteral("OFF");
    const QString hsup = QStringLiteral("HSUP");
    const QString hsupOn = QStringLiteral("ON");
    const QString hsupOff = QStringLiteral("OFF");
    const QString amuting = QStringLiteral("AMUTING");
    const QString amutingOn = QStringLiteral("ON");
    const QString amutingOff = QStringLiteral("OFF");
    const QString mmuting = QStringLiteral("MMUTING");
    const QString mmutingOn = QStringLiteral("ON");
    const QString mmutingOff = QStringLiteral("OFF");
    // The block's vocabulary lists the stereo link a second time.
    const QString stlink2 = QStringLiteral("STLINK");
    const QString stlink2On = QStringLiteral("ON");
    const QString stlink2Off = QStringLiteral("OFF");
    const QString pnlfader = QStringLiteral("PNLFADER");
    const QString pstfader = QStringLiteral("PSTFADER");
};
extern const AnlginKeywords anlginKeywords;

// "TRIM" is part of the block's vocabulary, but the USB trim is never asked
// for, parsed or set.
struct UsbinKeywords {
    const QString usbin = QStringLiteral("USBIN");
    const QString name = QStringLiteral("NAME");
    const QString trim = QStringLiteral("TRIM");
    const QString fader = QStringLiteral("FADER");
    const QString flink = QStringLiteral("FLINK");
    const QString flinkOn = QStringLiteral("ON");
    const QString flinkOff = QStringLiteral("OFF");
    const QString flock = QStringLiteral("FLOCK");
    const QString flockOn = QStringLiteral("ON");
    const QString flockOff = QStringLiteral("OFF");
    const QString pnlfader = QStringLiteral("PNLFADER");
    const QString pstfader = QStringLiteral("PSTFADER");
    const QString pre = QStringLiteral("PRE");
    const QString preOn = QStringLiteral("ON");
    const QString preOff = QStringLiteral("OFF");
};
extern const UsbinKeywords usbinKeywords;

// The word "METER" of every input meter path ("ANLGIN/3/METER/POST").
struct MeterPostKeywords {
    const QString meter = QStringLiteral("METER");
    const QString post = QStringLiteral("POST");
    const QString on = QStringLiteral("ON");
    const QString off = QStringLiteral("OFF");
};
extern const MeterPostKeywords meterPostKeywords;

// The 4-band EQ of an analog input, "ANLGIN/<n>/EQ/...". Band 1 is the
// low-mid band, band 2 the high-mid band.
struct InputEqKeywords {
    const QString eq = QStringLiteral("EQ");
    const QString enable = QStringLiteral("ENABLE");
    const QString enableOn = QStringLiteral("ON");
    const QString enableOff = QStringLiteral("OFF");
    const QString loGain = QStringLiteral("LO/GAIN");
    const QString loFreq = QStringLiteral("LO/FREQ");
    const QString lowcut = QStringLiteral("LOWCUT");
    const QString lowcutOn = QStringLiteral("ON");
    const QString lowcutOff = QStringLiteral("OFF");
    const QString band1Gain = QStringLiteral("1/GAIN");
    const QString band1Freq = QStringLiteral("1/FREQ");
    const QString band1Q = QStringLiteral("1/Q");
    const QString band2Gain = QStringLiteral("2/GAIN");
    const QString band2Freq = QStringLiteral("2/FREQ");
    const QString band2Q = QStringLiteral("2/Q");
    const QString hiGain = QStringLiteral("HI/GAIN");
    const QString hiFreq = QStringLiteral("HI/FREQ");
};
extern const InputEqKeywords inputEqKeywords;

// Keys below "ANLGIN/<n>/" and "USBIN/1/" that a "get" of one channel asks
// for. Each call returns a new list that the caller owns.
QStringList anlginParameterKeys();   ///< 35 keys: the channel's 16, the compressor's 7, the EQ's 12
QStringList usbinParameterKeys();    ///< 7 keys
QStringList inputEqParameterKeys();  ///< 12 keys, built once
