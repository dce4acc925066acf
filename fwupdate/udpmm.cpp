#include "udpmm.h"
#include "firmimage.h"
#include "fwlog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QQmlContext>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace {

const char *const logName = "udpmm";
const QHostAddress ssdpGroup(QStringLiteral("239.255.255.250"));
constexpr quint16 ssdpPort = 1900;
const QLatin1String modelPrefix("QR-T2408");
const QLatin1String serverBrand("VORTAN");  ///< first SERVER product token of the maker's units (any case)

// What a NodeMessage can carry besides "action" and "m_ipaddr"; every value
// goes out as text. The password is not among them.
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
    {"m_build", [](const UdpMachineNode &n) { return n.m_build; }},
};
constexpr int addMessageFields = 6;  ///< the add message carries the first six, not m_build

// The fields a known unit's later reply may change, compared and reported in
// this order. The version is not among them: it comes from the unit itself
// once an update has identified it.
struct ComparedField {
    const char *key;
    QString UdpMachineNode::*member;
};
const ComparedField comparedFields[] = {
    {"m_uuid", &UdpMachineNode::m_uuid},
    {"m_modelname", &UdpMachineNode::m_modelname},
    {"m_nickname", &UdpMachineNode::m_nickname},
};

QString toText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QJsonObject messageBase(const char *action, const UdpMachineNode *node)
{
    QJsonObject o;
    o.insert(QStringLiteral("action"), QLatin1String(action));
    o.insert(QStringLiteral("m_ipaddr"), node->m_ipaddr);
    return o;
}

// Tokens of one body-form line: split at double quotes, each piece at ":",
// "," and "=", each part without quotes and trimmed. A part that is only
// blanks stays as an empty token, so "the token behind" counts it.
QStringList bodyTokens(const QString &line)
{
    static const QRegularExpression separators(QStringLiteral(":|,|="));
    QStringList tokens;
    const QStringList pieces = line.split(QLatin1Char('"'));
    for (const QString &piece : pieces) {
        const QStringList parts = piece.split(separators, Qt::SkipEmptyParts);
        for (QString part : parts)
            tokens.append(part.remove(QLatin1Char('"')).trimmed());
    }
    return tokens;
}

} // namespace

// ---- node -------------------------------------------------------------------

UdpMachineNode::UdpMachineNode(const QByteArray &datagram, const QHostAddress &sender, const QString &upnpHostName)
{
    const int zero = datagram.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? datagram : datagram.left(zero));
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return;
    m_ipaddr = sender.toString();
    m_count = 0;
    if (parseBody(lines, upnpHostName))
        valid = carriedImageIsQrt2408() && m_modelname.startsWith(modelPrefix);
    else
        valid = parseHeaders(lines);
}

// <host name>: model="QR-T2408", version="1.10", name="<percent-encoded>", uuid="..."
// Returns whether a line of this form was found.
bool UdpMachineNode::parseBody(const QStringList &lines, const QString &upnpHostName)
{
    bool found = false;
    for (const QString &line : lines) {
        const QStringList tokens = bodyTokens(line);
        const int uuidAt = tokens.indexOf(QStringLiteral("uuid"));
        if (uuidAt >= 0 && uuidAt + 1 < tokens.size())
            m_uuid = tokens.at(uuidAt + 1);
        if (tokens.isEmpty() || upnpHostName.isEmpty() || !tokens.first().startsWith(upnpHostName))
            continue;
        found = true;
        for (int i = 0; i + 1 < tokens.size(); ++i) {
            const QString &key = tokens.at(i);
            const QString &next = tokens.at(i + 1);
            if (key == QLatin1String("model"))
                m_modelname = next;
            else if (key == QLatin1String("version"))
                m_version = next;
            else if (key == QLatin1String("name"))
                m_nickname = QUrl(next, QUrl::TolerantMode).path(QUrl::FullyDecoded);
        }
    }
    return found;
}

// SERVER: VORTAN model/<m> version/<v> nickname/<n> port/<p>   USN: uuid:<id>::upnp:rootdevice
// Returns whether the SERVER line names the brand. Lines too short for what
// is read from them are passed over.
bool UdpMachineNode::parseHeaders(const QStringList &lines)
{
    bool branded = false;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(':'));
        const QString name = fields.first().trimmed();
        if (name.compare(QLatin1String("SERVER"), Qt::CaseInsensitive) == 0) {
            if (fields.size() < 2)
                continue;
            const QStringList products = fields.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (products.isEmpty())
                continue;
            if (products.first().trimmed().compare(serverBrand, Qt::CaseInsensitive) == 0)
                branded = true;
            for (int i = 1; i < products.size(); ++i) {
                const QStringList pair = products.at(i).split(QLatin1Char('/'));
                if (pair.size() < 2)
                    continue;
                const QString key = pair.at(0).trimmed();
                const QString value = pair.at(1).trimmed();
                if (key == QLatin1String("model"))
                    m_modelname = QString(value).remove(QLatin1Char('"'));
                else if (key == QLatin1String("version"))
                    m_version = value;
                else if (key == QLatin1String("nickname"))
                    m_nickname = value;
            }
        } else if (name.compare(QLatin1String("USN"), Qt::CaseInsensitive) == 0) {
            if (fields.size() >= 3)
                m_uuid = fields.at(2).trimmed();
        }
    }
    return branded;
}

