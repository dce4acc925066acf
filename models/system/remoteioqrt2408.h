#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class MixerProtocol;

// The unit's remote contacts: 8 remote inputs, each assigned one of the 16
// presets or none (DSUBIN/1-8), 8 remote outputs with an on/off state and a
// name (DSUBOUT/1-8), and the external power control output (DSUBOUT/9).
// Filled by the reply parsers; setters only send, and the value comes back
// through the parsers (offline: the protocol's echo).
class RemoteIOQRT2408 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> remoteinPresetNo READ remoteinPresetNo NOTIFY remoteinPresetNoChanged FINAL)
    Q_PROPERTY(QList<QString> remoteoutName READ remoteoutName NOTIFY remoteoutNameChanged FINAL)
    Q_PROPERTY(QList<bool> remoteoutEnable READ remoteoutEnable NOTIFY remoteoutEnableChanged FINAL)
    Q_PROPERTY(bool remoteoutpwrEnable READ remoteoutpwrEnable NOTIFY remoteoutpwrEnableChanged FINAL)

public:
    static constexpr int remoteInCount = 8;
    static constexpr int remoteOutCount = 8;
    static constexpr int powerOutputNumber = 9;  ///< DSUBOUT/9 is the power control output

    struct RemoteOut {
        bool enable = false;                       ///< ENABLE
        QString name = QStringLiteral("RemoteOut");  ///< NAME, without double quotes
    };

    explicit RemoteIOQRT2408(QObject *parent = nullptr);
    ~RemoteIOQRT2408() override;

    bool demoMode = false;                ///< set by setDemoModeData, cleared by the controller's logout
    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    // Preset number text of each remote input: "0" for none, "1".."16".
    QList<QString> remoteinPresetNo() const;
    QList<QString> remoteoutName() const;
    QList<bool> remoteoutEnable() const;
    bool remoteoutpwrEnable() const { return m_remoteoutpwrEnable; }

    // Offline start values; every signal emitted, changed or not. Sends nothing.
    void setDemoModeData();
    // Ten "get" lines: DSUBIN/1..8/PRESET one each, the 16 DSUBOUT/1..8 NAME and
    // ENABLE paths, then DSUBOUT/9/ENABLE.
    void requestAllData();

    // Reply tokens with the block prefix removed ("5/PRESET:12", "3/ENABLE:ON").
    void recievedDsubinData(const QString &text);
    void recievedDsuboutData(const QString &text);

    const std::array<QString, remoteInCount> &remoteInRecords() const { return m_remoteinPresetNo; }
    const std::array<RemoteOut, remoteOutCount> &remoteOutRecords() const { return m_remoteout; }

    // n is the 0-based contact; an index outside the 8 contacts sends nothing
    // (output 9 is the power output and has its own setter).
    Q_INVOKABLE void setRemoteinPresetNo(int n, QString s);
    Q_INVOKABLE void setRemoteoutName(int n, QString s);
    Q_INVOKABLE void setRemoteoutEnable(int n, bool b);
    Q_INVOKABLE void setRemoteoutpwrEnable(bool b);

signals:
    void remoteinPresetNoChanged();
    void remoteoutNameChanged();
    void remoteoutEnableChanged();
    void remoteoutpwrEnableChanged();

private:
    QString dsuboutPath(int number, const QString &key) const;

    std::array<QString, remoteInCount> m_remoteinPresetNo;
    std::array<RemoteOut, remoteOutCount> m_remoteout;
    bool m_remoteoutpwrEnable = false;
};
