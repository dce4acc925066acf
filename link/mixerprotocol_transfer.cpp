#include "link/mixerprotocol.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextCodec>

#include <cstring>

// System-data export and import over the control connection.
//
// Both run in the unit's own chunked exchange, outside the send queue: while
// one runs m_inFlight stays set and m_transfer is not idle, so no queued
// command goes out, and none of the lines written here carries a numeric CID.
//
// Export replies are binary: "... CID:EXPORTDATA EXPORT/FILE:BIN SIZE:<hex>
// OFFSET:<hex> BIN:" followed by SIZE raw bytes, which may hold CR, LF or NUL.
// They share the stream with ordinary lines (METER, NOTIFY), may be cut by
// any read boundary and may sit in one read with such lines, so the received
// bytes are taken apart here at line starts before the line reader sees them.

namespace {

constexpr qint64 systemDataSize = 131072;  ///< the unit's whole system data; no export is larger
constexpr int importChunkSize = 512;       ///< what the unit takes per import line
constexpr int maxReplyText = 256;          ///< an export reply's text before its data, with room to spare

const QByteArray startTag = QByteArrayLiteral("CID:EXPORTSTART");
const QByteArray dataTag = QByteArrayLiteral("CID:EXPORTDATA");

// Index of what in data[from, to), or -1.
int find(const QByteArray &data, const QByteArray &what, int from, int to)
{
    const int at = data.indexOf(what, from);
    return at >= 0 && at + what.size() <= to ? at : -1;
}

bool matchesAt(const QByteArray &data, int at, const QByteArray &what, int to)
{
    return at + what.size() <= to && memcmp(data.constData() + at, what.constData(), size_t(what.size())) == 0;
}

enum class Frame { Incomplete, Ordinary, Reply };

// An export reply carries its tag 1 to 7 bytes into the line ("OK GET CID:...").
Frame classify(const QByteArray &data, int pos, const QByteArray &tag)
{
    const int nl = data.indexOf('\n', pos);
    const int lineEnd = nl < 0 ? data.size() : nl;
    for (int off = 1; off <= 7; ++off) {
        if (matchesAt(data, pos + off, tag, lineEnd))
            return Frame::Reply;
    }
    // Too little of an unfinished line to tell yet.
    if (nl < 0 && lineEnd - pos < 7 + tag.size())
        return Frame::Incomplete;
    return Frame::Ordinary;
}

// The hexadecimal number after name up to the next blank, in text.
bool hexField(const QByteArray &text, const char *name, qint64 &value)
{
    const QByteArray key(name);
    const int at = text.indexOf(key);
    if (at < 0)
        return false;
    const int from = at + key.size();
    int end = text.indexOf(' ', from);
    if (end < 0)
        end = text.size();
    bool ok = false;
    value = text.mid(from, end - from).toLongLong(&ok, 16);
    return ok && value >= 0;
}

// An import acknowledgement carries its tag outside any quoted text and is
// neither a change report nor a meter line: a name that holds "CID:IMPORTEND"
// must not end an import.
QString importTag(const QString &line)
{
    const QString first = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (first.compare(QLatin1String("NOTIFY"), Qt::CaseInsensitive) == 0
        || first.compare(QLatin1String("METER"), Qt::CaseInsensitive) == 0)
        return QString();
    QString bare;
    bool inQuotes = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        else if (!inQuotes)
            bare += c;
    }
    for (const char *tag : {"CID:IMPORTSTART", "CID:IMPORTDATA", "CID:IMPORTEND"}) {
        if (bare.contains(QLatin1String(tag)))
            return QLatin1String(tag);
    }
    return QString();
}

} // namespace

void MixerProtocol::exportFile(const QUrl &target)
{
    if (target.toLocalFile().isEmpty()) {
        emit notify_export_failed();  // nothing to write to; the unit is not bothered
        return;
    }
    m_exportUrl = target;
    get(QStringLiteral("APPINTERNAL/EXPORT_READY"));
}

void MixerProtocol::importFile(const QUrl &source)
{
    m_importUrl = source;
    readImportFile();
    if (!m_importReadable) {
        // Never an empty import: it would hand the unit no system data at all.
        emit notify_import_failed();
        return;
    }
    get(QStringLiteral("APPINTERNAL/IMPORT_READY"));
}

void MixerProtocol::resetTransfer()
{
    // A transfer cut off by a lost connection would otherwise block every
    // later command; called when a connection ends or starts.
    const int was = m_transfer;
    m_transfer = TransferIdle;
    m_exportPending.clear();
    m_fileBuffer.clear();
    m_importOffset = 0;
    if (was == TransferIdle)
        return;
    m_inFlight = false;
    if (was == TransferExportStarting || was == TransferExporting)
        emit notify_export_failed();
    else
        emit notify_import_failed();
}

