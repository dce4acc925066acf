#include "login/udpmm.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <memory>

const char *const UdpMachineList::defaultUpnpHostName = "VORTAN";
const char *const UdpMachineList::defaultServerBrand = "VORTAN";

namespace {

const QHostAddress ssdpGroup(QStringLiteral("239.255.255.250"));
constexpr quint16 ssdpPort = 1900;
const QLatin1String modelPrefix("QR-T2408");

// The fields a known unit's reply can change, in the order they are compared
// and reported.
struct ComparedField {
    const char *key;
    QString UdpMachineNode::*member;
};
const ComparedField comparedFields[] = {
    {"m_uuid", &UdpMachineNode::m_uuid},
    {"m_modelname", &UdpMachineNode::m_modelname},
    {"m_nickname", &UdpMachineNode::m_nickname},
    {"m_version", &UdpMachineNode::m_version},
};

// The fields a NodeMessage can carry besides "action" and "m_ipaddr"; every
// value goes out as text.
struct MessageField {
    const char *key;
    QString (*text)(const UdpMachineNode &);
};
const MessageField messageFields[] = {
    {"m_modelname", [](const UdpMachineNode &n) { return n.m_modelname; }},
    {"m_nickname", [](const UdpMachineNode &n) { return n.m_nickname; }},
    {"m_state", [](const UdpMachineNode &n) { return QString::number(n.m_state); }},
    {"m_count", [](const UdpMachineNode &n) { return QString::number(n.m_count); }},
    {"m_version", [](const UdpMachineNode &n) { return n.m_version; }},
    {"m_uuid", [](const UdpMachineNode &n) { return n.m_uuid; }},
};

QString toText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

QJsonObject messageBase(const char *action, const UdpMachineNode *node)
{
    QJsonObject o;
    o.insert(QStringLiteral("action"), QLatin1String(action));
    o.insert(QStringLiteral("m_ipaddr"), node->m_ipaddr);
    return o;
}

// Tokens of one body-form line: split at double quotes, then at ":", "," and
// "=", each piece trimmed. Pieces that are blank before trimming stay as
// empty tokens, so "the token after" counts them.
QStringList bodyTokens(const QString &line)
{
    static const QRegularExpression separators(QStringLiteral(":|,|="));
    QStringList tokens;
    const QStringList parts = line.split(QLatin1Char('"'));
    for (const QString &part : parts) {
        const QStringList pieces = part.split(separators, Qt::SkipEmptyParts);
        for (QString piece : pieces) {
            piece.remove(QLatin1Char('"'));
            tokens.append(piece.trimmed());
        }
    }
    return tokens;
}

// The nickname travels as a percent-encoded URL path.
QString decodedName(const QString &token)
{
    return QUrl(token, QUrl::TolerantMode).path(QUrl::FullyDecoded);
}

} // namespace

UdpMachineNode::UdpMachineNode(const QByteArray &datagram, const QHostAddress &sender, const QString &upnpHostName,
                               const QString &serverBrand)
{
    const int nul = datagram.indexOf('\0');
    const QString text = QString::fromLatin1(nul < 0 ? datagram : datagram.left(nul));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return;
    m_ipaddr = sender.toString();
    if (!parseBody(lines, upnpHostName))
        parseHeaders(lines, serverBrand);
}

// Returns whether a line of the maker's body form was found; m_valid then
// also says whether the model is ours.
bool UdpMachineNode::parseBody(const QStringList &lines, const QString &upnpHostName)
{
    bool found = false;
    for (const QString &line : lines) {
        const QStringList tokens = bodyTokens(line);
        const int uuidAt = tokens.indexOf(QStringLiteral("uuid"));
        if (uuidAt >= 0 && uuidAt + 1 < tokens.size())
            m_uuid = tokens.at(uuidAt + 1);
        // An empty host name would match every line; it matches none instead.
        if (tokens.isEmpty() || upnpHostName.isEmpty() || !tokens.first().startsWith(upnpHostName))
            continue;
        found = true;
        m_valid = true;
        for (int i = 0; i + 1 < tokens.size(); ++i) {
            const QString &key = tokens.at(i);
            const QString &next = tokens.at(i + 1);
            if (key == QLatin1String("model"))
                m_modelname = next;
            else if (key == QLatin1String("version"))
                m_version = next;
            else if (key == QLatin1String("name"))
                m_nickname = decodedName(next);
        }
    }
    if (found && !m_modelname.startsWith(modelPrefix))
        m_valid = false;
    return found;
}

