#pragma once

#include <QStandardPaths>
#include <QString>

// Names under which the program identifies itself and stores its settings.
static const QString appOrganization = QStringLiteral("VORTAN");
static const QString appName = QStringLiteral("QR-T STATION");
static const QString appTitle = appOrganization + QLatin1Char(' ') + appName;
static const QString documentsPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
