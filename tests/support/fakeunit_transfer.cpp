/*
 * Hands out a binary image in chunks over the control connection and takes one in, keeping the
 * progress of both in one shared transfer object. An export start line fills a queue of offsets,
 * and data requests draw from it until it is empty and END is sent. Import start and end are
 * ordinary lines, whereas chunks are taken directly from the receive buffer, because their raw
 * bytes cannot be cut at line feeds.
 */
#include "fakeunit.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

const QByteArray importChunkHead = QByteArrayLiteral("SET CID:IMPORTDATA IMPORT/FILE:BIN ");

// The hexadecimal number after name up to the next blank; -1 when missing.
qint64 hexAfter(const QByteArray &text, const char *name)
{
    // The name passed in includes its colon. In "SIZE:200 OFFSET:400 BIN:" the key OFFSET: gives
    // 0x400, which is 1024. A field that is not hexadecimal gives -1, like a missing one.
    const QByteArray key(name);
    const int at = text.indexOf(key);
    if (at < 0)
        return -1;
    int end = text.indexOf(' ', at + key.size());
    if (end < 0)
        end = text.size();
    bool ok = false;
    const qint64 v = text.mid(at + key.size(), end - at - key.size()).toLongLong(&ok, 16);
    return ok ? v : -1;
}

QByteArray hex(qint64 v) { return QByteArray::number(v, 16); }

} // namespace

QByteArray FakeTransfer::makeImage(int size)
{
    QByteArray image(size, '\0');
    // A xorshift generator with a fixed seed gives the same bytes on every run. The seed must not
    // be zero, since zero would stay zero at every step.
    quint32 x = 0x2408u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        image[i] = char(x >> 24);
    }
    const QByteArray traps[] = {
        QByteArrayLiteral("\r\nOK GET CID:EXPORTDATA EXPORT/FILE:END\r\n"),
        QByteArrayLiteral("\r\nMETER ANLGIN/1/LEVEL:7FFFFFFF\r\n"),
        QByteArrayLiteral(" BIN:\n\r\0\0\r\n"),
        QByteArrayLiteral("CID:IMPORTEND\r\n"),
    };
    int t = 0;
    // Each trap overwrites bytes in place, so the image keeps its size. The margin of 64 covers
    // the longest trap, which has 41 bytes.
    for (int at = 100; at + 64 < size; at += 1000, ++t) {
        const QByteArray &trap = traps[t % 4];
        image.replace(at, trap.size(), trap);
    }
    return image;
}

void FakeUnit::writeSplit(const QByteArray &first, const QByteArray &second)
{
    if (!m_client)
        return;
    if (!m_tail.isEmpty()) {
        m_tail += first + second;  // behind a part still waiting
        return;
    }
    m_client->write(first);
    m_client->flush();
    // Far enough apart that the program gets them as two reads; whatever is
    // written meanwhile waits behind the second part (see write()).
    m_tail = second;
    QTimer::singleShot(15, this, [this] {
        if (m_client && !m_tail.isEmpty()) {
            m_client->write(m_tail);
            m_client->flush();
        }
        m_tail.clear();
    });
}

