/*
 * Plays the device end of a line-based TCP control protocol for one client at a time. Bytes from
 * the socket gather in a buffer, are cut into lines and pass through the prompt and password steps
 * before commands reach the parameter store. Ordinary replies leave through a write routine that
 * can cut them in two and then queues later output behind the waiting half. Faults set by the
 * caller can drop, reject or silence answers, or close the connection.
 */
#include "fakeunit.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>

FakeUnit::FakeUnit(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FakeUnit::onNewConnection);
    connect(&m_meterTimer, &QTimer::timeout, this, &FakeUnit::streamMeter);
}

FakeUnit::~FakeUnit() = default;

bool FakeUnit::listen(quint16 port)
{
    return listen(QHostAddress::LocalHost, port);
}

bool FakeUnit::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

quint16 FakeUnit::port() const { return m_server->serverPort(); }

QString FakeUnit::address() const
{
    const QHostAddress a = m_server->isListening() ? m_server->serverAddress() : QHostAddress(QHostAddress::LocalHost);
    return QStringLiteral("%1:%2").arg(a.toString()).arg(port());
}

// Keys are upper-cased here and in parameter(), so paths match in either letter case. Code that
// writes through store() has to use upper-case keys itself, or lookups will not find them.
void FakeUnit::setParameter(const QString &path, const QString &value) { m_store.insert(path.toUpper(), value); }

QString FakeUnit::parameter(const QString &path) const { return m_store.value(path.toUpper()); }

void FakeUnit::setFault(Fault f, bool on)
{
    if (on)
        m_faults.insert(int(f));
    else
        m_faults.remove(int(f));
    // m_ngLeft holds how many commands are still to be rejected. Both NG faults share it, so the
    // one set last decides the count.
    if (f == Fault::NgOnce)
        m_ngLeft = on ? 1 : 0;
    if (f == Fault::NgTwice)
        m_ngLeft = on ? 2 : 0;
}

QStringList FakeUnit::commands() const
{
    QStringList out;
    // m_commandStart is set at login to the index just past the accepted password. After a hello
    // and a password it is 2, so the list begins at the first command.
    for (int i = m_commandStart; i < m_received.size(); ++i)
        out << stripCid(m_received.at(i));
    return out;
}

QString FakeUnit::cidOf(const QString &line)
{
    // The last match counts, so a value that contains the same text earlier in the line is not
    // taken for the tag. For "get device/name CID:12", skipping the 5 characters of the match
    // leaves "12".
    const int at = line.lastIndexOf(QLatin1String(" CID:"));
    return at < 0 ? QString() : line.mid(at + 5);
}

QString FakeUnit::stripCid(const QString &line)
{
    const int at = line.lastIndexOf(QLatin1String(" CID:"));
    return at < 0 ? line : line.left(at);
}

void FakeUnit::onNewConnection()
{
    QTcpSocket *s = m_server->nextPendingConnection();
    if (m_client) {
        // One client at a time, as the unit does.
        s->write("Another User Already Connected\r\n");
        s->disconnectFromHost();
        return;
    }
    m_client = s;
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);  // replies go out at once, as the unit's do
    // Half a line left by the previous client would otherwise be joined to the first line of this
    // one.
    m_buffer.clear();
    m_sawHello = false;
    m_loggedIn = false;
    connect(s, &QTcpSocket::readyRead, this, &FakeUnit::onReadyRead);
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        if (m_client == s) {
            m_client = nullptr;
            m_loggedIn = false;
            m_meterTimer.stop();
        }
        s->deleteLater();
    });
    emit clientConnected();
}

void FakeUnit::onReadyRead()
{
    if (!m_client)
        return;
    const QByteArray bytes = m_client->readAll();
    m_receivedBytes += bytes;
    m_buffer += bytes;
    // m_client is tested again on each pass because handling a line may close the connection, and
    // the disconnected handler clears the pointer. One read can hold several lines or part of one;
    // an unfinished rest stays in m_buffer for the next readyRead.
    while (m_client) {
        // An import chunk carries raw bytes that may hold CR and LF.
        const int chunk = m_loggedIn ? takeImportChunk() : 0;
        // A negative result means a chunk has begun but is not all here, so nothing may be cut at
        // a line feed yet. Zero leaves the buffer to the line reader below.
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
        QElapsedTimer busy;
        busy.start();
        handleLine(QString::fromUtf8(raw));
        m_handlingNs += busy.nsecsElapsed();
    }
}

