/*
 * Backs the search interfaces with Qt's network and timer classes. The socket wrapper forwards
 * calls to a QUdpSocket and passes its signals up as readyRead and failed; the timer wrapper does
 * the same around a QTimer.
 */
#include "login/udpsearch.h"

#include <QUdpSocket>

QList<UdpSearchInterface> machineInterfaces()
{
    QList<UdpSearchInterface> result;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : all)
        result.append(UdpSearchInterface{i, i.name(), i.addressEntries()});
    return result;
}

UdpMulticastSocket::UdpMulticastSocket(QObject *parent) : UdpSearchSocket(parent), m_socket(new QUdpSocket(this))
{
    m_socket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    // Connected after the bind, so a failed bind does not count as a socket
    // error (it would restart discovery at once, forever).
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpSearchSocket::readyRead);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &UdpSearchSocket::failed);
}

void UdpMulticastSocket::setMulticastInterface(const UdpSearchInterface &iface)
{
    m_socket->setMulticastInterface(iface.networkInterface);
}

void UdpMulticastSocket::sendDatagram(const QByteArray &bytes, const QHostAddress &to, quint16 port)
{
    // The result is dropped; a write error arrives through errorOccurred and failed, possibly
    // before this call returns.
    m_socket->writeDatagram(bytes, to, port);
}

bool UdpMulticastSocket::hasPendingDatagrams() const
{
    return m_socket->hasPendingDatagrams();
}

QByteArray UdpMulticastSocket::readDatagram(QHostAddress *sender)
{
    const qint64 size = m_socket->pendingDatagramSize();
    // With nothing pending the size is -1, clamped because a buffer needs a length of at least 0.
    QByteArray bytes(int(qMax<qint64>(size, 0)), Qt::Uninitialized);
    const qint64 read = m_socket->readDatagram(bytes.data(), bytes.size(), sender);
    // A failed read returns -1 and yields an empty array; a short one loses the uninitialized
    // tail.
    bytes.resize(int(qMax<qint64>(read, 0)));
    return bytes;
}

UdpCoarseTimer::UdpCoarseTimer(QObject *parent) : UdpSearchTimer(parent), m_timer(this)
{
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UdpSearchTimer::timeout);
}

void UdpCoarseTimer::start(int intervalMs)
{
    // Starting a running QTimer restarts it, so the period can change from 107 to 8009 ms.
    m_timer.start(intervalMs);
}

void UdpCoarseTimer::stop()
{
    m_timer.stop();
}
