/*
 * Holds the words for output channels and their EQ as two constant tables, plus a function that
 * turns the EQ table into full key paths. The EQ words are stored without their EQ/ prefix, which
 * the function adds when it builds the list.
 */
#pragma once

#include <QString>
#include <QStringList>

// Vocabulary shared by the analog and the USB output channels.
struct OutputKeywords {
    const QString mute = QStringLiteral("MUTE");
    const QString muteOn = QStringLiteral("ON");
    const QString muteOff = QStringLiteral("OFF");
    const QString fader = QStringLiteral("FADER");
    const QString meter = QStringLiteral("METER");
    // Shares its text with muteOn, so a value alone does not tell which key it belongs to.
    const QString meterOn = QStringLiteral("ON");
    const QString meterOff = QStringLiteral("OFF");
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
};
extern const OutputKeywords outputKeywords;

// The 6-band EQ of one output side, below "<side>/".
struct OutputEqKeywords {
    // Groups the four keys of one band so that code can loop over bands instead of naming each
    // key.
    struct Band {
        QString gain, freq, q, type;
    };
    const QString eq = QStringLiteral("EQ");
    const QString enable = QStringLiteral("ENABLE");
    const QString enableOn = QStringLiteral("ON");
    const QString enableOff = QStringLiteral("OFF");
    // The index starts at 0 but the band number in the text at 1: bands[0].gain is 1/GAIN and
    // bands[5].gain is 6/GAIN.
    const Band bands[6] = {
        {QStringLiteral("1/GAIN"), QStringLiteral("1/FREQ"), QStringLiteral("1/Q"), QStringLiteral("1/TYPE")},
        {QStringLiteral("2/GAIN"), QStringLiteral("2/FREQ"), QStringLiteral("2/Q"), QStringLiteral("2/TYPE")},
        {QStringLiteral("3/GAIN"), QStringLiteral("3/FREQ"), QStringLiteral("3/Q"), QStringLiteral("3/TYPE")},
        {QStringLiteral("4/GAIN"), QStringLiteral("4/FREQ"), QStringLiteral("4/Q"), QStringLiteral("4/TYPE")},
        {QStringLiteral("5/GAIN"), QStringLiteral("5/FREQ"), QStringLiteral("5/Q"), QStringLiteral("5/TYPE")},
        {QStringLiteral("6/GAIN"), QStringLiteral("6/FREQ"), QStringLiteral("6/Q"), QStringLiteral("6/TYPE")},
    };
};
extern const OutputEqKeywords outputEqKeywords;

// EQ/ENABLE, then EQ/<k>/GAIN, FREQ, Q, TYPE for k = 1..6 (25 keys).
QStringList outputEqParameterKeys();