// ---- export ----

void MixerProtocol::startExport()
{
    m_transfer = TransferExportStarting;
    m_fileBuffer.clear();
    m_exportPending.clear();
    m_exportRequest = codec->fromUnicode(QStringLiteral("GET CID:EXPORTDATA EXPORT/FILE:BIN\r\n"));
    writeRaw(codec->fromUnicode(QStringLiteral("GET CID:EXPORTSTART EXPORT/FILE:STA\r\n")));
}

void MixerProtocol::takeExportBytes(QByteArray &block)
{
    QByteArray data = m_exportPending + block;
    m_exportPending.clear();
    QByteArray ordinary;  // everything that is not an export reply, in order
    int pos = 0;
    // Mid-line when the line reader holds the start of an unfinished line.
    bool atLineStart = m_partialLine.isEmpty() && !m_skippingLine;
    while (pos < data.size()) {
        if (m_transfer != TransferExportStarting && m_transfer != TransferExporting) {
            ordinary += data.mid(pos);  // the export ended: the rest is ordinary text
            break;
        }
        if (atLineStart) {
            const int used = takeExportReply(data, pos);
            if (used < 0) {
                m_exportPending = data.mid(pos);  // completed by the next read
                break;
            }
            if (used > 0) {
                pos += used;
                continue;
            }
        }
        const int nl = data.indexOf('\n', pos);
        const int end = nl < 0 ? data.size() : nl + 1;
        ordinary += data.mid(pos, end - pos);
        pos = end;
        atLineStart = nl >= 0;
    }
    block = ordinary;
}

// Takes the export reply that starts at pos. Returns the bytes it used, 0
// when the line there is no export reply, -1 when the reply is not complete.
int MixerProtocol::takeExportReply(const QByteArray &data, int pos)
{
    const bool starting = m_transfer == TransferExportStarting;
    switch (classify(data, pos, starting ? startTag : dataTag)) {
    case Frame::Incomplete:
        return -1;
    case Frame::Ordinary:
        return 0;
    case Frame::Reply:
        break;
    }
    const int nl = data.indexOf('\n', pos);
    const int textEnd = nl < 0 ? data.size() : nl;
    // A reply whose text runs on without what it must hold is not one the
    // unit sends; waiting for more would only grow the buffer.
    const bool mayGrow = nl < 0 && textEnd - pos <= maxReplyText;
    const auto malformed = [&] {
        if (mayGrow)
            return -1;
        endExport(false);
        return 0;  // hand the line on as text; the export is over
    };

    if (starting) {
        if (nl < 0)
            return malformed();
        recievedExportStart(QString::fromUtf8(data.constData() + pos, textEnd - pos));
        return nl + 1 - pos;
    }

    const int file = find(data, QByteArrayLiteral("EXPORT/FILE"), pos, textEnd);
    const int colon = file < 0 ? -1 : data.indexOf(':', file);
    if (colon < 0 || colon + 1 >= textEnd)
        return malformed();
    const char kind = data.at(colon + 1);
    if (kind == 'E') {
        if (nl < 0)
            return malformed();
        endExport(true);
        return nl + 1 - pos;
    }
    if (kind != 'B') {
        // No reply the unit gives in an export: nothing more would follow.
        endExport(false);
        return 0;
    }

    // "BIN:" must come before the first line break; the data after it may hold any byte.
    const int bin = find(data, QByteArrayLiteral("BIN:"), colon, textEnd);
    if (bin < 0)
        return malformed();
    const QByteArray header = data.mid(pos, bin - pos);
    qint64 size = 0;
    qint64 offset = 0;
    if (!hexField(header, "SIZE:", size) || (size > 0 && !hexField(header, "OFFSET:", offset))
        || size > systemDataSize || offset > systemDataSize) {
        endExport(false);
        return 0;
    }
    const qint64 dataStart = bin + 4;
    if (dataStart + size > data.size())
        return -1;  // the chunk's bytes are still on their way
    if (!storeExportChunk(offset, data.constData() + dataStart, size)) {
        endExport(false);
        return 0;
    }
    int end = int(dataStart + size);
    if (end < data.size() && data.at(end) == '\r')
        ++end;
    if (end < data.size() && data.at(end) == '\n')
        ++end;
    writeRaw(m_exportRequest);  // next chunk
    return end - pos;
}

