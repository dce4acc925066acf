#pragma once

#include <QString>
#include <QStringList>

// Announce and music auto-muting, "AMUTING/...".
struct AutoMutingKeywords {
    const QString block = QStringLiteral("AMUTING");
    const QString annLevel = QStringLiteral("ANNLEVEL");
    const QString annRel = QStringLiteral("ANNREL");
    const QString musRel = QStringLiteral("MUSREL");
    // The announce muting levels in index order, as the unit writes them
    // (dB of attenuation; "-INF" mutes fully).
    const QStringList annLevels{QStringLiteral("-3"), QStringLiteral("-6"), QStringLiteral("-12"),
                                QStringLiteral("-18"), QStringLiteral("-24"), QStringLiteral("-INF")};
};
extern const AutoMutingKeywords autoMutingKeywords;

QStringList autoMutingParameterKeys();  ///< ANNLEVEL, ANNREL, MUSREL
