#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

class QTextCodec;

enum ProtocolState {
    ProtocolIdle = 0,
    ProtocolConnecting = 1,
    ProtocolConnected = 2,
    ProtocolPasswordSent = 3,
    ProtocolLoggedIn = 4,
    ProtocolDemo = 5,
};

enum TransferState {
    TransferIdle = 0,
    TransferExportStarting = 1,
    TransferExporting = 2,
    TransferImportStarting = 4,
    TransferImporting = 5,
    TransferImportEnding = 6,
};

// Time-outs of the connection. The defaults are what the unit expects; tests
// inject short ones so that nobody waits ten seconds.
struct ProtocolTimeouts {
    int connectMs = 10000;  ///< repeating: no data from the unit since connectToServer
    int ackMs = 10000;      ///< a written command that is never acknowledged holds the queue this long
    int releaseMs = 10;     ///< gap between an acknowledgement and the next command
};

// The one command and reply channel to the unit: a TCP connection carrying
// text lines ending "\r\n". Commands go through one queue, one line in flight
// at a time, each tagged " CID:<n>" and released by the reply carrying that tag.
class MixerProtocol : public QObject
{
    Q_OBJECT
public:
    explicit MixerProtocol(QObject *parent = nullptr);
    ~MixerProtocol() override;

    void connectToServer(const QString &address, const QString &password);

    // Queue "set"/"get" plus the text (one or more blank-separated paths).
    // The caller's text gets its leading blank added and one trailing blank cut.
    void set(QString &text);
    void get(QString &text);
    void set(const QString &text) { QString t = text; set(t); }
    void get(const QString &text) { QString t = text; get(t); }
    void requestMeter(unsigned total, unsigned interval);

    void exportFile(const QUrl &target);
    void importFile(const QUrl &source);

    // Offline mode: set echoes its tokens through readyRead, get does nothing.
    void enterDemoMode();

    // A line longer than this is no reply of the unit's: it is dropped, and
    // reading resumes after its end.
    static constexpr int maxLineBytes = 1024 * 1024;

    int state() const { return m_state; }
    int queuedCommands() const { return m_sendQueue.size(); }
    int transferState() const { return m_transfer; }
    void setTimeouts(const ProtocolTimeouts &t) { m_timeouts = t; }
    const ProtocolTimeouts &timeouts() const { return m_timeouts; }

    QTextCodec *codec = nullptr;  ///< "UTF-8"; name setters encode with it

signals:
    void connectedToServer(int);
    void errorConnectedToServer(QString ip);
    void readyRead(QString token);
    void readyReadMeter(QString token);
    void passwordFailed();
    void alreadyConnected();
    void notify_import_end();
    void notify_export_end();
    void notify_import_failed();
    void notify_export_failed();

public slots:
    void logout();

private slots:
    void clearSending();
    void closeConnection();
    void loginToServer();
    void getData();
    void error();
    void checkTimeout();

private:
    void sendData();
    void writeCommand(const QString &text);
    void handleLine(const QString &line);
    void acknowledge(const QString &line);
    void resetTransfer();

    // System-data transfer (export and import), in mixerprotocol_transfer.cpp.
    void startExport();
    void startImport();
    // Takes every export reply out of block (keeping an incomplete one for
    // the next read) and leaves the ordinary lines around them, in order.
    void takeExportBytes(QByteArray &block);
    void handleImportLine(const QString &line);
    void readImportFile();
    void writeRaw(const QByteArray &bytes);
    int takeExportReply(const QByteArray &data, int pos);
    void recievedExportStart(const QString &text);
    bool storeExportChunk(qint64 offset, const char *bytes, qint64 size);
    bool writeExportFile();
    void endExport(bool received);
    void sendImportChunk();
    void endImport();

    QTcpSocket m_socket;
    QString m_ip;
    QString m_passwordLine;
    QList<QString> m_sendQueue;
    bool m_inFlight = false;
    QTimer m_ackTimer;
    QElapsedTimer m_released;  ///< runs from the acknowledgement that started the pause
    bool m_pausing = false;    ///< m_ackTimer times the pause after an acknowledgement
    QString m_lastCommand;
    quint32 m_lastCid = 0;
    QByteArray m_partialLine;     ///< the received bytes of a line whose end has not arrived yet
    bool m_skippingLine = false;  ///< dropping the rest of a line longer than maxLineBytes
    QTimer m_connectTimer;
    int m_state = ProtocolIdle;
    int m_transfer = TransferIdle;
    QByteArray m_fileBuffer;
    QByteArray m_exportRequest;
    QUrl m_exportUrl;
    int m_importOffset = 0;
    QUrl m_importUrl;
    QByteArray m_exportPending;   ///< export reply bytes received but not yet complete
    bool m_importReadable = false;
    QByteArray m_importData;      ///< the import file as read; kept apart so a running export cannot overwrite it
    ProtocolTimeouts m_timeouts;
};
