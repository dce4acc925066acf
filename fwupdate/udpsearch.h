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

// One network interface as the search sees it. The address entries are kept
// apart from the QNetworkInterface, so a list of interfaces can be made up
// without a network (a QNetworkInterface cannot be built by hand).
struct UdpSearchInterface {
    QNetworkInterface networkInterface;  ///< what the socket sends on; invalid when made up
    QString name;
    QList<QNetworkAddressEntry> entries;
};

using UdpInterfaceSource = std::function<QList<UdpSearchInterface>()>;

// Every interface of this machine, in the order the system gives them.
QList<UdpSearchInterface> machineInterfaces();

// The datagram side of the search. The real one is a QUdpSocket bound to any
// IPv4 address; a stand-in records what would have been sent.
class UdpSearchSocket : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isBound() const = 0;
    virtual quint16 localPort() const = 0;
    virtual QString errorString() const = 0;
    virtual void setMulticastInterface(const UdpSearchInterface &iface) = 0;
    virtual qint64 sendDatagram(const QByteArray &bytes, const QHostAddress &to, quint16 port) = 0;  ///< bytes written, -1 on failure
    virtual bool hasPendingDatagrams() const = 0;
    virtual QByteArray readDatagram(QHostAddress *sender) = 0;

signals:
    void readyRead();
};

using UdpSocketFactory = std::function<UdpSearchSocket *(QObject *parent)>;

// QUdpSocket bound to QHostAddress::AnyIPv4 and a free port. Socket errors
// are not followed: a failed bind leaves a socket whose searches fail.
class UdpMulticastSocket : public UdpSearchSocket
{
    Q_OBJECT
public:
    explicit UdpMulticastSocket(QObject *parent = nullptr);

    bool isBound() const override { return m_bound; }
    quint16 localPort() const override;
    QString errorString() const override;
    void setMulticastInterface(const UdpSearchInterface &iface) override;
    qint64 sendDatagram(const QByteArray &bytes, const QHostAddress &to, quint16 port) override;
    bool hasPendingDatagrams() const override;
    QByteArray readDatagram(QHostAddress *sender) override;

private:
    QUdpSocket *m_socket;
    bool m_bound = false;
};

// The periodic search tick. Replaceable, so tests fire the ticks themselves.
class UdpSearchTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(int intervalMs) = 0;

signals:
    void timeout();
};

using UdpTimerFactory = std::function<UdpSearchTimer *(QObject *parent)>;

class UdpCoarseTimer : public UdpSearchTimer
{
    Q_OBJECT
public:
    explicit UdpCoarseTimer(QObject *parent = nullptr);

    void start(int intervalMs) override;

private:
    QTimer m_timer;
};