void UdpMachineNode::fwUpdateStart(const QByteArray *arg_image)
{
    if (phase != Idle) {
        FWLOG(logName) << "device_phase_error in " << m_ipaddr << phase;
        return;
    }
    phase = UpdateRequested;
    image = arg_image;
    open();
}

void UdpMachineNode::open()
{
    const QString address = m_ipaddr + QLatin1Char(':') + port;
    FWLOG(logName) << "open";
    FWLOG(logName) << address;
    connection.open(address, m_login_passwd);
}

void UdpMachineNode::close()
{
    FWLOG(logName) << "close" << m_ipaddr;
    phase = Closing;
    connection.disconnectFromServer();
}

void UdpMachineNode::timerEventTuru()
{
    if (phase == Idle)
        ++m_count;
}

void UdpMachineNode::slot_initCompleted()
{
    m_modelname = connection.deviceName;
    m_version = connection.deviceVersion;
    m_build = connection.deviceBuild;
    if (owner) {
        for (const char *key : {"m_modelname", "m_version", "m_build"})
            owner->updateNode(UdpMachineList::makeUpdateJson(this, QLatin1String(key)));
    }
    if (phase == UpdateRequested) {
        phase = Updating;
        connection.fwup_UpdateStart(image);
    }
}

void UdpMachineNode::fwup_slot_progress(QString arg_progress)
{
    if (owner)
        owner->fwupProgress(arg_progress);
}

void UdpMachineNode::slot_notifyMessage(QString arg_message)
{
    FWLOG(logName) << arg_message;
    if (arg_message == QLatin1String(Communication::completed)) {
        phase = Closing;
        close();
        phase = Idle;
    } else if (arg_message == QLatin1String(Communication::closed)) {
        phase = Idle;
    }
}

// ---- list -------------------------------------------------------------------

UdpMachineList::UdpMachineList(QQmlContext *context, const UdpListSetup &arg_setup, QObject *parent)
    : QObject(parent), setup(arg_setup)
{
    // The image's resource tree is linked into the program and registered
    // before main runs; a build without it reads an empty image.
    image = loadFirmwareImage(setup.imagePath);
    const FirmwareHeader header = FirmwareHeader::parse(image);
    setCarriedImageIsQrt2408(header.isQrt2408);
    if (context) {
        context->setContextProperty(QStringLiteral("isQrt2408"), header.isQrt2408);
        context->setContextProperty(QStringLiteral("firmVersion"), firmVersionText(header.version));
        context->setContextProperty(QStringLiteral("firmBuild"), header.build);
    }
    FWLOG(logName) << "bin file:" << (header.isQrt2408 ? "true" : "false") << header.version << header.build;
    udpStartStop(true);
}

UdpMachineList::~UdpMachineList()
{
    qDeleteAll(nodes);
    nodes.clear();
}

QByteArray UdpMachineList::searchRequest()
{
    return QStringLiteral("M-SEARCH * HTTP/1.1\r\n"
                          "Host:239.255.255.250:1900\r\n"
                          "ST:upnp:rootdevice\r\n"
                          "Man:\"ssdp:discover\"\r\n"
                          "MX:3\r\n"
                          "\r\n")
        .toLatin1();
}

void UdpMachineList::udpStartStop(bool arg)
{
    if (!arg || m_udpSocket)
        return;
    interfacesChanged = true;
    m_udpSocket = setup.socketFactory ? setup.socketFactory(this) : new UdpMulticastSocket(this);
    FWLOG(logName) << "local port" << m_udpSocket->localPort();
    if (m_udpSocket->isBound())
        FWLOG(logName) << "UDP BIND SUCCESS";
    else
        FWLOG(logName) << " UDP BIND ERROR * " << m_udpSocket->errorString();
    connect(m_udpSocket, &UdpSearchSocket::readyRead, this, &UdpMachineList::slot_udpReceived);
    m_searchRequest = searchRequest();
    refreshInterfaces();
    timer = setup.timerFactory ? setup.timerFactory(this) : new UdpCoarseTimer(this);
    connect(timer, &UdpSearchTimer::timeout, this, &UdpMachineList::searchTick);
    timer->start(searchIntervalMs);
    FWLOG(logName) << "timer start";
}

