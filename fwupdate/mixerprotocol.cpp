#include "mixerprotocol.h"
#include "fwlog.h"

#include <QHostAddress>
#include <QStringList>
#include <QTextCodec>

namespace {

const char *const logName = "mixerprotocol";

bool startsWithWord(const QString &text, const char *word, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return text.startsWith(QLatin1String(word), cs);
}

bool is(const QString &token, const char *word)
{
    return token.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

} // namespace

const char *const MixerProtocol::wrongPassword = "The password is incorrect.";
const char *const MixerProtocol::alreadyConnected = "Another User Already Connected.";

MixerProtocol::MixerProtocol(QObject *parent)
    : QObject(parent), socket(this), codec(QTextCodec::codecForName("UTF-8"))
{
    connect(&socket, &QTcpSocket::connected, this, &MixerProtocol::loginToServer);
    connect(&socket, &QTcpSocket::readyRead, this, &MixerProtocol::getData);
    connect(&socket, &QTcpSocket::disconnected, this, &MixerProtocol::closeConnection);
    connect(&socket, &QAbstractSocket::errorOccurred, this, &MixerProtocol::socketError);
}

MixerProtocol::~MixerProtocol()
{
    // Closing the socket while this object is half destroyed must not call
    // back into it.
    socket.disconnect(this);
    socket.abort();
}

void MixerProtocol::connectToServer(const QString &address, const QString &password)
{
    sendQueue.clear();
    awaitingReply = false;
    closed = false;
    everConnected = false;
    heldDirect.clear();
    passwordLine = password + QStringLiteral("\r\n");
    const QStringList parts = address.split(QLatin1Char(':'));
    const QString host = parts.value(0);
    const quint16 port = parts.value(1).toUShort();
    FWLOG(logName) << host << port;
    // A socket left half closed by an earlier attempt would ignore the new
    // connect; the same object serves every attempt on this unit.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.abort();
    socket.connectToHost(host, port, QIODevice::ReadWrite);
    lastDirect.clear();
    retryCount = 0;
    resendsOfLast = 0;
}

void MixerProtocol::disconnectFromServer()
{
    FWLOG(logName) << "disconnectFromServer";
    sendQueue.clear();
    heldDirect.clear();
    // Set first, so the disconnect this causes is known to be ours.
    closed = true;
    // Pending bytes are dropped and the socket is closed at once, so no stale
    // disconnect can arrive after a new attempt has started.
    socket.abort();
}

void MixerProtocol::queue(const char *verb, QString &path)
{
    if (path.isEmpty() || path.at(0) != QLatin1Char(' '))
        path.prepend(QLatin1Char(' '));
    if (path.endsWith(QLatin1Char(' ')))
        path.chop(1);
    sendQueue.append(QLatin1String(verb) + path + QStringLiteral("\r\n"));
}

void MixerProtocol::get(QString path, bool queueOnly)
{
    queue("get", path);
    if (!queueOnly)
        sendData();
}

void MixerProtocol::set(QString path)
{
    queue("set", path);
    sendData();
}

void MixerProtocol::sendData()
{
    if (sendQueue.isEmpty() || closed)
        return;
    if (awaitingReply) {
        FWLOG(logName) << "受信待ちなので送信キューにデータ追加";
        return;
    }
    awaitingReply = true;
    const QString line = sendQueue.takeFirst();
    socket.write(codec->fromUnicode(line));
    FWLOG(logName) << QString(line).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    FWLOG(logName) << QStringLiteral("++++++++++++++++++++++++++++++++");
}

void MixerProtocol::sendDataDirect(const QByteArray &bytes)
{
    if (closed)
        return;
    if (awaitingReply) {
        heldDirect = bytes;
        return;
    }
    writeDirect(bytes);
}

void MixerProtocol::writeDirect(const QByteArray &bytes)
{
    lastDirect = bytes;
    resendsOfLast = 0;
    const qint64 written = socket.write(bytes);
    FWLOG(logName) << "sendDataDirect" << written << bytes.size();
}

void MixerProtocol::sendDataDirectRetry(const QByteArray &bytes)
{
    ++retryCount;
    const qint64 written = socket.write(bytes);
    FWLOG(logName) << "sendDataDirectRetry" << written << bytes.size();
    emit sig_retry_times(retryCount);
}

void MixerProtocol::releaseWait()
{
    awaitingReply = false;
    if (!heldDirect.isEmpty() && !closed) {
        const QByteArray bytes = heldDirect;
        heldDirect.clear();
        writeDirect(bytes);
    }
}

void MixerProtocol::loginToServer()
{
    everConnected = true;
    socket.write("\r\n");
}

void MixerProtocol::closeConnection()
{
    FWLOG(logName) << "Close Connection";
    emit errorConnection();
}

void MixerProtocol::socketError(QAbstractSocket::SocketError error)
{
    // A connection that got through reports its end through disconnected; only an
    // attempt that never got through is told here, so the caller does not
    // wait on "Connecting..." for ever.
    if (closed || everConnected)
        return;
    FWLOG(logName) << "socket error" << int(error) << socket.errorString();
    emit errorSig(socket.errorString());
}

void MixerProtocol::getData()
{
    const QByteArray bytes = socket.readAll();
    const int zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));

    if (startsWithWord(text, "Entry Password", Qt::CaseInsensitive) || startsWithWord(text, "Enter Password", Qt::CaseInsensitive)) {
        FWLOG(logName) << "パスワード要求> " << text.trimmed();
        socket.write(codec->fromUnicode(passwordLine));
        releaseWait();
        return;
    }
    if (startsWithWord(text, "Login Successful")) {
        FWLOG(logName) << text.trimmed();
        get(QStringLiteral("device/name"), true);
        get(QStringLiteral("DEVICE/VER/SYSTEM"));
        releaseWait();
        return;
    }
    if (startsWithWord(text, "Login Failed")) {
        FWLOG(logName) << text.trimmed();
        emit errorSig(QLatin1String(wrongPassword));
        releaseWait();
        return;
    }
    if (startsWithWord(text, "Another User Already Connected")) {
        FWLOG(logName) << text.trimmed();
        emit errorSig(QLatin1String(alreadyConnected));
        releaseWait();
        return;
    }

    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (line.isEmpty()) {
            FWLOG(logName) << "empty line";
            continue;
        }
        if (!handleLine(line)) {
            sendData();
            return;
        }
        if (closed)
            return;  // a receiver ended the connection; the rest of this read is moot
    }
    releaseWait();
    sendData();
}

