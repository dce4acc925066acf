#pragma once

#include "mixerprotocol.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Drives one firmware update of one unit over its MixerProtocol: learns the
// unit's identity from the two "get" lines of the login, then writes
//   set update/system:sta size:<hex size>
//   set update/system:bin size:<hex n> offset:<hex offset> bin:<n raw bytes>   (n <= 512, one per reply)
//   set update/system:end
// Every line goes out only after the unit has answered the one before it; an
// "NG" to a chunk makes the protocol write the same chunk again.
//
// Progress and errors leave as texts through fwup_progress ("0x<offset>/0x<size>",
// "Retry: <n> 0x<offset>/0x<size>", the error messages, "fwup_completed");
// completion and the end of the connection through sig_notifyMessage
// ("fwup_completed", "fwup_closed").
//
// Every slot runs inside the protocol's read handling, on the GUI thread.
class Communication : public QObject
{
    Q_OBJECT
public:
    enum Phase { Idle = 0, StartSent = 1, Writing = 2, EndSent = 3 };

    static constexpr int chunkSize = 512;
    static const char *const connecting;      ///< "Connecting..."
    static const char *const connectionLost;  ///< "Connection lost."
    static const char *const ngDetected;      ///< "Detected NG response"
    static const char *const completed;       ///< "fwup_completed"
    static const char *const closed;          ///< "fwup_closed"

    explicit Communication(QObject *parent = nullptr);
    ~Communication() override;

    // Connects and logs in; tells "Connecting..." first.
    void open(const QString &address, const QString &password);
    // The image stays the caller's and must outlive the update; an empty one
    // starts nothing.
    void fwup_UpdateStart(const QByteArray *image);
    void fwup_sendDataDirect();
    void sendUpdateEnd();
    void disconnectFromServer();

    int phase() const { return m_phase; }
    int offset() const { return m_offset; }

    MixerProtocol protocol;
    QString deviceName;     ///< from "DEVICE/NAME:", double quotes removed
    QString deviceVersion;  ///< "1.00" of "V1.00B0012"
    QString deviceBuild;    ///< "0012" of "V1.00B0012"

signals:
    void fwup_initCompleted();
    void fwup_progress(QString arg_progress);
    void sig_notifyMessage(QString arg_message);

public slots:
    void recievedData(QString str);
    void error(QString errMessage);
    void onErrorConnection();
    void slot_retry_times(int retry_times);

private:
    void identify(const QString &token);
    QString position() const;  ///< "0x<offset>/0x<size>"
    // Ends the update and the connection; the node hears "fwup_closed"
    // exactly once, whether or not the socket was ever connected.
    void stopAndClose();

    const QByteArray *image = nullptr;
    int m_phase = Idle;
    int m_offset = 0;
    bool closedReported = false;
};
