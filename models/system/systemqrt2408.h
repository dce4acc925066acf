#pragma once

#include "link/version.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>

class MixerProtocol;
class QTcpSocket;

// The unit parameters the model holds, in meta-object order; the NOTIFY
// signal of each is the property name plus "Changed". Each row: property,
// type, value before the first report of a unit. The running unit clock
// (unitLocalTime, unitLocalDate) sits between the two tables and has no
// signal: readers poll it.
#define SYSTEM_PROPERTIES_BEFORE_CLOCK(X) \
    X(deviceName,      QString, {}) \
    X(systemName,      QString, {}) \
    X(refLevel,        int,     24) \
    X(version,         QString, {}) \
    X(panelVersion,    QString, {}) \
    X(protocolVersion, QString, {}) \
    X(serialNumber,    QString, {}) \
    X(samplingRate,    QString, QStringLiteral("48.0")) \
    X(wallContPower,   bool,    false) \
    X(macAddress,      QString, {}) \
    X(dhcp,            bool,    true) \
    X(manualIp,        QString, {}) \
    X(manualSubnet,    QString, {}) \
    X(manualGateway,   QString, {}) \
    X(dhcpSubnet,      QString, {}) \
    X(dhcpGateway,     QString, {}) \
    X(dns,             bool,    true) \
    X(dnsPrimary,      QString, {}) \
    X(dnsSecondary,    QString, {}) \
    X(ntp,             bool,    true) \
    X(ntpServer,       QString, {}) \
    X(ntpLast,         QString, {}) \
    X(ntpNext,         QString, {}) \
    X(ntpPolling,      bool,    false) \
    X(timeZone,        QString, {})

#define SYSTEM_PROPERTIES_AFTER_CLOCK(X) \
    X(dst,             bool,    false) \
    X(dstStatus,       bool,    false) \
    X(dstStartMonth,   int,     1) \
    X(dstStartWeek,    QString, QStringLiteral("1ST")) \
    X(dstStartDay,     QString, QStringLiteral("SUN")) \
    X(dstStartTime,    QString, QStringLiteral("0000")) \
    X(dstEndMonth,     int,     1) \
    X(dstEndWeek,      QString, QStringLiteral("1ST")) \
    X(dstEndDay,       QString, QStringLiteral("SUN")) \
    X(dstEndTime,      QString, QStringLiteral("0000")) \
    X(dstOffsetTime,   int,     60) \
    X(baudRate232c,    int,     57600) \
    X(palityBit232c,   QString, QStringLiteral("ODD")) \
    X(stopBit232c,     int,     2) \
    X(dataLength232c,  int,     7) \
    X(ledBrightness,   int,     2)

#define SYSTEM_DECLARE_PROPERTY(prop, T, init) Q_PROPERTY(T prop READ prop NOTIFY prop##Changed FINAL)
#define SYSTEM_DECLARE_GETTER(prop, T, init) T prop() const { return m_##prop; }
#define SYSTEM_DECLARE_SIGNAL(prop, T, init) void prop##Changed();
#define SYSTEM_DECLARE_FIELD(prop, T, init) T m_##prop = init;

// The unit's own settings: identity and firmware versions, the wall-controller
// power switch, network, clock with NTP and daylight-saving time, RS-232C and
// LED. Filled by the reply parsers, which the connection controller calls with
// tokens whose block prefix it has removed ("VER/SYSTEM:V1.10 0059"); setters
// only send. Also owns the short connection that makes a unit which is not
// logged in identify itself.
class SystemQRT2408 : public QObject
{
    Q_OBJECT
    SYSTEM_PROPERTIES_BEFORE_CLOCK(SYSTEM_DECLARE_PROPERTY)
    Q_PROPERTY(QString unitLocalTime READ unitLocalTime)
    Q_PROPERTY(QString unitLocalDate READ unitLocalDate)
    SYSTEM_PROPERTIES_AFTER_CLOCK(SYSTEM_DECLARE_PROPERTY)

public:
    static constexpr quint16 identifyPort = 54726;  ///< the unit's control port
    static constexpr int defaultIdentifyTimeoutMs = 3000;

    explicit SystemQRT2408(QObject *parent = nullptr);
    ~SystemQRT2408() override;

    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    SYSTEM_PROPERTIES_BEFORE_CLOCK(SYSTEM_DECLARE_GETTER)
    SYSTEM_PROPERTIES_AFTER_CLOCK(SYSTEM_DECLARE_GETTER)
    // The unit's wall clock as last reported, run on by the time elapsed
    // since: "HH:mm:ss" and "yyyy/MM/dd"; "" until the unit or the demo
    // defaults have set it.
    QString unitLocalTime() const;
    QString unitLocalDate() const;

    // Injectable for tests: the computer's clock (ms since the epoch), the
    // monotonic time the unit clock runs on (ms), and how long an identify
    // connection may take before it is given up.
    void setWallClock(std::function<qint64()> nowMs) { m_wallNowMs = std::move(nowMs); }
    void setElapsedClock(std::function<qint64()> elapsedMs) { m_elapsedMs = std::move(elapsedMs); }
    void setIdentifyTimeout(int ms) { m_identifyTimer.setInterval(ms); }

    // Empties the version and emits versionChanged, also when it was already
    // empty (login request, logout, failed login).
    void clearVersion();

