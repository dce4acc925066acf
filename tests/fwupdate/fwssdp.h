#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QUdpSocket;

// The fake unit's SSDP responder for the tool's tests. It joins
// 239.255.255.250:1900 on the interface that holds the given address and
// answers every M-SEARCH by unicast to its sender, from that address, so the
// tool lists the unit under it. Two reply forms:
//   Header: SERVER: VORTAN model/<model> version/<v> nickname/<n> port/54726, USN: uuid:<id>::upnp:rootdevice
//   Body:   the usual headers, then <hostName>: model="...", version="...", name="<percent-encoded>", uuid="..."
//
// Joining a group sends membership reports on that interface, so start()
// refuses unless MIXDESK_NETNS=1 says we are inside scripts/netns-run.sh.
class FwSsdpResponder : public QObject
{
    Q_OBJECT
public:
    enum class Form { Header, Body };

    explicit FwSsdpResponder(QObject *parent = nullptr);
    ~FwSsdpResponder() override;

    bool start(const QHostAddress &address);
    void stop();
    QString errorString() const { return m_error; }

    Form form = Form::Body;
    QString hostName = QStringLiteral("VORTAN");
    QString modelName = QStringLiteral("QR-T2408");
    QString nickname = QStringLiteral("QR-T2408 Fake");  ///< no blanks in the header form
    QString version = QStringLiteral("1.00");
    QString uuid = QStringLiteral("5a1e0c2d-7b3f-4e61-9d2a-0f4c8b6e2408");

    QByteArray reply() const;
    int searchesAnswered() const { return m_answered; }

private slots:
    void onReadyRead();

private:
    QUdpSocket *m_group = nullptr;  ///< bound to any address, port 1900, group joined
    QUdpSocket *m_reply = nullptr;  ///< bound to the unit's address, sends the answers
    QString m_error;
    int m_answered = 0;
};