void MixerProtocol::recievedExportStart(const QString &text)
{
    // The size is taken from "SIZE:<hex>"; a reply without one gives it in
    // the part after its first ':'. Either way the buffer grows with the
    // chunks, up to the system-data size and never past it.
    qint64 size = 0;
    if (!hexField(text.toLatin1(), "SIZE:", size)) {
        bool ok = false;
        size = text.section(QLatin1Char(':'), 1, 1).trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0)
            size = 0;
    }
    if (size > systemDataSize) {
        endExport(false);
        return;
    }
    m_fileBuffer = QByteArray(int(size), '\0');
    m_transfer = TransferExporting;
    writeRaw(m_exportRequest);
}

// Places one chunk at its offset. false when it would reach past the
// system-data size.
bool MixerProtocol::storeExportChunk(qint64 offset, const char *bytes, qint64 size)
{
    if (size <= 0)
        return true;
    if (offset < 0 || offset + size > systemDataSize)
        return false;
    if (offset + size > m_fileBuffer.size())
        m_fileBuffer.append(QByteArray(int(offset + size - m_fileBuffer.size()), '\0'));
    memcpy(m_fileBuffer.data() + offset, bytes, size_t(size));
    return true;
}

// Atomic: the target keeps its old content unless every byte was written.
bool MixerProtocol::writeExportFile()
{
    const QString path = m_exportUrl.toLocalFile();
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(m_fileBuffer) != m_fileBuffer.size())
        return false;  // the unfinished copy is discarded with the QSaveFile
    return file.commit();
}

// received: the unit sent its end reply; the file is written then. Either
// way the queue resumes at once.
void MixerProtocol::endExport(bool received)
{
    const bool ok = received && writeExportFile();
    m_transfer = TransferIdle;
    m_inFlight = false;
    m_fileBuffer.clear();
    m_exportPending.clear();
    if (ok)
        emit notify_export_end();
    else
        emit notify_export_failed();
    sendData();
}

// ---- import ----

void MixerProtocol::readImportFile()
{
    m_importData.clear();
    m_importReadable = false;
    const QString path = m_importUrl.toLocalFile();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The unit takes its whole system data or nothing; any other size would
    // be refused by the offline import too.
    if (file.size() != systemDataSize)
        return;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() != systemDataSize)
        return;
    m_importData = bytes;
    m_importReadable = true;
}

void MixerProtocol::startImport()
{
    if (!m_importReadable) {
        // Nothing read for this import (already sent once): release the queue.
        m_inFlight = false;
        emit notify_import_failed();
        return;
    }
    m_fileBuffer = m_importData;
    m_importData.clear();
    m_importReadable = false;
    m_transfer = TransferImportStarting;
    m_importOffset = 0;
    writeRaw(codec->fromUnicode(QStringLiteral("SET IMPORT/FILE:STA SIZE:%1 CID:IMPORTSTART \r\n")
                                    .arg(m_fileBuffer.size(), 0, 16)));
}

void MixerProtocol::handleImportLine(const QString &line)
{
    const QString tag = importTag(line);
    if (tag == QLatin1String("CID:IMPORTSTART") && m_transfer == TransferImportStarting) {
        m_transfer = TransferImporting;
        sendImportChunk();
    } else if (tag == QLatin1String("CID:IMPORTDATA") && m_transfer == TransferImporting) {
        sendImportChunk();
    } else if (tag == QLatin1String("CID:IMPORTEND") && m_transfer == TransferImportEnding) {
        endImport();
    } else {
        // Not an acknowledgement of a running import: an ordinary line.
        handleLine(line);
        acknowledge(line);
    }
}

void MixerProtocol::sendImportChunk()
{
    const int left = m_fileBuffer.size() - m_importOffset;
    if (left <= 0) {
        m_transfer = TransferImportEnding;
        writeRaw(codec->fromUnicode(QStringLiteral("SET CID:IMPORTEND IMPORT/FILE:END\r\n")));
        return;
    }
    const int n = qMin(importChunkSize, left);
    QByteArray chunk = codec->fromUnicode(QStringLiteral("SET CID:IMPORTDATA IMPORT/FILE:BIN SIZE:%1 OFFSET:%2 BIN:")
                                              .arg(n, 0, 16)
                                              .arg(m_importOffset, 0, 16));
    chunk += m_fileBuffer.mid(m_importOffset, n);
    chunk += "\r\n";
    writeRaw(chunk);
    m_importOffset += n;
}

// The unit confirmed the end line.
void MixerProtocol::endImport()
{
    m_transfer = TransferIdle;
    m_inFlight = false;
    m_fileBuffer.clear();
    m_importOffset = 0;
    emit notify_import_end();
    sendData();
}
