#pragma once

#include <QString>

// A meter token's value is a signed 32-bit linear level written in hex, full
// scale 7FFFFFFF. Text that is not such a number reads as 0.
qint32 meterValue(const QString &hex);

// 20*log10(v / 7FFFFFFF). A value at or below 0 (silence, or a malformed or
// negative reading) gives minus infinity, never NaN, so the screens' floor applies.
double meterToDb(const QString &hex);
