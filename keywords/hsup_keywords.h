#pragma once

#include <QString>

// The howling-suppressor measurement, "HSUP/..."; its values arrive only in
// the unit's notifications while a measurement runs, so it is never asked for.
struct HsupKeywords {
    const QString block = QStringLiteral("HSUP");
    const QString measure = QStringLiteral("MEASURE");
    const QString measureOn = QStringLiteral("ON");
    const QString measureOff = QStringLiteral("OFF");
    const QString progress = QStringLiteral("PROGRESS");
};
extern const HsupKeywords hsupKeywords;