void FakeUnit::handleLine(const QString &line)
{
    m_received << line;
    emit lineReceived(line);
    if (hasFault(Fault::Silence))
        return;
    // Whatever the first line says, it is answered with the prompt. A failed password leaves
    // m_loggedIn false, so the next line is tried as a password again.
    if (!m_sawHello) {
        m_sawHello = true;
        write((prompt + QStringLiteral("\r\n")).toUtf8());
        return;
    }
    if (!m_loggedIn) {
        if (outcome == LoginOutcome::AlreadyConnected) {
            write("Another User Already Connected\r\n");
        } else if (outcome == LoginOutcome::Fail || line != password) {
            write("Login Failed\r\n");
        } else {
            m_loggedIn = true;
            m_commandStart = m_received.size();
            write("Login Successful\r\n");
        }
        return;
    }
    handleCommand(line);
}

void FakeUnit::handleCommand(const QString &line)
{
    if (hasFault(Fault::CloseOnCommand)) {
        setFault(Fault::CloseOnCommand, false);
        disconnectClient();
        return;
    }
    // Transfer lines are taken out before the acknowledgement faults, so DropAck and the NG count
    // wait for an ordinary command. Some also carry their CID in the middle, where stripCid()
    // would cut "GET CID:EXPORTDATA EXPORT/FILE:BIN" down to "GET".
    if (handleTransferLine(line))
        return;
    const QString cid = cidOf(line);
    if (hasFault(Fault::DropAck)) {
        setFault(Fault::DropAck, false);
        return;
    }
    if (m_ngLeft > 0) {
        // With NgTwice the count goes from 2 to 1 to 0, and the fault flags are removed with the
        // last rejection.
        if (--m_ngLeft == 0) {
            m_faults.remove(int(Fault::NgOnce));
            m_faults.remove(int(Fault::NgTwice));
        }
        writeNg(cid);
        return;
    }
    QStringList tokens = splitTokens(stripCid(line));
    if (tokens.isEmpty())
        return;
    const QString verb = tokens.takeFirst().toLower();
    if (verb == QLatin1String("get")) {
        QStringList values;
        for (const QString &t : tokens) {
            const QString path = t.toUpper();
            if (echoBarrier && path.startsWith(QLatin1String("APPINTERNAL2/"))) {
                // Markers the program asks for only to learn that everything
                // queued before them has been answered.
                values << path + QLatin1Char(':');
                continue;
            }
            if (m_store.contains(path)) {
                values << path + QLatin1Char(':') + m_store.value(path);
                continue;
            }
            // A path that names a block answers every parameter below it.
            for (auto it = m_store.constBegin(); it != m_store.constEnd(); ++it) {
                // The added slash keeps ANLGIN/1 from matching ANLGIN/10/FADER. With the state
                // from loadUnitState(), "get device/ver CID:7" gives "OK GET
                // DEVICE/VER/SYSTEM:V1.00B0059 CID:7". A path that matches nothing adds nothing,
                // and the reply is still OK.
                if (it.key().startsWith(path + QLatin1Char('/')))
                    values << it.key() + QLatin1Char(':') + it.value();
            }
        }
        QString reply = QStringLiteral("OK GET");
        for (const QString &v : values)
            reply += QLatin1Char(' ') + v;
        reply += QStringLiteral(" CID:") + cid;
        write((reply + QStringLiteral("\r\n")).toUtf8());
    } else if (verb == QLatin1String("set")) {
        QStringList changed;
        bool meterRequest = false;
        for (const QString &t : tokens) {
            const int colon = t.indexOf(QLatin1Char(':'));
            // Only the first colon separates path and value, so a value may hold colons. A token
            // without a colon or a path is passed over, and the command is still acknowledged.
            if (colon <= 0)
                continue;
            const QString path = t.left(colon).toUpper();
            meterRequest = meterRequest || path == QLatin1String("METER/TOTAL");
            m_store.insert(path, t.mid(colon + 1));
            changed << path + QLatin1Char(':') + t.mid(colon + 1);
        }
        write((QStringLiteral("OK SET CID:") + cid + QStringLiteral("\r\n")).toUtf8());
        if (notifyAfterSet && !changed.isEmpty())
            sendNotify(changed);
        // Renewals of the request keep the stream going at its own pace.
        if (meterRequest && meterInterval > 0 && !m_meterTimer.isActive())
            m_meterTimer.start(meterInterval);
    } else {
        writeNg(cid);
    }
}

void FakeUnit::writeNg(const QString &cid)
{
    // The unit tags a rejection with the CID of the command it rejects.
    write(cid.isEmpty() ? QByteArray("NG\r\n") : (QStringLiteral("NG CID:") + cid + QStringLiteral("\r\n")).toUtf8());
}

