#pragma once

#include <QString>
#include <QStringList>

// The recording output's name, "OUTREC/1/NAME".
struct OutrecKeywords {
    const QString block = QStringLiteral("OUTREC");
    const QString name = QStringLiteral("NAME");
};
extern const OutrecKeywords outrecKeywords;

QStringList recoutParameterKeys();  ///< NAME
