#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A QR-T2408 of our own for the update tool, on 127.0.0.1 by default. It
// speaks the login (prompt, password, result), answers the two identity
// "get" lines, and takes an update:
//   set update/system:sta size:<hex>                                  -> OK SET
//   set update/system:bin size:<hex n> offset:<hex> bin:<n raw bytes>\r\n -> OK SET (or NG, as scripted)
//   set update/system:end                                             -> OK SET
// The chunk bytes may hold CR, LF and zero; they are framed by the size in
// the header, never by a line end. The received image is kept by offset.
// Every reply form the tool leaves open is chosen here.
class FwFakeUnit : public QObject
{
    Q_OBJECT
public:
    enum class LoginOutcome { Succeed, Fail, AlreadyConnected };

    enum class Fault {
        SplitWrites,    ///< every reply goes out in two writes, a moment apart
        Silence,        ///< records what arrives (login taken as passed) and never answers; the test writes with sendRaw
        CloseMidWrite,  ///< closes the connection instead of answering the chunk at closeAtOffset
    };

    struct Chunk {
        int offset;
        int size;
        bool framed;  ///< ended by "\r\n" right after its size in bytes
    };

    explicit FwFakeUnit(QObject *parent = nullptr);
    ~FwFakeUnit() override;

    bool listen(quint16 port = 0);  ///< 127.0.0.1, ephemeral port by default
    // Another local address: inside scripts/netns-run.sh only, where the
    // unit's side of the private network exists.
    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const;
    QString address() const;  ///< "<address>:<port>"

    QString password = QStringLiteral("pass");
    QString prompt = QStringLiteral("Enter Password");
    LoginOutcome outcome = LoginOutcome::Succeed;
    QString nameReply = QStringLiteral("\"QR-T2408\"");   ///< the value after DEVICE/NAME:
    QString versionReply = QStringLiteral("V1.00B0012");  ///< the value after DEVICE/VER/SYSTEM:
    int replyDelayMs = 0;  ///< chunk answers wait this long (to watch a write happen)

    void setFault(Fault f, bool on = true);
    bool hasFault(Fault f) const { return m_faults.contains(int(f)); }
    QMap<int, int> ngForChunk;  ///< chunk offset -> how many "NG" it gets before "OK SET"
    int closeAtOffset = 0;

    // What arrived: text lines without "\r\n" (the hello line is ""), chunk
    // lines as "set update/system:bin size:<n> offset:<o> bin:<n bytes>".
    QStringList lines() const { return m_lines; }
    QList<Chunk> chunks() const { return m_chunks; }
    QByteArray image() const { return m_image; }  ///< the chunk bytes, placed at their offsets
    int announcedSize() const { return m_announced; }  ///< from the start line, -1 before
    bool updateEnded() const { return m_ended; }
    bool hasClient() const { return m_client != nullptr; }
    int connections() const { return m_connections; }
    void reset();  ///< forgets what arrived (not the settings)

    void sendRaw(const QByteArray &bytes);  ///< as it is, in one write
    void disconnectClient();

signals:
    void lineReceived(const QString &line);
    void chunkReceived(int offset, int size);
    void clientConnected();
    void clientDisconnected();

private slots:
    void onNewConnection();
    void onReadyRead();

private:
    int takeChunk();  ///< 1 took a chunk line, 0 none at the front, -1 incomplete
    void handleLine(const QString &line);
    void handleCommand(const QString &line);
    void answerChunk(const Chunk &chunk);
    void reply(const QByteArray &line);

    QTcpServer *m_server = nullptr;
    QTcpSocket *m_client = nullptr;
    QByteArray m_buffer;
    bool m_sawHello = false;
    bool m_loggedIn = false;
    int m_connections = 0;
    QMap<int, int> m_ngsGiven;
    QStringList m_lines;
    QList<Chunk> m_chunks;
    QByteArray m_image;
    int m_announced = -1;
    bool m_ended = false;
    QList<int> m_faults;
};