void UdpMachineList::refreshInterfaces()
{
    QMutexLocker locker(&ifaceMutex);
    interfaces.clear();
    const QList<UdpSearchInterface> all = setup.interfaceSource ? setup.interfaceSource() : QList<UdpSearchInterface>();
    for (UdpSearchInterface iface : all) {
        QList<QNetworkAddressEntry> kept;
        for (const QNetworkAddressEntry &entry : qAsConst(iface.entries)) {
            FWLOG(logName) << iface.name + QStringLiteral(" / ") + entry.ip().toString() + QStringLiteral(" / ")
                    + entry.netmask().toString() + QStringLiteral(" / ") + entry.broadcast().toString();
            const QStringList parts = entry.broadcast().toString().split(QLatin1Char('.'));
            if (parts.size() == 4 && parts.first() != QLatin1String("127"))
                kept.append(entry);
        }
        if (kept.isEmpty())
            continue;
        iface.entries = kept;
        interfaces.append(iface);
    }
}

void UdpMachineList::searchTick()
{
    ++tickCount;
    sendSearch(tickCount);
    QStringList removed;
    lock();
    for (auto it = nodes.begin(); it != nodes.end();) {
        UdpMachineNode *node = *it;
        node->timerEventTuru();
        if (node->m_count > missedSearchLimit) {
            removed.append(makeDeleteJson(node));
            delete node;
            it = nodes.erase(it);
        } else {
            ++it;
        }
    }
    unlock();
    for (const QString &text : qAsConst(removed))
        removeNode(text);
}

void UdpMachineList::sendSearch(int tick)
{
    QMutexLocker locker(&ifaceMutex);
    if (interfaces.isEmpty())
        return;
    // With one interface it is chosen once; with several, every search goes
    // out on the next one.
    if (interfacesChanged || interfaces.size() > 1) {
        m_udpSocket->setMulticastInterface(interfaces.at(tick % interfaces.size()));
        interfacesChanged = false;
    }
    if (m_udpSocket->sendDatagram(m_searchRequest, ssdpGroup, ssdpPort) < m_searchRequest.size())
        FWLOG(logName) << "UDP Send ERR";
}

void UdpMachineList::slot_udpReceived()
{
    while (m_udpSocket && m_udpSocket->hasPendingDatagrams()) {
        QHostAddress sender;
        const QByteArray datagram = m_udpSocket->readDatagram(&sender);
        handleDatagram(datagram, sender);
    }
}

void UdpMachineList::handleDatagram(const QByteArray &datagram, const QHostAddress &sender)
{
    std::unique_ptr<UdpMachineNode> node(new UdpMachineNode(datagram, sender, setup.upnpHostName));
    if (!node->valid || node->m_ipaddr.isEmpty())
        return;
    QString added;
    QStringList updated;
    lock();
    node->owner = this;
    UdpMachineNode *known = nullptr;
    for (UdpMachineNode *n : qAsConst(nodes)) {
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
        UdpMachineNode *n = node.release();
        connect(&n->connection, &Communication::fwup_initCompleted, n, &UdpMachineNode::slot_initCompleted);
        connect(&n->connection, &Communication::fwup_progress, n, &UdpMachineNode::fwup_slot_progress);
        connect(&n->connection, &Communication::sig_notifyMessage, n, &UdpMachineNode::slot_notifyMessage);
        added = makeAddJson(n);
        nodes.append(n);
    }
    unlock();
    if (!added.isEmpty())
        addNode(added);
    for (const QString &text : qAsConst(updated))
        updateNode(text);
}

void UdpMachineList::fwUpdateStart(QString arg_ipaddr, QString arg_password, QString arg_port)
{
    UdpMachineNode *target = nullptr;
    lock();
    for (UdpMachineNode *node : qAsConst(nodes)) {
        if (node->m_ipaddr == arg_ipaddr) {
            target = node;
            target->m_login_passwd = arg_password;
            target->port = arg_port;
            break;
        }
    }
    unlock();
    // Opened outside the lock: the first progress text reaches the window
    // from in here, and its handler may call back into the list.
    if (target)
        target->fwUpdateStart(&image);
}

void UdpMachineList::addTestTarget()
{
    handleDatagram(QByteArrayLiteral("HTTP/1.1 200 OK\r\n"
                                     "SERVER: VORTAN model/QR-T2408 version/0.00 nickname/TestTarget port/54726\r\n"
                                     "ST: upnp:rootdevice\r\n"
                                     "USN: uuid:00000000-0000-0000-0000-000000000000::upnp:rootdevice\r\n"
                                     "\r\n"),
                   QHostAddress(QHostAddress::LocalHost));
}

QString UdpMachineList::makeAddJson(const UdpMachineNode *node)
{
    QJsonObject o = messageBase("add", node);
    for (int i = 0; i < addMessageFields; ++i)
        o.insert(QLatin1String(messageFields[i].key), messageFields[i].text(*node));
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

void UdpMachineList::fwupProgress(QString text)
{
    emit toui_fwup_progress(text);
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
    nodesMutex.lock();
}

void UdpMachineList::unlock()
{
    nodesMutex.unlock();
}
