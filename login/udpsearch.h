#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QUdpSocket;

// One network interface as discovery sees it. The address entries are kept
// apart from the QNetworkInterface so that a list of interfaces can be made up
// without a network (QNetworkInterface cannot be built by hand).
struct UdpSearchInterface {
    QNetworkInterface networkInterface;   ///< what the socket sends on; invalid when made up
    QString name;
    QList<QNetworkAddressEntry> entries;
};

using UdpInterfaceSource = std::function<QList<UdpSearchInterface>()>;

// Every interface of this machine, in the order the system gives them.
QList<UdpSearchInterface> machineInterfaces();

// The datagram side of discovery. The real one is a QUdpSocket bound to any
// IPv4 address; a stand-in records what would have been sent, so that the
// search logic can be driven with no network at all.
class UdpSearchSocket : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setMulticastInterface(const UdpSearchInterface &iface) = 0;
    virtual void sendDatagram(const QByteArray &bytes, const QHostAddress &to, quint16 port) = 0;
    virtual bool hasPendingDatagrams() const = 0;
    virtual QByteArray readDatagram(QHostAddress *sender) = 0;

signals:
    void readyRead();
    // Emitted from inside the socket's own call chain (a failed write among
    // them): the receiver must not delete the socket there.
    void failed();
};

using UdpSocketFactory = std::function<UdpSearchSocket *(QObject *parent)>;

// QUdpSocket bound to QHostAddress::AnyIPv4, any free port. A failed bind is
// not reported; the search goes on and simply finds nothing. Deleting it
// closes the socket.
class UdpMulticastSocket : public UdpSearchSocket
{
    Q_OBJECT
public:
    explicit UdpMulticastSocket(QObject *parent = nullptr);

    void setMulticastInterface(const UdpSearchInterface &iface) override;
    void sendDatagram(const QByteArray &bytes, const QHostAddress &to, quint16 port) override;
    bool hasPendingDatagrams() const override;
    QByteArray readDatagram(QHostAddress *sender) override;

private:
    QUdpSocket *m_socket;
};

// The search timer: periodic, restarted with a new period when the fast first
// pass is over. Replaceable so tests fire the ticks themselves.
class UdpSearchTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(int intervalMs) = 0;  ///< (re)starts with this period
    virtual void stop() = 0;

signals:
    void timeout();
};

class UdpCoarseTimer : public UdpSearchTimer
{
    Q_OBJECT
public:
    explicit UdpCoarseTimer(QObject *parent = nullptr);

    void start(int intervalMs) override;
    void stop() override;

private:
    QTimer m_timer;
};