// SERVER: <brand>/<v> model/<m> version/<v> nickname/<n> ...; USN: uuid:<id>::...
// Not model-checked. Values are trimmed, so the CR that ends a header line
// never ends up in a field.
void UdpMachineNode::parseHeaders(const QStringList &lines, const QString &serverBrand)
{
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(':'));
        const QString first = fields.first().trimmed();
        if (first.compare(QLatin1String("SERVER"), Qt::CaseInsensitive) == 0) {
            if (fields.size() < 2)
                continue;
            const QStringList products = fields.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (products.isEmpty())
                continue;
            if (!serverBrand.isEmpty() && products.first().trimmed().startsWith(serverBrand, Qt::CaseInsensitive))
                m_valid = true;
            for (int i = 1; i < products.size(); ++i) {
                const QStringList pair = products.at(i).split(QLatin1Char('/'));
                if (pair.size() < 2)
                    continue;
                const QString key = pair.at(0).trimmed();
                const QString value = pair.at(1).trimmed();
                if (key == QLatin1String("model") && m_modelname.isEmpty())
                    m_modelname = QString(value).remove(QLatin1Char('"'));
                else if (key == QLatin1String("version") && m_version.isEmpty())
                    m_version = value;
                else if (key == QLatin1String("nickname") && m_nickname.isEmpty())
                    m_nickname = value;
            }
        } else if (first.startsWith(QLatin1String("USN"), Qt::CaseInsensitive)) {
            if (fields.size() >= 3)
                m_uuid = fields.at(2).trimmed();
        }
    }
}

UdpMachineList::UdpMachineList(QObject *parent, const QString &upnpHostName)
    : QObject(parent), m_timer(new UdpCoarseTimer(this)), m_upnpHostName(upnpHostName)
{
    connect(m_timer, &UdpSearchTimer::timeout, this, &UdpMachineList::searchTick);
}

UdpMachineList::~UdpMachineList()
{
    m_timer->stop();
    qDeleteAll(m_nodeList);
}

void UdpMachineList::setSearchTimer(UdpSearchTimer *timer)
{
    const bool running = isSearching();
    delete m_timer;
    m_timer = timer;
    m_timer->setParent(this);
    connect(m_timer, &UdpSearchTimer::timeout, this, &UdpMachineList::searchTick);
    if (running)
        m_timer->start(m_slowTimer ? slowSearchMs : fastSearchMs);
}

QByteArray UdpMachineList::searchRequest()
{
    return QByteArrayLiteral("M-SEARCH * HTTP/1.1\r\n"
                             "Host:239.255.255.250:1900\r\n"
                             "ST:upnp:rootdevice\r\n"
                             "Man:\"ssdp:discover\"\r\n"
                             "MX:3\r\n"
                             "\r\n");
}

void UdpMachineList::udpStartStop(bool arg)
{
    if (arg)
        start();
    else
        stop();
}

void UdpMachineList::start()
{
    if (m_udpSocket)
        return;
    m_udpSocket = m_socketFactory ? m_socketFactory(this) : new UdpMulticastSocket(this);
    if (!m_udpSocket)
        return;
    ++m_generation;
    m_interfacesChanged = true;
    connect(m_udpSocket, &UdpSearchSocket::readyRead, this, &UdpMachineList::slot_udpReceived);
    connect(m_udpSocket, &UdpSearchSocket::failed, this, &UdpMachineList::error);
    m_searchRequest = searchRequest();
    refreshInterfaces();
    m_timer->start(fastSearchMs);
}

void UdpMachineList::stop()
{
    if (!m_udpSocket)
        return;
    m_timer->stop();
    // We may be inside one of the socket's own signals (its error): it is cut
    // off from us now and deleted, which also closes it, once control is
    // back in the event loop.
    disconnect(m_udpSocket, nullptr, this, nullptr);
    m_udpSocket->deleteLater();
    m_udpSocket = nullptr;
    lock();
    qDeleteAll(m_nodeList);
    m_nodeList.clear();
    unlock();
    m_tickCount = 0;
    m_slowTimer = false;
    emit clearUdp();
}

void UdpMachineList::error()
{
    if (sender() != m_udpSocket)
        return;
    udpStartStop(false);
    udpStartStop(true);
}

void UdpMachineList::refreshInterfaces()
{
    m_interfaces.clear();
    const QList<UdpSearchInterface> all = m_interfaceSource ? m_interfaceSource() : QList<UdpSearchInterface>();
    for (UdpSearchInterface iface : all) {
        QList<QNetworkAddressEntry> kept;
        for (const QNetworkAddressEntry &entry : qAsConst(iface.entries)) {
            const QStringList parts = entry.broadcast().toString().split(QLatin1Char('.'));
            if (parts.size() == 4 && parts.first() != QLatin1String("127"))
                kept.append(entry);
        }
        if (kept.isEmpty())
            continue;
        iface.entries = kept;
        m_interfaces.append(iface);
    }
}

void UdpMachineList::loginScreenEnabled()
{
    m_loginScreenEnabled = true;
}

