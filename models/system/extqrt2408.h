#pragma once

#include <QList>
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

// The list properties, in meta-object order; the NOTIFY signal of property k
// is signal k. Each row: property, element type, the records it reads
// (`areas`, the edited `controllers` or the `realControllers` in effect) and
// the field. A field of several slots is laid out record by record: area a's
// VOLUME k is entry a·4 + k − 1, a controller's source k entry c·8 + k − 1.
#define EXT_LIST_PROPERTIES(X) \
    X(areaName,                   QString, areas,           name) \
    X(areaPassword,               QString, areas,           password) \
    X(areaVolume,                 QString, areas,           volume) \
    X(areaSrcSelectTarget,        QString, areas,           srcSelectTarget) \
    X(areaSrcSelectSrc,           QString, areas,           srcSelectSrc) \
    X(areaSrcSelectVolume,        bool,    areas,           srcSelectVolume) \
    X(controllerConnectionStatus, bool,    controllers,     connectionStatus) \
    X(controllerModelName,        QString, controllers,     modelName) \
    X(controllerModelVersion,     QString, controllers,     modelVersion) \
    X(controllerEnable,           bool,    controllers,     enable) \
    X(realControllerEnable,       bool,    realControllers, enable) \
    X(controllerTarget,           QString, controllers,     target) \
    X(controllerVolumeFunction,   bool,    controllers,     volumeFunction) \
    X(controllerMuteFunction,     bool,    controllers,     muteFunction) \
    X(controllerMode,             int,     controllers,     mode) \
    X(controllerLcdOffTimer,      int,     controllers,     lcdOffTimer) \
    X(controllerSrcSelectSrc,     QString, controllers,     srcSelectSrc)

#define EXT_DECLARE_PROPERTY(prop, T, records, field) Q_PROPERTY(QList<T> prop READ prop NOTIFY prop##Changed FINAL)
#define EXT_DECLARE_GETTER(prop, T, records, field) QList<T> prop() const;
#define EXT_DECLARE_SIGNAL(prop, T, records, field) void prop##Changed();

// The 8 areas (AREA) and the 8 wall controllers (CTRL).
//
// Area setters send and change nothing; the value comes back through the
// parser (offline: the protocol's echo). The controllers are kept twice:
// `realControllers` as the unit last reported them, `controllers` as the
// controller tab edits them. Their setters change only the edited copy and
// send nothing; saveController sends all eight at once, and the unit's
// reports of the saved values (offline: the echo) bring both copies together
// again. controllerSaveStatus tells whether they agree.
//
// Indices are 0-based; one outside the 8 areas or controllers sends and
// changes nothing.
class ExtQRT2408 : public QObject
{
    Q_OBJECT
    EXT_LIST_PROPERTIES(EXT_DECLARE_PROPERTY)
    Q_PROPERTY(bool controllerSaveStatus READ controllerSaveStatus NOTIFY controllerSaveStatusChanged FINAL)

public:
    static constexpr int areaCount = 8;
    static constexpr int controllerCount = 8;

    explicit ExtQRT2408(QObject *parent = nullptr);
    ~ExtQRT2408() override;

    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    EXT_LIST_PROPERTIES(EXT_DECLARE_GETTER)
    // True while every edited controller equals the one in effect.
    bool controllerSaveStatus() const { return m_controllerSaveStatus; }

    // Offline start values of areas and controllers, every signal emitted. Sends nothing.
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

    Q_INVOKABLE void setAreaName(int n, QString s);
    // Refused, with only areaPasswordChanged, when another area holds the
    // password: the unit tells its areas apart by it.
    Q_INVOKABLE void setAreaPassword(uint n, QString s);
    // Assigns s to volume slot volNo; another slot that holds s is set to OFF.
    Q_INVOKABLE void setAreaVolume(int areaNo, int volNo, QString s);
    // A target of OFF hides the source-select volume first.
    Q_INVOKABLE void setAreaSrcSelectTarget(int n, QString s);
    // Assigns s to source slot srcNo; slots that conflict with s are set to OFF.
    Q_INVOKABLE void setAreaSrcSelectSrc(int areaNo, int srcNo, QString s);
    Q_INVOKABLE void setAreaSrcSelectVolume(int n, bool b);

    // Edit the controller copy only; each signals every time, then the save
    // status is recomputed.
    Q_INVOKABLE void setControllerEnable(uint n, bool b);
    Q_INVOKABLE void setControllerTarget(uint n, QString s);
    Q_INVOKABLE void setControllerVolumeFunction(uint n, bool b);
    Q_INVOKABLE void setControllerMuteFunction(uint n, bool b);
    Q_INVOKABLE void setControllerMode(uint n, int i);
    Q_INVOKABLE void setControllerLcdOffTimer(uint n, int i);
    // Puts s into entry srcNo; an entry that conflicts with s becomes OFF, so a
    // source stands at most once among a controller's entries.
    Q_INVOKABLE void setControllerSrcSelectSrc(uint controllerNo, uint srcNo, QString s);
    // Sends all 8 edited controllers as set lines, then asks for the
    // marker whose reply tells that the unit has taken them.
    Q_INVOKABLE void saveController();
    // Throws the unsaved edits away: the copies in effect replace them. Sends nothing.
    Q_INVOKABLE void clearController();
    // Empties the source entries for a new mode; the pattern modes (above 4)
    // keep the pattern name in entry 1.
    Q_INVOKABLE void resetControllerSrcSelect(uint ctrlNo, uint mode);

signals:
    EXT_LIST_PROPERTIES(EXT_DECLARE_SIGNAL)
    void controllerSaveStatusChanged();

private:
    QString areaPath(int area, const QString &key) const;  ///< "AREA/<area+1>/<key>:"
    void sendArea(int area, const QString &key, const QString &value);

    bool m_controllerSaveStatus = true;
    std::array<AreaSettings, areaCount> areas;
    std::array<WallController, controllerCount> realControllers;
    std::array<WallController, controllerCount> controllers;
};
