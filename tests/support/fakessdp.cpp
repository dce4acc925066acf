/*
 * Answers SSDP searches over two UDP sockets, one listening on the multicast group and one sending
 * from the unit's own address. start() builds both or returns false with the reason in m_error;
 * after that the readyRead signal drives onReadyRead(). stop() deletes the sockets and also serves
 * as the clean-up for a restart, a failed start and the destructor.
 */
#include "fakessdp.h"

#include <QNetworkInterface>
#include <QUdpSocket>
#include <QUrl>

namespace {

const QHostAddress ssdpGroup(QStringLiteral("239.255.255.250"));
constexpr quint16 ssdpPort = 1900;

QNetworkInterface interfaceHolding(const QHostAddress &address)
{
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip() == address)
                return iface;
        }
    }
    return QNetworkInterface();
}

// The start line must match exactly, while the discover token may be in any letter case. Other
// traffic on the group, such as NOTIFY announcements, fails the first test.
bool isSearch(const QByteArray &datagram)
{
    return datagram.startsWith("M-SEARCH * HTTP/1.1\r\n") && datagram.toLower().contains("ssdp:discover");
}

} // namespace

FakeSsdpResponder::FakeSsdpResponder(QObject *parent) : QObject(parent) {}

FakeSsdpResponder::~FakeSsdpResponder()
{
    stop();
}

// Read errorString() only after a false result, since a successful start does not clear an earlier
// text.
bool FakeSsdpResponder::start(const QHostAddress &address)
{
    stop();
    if (qgetenv("MIXDESK_NETNS") != "1") {
        m_error = QStringLiteral("the SSDP responder joins a multicast group; it runs only inside scripts/netns-run.sh (MIXDESK_NETNS=1)");
        return false;
    }
    const QNetworkInterface iface = interfaceHolding(address);
    if (!iface.isValid()) {
        m_error = QStringLiteral("no interface holds %1").arg(address.toString());
        return false;
    }
    m_group = new QUdpSocket(this);
    m_reply = new QUdpSocket(this);
    // Sharing the port lets another SSDP program on the same host keep its own socket on 1900.
    if (!m_group->bind(QHostAddress(QHostAddress::AnyIPv4), ssdpPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
        || !m_group->joinMulticastGroup(ssdpGroup, iface)) {
        // The text has to be built before stop(), which deletes the socket that holds the error.
        m_error = QStringLiteral("cannot join %1:%2 on %3: %4").arg(ssdpGroup.toString()).arg(ssdpPort).arg(iface.name(), m_group->errorString());
        stop();
        return false;
    }
    if (!m_reply->bind(address, 0)) {
        m_error = QStringLiteral("cannot bind %1: %2").arg(address.toString(), m_reply->errorString());
        stop();
        return false;
    }
    m_address = address;
    connect(m_group, &QUdpSocket::readyRead, this, &FakeSsdpResponder::onReadyRead);
    return true;
}

void FakeSsdpResponder::stop()
{
    delete m_group;
    delete m_reply;
    m_group = nullptr;
    m_reply = nullptr;
    m_address = QHostAddress();
}

// Percent-encoding turns "QR-T2408 Fake" into QR-T2408%20Fake and a quote into %22, so a nickname
// cannot end its quoted field early.
QByteArray FakeSsdpResponder::reply() const
{
    QByteArray r = "HTTP/1.1 200 OK\r\n"
                   "CACHE-CONTROL: max-age=1800\r\n"
                   "EXT:\r\n"
                   "SERVER: Linux/4.14 UPnP/1.0 QR-T/1.0\r\n"
                   "ST: upnp:rootdevice\r\n";
    r += "USN: uuid:" + uuid.toLatin1() + "::upnp:rootdevice\r\n";
    r += "\r\n";
    r += hostName.toLatin1() + ": model=\"" + modelName.toLatin1() + "\", version=\"" + version.toLatin1()
        + "\", name=\"" + QUrl::toPercentEncoding(nickname) + "\", uuid=\"" + uuid.toLatin1() + "\"\r\n";
    return r;
}

void FakeSsdpResponder::onReadyRead()
{
    // Drains the queue, as one readyRead can stand for several datagrams. m_group is tested each
    // round because a slot on searchAnswered may call stop(), which nulls it.
    while (m_group && m_group->hasPendingDatagrams()) {
        QByteArray datagram(int(qMax<qint64>(m_group->pendingDatagramSize(), 0)), Qt::Uninitialized);
        QHostAddress from;
        quint16 port = 0;
        const qint64 read = m_group->readDatagram(datagram.data(), datagram.size(), &from, &port);
        // A failed read returns -1 and becomes an empty datagram, which isSearch() rejects.
        datagram.resize(int(qMax<qint64>(read, 0)));
        if (!isSearch(datagram) || from.isNull() || port == 0)
            continue;
        m_reply->writeDatagram(reply(), from, port);
        ++m_answered;
        emit searchAnswered(from, port);
    }
}
