#pragma once

#include <QObject>
#include <QString>

#include <array>

class MixerProtocol;

// The unit's remote contacts: 8 remote inputs, each assigned one of the 16
// presets or none (DSUBIN/1-8), 8 remote outputs with an on/off state and a
// name (DSUBOUT/1-8), and the external power control output (DSUBOUT/9).
// Filled by the reply parsers; setters only send.
class RemoteIOQRT2408 : public QObject
{
    Q_OBJECT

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

    void setDemoModeData();
    // Ten "get" lines: DSUBIN/1..8/PRESET one each, the 16 DSUBOUT/1..8 NAME and
    // ENABLE paths, then DSUBOUT/9/ENABLE.
    void requestAllData();

    // Reply tokens with the block prefix removed ("5/PRESET:12", "3/ENABLE:ON").
    void recievedDsubinData(const QString &text);
    void recievedDsuboutData(const QString &text);

    // Preset number text of each remote input: "0" for none, "1".."16".
    const std::array<QString, remoteInCount> &remoteInRecords() const { return m_remoteinPresetNo; }
    const std::array<RemoteOut, remoteOutCount> &remoteOutRecords() const { return m_remoteout; }
    bool powerOutputEnable() const { return m_remoteoutpwrEnable; }

private:
    std::array<QString, remoteInCount> m_remoteinPresetNo;
    std::array<RemoteOut, remoteOutCount> m_remoteout;
    bool m_remoteoutpwrEnable = false;
};
