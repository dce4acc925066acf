#pragma once

#include <QString>
#include <QStringList>

// The 8 remote-output contacts, "DSUBOUT/<1-8>/...", and the external power
// control output, "DSUBOUT/9/ENABLE".
struct RemoteOutNameKeywords {
    const QString name = QStringLiteral("NAME");
};
extern const RemoteOutNameKeywords remoteOutNameKeywords;

struct DsuboutKeywords {
    const QString block = QStringLiteral("DSUBOUT");
    const QString enable = QStringLiteral("ENABLE");
    const QString enableOn = QStringLiteral("ON");
    const QString enableOff = QStringLiteral("OFF");
};
extern const DsuboutKeywords dsuboutKeywords;

QStringList remoteOutParameterKeys();       ///< NAME, ENABLE
QStringList remoteOutPowerParameterKeys();  ///< ENABLE
