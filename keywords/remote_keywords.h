#pragma once

#include <QString>
#include <QStringList>

// The RS-232C port, "REMOTE/232/...".
struct RemoteKeywords {
    const QString block = QStringLiteral("REMOTE");
    const QString baud = QStringLiteral("BAUD");
    const QString pali = QStringLiteral("PALI");
    const QString stop = QStringLiteral("STOP");
    const QString len = QStringLiteral("LEN");
};
extern const RemoteKeywords remoteKeywords;

// BAUD, PALI, STOP, LEN (below the port segment). Built once.
QStringList remoteParameterKeys();
