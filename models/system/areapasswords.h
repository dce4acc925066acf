#pragma once

#include <QString>

// Placeholder passwords that an area holds before the unit reports its own.
// They are plainly not secrets: a fixed word and the area number, so each
// area's differs from the others (the unit refuses two areas with one
// password). The area model starts from the first form; the demo defaults
// and the factory content of the offline image use the second.

/// 12 characters: 11 fixed letters and the area number (1-8) as one digit.
inline QString areaDefaultPassword(int areaNumber)
{
    return QStringLiteral("PLACEHOLDER") + QString::number(areaNumber % 10);
}

/// 13 characters: 4 fixed letters, the area number (1-8), 8 fixed letters.
inline QString areaDemoPassword(int areaNumber)
{
    return QStringLiteral("AREA") + QString::number(areaNumber % 10) + QStringLiteral("PASSWORD");
}
