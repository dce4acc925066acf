#pragma once

#include <QString>
#include <QStringList>

// The settings of one compressor as the unit last reported them: one inside
// every analog input channel and one per side of every analog output. Only the
// owning model's reply and meter parsers and its demo defaults write it.
struct Compressor {
    bool enable = false;      ///< COMP/ENABLE
    int threshold = 0;        ///< COMP/THRE, dB
    QString ratio = QStringLiteral("1");     ///< COMP/RATIO, the part before ":1"; "1000" is an infinite ratio
    QString gain = QStringLiteral("0");      ///< COMP/GAIN, dB; asked for, but never stored from a reply
    QString attack = QStringLiteral("2");    ///< COMP/ATK, ms
    QString release = QStringLiteral("10");  ///< COMP/REL, ms
    bool meterOn = false;     ///< COMP/METER: the unit reports the gain-reduction meter
    double grLevel = 0.0;     ///< last gain-reduction reading, dB
};

// The 24 EQ Q texts the unit accepts, "0.5" to "12.0". Models keep a Q as its
// index here and the screens send the text back.
extern const QStringList eqQTable;

// Index of the first table entry that `value` starts with (case-sensitive,
// walked from "0.5" upwards, so "10.0" reaches 22 and not "1.0"), or
// `fallback` when no entry is a prefix.
int eqQIndex(const QString &value, int fallback);
