/*
 * Receives SSDP searches on one UDP socket and answers them from a second one. start() sets up
 * both and reports a failure through errorString(), leaving no socket behind; stop() undoes it.
 * onReadyRead() builds the answer anew for each search, so a change to the public fields shows in
 * the next reply.
 */
#include "fwssdp.h"

#include <QNetworkInterface>
#include <QUdpSocket>
#include <QUrl>

namespace {

const QHostAddress ssdpGroup(QStringLiteral("239.255.255.250"));
constexpr quint16 ssdpPort = 1900;

// Gives an invalid interface when no entry matches exactly; start() tests for that.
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

} // namespace

FwSsdpResponder::FwSsdpResponder(QObject *parent) : QObject(parent) {}

FwSsdpResponder::~FwSsdpResponder()
{
    stop();
}

bool FwSsdpResponder::start(const QHostAddress &address)
{
    // Makes start() repeatable, and means that a refused start also ends an earlier one.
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
    // Searches are addressed to the group, so on Linux a socket bound to the unit's own address
    // would not get them. The bind must come before the join, and sharing lets another program
    // hold the port too.
    if (!m_group->bind(QHostAddress(QHostAddress::AnyIPv4), ssdpPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
        || !m_group->joinMulticastGroup(ssdpGroup, iface)) {
        // The message is built before stop() deletes the socket it quotes.
        m_error = QStringLiteral("cannot join %1:%2 on %3: %4").arg(ssdpGroup.toString()).arg(ssdpPort).arg(iface.name(), m_group->errorString());
        stop();
        return false;
    }
    if (!m_reply->bind(address, 0)) {
        m_error = QStringLiteral("cannot bind %1: %2").arg(address.toString(), m_reply->errorString());
        stop();
        return false;
    }
    connect(m_group, &QUdpSocket::readyRead, this, &FwSsdpResponder::onReadyRead);
    return true;
}

// Deleting null does nothing, so this works on a half-finished start or a second call.
void FwSsdpResponder::stop()
{
    delete m_group;
    delete m_reply;
    m_group = nullptr;
    m_reply = nullptr;
}

QByteArray FwSsdpResponder::reply() const
{
    QByteArray r = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=1800\r\nEXT:\r\n";
    if (form == Form::Header) {
        r += "SERVER: VORTAN model/" + modelName.toUtf8() + " version/" + version.toUtf8() + " nickname/" + nickname.toUtf8()
            + " port/54726\r\n";
    } else {
        r += "SERVER: Linux/5.10 UPnP/1.0 QR-T/1.0\r\n";
    }
    r += "ST: upnp:rootdevice\r\n";
    // The empty line ends the headers; the body form's line has to follow it.
    r += "USN: uuid:" + uuid.toLatin1() + "::upnp:rootdevice\r\n\r\n";
    if (form == Form::Body) {
        // Encoding turns "QR-T2408 Fake" into "QR-T2408%20Fake" and a quote into %22, so a
        // nickname cannot end its quoted value early.
        r += hostName.toUtf8() + ": model=\"" + modelName.toUtf8() + "\", version=\"" + version.toUtf8() + "\", name=\""
            + QUrl::toPercentEncoding(nickname) + "\", uuid=\"" + uuid.toLatin1() + "\"\r\n";
    }
    return r;
}

void FwSsdpResponder::onReadyRead()
{
    // One readyRead can stand for several datagrams, so the queue is emptied here.
    while (m_group && m_group->hasPendingDatagrams()) {
        QByteArray datagram(int(qMax<qint64>(m_group->pendingDatagramSize(), 0)), Qt::Uninitialized);
        QHostAddress from;
        quint16 port = 0;
        const qint64 read = m_group->readDatagram(datagram.data(), datagram.size(), &from, &port);
        // A failed read returns -1, which becomes an empty datagram and fails the test below.
        datagram.resize(int(qMax<qint64>(read, 0)));
        if (!datagram.startsWith("M-SEARCH * HTTP/1.1\r\n") || !datagram.toLower().contains("ssdp:discover") || port == 0)
            continue;
        m_reply->writeDatagram(reply(), from, port);
        ++m_answered;
    }
}
