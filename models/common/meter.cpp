/*
 * Reads hex level text and converts it to decibels.
 */
#include "models/common/meter.h"

#include <cmath>
#include <limits>

qint32 meterValue(const QString &hex)
{
    bool ok = false;
    const int v = hex.trimmed().toInt(&ok, 16);
    return ok ? v : 0;
}

double meterToDb(const QString &hex)
{
    const qint32 v = meterValue(hex);
    if (v <= 0)
        return -std::numeric_limits<double>::infinity();
    // Dividing by ln 10 turns log into log10: 40000000, half scale, gives about -6.02.
    return std::log(v / 2147483647.0) * 20.0 / 2.302585092994046;
}
