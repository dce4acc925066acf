#pragma once

#include <QString>
#include <QStringList>

// The 8 remote-input contacts, "DSUBIN/<1-8>/PRESET".
struct DsubinKeywords {
    const QString block = QStringLiteral("DSUBIN");
    const QString preset = QStringLiteral("PRESET");
};
extern const DsubinKeywords dsubinKeywords;

QStringList remoteInParameterKeys();  ///< PRESET
