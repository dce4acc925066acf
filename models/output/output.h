#pragma once

#include "models/common/compressor.h"

#include <QString>
#include <QStringList>

// What both output channel kinds hold: the unit's last report of each value,
// and the level readings of the meter parsers.
class Output
{
public:
    virtual ~Output();
    // Parameter keys below "<BLOCK>/<n>/" that a "get" of the channel asks for.
    virtual QStringList parameterKeys() const = 0;

    bool mute = false;                  ///< MUTE
    QString fader = QStringLiteral("0.0");  ///< FADER: dB with one decimal, or "-INF"
    bool meter = false;                 ///< METER: the unit's meter switch, as reported
    double meterDataA = -99.9;          ///< level of side A (USB: left), dB; -99.9 = no data
    double meterDataB = -99.9;          ///< level of side B (USB: right), dB
};

// The 6-band EQ of one side of an analog output.
struct OutputEq {
    bool enable = false;  ///< EQ/ENABLE
};

// One analog output, "ANLGOUT/<n>/". Both parameter sides, A and B, are
// kept for every output, though the screens show side B for outputs 1 and 2 only.
class OutputAnalog : public Output
{
public:
    explicit OutputAnalog(int number = 1);
    ~OutputAnalog() override;
    QStringList parameterKeys() const override;  ///< the 81 keys of one output
    QStringList versionParameterKeys() const;    ///< firmware-dependent keys (none so far)

    QString name;                 ///< NAME, without double quotes
    bool testToneAEnable = false; ///< A/TESTTONE: test tone fed to side A
    bool testToneBEnable = false; ///< B/TESTTONE
    bool flink = false;           ///< FLINK
    bool flock = false;           ///< FLOCK
    bool monoEnable = false;      ///< MONO
    bool compAb = true;           ///< COMPAB: compressor and test-tone sides linked
    QString panelFaderPos = QStringLiteral("0");      ///< PNLFADER: whole number as text
    QString presetFaderPos = QStringLiteral("-INF");  ///< PSTFADER: level text
    OutputEq eqA;                 ///< A/EQ/...
    OutputEq eqB;                 ///< B/EQ/...
    Compressor compA;             ///< A/COMP/...
    Compressor compB;             ///< B/COMP/...
};

// The USB output, "OUTUSB/1/".
class OutputUsb : public Output
{
public:
    explicit OutputUsb(int number = 1);
    ~OutputUsb() override;
    QStringList parameterKeys() const override;  ///< the 12 keys of the USB output

    QString name;                 ///< NAME, without double quotes
    bool flink = false;           ///< FLINK
    bool flock = false;           ///< FLOCK
    QString panelFaderPos = QStringLiteral("0");      ///< PNLFADER
    QString presetFaderPos = QStringLiteral("-INF");  ///< PSTFADER
};
