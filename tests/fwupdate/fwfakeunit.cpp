#include "fwfakeunit.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QByteArray chunkPrefix = "set update/system:bin ";
constexpr int longestChunkHeader = 80;
constexpr int splitGapMs = 15;

} // namespace

FwFakeUnit::FwFakeUnit(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FwFakeUnit::onNewConnection);
}

FwFakeUnit::~FwFakeUnit() = default;

bool FwFakeUnit::listen(quint16 port)
{
    return listen(QHostAddress::LocalHost, port);
}

bool FwFakeUnit::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

quint16 FwFakeUnit::port() const { return m_server->serverPort(); }

QString FwFakeUnit::address() const
{
    return QStringLiteral("%1:%2").arg(m_server->serverAddress().toString()).arg(port());
}

void FwFakeUnit::setFault(Fault f, bool on)
{
    m_faults.removeAll(int(f));
    if (on)
        m_faults.append(int(f));
}

void FwFakeUnit::reset()
{
    m_lines.clear();
    m_chunks.clear();
    m_image.clear();
    m_ngsGiven.clear();
    m_announced = -1;
    m_ended = false;
}

void FwFakeUnit::onNewConnection()
{
    QTcpSocket *s = m_server->nextPendingConnection();
    if (m_client) {
        // One client at a time, as the unit does.
        s->write("Another User Already Connected\r\n");
        s->disconnectFromHost();
        return;
    }
    ++m_connections;
    m_client = s;
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_buffer.clear();
    m_sawHello = false;
    m_loggedIn = false;
    connect(s, &QTcpSocket::readyRead, this, &FwFakeUnit::onReadyRead);
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        if (m_client == s) {
            m_client = nullptr;
            emit clientDisconnected();
        }
        s->deleteLater();
    });
    emit clientConnected();
}

void FwFakeUnit::onReadyRead()
{
    if (!m_client)
        return;
    m_buffer += m_client->readAll();
    while (m_client) {
        const int chunk = m_loggedIn ? takeChunk() : 0;
        if (chunk < 0)
            break;
        if (chunk > 0)
            continue;
        const int nl = m_buffer.indexOf('\n');
        if (nl < 0)
            break;
        QByteArray raw = m_buffer.left(nl);
        m_buffer.remove(0, nl + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        handleLine(QString::fromUtf8(raw));
    }
}

int FwFakeUnit::takeChunk()
{
    if (!m_buffer.startsWith(chunkPrefix)) {
        // A prefix still arriving is not a line yet.
        return chunkPrefix.startsWith(m_buffer) && !m_buffer.isEmpty() ? -1 : 0;
    }
    const int binAt = m_buffer.indexOf("bin:", chunkPrefix.size());
    if (binAt < 0 || binAt > longestChunkHeader)
        return m_buffer.size() > longestChunkHeader ? 0 : -1;
    static const QRegularExpression fields(QStringLiteral("^set update/system:bin size:([0-9a-f]+) offset:([0-9a-f]+) bin:$"));
    const QString header = QString::fromLatin1(m_buffer.left(binAt + 4));
    const QRegularExpressionMatch m = fields.match(header);
    if (!m.hasMatch())
        return 0;  // a malformed header is taken as a line, and answered NG
    const int size = m.captured(1).toInt(nullptr, 16);
    const int offset = m.captured(2).toInt(nullptr, 16);
    const int start = binAt + 4;
    if (m_buffer.size() < start + size + 2)
        return -1;
    Chunk chunk{offset, size, m_buffer.mid(start + size, 2) == "\r\n"};
    const QByteArray bytes = m_buffer.mid(start, size);
    m_buffer.remove(0, start + size + (chunk.framed ? 2 : 0));
    if (m_image.size() < offset + size)
        m_image.resize(offset + size);
    m_image.replace(offset, size, bytes);
    m_chunks.append(chunk);
    m_lines.append(QStringLiteral("set update/system:bin size:%1 offset:%2 bin:<%3 bytes>").arg(m.captured(1), m.captured(2)).arg(size));
    emit chunkReceived(offset, size);
    answerChunk(chunk);
    return 1;
}

void FwFakeUnit::answerChunk(const Chunk &chunk)
{
    if (hasFault(Fault::Silence))
        return;
    if (hasFault(Fault::CloseMidWrite) && chunk.offset == closeAtOffset) {
        disconnectClient();
        return;
    }
    QByteArray answer = "OK SET\r\n";
    if (!chunk.framed) {
        answer = "NG\r\n";
    } else if (m_ngsGiven.value(chunk.offset) < ngForChunk.value(chunk.offset)) {
        ++m_ngsGiven[chunk.offset];
        answer = "NG\r\n";
    }
    if (replyDelayMs > 0) {
        QTimer::singleShot(replyDelayMs, this, [this, answer] { reply(answer); });
        return;
    }
    reply(answer);
}

void FwFakeUnit::handleLine(const QString &line)
{
    m_lines.append(line);
    emit lineReceived(line);
    if (hasFault(Fault::Silence)) {
        // The test writes the unit's side; the lines are read as if the
        // login went through, so chunks are still taken apart.
        if (m_sawHello)
            m_loggedIn = true;
        m_sawHello = true;
        return;
    }
    if (!m_sawHello) {
        m_sawHello = true;
        reply((prompt + QStringLiteral("\r\n")).toUtf8());
        return;
    }
    if (!m_loggedIn) {
        if (outcome == LoginOutcome::AlreadyConnected) {
            reply("Another User Already Connected\r\n");
        } else if (outcome == LoginOutcome::Fail || line != password) {
            reply("Login Failed\r\n");
        } else {
            m_loggedIn = true;
            reply("Login Successful\r\n");
        }
        return;
    }
    handleCommand(line);
}

void FwFakeUnit::handleCommand(const QString &line)
{
    static const QRegularExpression start(QStringLiteral("^set update/system:sta size:([0-9a-f]+)$"));
    if (line.compare(QLatin1String("get device/name"), Qt::CaseInsensitive) == 0) {
        reply(("OK GET DEVICE/NAME:" + nameReply + "\r\n").toUtf8());
    } else if (line.compare(QLatin1String("get DEVICE/VER/SYSTEM"), Qt::CaseInsensitive) == 0) {
        reply(("OK GET DEVICE/VER/SYSTEM:" + versionReply + "\r\n").toUtf8());
    } else if (const QRegularExpressionMatch m = start.match(line); m.hasMatch()) {
        m_announced = m.captured(1).toInt(nullptr, 16);
        reply("OK SET\r\n");
    } else if (line == QLatin1String("set update/system:end")) {
        m_ended = true;
        reply("OK SET\r\n");
    } else {
        reply("NG\r\n");
    }
}

void FwFakeUnit::reply(const QByteArray &line)
{
    if (!m_client)
        return;
    if (!hasFault(Fault::SplitWrites) || line.size() < 2) {
        m_client->write(line);
        m_client->flush();
        return;
    }
    const int half = line.size() / 2;
    m_client->write(line.left(half));
    m_client->flush();
    QTimer::singleShot(splitGapMs, this, [this, rest = line.mid(half)] {
        if (m_client) {
            m_client->write(rest);
            m_client->flush();
        }
    });
}

void FwFakeUnit::sendRaw(const QByteArray &bytes)
{
    if (m_client) {
        m_client->write(bytes);
        m_client->flush();
    }
}

void FwFakeUnit::disconnectClient()
{
    if (m_client)
        m_client->disconnectFromHost();
}
