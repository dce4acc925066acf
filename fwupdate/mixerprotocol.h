#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpSocket>

class QTextCodec;

// The update connection's line client. It logs in with the password, keeps
// a queue of "get" and "set" lines of which at most one awaits its reply,
// writes payload lines of raw bytes past the queue, and cuts reply lines into
// value tokens for readyRead.
//
// A queued line counts as answered once any reply text has been handled
// (there are no CID tags here). Each read of the socket is handled on its
// own: login prompts and results are recognised at the start of the text, and
// a line split over two reads is two texts.
//
// Everything runs on the GUI thread and signals are delivered directly, so a
// readyRead receiver runs inside getData and may call set and sendDataDirect
// from there.
class MixerProtocol : public QObject
{
    Q_OBJECT
public:
    // The unit may answer one payload "NG" again and again; it is written at
    // most this many more times before the update is given up.
    static constexpr int maxResends = 10;
    static const char *const wrongPassword;     ///< "The password is incorrect."
    static const char *const alreadyConnected;  ///< "Another User Already Connected."

    explicit MixerProtocol(QObject *parent = nullptr);
    ~MixerProtocol() override;

    void connectToServer(const QString &address, const QString &password);  ///< address "<ip>:<port>"
    void disconnectFromServer();
    // The path gets one leading blank and loses one trailing blank.
    void get(QString path, bool queueOnly = false);
    void set(QString path);
    void sendData();  ///< writes the oldest queued line unless one awaits its reply
    // Writes one complete payload line; while a queued line awaits its reply
    // the payload is held and goes out as soon as that reply is handled.
    void sendDataDirect(const QByteArray &bytes);
    void sendDataDirectRetry(const QByteArray &bytes);
    QTextCodec *textCodec() const { return codec; }

    bool isClosed() const { return closed; }  ///< disconnectFromServer was the last word
    QAbstractSocket::SocketState socketState() const { return socket.state(); }

signals:
    void readyRead(QString token);
    void errorSig(QString errMessage);
    void errorConnection();
    void sig_retry_times(int retry_times);

private slots:
    void loginToServer();
    void getData();
    void closeConnection();
    void socketError(QAbstractSocket::SocketError error);

private:
    void queue(const char *verb, QString &path);
    void releaseWait();  ///< the awaited reply is handled: a held payload goes out
    void writeDirect(const QByteArray &bytes);
    void handleNg();
    bool handleLine(const QString &line);  ///< false: the rest of this read is dropped

    QTcpSocket socket;
    QString passwordLine;  ///< never logged
    QList<QString> sendQueue;
    bool awaitingReply = false;
    QTextCodec *codec = nullptr;
    bool closed = false;
    bool everConnected = false;  ///< this attempt got through once
    QByteArray lastDirect;    ///< the payload an "NG" resends; emptied by every "OK"
    QByteArray heldDirect;    ///< a payload waiting for the awaited reply
    int retryCount = 0;       ///< "OK" lines and resends since connectToServer
    int resendsOfLast = 0;    ///< resends of lastDirect so far
};