void UdpMachineList::searchTick()
{
    if (!m_loginScreenEnabled || !m_udpSocket)
        return;
    const unsigned generation = m_generation;
    ++m_tickCount;
    sendSearch(m_tickCount);
    if (generation != m_generation || !m_udpSocket)
        return;  // the send failed and restarted discovery; that start owns the timer now
    // One missed search per round, so a unit is not dropped between two
    // searches on its own interface when there are four or more interfaces.
    if (m_tickCount % qMax(1, int(m_interfaces.size())) == 0)
        ageNodes();
    if (!m_slowTimer && m_tickCount >= m_interfaces.size()) {
        m_slowTimer = true;
        m_timer->start(slowSearchMs);
    }
}

void UdpMachineList::sendSearch(int tick)
{
    if (m_interfaces.isEmpty())
        return;
    QMutexLocker locker(&m_sendMutex);
    const int index = tick % m_interfaces.size();
    // With one interface it is chosen once; with several, every search goes
    // out on the next one.
    if (m_interfacesChanged || m_interfaces.size() >= 2) {
        m_interfacesChanged = false;
        m_udpSocket->setMulticastInterface(m_interfaces.at(index));
    }
    m_udpSocket->sendDatagram(m_searchRequest, ssdpGroup, ssdpPort);
}

void UdpMachineList::ageNodes()
{
    // ">=": deleteIp also counts, so a count can pass the limit between rounds.
    countMissAndDrop([](const UdpMachineNode *node) { return node->m_count >= missedSearchLimit; });
}

void UdpMachineList::deleteIp(QString ip)
{
    countMissAndDrop([&ip](const UdpMachineNode *node) { return !ip.isEmpty() && node->m_ipaddr == ip; });
}

void UdpMachineList::countMissAndDrop(const std::function<bool(const UdpMachineNode *)> &drop)
{
    QStringList removed;
    lock();
    for (auto it = m_nodeList.begin(); it != m_nodeList.end();) {
        UdpMachineNode *node = *it;
        ++node->m_count;
        if (drop(node)) {
            removed.append(makeDeleteJson(node));
            delete node;
            it = m_nodeList.erase(it);
        } else {
            ++it;
        }
    }
    unlock();
    // Told after the mutex is released, so a receiver may call back into the list.
    for (const QString &text : qAsConst(removed))
        removeNode(text);
}

void UdpMachineList::slot_udpReceived()
{
    // A read that fails restarts discovery with a new socket; this one is
    // then no longer ours to read.
    UdpSearchSocket *socket = m_udpSocket;
    while (socket && socket == m_udpSocket && socket->hasPendingDatagrams()) {
        QHostAddress sender;
        const QByteArray datagram = socket->readDatagram(&sender);
        handleDatagram(datagram, sender);
    }
}

void UdpMachineList::handleDatagram(const QByteArray &datagram, const QHostAddress &sender)
{
    std::unique_ptr<UdpMachineNode> node(new UdpMachineNode(datagram, sender, m_upnpHostName, m_serverBrand));
    if (!node->m_valid || node->m_ipaddr.isEmpty())
        return;
    // Messages go out after the list is unlocked, so a receiver may call
    // back into the list (deleteIp, udpStartStop) without a deadlock.
    QString added;
    QStringList updated;
    lock();
    node->owner = this;
    UdpMachineNode *known = nullptr;
    for (UdpMachineNode *n : qAsConst(m_nodeList)) {
        if (n->m_ipaddr == node->m_ipaddr) {
            known = n;
            break;
        }
    }
    if (known) {
        known->m_count = 0;
        for (const ComparedField &f : comparedFields) {
            if (known->*f.member != node.get()->*f.member) {
                known->*f.member = node.get()->*f.member;
                updated.append(makeUpdateJson(known, QLatin1String(f.key)));
            }
        }
    } else {
        added = makeAddJson(node.get());
        m_nodeList.append(node.release());
    }
    unlock();
    if (!added.isEmpty())
        addNode(added);
    for (const QString &text : qAsConst(updated))
        updateNode(text);
}

QString UdpMachineList::makeAddJson(const UdpMachineNode *node)
{
    QJsonObject o = messageBase("add", node);
    for (const MessageField &f : messageFields)
        o.insert(QLatin1String(f.key), f.text(*node));
    return toText(o);
}

QString UdpMachineList::makeDeleteJson(const UdpMachineNode *node)
{
    return toText(messageBase("delete", node));
}

QString UdpMachineList::makeUpdateJson(const UdpMachineNode *node, const QString &key)
{
    QJsonObject o = messageBase("update", node);
    for (const MessageField &f : messageFields) {
        if (key == QLatin1String(f.key))
            o.insert(key, f.text(*node));
    }
    return toText(o);
}

void UdpMachineList::addNode(QString text)
{
    emit toUiAddNode(text);
}

void UdpMachineList::removeNode(QString text)
{
    emit toUiRemoveNode(text);
}

void UdpMachineList::updateNode(QString text)
{
    emit toUiUpdateNode(text);
}

void UdpMachineList::lock()
{
    m_nodeMutex.lock();
}

void UdpMachineList::unlock()
{
    m_nodeMutex.unlock();
}
