#include "link/mixerprotocol.h"

// System-data export and import over the control connection.

void MixerProtocol::exportFile(const QUrl &target)
{
    m_exportUrl = target;
    get(QStringLiteral("APPINTERNAL/EXPORT_READY"));
}

void MixerProtocol::importFile(const QUrl &source)
{
    m_importUrl = source;
    readImportFile();
    get(QStringLiteral("APPINTERNAL/IMPORT_READY"));
}

void MixerProtocol::startExport() { m_inFlight = false; }
void MixerProtocol::startImport() { m_inFlight = false; }
void MixerProtocol::takeExportBytes(QByteArray &) {}
void MixerProtocol::handleImportLine(const QString &) {}
void MixerProtocol::readImportFile() {}
