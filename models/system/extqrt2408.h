#pragma once

#include <QObject>
#include <QString>

#include <array>

class MixerProtocol;

// One area of the installation, "AREA/<n>/...".
struct AreaSettings {
    QString name;                                 ///< NAME, without double quotes
    QString password;                             ///< PASSWORD, without double quotes
    QString srcSelectTarget = QStringLiteral("OFF");  ///< SRCSELECT/TARGET
    bool srcSelectVolume = false;                 ///< SRCSELECT/VOLUME: VISIBLE / INVISIBLE
    std::array<QString, 8> srcSelectSrc;          ///< SRCSELECT/SRC1..8; "OFF" is an empty slot
    std::array<QString, 4> volume;                ///< VOLUME1..4
    AreaSettings();
};

// One wall controller, "CTRL/<n>/...".
struct WallController {
    bool connectionStatus = false;                ///< CONNECTSTS: CONNECT / DISCONNECT
    QString modelName;                            ///< MODELNAME (read only)
    QString modelVersion;                         ///< VERSION (read only)
    bool enable = false;                          ///< ENABLE
    QString target = QStringLiteral("MIX1");      ///< TARGET
    bool volumeFunction = false;                  ///< VOLUME: ENABLE / DISABLE
    bool muteFunction = false;                    ///< MUTE: ENABLE / DISABLE
    int mode = 1;                                 ///< MODE: 1..6
    std::array<QString, 8> srcSelectSrc;          ///< SRCSELECT/SRC1..8
    int lcdOffTimer = 0;                          ///< LCD/OFFTIMER, seconds; 0 = always lit
    WallController();
};

// The 8 areas (AREA) and the 8 wall controllers (CTRL). The controllers are
// kept twice: `realControllers` as the unit last reported them, `controllers`
// as the controller tab edits them. Only saveController sends the edits; the
// unit's reports of the saved values (offline: the echo) bring both copies
// together again, and controllerSaveStatus tells whether they agree.
class ExtQRT2408 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool controllerSaveStatus READ controllerSaveStatus NOTIFY controllerSaveStatusChanged FINAL)

public:
    static constexpr int areaCount = 8;
    static constexpr int controllerCount = 8;

    explicit ExtQRT2408(QObject *parent = nullptr);
    ~ExtQRT2408() override;

    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    // True while every edited controller equals the one in effect.
    bool controllerSaveStatus() const { return m_controllerSaveStatus; }

    void setDemoModeData();
    void requestAllData();      ///< one "get" of every AREA/<n> path (128)
    void requestVersionData();  ///< one "get" of every CTRL/<n> path (120)

    // Reply tokens with the block prefix removed ("3/SRCSELECT/SRC2:USBL",
    // "2/MODE:3"). A number outside 1-8 or a slot outside its record changes nothing.
    void recievedAreaData(const QString &text);
    void recievedCtrlData(const QString &text);

    // Recomputes controllerSaveStatus; signals only when it changes.
    void checkControllerSaveStatus();

    const std::array<AreaSettings, areaCount> &areaRecords() const { return areas; }
    const std::array<WallController, controllerCount> &controllerRecords() const { return controllers; }
    const std::array<WallController, controllerCount> &realControllerRecords() const { return realControllers; }

    // Sends all 8 edited controllers as set lines, then asks for the
    // marker whose reply tells that the unit has taken them.
    Q_INVOKABLE void saveController();
    // Throws the unsaved edits away: the copies in effect replace them. Sends nothing.
    Q_INVOKABLE void clearController();

signals:
    void controllerSaveStatusChanged();

private:
    bool m_controllerSaveStatus = true;
    std::array<AreaSettings, areaCount> areas;
    std::array<WallController, controllerCount> realControllers;
    std::array<WallController, controllerCount> controllers;
};