bool FakeUnit::handleTransferLine(const QString &line)
{
    FakeTransfer &t = transfer;
    if (line.startsWith(QLatin1String("GET CID:EXPORTSTART EXPORT/FILE:STA"))) {
        ++t.exportStarts;
        t.pendingOffsets.clear();
        // An image of 131072 bytes in chunks of 512 gives 256 offsets, the last being 130816.
        // chunkSize must be above zero for the loop to end.
        for (int off = 0; off < t.image.size(); off += t.chunkSize)
            t.pendingOffsets << off;
        if (t.reverseChunks)
            std::reverse(t.pendingOffsets.begin(), t.pendingOffsets.end());
        t.chunkReplies = 0;
        t.zeroSent = false;
        QByteArray reply = "OK GET CID:EXPORTSTART EXPORT/FILE:STA";
        if (t.announceSize)
            reply += " SIZE:" + hex(t.image.size());
        write(reply + "\r\n");
        return true;
    }
    if (line.startsWith(QLatin1String("GET CID:EXPORTDATA EXPORT/FILE:BIN"))) {
        ++t.exportRequests;
        if (t.pendingOffsets.isEmpty()) {
            write("OK GET CID:EXPORTDATA EXPORT/FILE:END\r\n");
            return true;
        }
        const int n = t.chunkReplies++;
        if (n == t.zeroChunkBefore && !t.zeroSent) {
            t.zeroSent = true;
            // The empty reply takes no number, so the real chunk keeps its own: with
            // zeroChunkBefore at 2, the third request gets SIZE:0 and the fourth gets chunk reply
            // 2.
            --t.chunkReplies;
            write("OK GET CID:EXPORTDATA EXPORT/FILE:BIN SIZE:0 OFFSET:0 BIN:\r\n");
            return true;
        }
        const int off = t.pendingOffsets.takeFirst();
        const QByteArray bytes = t.image.mid(off, t.chunkSize);
        QByteArray reply = "OK GET CID:EXPORTDATA EXPORT/FILE:BIN SIZE:" + hex(bytes.size()) + " OFFSET:" + hex(off)
                           + " BIN:" + bytes + "\r\n";
        if (n == t.extraChunk)
            reply = t.extraBefore + reply + t.extraAfter;
        if (n == t.splitChunk) {
            // The bounds leave at least one byte on each side. For a reply of 600 bytes, splitAt
            // -1 cuts at 599, so the final line feed comes alone. Extra lines added above are part
            // of the count.
            const int cut = qBound(1, t.splitAt < 0 ? reply.size() + t.splitAt : t.splitAt, reply.size() - 1);
            writeSplit(reply.left(cut), reply.mid(cut));
        } else {
            write(reply);
        }
        return true;
    }
    if (line.startsWith(QLatin1String("SET IMPORT/FILE:STA "))) {
        t.imported.clear();
        t.importChunks.clear();
        t.importEnded = false;
        t.importAnnounced = hexAfter(line.toLatin1(), "SIZE:");
        write("OK SET CID:IMPORTSTART\r\n");
        return true;
    }
    if (line.startsWith(QLatin1String("SET CID:IMPORTEND IMPORT/FILE:END"))) {
        t.importEnded = true;
        write("OK SET CID:IMPORTEND\r\n");
        return true;
    }
    return false;
}

int FakeUnit::takeImportChunk()
{
    if (m_buffer.size() < importChunkHead.size())
        return importChunkHead.startsWith(m_buffer) && !m_buffer.isEmpty() ? -1 : 0;
    if (!m_buffer.startsWith(importChunkHead))
        return 0;
    const int bin = m_buffer.indexOf("BIN:", importChunkHead.size());
    if (bin < 0)
        return m_buffer.size() < 256 ? -1 : 0;
    const QByteArray header = m_buffer.left(bin + 4);
    const qint64 size = hexAfter(header, "SIZE:");
    const qint64 offset = hexAfter(header, "OFFSET:");
    if (size < 0 || offset < 0 || size > 4096 || offset > FakeTransfer::systemDataSize)
        return 0;  // no chunk the fake takes; read it as a line
    const qint64 end = bin + 4 + size;
    if (m_buffer.size() < end + 2)
        return -1;
    const QByteArray bytes = m_buffer.mid(bin + 4, int(size));
    // The two bytes after the payload show whether SIZE was right. If they are not CR LF the
    // answer is NG, and they stay in the buffer to be read with whatever follows.
    const bool terminated = m_buffer.mid(int(end), 2) == "\r\n";
    m_buffer.remove(0, int(end) + (terminated ? 2 : 0));

    const QString text = QString::fromLatin1(header);
    m_received << text;
    emit lineReceived(text);
    FakeTransfer &t = transfer;
    t.importChunks << qMakePair(int(size), int(offset));
    // Chunks may come in any order: a first one of 512 bytes at offset 512 makes the image 1024
    // bytes long, with zeros in front until that part arrives.
    if (t.imported.size() < offset + size)
        t.imported.append(QByteArray(int(offset + size - t.imported.size()), '\0'));
    t.imported.replace(int(offset), int(size), bytes);
    if (t.importChunks.size() == 1 && !t.importInterjection.isEmpty())
        write(t.importInterjection);
    write(terminated ? QByteArray("OK SET CID:IMPORTDATA\r\n") : QByteArray("NG\r\n"));
    return 1;
}
