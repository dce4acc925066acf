#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QUdpSocket;

// The fake unit's SSDP responder. It joins 239.255.255.250:1900 on the
// interface that holds the given address and answers every M-SEARCH by
// unicast to its sender, from that address, so discovery lists the unit
// under it. The reply uses the maker's body form:
//   <hostName>: model="QR-T2408", version="...", name="<nickname, percent-encoded>", uuid="..."
// after the usual SSDP headers.
//
// Joining a group sends membership reports on that interface, so start()
// refuses unless MIXDESK_NETNS=1 says we are inside scripts/netns-run.sh.
class FakeSsdpResponder : public QObject
{
    Q_OBJECT
public:
    explicit FakeSsdpResponder(QObject *parent = nullptr);
    ~FakeSsdpResponder() override;

    bool start(const QHostAddress &address);
    void stop();
    QString errorString() const { return m_error; }
    QHostAddress address() const { return m_address; }

    QString hostName = QStringLiteral("VORTAN");  ///< the maker's UPnP host name that starts the body line
    QString nickname = QStringLiteral("QR-T2408 Fake");
    QString modelName = QStringLiteral("QR-T2408");
    QString uuid = QStringLiteral("5a1e0c2d-7b3f-4e61-9d2a-0f4c8b6e2408");
    QString version = QStringLiteral("1.10");

    QByteArray reply() const;  ///< the datagram sent to every search
    int searchesAnswered() const { return m_answered; }

signals:
    void searchAnswered(const QHostAddress &to, quint16 port);

private slots:
    void onReadyRead();

private:
    QUdpSocket *m_group = nullptr;  ///< bound to any address, port 1900, group joined
    QUdpSocket *m_reply = nullptr;  ///< bound to the unit's address, sends the answers
    QHostAddress m_address;
    QString m_error;
    int m_answered = 0;
};
