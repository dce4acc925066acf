#pragma once

#include "fakeunit_transfer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class QHostAddress;
class QTcpServer;
class QTcpSocket;

// A QR-T2408 of our own, speaking the control protocol on 127.0.0.1.
// It keeps a parameter store (upper-case path -> value), answers "get" with
// "OK GET <path>:<value> ... CID:<n>" and "set" with "OK SET CID:<n>" followed
// by a NOTIFY of the new values, records every line it receives, and can be
// told to misbehave. Every reply form the program leaves open is chosen here.
class FakeUnit : public QObject
{
    Q_OBJECT
public:
    enum class LoginOutcome { Succeed, Fail, AlreadyConnected };

    enum class Fault {
        SplitWrites,    ///< every reply is written in two halves, a moment apart
        DropAck,        ///< the next command is not acknowledged at all
        NgOnce,         ///< the next command is answered "NG CID:<its tag>"
        NgTwice,        ///< the next command and its repetition are answered "NG CID:<its tag>"
        Silence,        ///< accepts the connection, never writes anything
        CloseOnCommand, ///< closes the connection when the next command arrives
    };

    explicit FakeUnit(QObject *parent = nullptr);
    ~FakeUnit() override;

    bool listen(quint16 port = 0);  ///< 127.0.0.1, ephemeral port by default
    // On another local address; inside scripts/netns-run.sh only, where the
    // unit's side of the private network (MIXDESK_NETNS_UNIT) exists.
    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const;
    QString address() const;        ///< "<listening address>:<port>", "127.0.0.1:<port>" by default

    QString password = QStringLiteral("pass");
    QString prompt = QStringLiteral("Enter Password");
    LoginOutcome outcome = LoginOutcome::Succeed;
    bool notifyAfterSet = true;
    bool echoBarrier = true;  ///< answer "get APPINTERNAL2/..." markers with an empty value
    // Once the program's meter request ("set METER/TOTAL:... METER/INTERVAL:...")
    // arrives, write a METER line every meterInterval ms whose levels change
    // on every line, as a unit with live audio does; 0 streams nothing.
    int meterInterval = 0;

    // Fills the store with the identity and a few values of a QR-T2408.
    void loadUnitState();
    FakeTransfer transfer;  ///< system-data export and import (fakeunit_transfer.cpp)

    void setParameter(const QString &path, const QString &value);
    QString parameter(const QString &path) const;
    QMap<QString, QString> &store() { return m_store; }

    void setFault(Fault f, bool on = true);
    bool hasFault(Fault f) const { return m_faults.contains(int(f)); }

    // Received lines without "\r\n": the login lines, then every command.
    QStringList received() const { return m_received; }
    // Commands (lines after login) with their " CID:<n>" tag removed.
    QStringList commands() const;
    // Every byte received from every client, line ends included, as it came.
    QByteArray receivedBytes() const { return m_receivedBytes; }
    void clearReceived() { m_received.clear(); m_receivedBytes.clear(); m_commandStart = 0; }
    // Time spent so far handling received lines and writing the replies: the
    // unit's own share of every round trip, for benchmarks.
    qint64 handlingNs() const { return m_handlingNs; }
    bool loggedIn() const { return m_loggedIn; }
    bool hasClient() const { return m_client != nullptr; }

    void sendLine(const QString &line);          ///< writes line + "\r\n"
    void sendRaw(const QByteArray &bytes);       ///< writes bytes as they are
    void sendMeter(const QStringList &tokens);   ///< "METER t1 t2 ..."
    void sendNotify(const QStringList &tokens);  ///< "NOTIFY t1 t2 ..."
    // The level tokens of streamed line number `step`: the pre-fader input
    // meters, the first mix bus and both sides of every output, each level a
    // different point of a slow sweep between about -60 dB and full scale.
    static QStringList meterTokens(int step);
    int metersStreamed() const { return m_meterStep; }  ///< METER lines written by the stream
    void disconnectClient();

    static QString cidOf(const QString &line);   ///< the CID tag's number, or ""
    static QString stripCid(const QString &line);
    // Splits at blanks outside double quotes, as the unit reads a command;
    // letter case and quotes are kept.
    static QStringList splitTokens(const QString &text);

signals:
    void lineReceived(const QString &line);
    void wrote();  ///< bytes went to the socket in one piece, flushed
    void clientConnected();

private slots:
    void onNewConnection();
    void onReadyRead();

private:
    void handleLine(const QString &line);
    void handleCommand(const QString &line);
    void streamMeter();
    void write(const QByteArray &bytes);
    void writeNg(const QString &cid);  ///< "NG CID:<cid>", bare "NG" for a line without one
    // System-data transfer, in fakeunit_transfer.cpp.
    bool handleTransferLine(const QString &line);
    int takeImportChunk();  ///< 1 took a chunk off m_buffer, 0 none there, -1 incomplete
    void writeSplit(const QByteArray &first, const QByteArray &second);

    QTcpServer *m_server = nullptr;
    QTcpSocket *m_client = nullptr;
    QByteArray m_buffer;
    QByteArray m_tail;  ///< second half of a split write, still to go
    bool m_sawHello = false;
    bool m_loggedIn = false;
    int m_commandStart = 0;
    int m_ngLeft = 0;
    qint64 m_handlingNs = 0;
    QTimer m_meterTimer;
    int m_meterStep = 0;
    QMap<QString, QString> m_store;
    QSet<int> m_faults;
    QStringList m_received;
    QByteArray m_receivedBytes;
};
