#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class MixerProtocol;
class InputQRT2408;
class MixQRT2408;
class OutputQRT2408;
class SystemQRT2408;
class PresetQRT2408;
class ExtQRT2408;
class DataSettings;
class AuxSettingsQRT2408;
class RemoteIOQRT2408;

enum LoginState {
    LoginFailed = -1,
    LoggedOut = 0,
    LoggingIn = 1,
    LoggedIn = 2,
};

// The connection controller: owns the login state every screen watches,
// starts and ends logins, checks the unit's model, asks every model for its
// data, routes each reply and meter token to the model of its block, derives
// the firmware feature flags, and supervises meters and sleep.
class Communication : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int loginState READ loginState NOTIFY loginStateChanged FINAL)
    Q_PROPERTY(bool isDemoMode READ isDemoMode NOTIFY isDemoModeChanged FINAL)
    Q_PROPERTY(QString nowIp READ nowIp NOTIFY nowIpChanged FINAL)
    Q_PROPERTY(bool isTransferMode READ isTransferMode NOTIFY isTransferModeChanged FINAL)
    Q_PROPERTY(bool enabledUsboutFader READ enabledUsboutFader NOTIFY enabledUsboutFaderChanged FINAL)
    Q_PROPERTY(bool enabledController READ enabledController NOTIFY enabledControllerChanged FINAL)
    Q_PROPERTY(bool enabledClock READ enabledClock NOTIFY enabledClockChanged FINAL)
    Q_PROPERTY(bool enabledGroup4 READ enabledGroup4 NOTIFY enabledGroup4Changed FINAL)
    Q_PROPERTY(bool enabledLink READ enabledLink NOTIFY enabledLinkChanged FINAL)

public:
    explicit Communication(QObject *parent = nullptr);
    ~Communication() override;

    int loginState() const { return m_loginState; }
    bool isDemoMode() const { return m_isDemoMode; }
    QString nowIp() const { return m_nowIp; }
    bool isTransferMode() const { return m_isTransferMode; }
    bool enabledUsboutFader() const { return m_enabledUsboutFader; }
    bool enabledController() const { return m_enabledController; }
    bool enabledClock() const { return m_enabledClock; }
    bool enabledGroup4() const { return m_enabledGroup4; }
    bool enabledLink() const { return m_enabledLink; }

    // Set by main before the event loop runs; never owned.
    MixerProtocol *m_protocol = nullptr;
    InputQRT2408 *m_input = nullptr;
    MixQRT2408 *m_mix = nullptr;
    OutputQRT2408 *m_output = nullptr;
    SystemQRT2408 *m_system = nullptr;
    PresetQRT2408 *m_preset = nullptr;
    ExtQRT2408 *m_ext = nullptr;
    DataSettings *m_dataSettings = nullptr;
    AuxSettingsQRT2408 *m_aux = nullptr;
    RemoteIOQRT2408 *m_remoteio = nullptr;

    // Injectable clocks and time-outs, so tests need no real waiting.
    void setClock(std::function<qint64()> nowMs) { m_nowMs = std::move(nowMs); }
    void setWindows10Check(std::function<bool()> isWindows10) { m_isWindows10 = std::move(isWindows10); }
    void setSleepLogoutDelay(int ms) { m_sleepLogoutDelayMs = ms; }
    void setLoadTimeout(int ms) { m_loadTimer.setInterval(ms); }
    void stopSleepTimer() { m_sleepTimer.stop(); }
    // One tick of the 500 ms meter timer: renewal and watchdog.
    void meterTick();

signals:
    void loginStateChanged();
    void isDemoModeChanged();
    void nowIpChanged();
    void isTransferModeChanged();
    void enabledUsboutFaderChanged();
    void enabledControllerChanged();
    void enabledClockChanged();
    void enabledGroup4Changed();
    void enabledLinkChanged();
    void windows10Wakeuped();

public slots:
    void logoutRequest();
    void logoutRequestWithWindows10();
    void recievedData(QString token);
    void recievedMeter(QString token);
    void onVersionChanged();

private slots:
    void passwordFailed();
    void sleepCheck();

public:
    Q_INVOKABLE void setIsTransferMode(bool b);
    Q_INVOKABLE void loginRequest(QString adr, QString pass, QString uuid);
    Q_INVOKABLE void enableDemoMode();
    Q_INVOKABLE void requestMeter(bool enable);
    Q_INVOKABLE void setMeterFreq(int freq);
    Q_INVOKABLE QString requestPassword(QString uuid);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void setLoginState(int state);
    void clearVersion();
    void checkModel(const QString &value);
    void leave();
    void loadTimedOut();

    int m_loginState = LoggedOut;
    bool m_isDemoMode = false;
    QString m_nowIp;
    bool m_isTransferMode = false;
    bool m_enabledUsboutFader = false;
    bool m_enabledController = false;
    bool m_enabledClock = false;
    bool m_enabledGroup4 = false;
    bool m_enabledLink = false;

    QString m_uuid;
    QString m_password;
    bool m_modelChecked = false;  ///< this login's model check has run

    bool m_meterRequested = false;
    int m_meterFreq = 100;
    int m_meterTimerId = 0;
    int m_meterWatchdog = 0;
    int m_meterTickCount = 0;
    qint64 m_lastSleepCheck = 0;
    bool m_sleepChecked = false;
    QTimer m_sleepTimer;
    // Meter groups that received tokens since the last end of a METER line.
    bool m_pendingAnlgin = false;
    bool m_pendingUsbin = false;
    bool m_pendingMix = false;
    bool m_pendingUsbout = false;
    bool m_pendingAnlgout = false;

    // A unit that never answers the end-of-load barrier must not keep the
    // program logging in for ever.
    QTimer m_loadTimer;
    int m_sleepLogoutDelayMs = 100;
    std::function<qint64()> m_nowMs;
    std::function<bool()> m_isWindows10;
};
