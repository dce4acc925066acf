#include "link/mixerprotocol.h"

#include "link/z58.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QRandomGenerator64>
#include <QTextCodec>

#include <algorithm>

namespace {

// A command text that holds a line break or NUL would reach the unit as more
// than one line; such text is refused rather than split.
bool breaksLine(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return true;
    }
    return false;
}

// First blank at or after `from` that is outside double quotes, so a cut
// never falls inside a quoted name. -1 when there is none.
int cutPoint(const QString &line, int from)
{
    bool inQuotes = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        else if (c == QLatin1Char(' ') && !inQuotes && i >= from)
            return i;
    }
    return -1;
}

bool startsWithNoCase(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// Leading blank added, one trailing white-space character cut.
void normalize(QString &text)
{
    if (text.isEmpty() || !text.at(0).isSpace())
        text.prepend(QLatin1Char(' '));
    if (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
}

} // namespace

MixerProtocol::MixerProtocol(QObject *parent) : QObject(parent), m_socket(this), m_ackTimer(this), m_connectTimer(this)
{
    connect(&m_socket, SIGNAL(connected()), this, SLOT(loginToServer()));
    connect(&m_socket, SIGNAL(readyRead()), this, SLOT(getData()));
    connect(&m_socket, SIGNAL(disconnected()), this, SLOT(closeConnection()));
    connect(&m_socket, SIGNAL(error(QAbstractSocket::SocketError)), this, SLOT(error()));
    connect(&m_connectTimer, SIGNAL(timeout()), this, SLOT(checkTimeout()));
    m_ackTimer.setSingleShot(true);
    connect(&m_ackTimer, SIGNAL(timeout()), this, SLOT(clearSending()));
    codec = QTextCodec::codecForName("UTF-8");
}

MixerProtocol::~MixerProtocol()
{
    // The socket is destroyed after every other member; its disconnected()
    // must not reach a slot of this half-destroyed object.
    disconnect(&m_socket, nullptr, this, nullptr);
    m_socket.abort();
}

void MixerProtocol::connectToServer(const QString &address, const QString &password)
{
    const QStringList parts = address.split(QLatin1Char(':'));
    // Whatever happens to this login, the previous connection and its
    // time-out end here.
    m_connectTimer.stop();
    m_ackTimer.stop();
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    m_sendQueue.clear();
    m_partialLine.clear();
    m_skippingLine = false;
    m_inFlight = false;
    m_lastCommand.clear();
    resetTransfer();
    m_ip = parts.value(0);
    if (breaksLine(password)) {
        // The unit reads one line as the password; this one cannot be sent.
        m_passwordLine.clear();
        m_state = ProtocolIdle;
        QMetaObject::invokeMethod(this, "passwordFailed", Qt::QueuedConnection);
        return;
    }
    m_passwordLine = password + QStringLiteral("\r\n");
    m_state = ProtocolConnecting;
    const quint16 port = parts.value(1).toUShort();
    m_socket.connectToHost(QHostAddress(m_ip), port, QIODevice::ReadWrite);
    m_connectTimer.start(m_timeouts.connectMs);
}

void MixerProtocol::enterDemoMode()
{
    // Offline mode talks to no unit: a connection or login still running ends here.
    if (m_state != ProtocolDemo)
        logout();
    m_state = ProtocolDemo;
}

void MixerProtocol::loginToServer()
{
    if (m_state != ProtocolConnecting) {
        // The login was left (logout, offline mode) while the connection was on its way.
        m_socket.abort();
        return;
    }
    m_socket.setSocketOption(QAbstractSocket::TypeOfServiceOption, 160);
    m_state = ProtocolConnected;
    m_socket.write("\r\n");
}

void MixerProtocol::getData()
{
    QByteArray block = m_socket.readAll();
    if (m_transfer == TransferExportStarting || m_transfer == TransferExporting) {
        takeExportBytes(block);
        if (block.isEmpty())
            return;
    }
    m_connectTimer.stop();

    if (m_skippingLine) {
        // The rest of a line that grew past the limit.
        const int nl = block.indexOf('\n');
        if (nl < 0)
            return;
        block.remove(0, nl + 1);
        m_skippingLine = false;
    }

    // Lines are cut and kept as bytes and decoded only when whole, so a
    // character split between two reads arrives intact.
    const QList<QByteArray> parts = (m_partialLine + block).split('\n');
    m_partialLine.clear();
    for (int i = 0; i < parts.size(); ++i) {
        const QByteArray &part = parts.at(i);
        const bool last = i == parts.size() - 1;  // the only part no "\n" has ended yet
        if (part.size() > maxLineBytes) {
            if (last)
                m_skippingLine = true;
            continue;
        }
        if (part.contains('\0')) {
            // No line of the unit holds a NUL: that line goes, the others stay.
            if (last)
                m_partialLine = part;  // dropped whole once its end arrives
            continue;
        }
        const QString text = QString::fromUtf8(part);
        if (startsWithNoCase(text, "Entry Password") || startsWithNoCase(text, "Enter Password")) {
            m_socket.write(codec->fromUnicode(m_passwordLine));
            m_state = ProtocolPasswordSent;
            return;
        }
        if (startsWithNoCase(text, "Login Successful")) {
            m_sendQueue.clear();
            m_state = ProtocolLoggedIn;
            get(QStringLiteral("device/name"));
            return;
        }
        if (startsWithNoCase(text, "Login Failed")) {
            // A unit that prompts again must not get the refused password once more.
            m_state = ProtocolIdle;
            m_socket.abort();
            emit passwordFailed();
            return;
        }
        if (startsWithNoCase(text, "Another User Already Connected")) {
            m_state = ProtocolIdle;
            emit alreadyConnected();
            return;
        }
        if (part.isEmpty())
            continue;
        if (!part.endsWith('\r')) {
            // Completed by the next read. A part that a bare "\n" ended is no
            // line of the unit's and is dropped; kept, it would spoil the next one.
            if (last)
                m_partialLine = part;
            continue;
        }
        const QString line = text.left(text.size() - 1);
        if (line.isEmpty())
            continue;
        if (line.contains(QLatin1String("CID:IMPORTSTART")) || line.contains(QLatin1String("CID:IMPORTDATA"))
            || line.contains(QLatin1String("CID:IMPORTEND"))) {
            handleImportLine(line);
            continue;
        }
        // The pause before the next command starts with the answer, not after
        // the models and the screen have taken it in. An NG is read first:
        // whether it repeats the command depends on that command's tag.
        const bool ng = line.startsWith(QLatin1String("NG"));
        if (!ng)
            acknowledge(line);
        handleLine(line);
        if (ng)
            acknowledge(line);
    }
}

void MixerProtocol::handleLine(const QString &line)
{
    QString copy = line;
    const QList<QString> tokens = Z58::tokenize(copy);
    if (tokens.isEmpty())
        return;
    const QString &kind = tokens.at(0);
    if (kind == QLatin1String("OK")) {
        if (tokens.size() < 2 || !tokens.at(1).startsWith(QLatin1String("GET")))
            return;  // "OK SET" and the rest: the acknowledgement is consumed here
        for (int i = 2; i < tokens.size(); ++i) {
            if (!startsWithNoCase(tokens.at(i), "CID:"))
                emit readyRead(tokens.at(i));
        }
    } else if (kind == QLatin1String("NOTIFY")) {
        for (int i = 1; i < tokens.size(); ++i)
            emit readyRead(tokens.at(i));
    } else if (kind == QLatin1String("METER")) {
        for (int i = 1; i < tokens.size(); ++i)
            emit readyReadMeter(tokens.at(i));
        emit readyReadMeter(QString());
    } else if (kind == QLatin1String("NG")) {
        // Only the command still waiting for its answer is repeated; never in
        // the middle of a transfer, whose lines carry no numeric tag.
        if (!m_lastCommand.isEmpty() && m_transfer == TransferIdle) {
            const QString again = m_lastCommand;
            m_lastCommand.clear();  // at most one repetition
            writeCommand(again);
        }
    }
}

void MixerProtocol::acknowledge(const QString &line)
{
    // The tag that ends the line; an earlier " CID:" may sit inside a quoted name.
    const int at = line.lastIndexOf(QLatin1String(" CID:"));
    if (at < 0)
        return;
    bool ok = false;
    const uint n = line.mid(at + 5).toUInt(&ok, 10);
    if (ok && n == m_lastCid) {
        m_lastCommand.clear();  // answered: a later "NG" is not about it
        // The event loop wakes a timer a quarter of a millisecond or more
        // late, once for every command; it wakes this one a millisecond
        // early and clearSending waits out the rest.
        m_released.start();
        m_pausing = true;
        m_ackTimer.start(std::max(0, m_timeouts.releaseMs - 1));
    }
}

void MixerProtocol::set(QString &text)
{
    if (breaksLine(text))
        return;
    if (m_state == ProtocolDemo) {
        QString copy = text;
        for (const QString &token : Z58::tokenize(copy)) {
            if (!token.isEmpty())
                emit readyRead(token);
        }
        return;
    }
    if (m_state != ProtocolLoggedIn || text.trimmed().isEmpty())
        return;
    normalize(text);
    const int colon = text.indexOf(QLatin1Char(':'));
    const QString key = colon < 0 ? text : text.left(colon);
    for (int i = m_sendQueue.size() - 1; i >= 0; --i) {
        const QString &entry = m_sendQueue.at(i);
        if (startsWithNoCase(entry, "set ") && entry.contains(key))
            m_sendQueue.removeAt(i);
    }
    m_sendQueue.append(QStringLiteral("set") + text);
    sendData();
}

void MixerProtocol::get(QString &text)
{
    if (breaksLine(text) || m_state != ProtocolLoggedIn)
        return;
    normalize(text);
    m_sendQueue.append(QStringLiteral("get") + text);
    sendData();
}

void MixerProtocol::requestMeter(unsigned total, unsigned interval)
{
    // The renewal comes every few seconds; while the connection is lost its
    // entries could never drain.
    if (m_state != ProtocolLoggedIn || m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    m_sendQueue.append(QStringLiteral("set METER/TOTAL:%1 METER/INTERVAL:%2").arg(total).arg(interval));
    sendData();
}

void MixerProtocol::sendData()
{
    for (;;) {
        if (m_socket.state() != QAbstractSocket::ConnectedState || m_transfer != TransferIdle
            || m_state != ProtocolLoggedIn)
            return;
        if (m_sendQueue.isEmpty() || m_inFlight)
            return;
        QString line = m_sendQueue.takeFirst();
        if (startsWithNoCase(line, "GET APPINTERNAL/")) {
            if (startsWithNoCase(line, "GET APPINTERNAL/EXPORT_READY")) {
                m_inFlight = true;
                startExport();
            } else if (startsWithNoCase(line, "GET APPINTERNAL/IMPORT_READY")) {
                m_inFlight = true;
                startImport();
            }
            continue;
        }
        if (line.startsWith(QLatin1String("set"))) {
            int merged = 0;
            while (!m_sendQueue.isEmpty() && m_sendQueue.first().startsWith(QLatin1String("set")) && merged < 10) {
                line += m_sendQueue.takeFirst().mid(3);
                ++merged;
            }
            if (line.size() > 800) {
                const int cut = cutPoint(line, 700);
                if (cut > 0) {
                    m_sendQueue.prepend(QStringLiteral("set") + line.mid(cut));
                    line.truncate(cut);
                }
            }
        } else if (line.startsWith(QLatin1String("get")) && line.size() > 600) {
            const int cut = cutPoint(line, 500);
            if (cut > 0) {
                m_sendQueue.prepend(QStringLiteral("get") + line.mid(cut));
                line.truncate(cut);
            }
        }
        m_lastCommand = line;
        writeCommand(line);
        return;
    }
}

void MixerProtocol::writeCommand(const QString &text)
{
    const quint32 r = static_cast<quint32>(QRandomGenerator64::global()->generate());
    m_lastCid = static_cast<quint32>((static_cast<quint64>(r) * 100000000ULL) >> 32);
    const QString line = text + QStringLiteral(" CID:") + QString::number(m_lastCid) + QStringLiteral("\r\n");
    m_socket.write(codec->fromUnicode(line));
    m_socket.flush();
    m_ackTimer.start(m_timeouts.ackMs);
    m_pausing = false;
    m_inFlight = true;
}

void MixerProtocol::clearSending()
{
    if (m_pausing) {
        // At most the millisecond the timer was asked to wake early.
        const qint64 pauseNs = qint64(m_timeouts.releaseMs) * 1000000;
        while (m_released.nsecsElapsed() < pauseNs) {
        }
        m_pausing = false;
    }
    m_inFlight = false;
    sendData();
}

void MixerProtocol::logout()
{
    // A login the user has left must not report a time-out later on, which
    // would mark the program's login as failed while nobody is logging in.
    m_connectTimer.stop();
    m_ackTimer.stop();
    // A close while connecting would wait for the connection and then log in.
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        m_socket.close();
    else
        m_socket.abort();
    m_sendQueue.clear();
    m_partialLine.clear();
    m_skippingLine = false;
    m_inFlight = false;
    m_state = ProtocolIdle;
    resetTransfer();
}

void MixerProtocol::closeConnection()
{
    m_socket.close();
    resetTransfer();
}

// A failed connection is reported once: the connect time-out ends with it.
void MixerProtocol::error()
{
    m_connectTimer.stop();
    m_socket.abort();
    resetTransfer();
    emit errorConnectedToServer(m_state == ProtocolLoggedIn ? m_ip : QString());
}

void MixerProtocol::checkTimeout()
{
    m_connectTimer.stop();
    m_socket.abort();
    resetTransfer();
    emit errorConnectedToServer(m_state == ProtocolLoggedIn ? m_ip : QString());
}

void MixerProtocol::writeRaw(const QByteArray &bytes)
{
    m_socket.write(bytes);
}
