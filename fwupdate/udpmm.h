#pragma once

#include "communication.h"
#include "udpsearch.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class QQmlContext;

// How a unit's node reports to the list that holds it. Nodes never own or
// delete their list through it.
class UdpCB
{
public:
    virtual void addNode(QString text) = 0;
    virtual void removeNode(QString text) = 0;
    virtual void updateNode(QString text) = 0;
    virtual void fwupProgress(QString text) = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;

protected:
    ~UdpCB() = default;
};

// One unit, parsed from its first SSDP reply, with the connection that
// carries its update. The reply is untrusted: every field may stay empty,
// and a reply that is not recognised leaves valid false.
class UdpMachineNode : public QObject
{
    Q_OBJECT
public:
    enum Phase { Idle = 0, Closing = 1, UpdateRequested = 3, Updating = 4 };

    // upnpHostName starts the maker's body-form line (exact case); an empty
    // one matches no line.
    UdpMachineNode(const QByteArray &datagram, const QHostAddress &sender, const QString &upnpHostName);

    bool valid = false;  ///< the reply is one of a unit to list
    QString m_modelname;
    QString m_nickname;
    QString m_ipaddr;    ///< the reply's sender, the node's identity
    QString port;        ///< control port of the update
    int m_state = 0;
    int m_count = 0;     ///< searches missed since the last reply
    QString m_login_passwd;  ///< only for opening the connection; never logged or sent to the window
    QString m_version;
    QString m_build;
    QString m_uuid;
    Communication connection;
    UdpCB *owner = nullptr;
    int phase = Idle;
    const QByteArray *image = nullptr;  ///< the list's image, set by fwUpdateStart

    void fwUpdateStart(const QByteArray *arg_image);  ///< refused unless idle
    void open();
    void close();
    void timerEventTuru();  ///< one more missed search, counted only while idle

public slots:
    void slot_initCompleted();
    void fwup_slot_progress(QString arg_progress);
    void slot_notifyMessage(QString arg_message);

private:
    bool parseBody(const QStringList &lines, const QString &upnpHostName);
    bool parseHeaders(const QStringList &lines);
};

// What a list is built from. Tests replace the interfaces, the socket and the
// timer, so the search runs with no network and ticks when they say.
struct UdpListSetup {
    QString imagePath = QLatin1String("://Resource/binfile");
    QString upnpHostName = QLatin1String("VORTAN");  ///< the maker's UPnP host name of the body form
    UdpInterfaceSource interfaceSource = machineInterfaces;
    UdpSocketFactory socketFactory;  ///< none: a real socket
    UdpTimerFactory timerFactory;    ///< none: a coarse timer
};

// The tool's list of units. It owns the firmware image and one node per unit
// address, searches by SSDP from its construction on (one search every
// 1111 ms, on one interface after the other), tells the window about every
// change as a NodeMessage (indented JSON, every value a string) and starts
// the update of the node the window names.
//
// The node list's mutex is never held while a message goes to the window or
// a connection is opened: work is done under it, then it is released, then
// the collected messages go out. So a window handler may call fwUpdateStart
// from inside any of the list's signals.
class UdpMachineList : public QObject, public UdpCB
{
    Q_OBJECT
public:
    static constexpr int searchIntervalMs = 1111;
    static constexpr int missedSearchLimit = 30;  ///< an idle node that misses more is dropped

    // Loads the image, sets "firmVersion", "firmBuild" and "isQrt2408" on the
    // context (when one is given) and starts searching.
    explicit UdpMachineList(QQmlContext *context, const UdpListSetup &setup = UdpListSetup(), QObject *parent = nullptr);
    ~UdpMachineList() override;

    const QByteArray &firmwareImage() const { return image; }
    const QList<UdpMachineNode *> &machines() const { return nodes; }
    const QList<UdpSearchInterface> &searchInterfaces() const { return interfaces; }

    // Parses one reply and lists or refreshes its unit.
    void handleDatagram(const QByteArray &datagram, const QHostAddress &sender);
    void sendSearch(int tick);

    static QByteArray searchRequest();
    static QString makeAddJson(const UdpMachineNode *node);
    static QString makeDeleteJson(const UdpMachineNode *node);
    static QString makeUpdateJson(const UdpMachineNode *node, const QString &key);

    void fwupProgress(QString text) override;
    void addNode(QString text) override;
    void removeNode(QString text) override;
    void updateNode(QString text) override;
    void lock() override;
    void unlock() override;

    // A unit on this machine, listed without a search (a test aid).
    Q_INVOKABLE void addTestTarget();
    Q_INVOKABLE void fwUpdateStart(QString arg_ipaddr, QString arg_password, QString arg_port);

signals:
    void toui_fwup_progress(QString arg_progress);
    void toUiAddNode(QString arg_str_add);
    void toUiRemoveNode(QString arg_str_remove);
    void toUiUpdateNode(QString arg_str_update);

public slots:
    void slot_udpReceived();
    void searchTick();

private:
    void udpStartStop(bool arg);
    void refreshInterfaces();

    QByteArray image;
    QList<UdpMachineNode *> nodes;
    QMutex nodesMutex;
    UdpSearchTimer *timer = nullptr;
    int tickCount = 0;
    UdpSearchSocket *m_udpSocket = nullptr;
    QMutex ifaceMutex;
    bool interfacesChanged = false;
    QList<UdpSearchInterface> interfaces;
    QByteArray m_searchRequest;
    UdpListSetup setup;
};