bool MixerProtocol::handleLine(const QString &line)
{
    FWLOG(logName) << line;
    const QStringList tokens = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return true;
    const QString &first = tokens.at(0);
    if (is(first, "OK")) {
        lastDirect.clear();
        ++retryCount;
        // A line of only "OK" is taken like any other "OK" that is not a
        // GET or SET answer.
        if (tokens.size() < 2 || !(is(tokens.at(1), "GET") || is(tokens.at(1), "SET")))
            return true;
        if (tokens.size() == 2) {
            // The answer without values: what follows in this read is dropped.
            releaseWait();
            emit readyRead(QString());
            return false;
        }
        for (int i = 2; i < tokens.size(); ++i)
            emit readyRead(tokens.at(i));
    } else if (is(first, "NOTIFY")) {
        for (int i = 1; i < tokens.size(); ++i)
            emit readyRead(tokens.at(i));
    } else if (is(first, "NG")) {
        handleNg();
    } else {
        FWLOG(logName) << "not a reply line";
    }
    return true;
}

void MixerProtocol::handleNg()
{
    if (lastDirect.isEmpty()) {
        emit sig_retry_times(-1);
        return;
    }
    if (resendsOfLast >= maxResends) {
        FWLOG(logName) << "resend limit reached" << resendsOfLast;
        lastDirect.clear();
        emit errorSig(QStringLiteral("The unit rejected the data %1 times. The update was stopped.").arg(resendsOfLast + 1));
        return;
    }
    ++resendsOfLast;
    sendDataDirectRetry(lastDirect);
}
