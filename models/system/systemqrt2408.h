#pragma once

#include "link/version.h"

#include <QObject>
#include <QRect>
#include <QString>

class MixerProtocol;

// The unit's own settings: identity and firmware versions, the wall-controller
// power switch, network, clock, RS-232C and LED. Filled by the reply parsers,
// which the connection controller calls with tokens whose block prefix it has
// removed ("VER/SYSTEM:V1.10 0059"); setters only send.
class SystemQRT2408 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString systemName READ systemName NOTIFY systemNameChanged FINAL)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged FINAL)
    Q_PROPERTY(bool wallContPower READ wallContPower NOTIFY wallContPowerChanged FINAL)

public:
    explicit SystemQRT2408(QObject *parent = nullptr);
    ~SystemQRT2408() override;

    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    QString systemName() const { return m_systemName; }
    // The firmware version text exactly as the unit reports it after
    // "DEVICE/VER/SYSTEM:", empty while no unit is known. The controller reads
    // its last four characters, the header its first five.
    QString version() const { return m_version; }
    bool wallContPower() const { return m_wallContPower; }

    // Empties the version and emits versionChanged, also when it was already
    // empty (login request, logout, failed login).
    void clearVersion();

    // Offline start values; every signal emitted. Sends nothing.
    void setDemoModeData();
    // One "get" of the DEVICE, NETWORK, REMOTE and LED keys; the DEVICE keys
    // include VER/SYSTEM, whose reply sets `version`.
    void requestAllData();
    // One "get" of the DNS and CLOCK keys, which only clock-capable firmware has.
    void requestVersionData();

    // Reply tokens with the block prefix removed ("SYSNAME:\"Hall\"").
    void recievedDeviceData(const QString &text);
    void recievedNetworkData(const QString &text);
    void recievedRemoteData(const QString &text);
    void recievedLedData(const QString &text);
    void recievedClockData(const QString &text);

    // Tells the unit the application version ("APP/VER:V1.10").
    Q_INVOKABLE void setAppVersion();
    Q_INVOKABLE void setSystemName(QString s);
    // Frame geometry of a QML window; a null rectangle for anything else.
    Q_INVOKABLE QRect frameSize(QObject *window);

signals:
    void systemNameChanged();
    void versionChanged();
    void wallContPowerChanged();

private:
    Version appVersionInfo;                     ///< its version text is what setAppVersion reports
    const QString rs232cPort = QStringLiteral("232");  ///< REMOTE/232/BAUD

    QString m_systemName;
    QString m_version;
    bool m_wallContPower = false;
};
