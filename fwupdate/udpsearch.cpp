#include "udpsearch.h"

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
    m_bound = m_socket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpSearchSocket::readyRead);
}

quint16 UdpMulticastSocket::localPort() const
{
    return m_socket->localPort();
}

QString UdpMulticastSocket::errorString() const
{
    return m_socket->errorString();
}

void UdpMulticastSocket::setMulticastInterface(const UdpSearchInterface &iface)
{
    m_socket->setMulticastInterface(iface.networkInterface);
}

qint64 UdpMulticastSocket::sendDatagram(const QByteArray &bytes, const QHostAddress &to, quint16 port)
{
    return m_socket->writeDatagram(bytes, to, port);
}

bool UdpMulticastSocket::hasPendingDatagrams() const
{
    return m_socket->hasPendingDatagrams();
}

QByteArray UdpMulticastSocket::readDatagram(QHostAddress *sender)
{
    const qint64 size = m_socket->pendingDatagramSize();
    QByteArray bytes(int(qMax<qint64>(size, 0)), Qt::Uninitialized);
    const qint64 read = m_socket->readDatagram(bytes.data(), bytes.size(), sender);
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
    m_timer.start(intervalMs);
}
