#pragma once

#include <QString>

// What the program tells the unit about itself ("APP/VER:V1.10"); never asked for.
struct AppKeywords {
    const QString block = QStringLiteral("APP");
    const QString ver = QStringLiteral("VER");
};
extern const AppKeywords appKeywords;