    // Offline start values, each signal emitted once whether or not the value
    // changed; the unit clock starts at the computer's local time. Sends nothing.
    void setDemoModeData();
    // One "get" of the DEVICE, NETWORK, REMOTE and LED keys; the DEVICE keys
    // include VER/SYSTEM, whose reply sets `version`.
    void requestAllData();
    // One "get" of the DNS and CLOCK keys, which only clock-capable firmware has.
    void requestVersionData();

    // Reply tokens with the block prefix removed ("SYSNAME:\"Hall\"",
    // "232/BAUD:38400"). A property changes, and signals, only when the value
    // differs; a token without a value or with an unknown key changes nothing.
    void recievedDeviceData(const QString &text);
    void recievedNetworkData(const QString &text);
    void recievedRemoteData(const QString &text);
    void recievedLedData(const QString &text);
    // Also asks the unit for its local time again after the time zone or the
    // daylight-saving state changed.
    void recievedClockData(const QString &text);

    // Setters build the paths and hand them to the protocol; the model changes
    // only when the unit reports the value (offline: the protocol's echo).
    // Control characters never reach the line: they are removed from every
    // text argument.
    Q_INVOKABLE void setDeviceName(QString s);   ///< quoted, cut to 96 bytes
    Q_INVOKABLE void setSystemName(QString s);   ///< quoted, cut to 96 bytes
    Q_INVOKABLE void setRefLevel(int i);
    Q_INVOKABLE void setWallContPower(bool b);
    Q_INVOKABLE void setPassword(QString s);     ///< quoted, cut to 20 bytes
    // Every address field is sent, also with DHCP on.
    Q_INVOKABLE void setNetwork(QString ip, QString sub, QString gateway, bool dhcp);
    // The address mode alone: switching to DHCP leaves the static address,
    // mask and gateway the unit keeps as they are.
    Q_INVOKABLE void setDhcp(bool b);
    // The DNS servers are sent only when automatic DNS is off.
    Q_INVOKABLE void setNetwork(QString ip, QString sub, QString gateway, bool dhcp, QString primary,
                                QString secondary, bool dns);
    // The clock setters ask for CLOCK/CURRENT/LOCAL afterwards, which rebases
    // the running unit clock.
    Q_INVOKABLE void setUnitLocalTime(QString s);  ///< "yyyyMMddTHHmmss"
    Q_INVOKABLE void updateUnitLocalTime();
    Q_INVOKABLE void syncToNtp();
    Q_INVOKABLE void syncToPC();  ///< the computer's time, in UTC
    // Time zone, the daylight-saving rule (start and end as month, week, day,
    // hour and minute; offset in minutes) and NTP, in one command.
    Q_INVOKABLE void setClock(QString timeZone, bool dst, int startMonth, QString startWeek, QString startDay,
                              int startHour, int startMin, int endMonth, QString endWeek, QString endDay, int endHour,
                              int endMin, int offsetTime, bool ntp, QString ntpServer, bool ntpPolling);
    Q_INVOKABLE void setBaudRate232c(int i);
    Q_INVOKABLE void setPalityBit232c(QString s);
    Q_INVOKABLE void setStopBit232c(int i);
    Q_INVOKABLE void setDataLength232c(int i);
    Q_INVOKABLE void setLedBrightness(int i);
    // Tells the unit the application version ("APP/VER:V1.10").
    Q_INVOKABLE void setAppVersion();

    // Identify through the logged-in connection; nothing without a login.
    Q_INVOKABLE void execIdentify();
    // Identify any unit by its IPv4 address, over a short connection of its
    // own that sends one line and no password. Dropped while one is running
    // and when `adr` is no IPv4 address.
    Q_INVOKABLE void execIdentify(QString adr);

    // Frame geometry of a QML window; a null rectangle for anything else.
    Q_INVOKABLE QRect frameSize(QObject *window);

signals:
    SYSTEM_PROPERTIES_BEFORE_CLOCK(SYSTEM_DECLARE_SIGNAL)
    SYSTEM_PROPERTIES_AFTER_CLOCK(SYSTEM_DECLARE_SIGNAL)

private slots:
    void sendIdentifyCommand();
    void closeConnection();

private:
    using Signal = void (SystemQRT2408::*)();
    template <typename T>
    void store(T &field, const T &value, Signal changed);
    template <typename T>
    void demo(T &field, const T &value, Signal changed);

    void setUnitClock(qint64 base);
    qint64 unitClockNow() const;
    void requestUnitLocalTime();

    SYSTEM_PROPERTIES_BEFORE_CLOCK(SYSTEM_DECLARE_FIELD)
    SYSTEM_PROPERTIES_AFTER_CLOCK(SYSTEM_DECLARE_FIELD)

    Version appVersionInfo;                     ///< its version text is what setAppVersion reports
    const QString rs232cPort = QStringLiteral("232");  ///< REMOTE/232/BAUD

    // The unit's wall clock, kept as UTC fields so that reading it back never
    // meets a daylight-saving gap or fold of the computer's time zone.
    qint64 unitClockBase = 0;       ///< ms since 1970-01-01T00:00:00, the unit's local time when last read
    QElapsedTimer unitClockTimer;   ///< started each time unitClockBase is set; invalid before
    qint64 m_unitClockStart = 0;    ///< m_elapsedMs() when unitClockBase was set (injected clock only)
    std::function<qint64()> m_wallNowMs;
    std::function<qint64()> m_elapsedMs;  ///< empty: unitClockTimer measures

    QTcpSocket *identifySocket = nullptr;  ///< child of the model while it exists; null when idle
    QTimer m_identifyTimer;  ///< gives up an identify connection that never completes
};
