#pragma once

#include "models/common/compressor.h"

#include <QString>
#include <QStringList>

#include <array>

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

// The 6-band EQ of one side of an analog output; band k is entry k-1.
struct OutputEq {
    static constexpr int bandCount = 6;

    bool enable = false;  ///< EQ/ENABLE
    std::array<QString, bandCount> gain{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};  ///< dB text
    std::array<QString, bandCount> freq{QStringLiteral("100"), QStringLiteral("175"), QStringLiteral("300"),
                                        QStringLiteral("600"), QStringLiteral("1000"), QStringLiteral("1800")};  ///< Hz text
    std::array<int, bandCount> q{2, 2, 2, 2, 2, 2};  ///< index into eqQTable (2 is "0.7")
    std::array<QString, bandCount> type{QStringLiteral("PEQ"), QStringLiteral("PEQ"), QStringLiteral("PEQ"),
                                        QStringLiteral("PEQ"), QStringLiteral("PEQ"), QStringLiteral("PEQ")};  ///< PEQ, LCF, SHVL, SHVH, HCF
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
    QString routing;              ///< ROUTING, as the unit reports it ("MIX1")
    bool delayEnable = false;     ///< DELAY/ENABLE
    QString delayTime = QStringLiteral("0.00");  ///< DELAY/TIME, ms
    bool testToneAEnable = false; ///< A/TESTTONE: test tone fed to side A
    bool testToneBEnable = false; ///< B/TESTTONE
    bool flink = false;           ///< FLINK
    bool flock = false;           ///< FLOCK
    int balance = 0;              ///< BALANCE: negative leans to side A
    bool monoEnable = false;      ///< MONO
    bool ab = true;               ///< AB: EQ sides linked
    bool compAb = true;           ///< COMPAB: compressor and test-tone sides linked
    QString panelFaderPos = QStringLiteral("0");      ///< PNLFADER: whole number as text
    QString presetFaderPos = QStringLiteral("-INF");  ///< PSTFADER: level text
    OutputEq eqA;                 ///< A/EQ/...
    OutputEq eqB;                 ///< B/EQ/...
    Compressor compA;             ///< A/COMP/...
    Compressor compB;             ///< B/COMP/...
};

// The USB output, "OUTUSB/1/". Its TESTTONE, MONO and BALANCE are asked for
// but not kept.
class OutputUsb : public Output
{
public:
    explicit OutputUsb(int number = 1);
    ~OutputUsb() override;
    QStringList parameterKeys() const override;  ///< the 12 keys of the USB output

    QString name;                 ///< NAME, without double quotes
    QString routing;              ///< ROUTING
    bool flink = false;           ///< FLINK
    bool flock = false;           ///< FLOCK
    QString panelFaderPos = QStringLiteral("0");      ///< PNLFADER
    QString presetFaderPos = QStringLiteral("-INF");  ///< PSTFADER
};
