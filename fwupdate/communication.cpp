#include "communication.h"
#include "fwlog.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>

namespace {

const char *const logName = "communication";

QString hex(int n)
{
    return QString::number(n, 16);
}

} // namespace

const char *const Communication::connecting = "Connecting...";
const char *const Communication::connectionLost = "Connection lost.";
const char *const Communication::ngDetected = "Detected NG response";
const char *const Communication::completed = "fwup_completed";
const char *const Communication::closed = "fwup_closed";

Communication::Communication(QObject *parent) : QObject(parent)
{
    connect(&protocol, &MixerProtocol::readyRead, this, &Communication::recievedData);
    connect(&protocol, &MixerProtocol::errorSig, this, &Communication::error);
    connect(&protocol, &MixerProtocol::errorConnection, this, &Communication::onErrorConnection);
    connect(&protocol, &MixerProtocol::sig_retry_times, this, &Communication::slot_retry_times);
}

Communication::~Communication()
{
    protocol.disconnect(this);
}

void Communication::open(const QString &address, const QString &password)
{
    // Told before connecting: an attempt that fails at once then still ends
    // on its own error text.
    emit fwup_progress(QLatin1String(connecting));
    protocol.connectToServer(address, password);
}

QString Communication::position() const
{
    return QStringLiteral("0x%1/0x%2").arg(hex(m_offset), hex(image ? image->size() : 0));
}

void Communication::fwup_UpdateStart(const QByteArray *arg_image)
{
    FWLOG(logName) << "fwup_UpdateStart";
    image = arg_image;
    if (!image || image->isEmpty())
        return;
    m_phase = StartSent;
    m_offset = 0;
    protocol.set(QStringLiteral(" update/system:sta size:") + hex(image->size()));
    emit fwup_progress(position());
}

void Communication::fwup_sendDataDirect()
{
    const int n = qMin(image->size() - m_offset, chunkSize);
    QByteArray line = protocol.textCodec()->fromUnicode(
        QStringLiteral("set update/system:bin size:%1 offset:%2 bin:").arg(hex(n), hex(m_offset)));
    line += image->mid(m_offset, n);
    line += "\r\n";
    FWLOG(logName) << "fwup_sendDataDirect" << line.size();
    protocol.sendDataDirect(line);
    emit fwup_progress(position());
    m_offset += n;
}

void Communication::sendUpdateEnd()
{
    protocol.set(QStringLiteral(" update/system:end"));
    emit fwup_progress(position());
}

void Communication::disconnectFromServer()
{
    protocol.disconnectFromServer();
}

void Communication::recievedData(QString str)
{
    FWLOG(logName) << " ENTER";
    switch (m_phase) {
    case StartSent:
        m_phase = Writing;
        fwup_sendDataDirect();
        return;
    case Writing:
        // Any answer moves the write on; what it says is not looked at.
        if (m_offset >= image->size()) {
            m_phase = EndSent;
            sendUpdateEnd();
        } else {
            fwup_sendDataDirect();
        }
        return;
    case EndSent:
        if (str.isEmpty()) {
            m_phase = Idle;
            emit sig_notifyMessage(QLatin1String(completed));
            emit fwup_progress(QLatin1String(completed));
            return;
        }
        break;
    default:
        break;
    }
    identify(str);
}

void Communication::identify(const QString &token)
{
    static const QLatin1String namePrefix("DEVICE/NAME:");
    static const QLatin1String versionPrefix("DEVICE/VER/SYSTEM:");
    if (token.startsWith(namePrefix, Qt::CaseInsensitive)) {
        deviceName = token.mid(namePrefix.size()).remove(QLatin1Char('"'));
        FWLOG(logName) << "接続先の本体種別は：" << token.mid(namePrefix.size());
    } else if (token.startsWith(versionPrefix, Qt::CaseInsensitive)) {
        // "V1.00B0012": the parts between the capital letters. A reply with
        // fewer parts leaves the missing ones empty.
        static const QRegularExpression capitals(QStringLiteral("[A-Z]"));
        const QStringList parts = token.mid(versionPrefix.size()).split(capitals, Qt::SkipEmptyParts);
        deviceVersion = parts.value(0);
        deviceBuild = parts.value(1);
        emit fwup_initCompleted();
    } else {
        FWLOG(logName) << token;
    }
}

void Communication::error(QString errMessage)
{
    emit fwup_progress(errMessage);
    // A failed login, a unit in use, a refused connection and a chunk the
    // unit keeps rejecting all end this attempt. The socket is closed too:
    // one left open would keep the unit busy and ignore the next connect.
    stopAndClose();
}

void Communication::stopAndClose()
{
    m_phase = Idle;
    m_offset = 0;
    closedReported = false;
    protocol.disconnectFromServer();
    if (!closedReported)
        emit sig_notifyMessage(QLatin1String(closed));
}

void Communication::onErrorConnection()
{
    closedReported = true;
    // Back to idle whatever the phase, so a later attempt never takes the
    // replies of its own login for chunk acknowledgements.
    const bool lost = m_phase != Idle && !protocol.isClosed();
    m_phase = Idle;
    m_offset = 0;
    emit sig_notifyMessage(QLatin1String(closed));
    // A write cut off by the unit must not leave the window on "Writing".
    if (lost)
        emit fwup_progress(QLatin1String(connectionLost));
}

void Communication::slot_retry_times(int retry_times)
{
    if (retry_times < 0) {
        emit fwup_progress(QLatin1String(ngDetected));
        // The unit refused a line that cannot be written again: nothing more
        // goes out, and a later reply must not restart the write.
        stopAndClose();
        return;
    }
    emit fwup_progress(QStringLiteral("Retry: %1 ").arg(retry_times) + position());
}
