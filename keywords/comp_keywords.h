#pragma once

#include <QString>
#include <QStringList>

// Vocabulary of a compressor below its channel ("ANLGIN/3/COMP/ATK",
// "ANLGIN/1/A/COMP/RATIO" on an output side). Shared by the input and output
// models. Each switch keyword carries its own copy of the two values; only
// the literal matters wherever a copy is used.
struct CompKeywords {
    const QString comp = QStringLiteral("COMP");
    const QString enable = QStringLiteral("ENABLE");
    const QString enableOn = QStringLiteral("ON");
    const QString enableOff = QStringLiteral("OFF");
    const QString thre = QStringLiteral("THRE");
    const QString ratio = QStringLiteral("RATIO");
    const QString gain = QStringLiteral("GAIN");
    const QString atk = QStringLiteral("ATK");
    const QString rel = QStringLiteral("REL");
    const QString meter = QStringLiteral("METER");
    const QString meterOn = QStringLiteral("ON");
    const QString meterOff = QStringLiteral("OFF");
};
extern const CompKeywords compKeywords;

// The 7 keys a "get" of one compressor asks for, below its channel (or side):
// COMP/ENABLE, COMP/THRE, COMP/RATIO, COMP/GAIN, COMP/ATK, COMP/REL, COMP/METER.
// Built once; every call returns a copy.
QStringList compParameterKeys();
