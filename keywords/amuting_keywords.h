#pragma once

#include <QString>
#include <QStringList>

// Announce and music auto-muting, "AMUTING/...".
struct AutoMutingKeywords {
    const QString block = QStringLiteral("AMUTING");
    const QString annLevel = QStringLiteral("ANNLEVEL");
    const QString annRel = QStringLiteral("ANNREL");
    const QString musRel = QStringLiteral("MUSREL");
};
extern const AutoMutingKeywords autoMutingKeywords;

QStringList autoMutingParameterKeys();  ///< ANNLEVEL, ANNREL, MUSREL
