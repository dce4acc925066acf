#pragma once

#include <QString>
#include <QStringList>

// The presets assigned to the four pattern switches, "PATSW/A" .. "PATSW/D".
struct PatternSwKeywords {
    const QString block = QStringLiteral("PATSW");
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    const QString c = QStringLiteral("C");
    const QString d = QStringLiteral("D");
};
extern const PatternSwKeywords patternSwKeywords;

QStringList patternSwParameterKeys();  ///< A, B, C, D