QStringList FakeUnit::splitTokens(const QString &text)
{
    QStringList out;
    QString cur;
    bool inQuotes = false;
    for (const QChar c : text) {
        // The quote mark flips the state and is still copied, so the text anlgin/1/name:"Lead Vox"
        // stays one token with its quotes.
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        if (c == QLatin1Char(' ') && !inQuotes) {
            if (!cur.isEmpty())
                out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty())
        out << cur;
    return out;
}

void FakeUnit::write(const QByteArray &bytes)
{
    if (!m_client)
        return;
    // Later replies queue behind a delayed second half, so the order on the wire stays.
    if (!m_tail.isEmpty()) {
        m_tail += bytes;
        return;
    }
    if (!hasFault(Fault::SplitWrites) || bytes.size() < 2) {
        m_client->write(bytes);
        m_client->flush();
        emit wrote();
        return;
    }
    const int half = bytes.size() / 2;
    m_client->write(bytes.left(half));
    m_client->flush();
    m_tail = bytes.mid(half);
    // The timer sends all that has gathered in m_tail by then, so one timer serves the second half
    // and the replies queued behind it. With this as its context it is dropped if the unit is
    // destroyed first.
    QTimer::singleShot(15, this, [this] {
        if (m_client && !m_tail.isEmpty()) {
            m_client->write(m_tail);
            m_client->flush();
        }
        m_tail.clear();
    });
}

void FakeUnit::sendLine(const QString &line) { write((line + QStringLiteral("\r\n")).toUtf8()); }

void FakeUnit::sendRaw(const QByteArray &bytes)
{
    // This goes straight to the socket: SplitWrites does not apply, wrote() is not emitted, and
    // the bytes do not wait behind a half held in m_tail.
    if (m_client) {
        m_client->write(bytes);
        m_client->flush();
    }
}

void FakeUnit::sendMeter(const QStringList &tokens) { sendLine(QStringLiteral("METER ") + tokens.join(QLatin1Char(' '))); }

QStringList FakeUnit::meterTokens(int step)
{
    QStringList paths;
    for (int n = 1; n <= 12; ++n)
        paths << QStringLiteral("ANLGIN/%1/METER/PRE").arg(n);
    paths << QStringLiteral("USBIN/1/METER/PRE") << QStringLiteral("MIX/1/METER");
    for (int n = 1; n <= 4; ++n)
        paths << QStringLiteral("ANLGOUT/%1/A/METER").arg(n) << QStringLiteral("ANLGOUT/%1/B/METER").arg(n);
    paths << QStringLiteral("OUTUSB/1/METER/A") << QStringLiteral("OUTUSB/1/METER/B");
    QStringList tokens;
    for (int i = 0; i < paths.size(); ++i) {
        // A triangle over 32 lines, each meter at its own phase.
        const int phase = (step + 3 * i) % 32;
        // Phase 0 gives -60 dB, phase 8 gives -30 dB and phase 16 gives 0 dB, after which the
        // level falls again. Scaled to 2147483647, 0 dB becomes 7FFFFFFF and -60 dB becomes
        // 20C49B.
        const double db = -60.0 + 60.0 * (phase < 16 ? phase : 32 - phase) / 16.0;
        const qint64 linear = qint64(2147483647.0 * std::pow(10.0, db / 20.0));
        tokens << paths.at(i) + QLatin1Char(':') + QString::number(linear, 16).toUpper();
    }
    return tokens;
}

void FakeUnit::streamMeter()
{
    // The stream stops itself when no logged-in client is left. m_meterStep is not reset, so a
    // later stream continues the sweep where this one ended.
    if (!m_client || !m_loggedIn) {
        m_meterTimer.stop();
        return;
    }
    sendMeter(meterTokens(m_meterStep++));
}

void FakeUnit::sendNotify(const QStringList &tokens) { sendLine(QStringLiteral("NOTIFY ") + tokens.join(QLatin1Char(' '))); }

void FakeUnit::disconnectClient()
{
    if (m_client)
        m_client->disconnectFromHost();
}

void FakeUnit::loadUnitState()
{
    // Identity of a QR-T2408 with firmware that has fader groups, and a few
    // values of each block so a full load has something to show.
    const QList<QPair<const char *, const char *>> state = {
        {"DEVICE/NAME", "\"QR-T2408\""},
        {"DEVICE/MODELNAME", "\"QR-T2408\""},
        {"DEVICE/VER/SYSTEM", "V1.00B0059"},
        {"DEVICE/SYSNAME", "\"HALL A\""},
        {"DEVICE/CONTROL/PWR", "OFF"},
        {"PRESET/CUR", "1"},
        {"PRESET/NAME", "\"Preset1\""},
        {"ANLGIN/1/NAME", "\"Vocal\""},
        {"ANLGIN/1/FADER", "-10.0"},
        {"ANLGIN/2/FADER", "0.0"},
        {"MIX/1/NAME", "\"MAIN\""},
        {"ANLGOUT/1/NAME", "\"SPEAKER\""},
        {"ANLGOUT/1/FADER", "0.0"},
        {"AREA/1/NAME", "\"LOBBY\""},
        {"PATSW/A", "1"},
    };
    // The quotes around names are part of the stored value and go out with it in replies.
    for (const auto &kv : state)
        setParameter(QString::fromLatin1(kv.first), QString::fromUtf8(kv.second));
}
