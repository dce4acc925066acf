#pragma once

#include <QString>
#include <QStringList>

// The LED brightness, "LED/BRIGHT".
struct LedKeywords {
    const QString block = QStringLiteral("LED");
    const QString bright = QStringLiteral("BRIGHT");
};
extern const LedKeywords ledKeywords;

QStringList ledParameterKeys();  ///< BRIGHT. Built once.
