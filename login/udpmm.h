#pragma once

#include "login/udpsearch.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

// How discovery nodes report to the list that holds them.
class UdpCB
{
public:
    virtual ~UdpCB() = default;
    virtual void addNode(QString text) = 0;
    virtual void removeNode(QString text) = 0;
    virtual void updateNode(QString text) = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};
Q_DECLARE_INTERFACE(UdpCB, "UdpCB")

// One unit, parsed from one SSDP reply. The reply is untrusted: every field
// may stay empty, and a reply that is not recognised leaves m_valid false.
class UdpMachineNode : public QObject
{
    Q_OBJECT
public:
    // upnpHostName starts the body-form line of the maker's units (exact
    // case); serverBrand starts the SERVER product token (any case).
    UdpMachineNode(const QByteArray &datagram, const QHostAddress &sender, const QString &upnpHostName,
                   const QString &serverBrand);

    bool m_valid = false;
    QString m_modelname;
    QString m_nickname;
    QString m_ipaddr;   ///< sender address, the node's identity
    int m_state = 0;
    int m_count = 0;    ///< searches missed since the last reply
    QString m_version;
    QString m_uuid;
    UdpCB *owner = nullptr;

private:
    bool parseBody(const QStringList &lines, const QString &upnpHostName);
    void parseHeaders(const QStringList &lines, const QString &serverBrand);
};

// Finds units by SSDP search and keeps one node per sender address. Every
// change reaches the device list as a NodeMessage (JSON text) through the
// toUi* signals; stopping empties the list and emits clearUdp instead of one
// delete message per unit.
//
// Searches go out one interface per tick, 107 ms apart for the first pass,
// then one every 8009 ms. A unit misses one search per round (one pass over
// all interfaces) while silent and is dropped when it has missed four.
class UdpMachineList : public QObject, public UdpCB
{
    Q_OBJECT
    Q_INTERFACES(UdpCB)
public:
    static constexpr int fastSearchMs = 107;
    static constexpr int slowSearchMs = 8009;
    static constexpr int missedSearchLimit = 4;
    static const char *const defaultUpnpHostName;  ///< "VORTAN"
    static const char *const defaultServerBrand;   ///< "VORTAN"

    explicit UdpMachineList(QObject *parent = nullptr, const QString &upnpHostName = QLatin1String(defaultUpnpHostName));
    ~UdpMachineList() override;

    // Settings and stand-ins; they take effect at the next start.
    void setUpnpHostName(const QString &name) { m_upnpHostName = name; }
    QString upnpHostName() const { return m_upnpHostName; }
    void setServerBrand(const QString &brand) { m_serverBrand = brand; }
    QString serverBrand() const { return m_serverBrand; }
    void setInterfaceSource(UdpInterfaceSource source) { m_interfaceSource = std::move(source); }
    void setSocketFactory(UdpSocketFactory factory) { m_socketFactory = std::move(factory); }
    void setSearchTimer(UdpSearchTimer *timer);  ///< takes ownership

    Q_INVOKABLE void udpStartStop(bool arg);

    // Parses one reply and lists, updates or drops its node.
    void handleDatagram(const QByteArray &datagram, const QHostAddress &sender);

    bool isSearching() const { return m_udpSocket != nullptr; }
    const QList<UdpMachineNode *> &nodes() const { return m_nodeList; }
    const QList<UdpSearchInterface> &interfaces() const { return m_interfaces; }
    static QByteArray searchRequest();

    static QString makeAddJson(const UdpMachineNode *node);
    static QString makeDeleteJson(const UdpMachineNode *node);
    static QString makeUpdateJson(const UdpMachineNode *node, const QString &key);

    void addNode(QString text) override;
    void removeNode(QString text) override;
    void updateNode(QString text) override;
    void lock() override;
    void unlock() override;

signals:
    void toUiAddNode(QString arg_str_add);
    void toUiRemoveNode(QString arg_str_remove);
    void toUiUpdateNode(QString arg_str_update);
    void clearUdp();

public slots:
    void loginScreenEnabled();
    void slot_udpReceived();

private slots:
    void error();
    void deleteIp(QString ip);
    void searchTick();

private:
    void start();
    void stop();
    void refreshInterfaces();
    void sendSearch(int tick);
    void ageNodes();
    // Counts one more missed search on every node and drops those `drop` picks.
    void countMissAndDrop(const std::function<bool(const UdpMachineNode *)> &drop);

    QList<UdpMachineNode *> m_nodeList;
    QMutex m_nodeMutex;
    UdpSearchTimer *m_timer = nullptr;
    int m_tickCount = 0;
    bool m_loginScreenEnabled = false;
    UdpSearchSocket *m_udpSocket = nullptr;
    QMutex m_sendMutex;
    bool m_interfacesChanged = false;
    QList<UdpSearchInterface> m_interfaces;
    QByteArray m_searchRequest;
    bool m_slowTimer = false;
    unsigned m_generation = 0;  ///< counts starts, so a tick notices a restart made under it

    QString m_upnpHostName;
    QString m_serverBrand = QLatin1String(defaultServerBrand);
    UdpInterfaceSource m_interfaceSource = machineInterfaces;
    UdpSocketFactory m_socketFactory;
};
