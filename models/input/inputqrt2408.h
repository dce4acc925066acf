#pragma once

#include "models/input/inputchannels.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class MixerProtocol;

// The list properties, in meta-object order; the NOTIFY signal of property k
// is signal k. Each row: property, element type, records it reads ("anlgin":
// the 13 analog records, "usbin": the one USB record), the record field shown,
// and the NOTIFY signal's parameters. Only the two fader signals carry the
// 0-based index of the channel that changed.
#define INPUT_LIST_PROPERTIES(X) \
    X(anlginName,           QString, anlgin, name,             ()) \
    X(usbinName,            QString, usbin,  name,             ()) \
    X(anlginSel,            bool,    anlgin, sel,              ()) \
    X(anlginGain,           bool,    anlgin, gain,             ()) \
    X(anlginPad,            bool,    anlgin, pad,              ()) \
    X(anlginTrim,           QString, anlgin, trim,             ()) \
    X(anlginPhantom,        bool,    anlgin, phantom,          ()) \
    X(anlginCompEnable,     bool,    anlgin, comp.enable,      ()) \
    X(anlginCompThreshold,  int,     anlgin, comp.threshold,   ()) \
    X(anlginCompRatio,      QString, anlgin, comp.ratio,       ()) \
    X(anlginCompAttack,     QString, anlgin, comp.attack,      ()) \
    X(anlginCompRelease,    QString, anlgin, comp.release,     ()) \
    X(anlginEqEnable,       bool,    anlgin, eq.enable,        ()) \
    X(anlginEqLowGain,      QString, anlgin, eq.lowGain,       ()) \
    X(anlginEqLowFreq,      QString, anlgin, eq.lowFreq,       ()) \
    X(anlginEqLowMidGain,   QString, anlgin, eq.lowMidGain,    ()) \
    X(anlginEqLowMidFreq,   QString, anlgin, eq.lowMidFreq,    ()) \
    X(anlginEqLowMidQ,      int,     anlgin, eq.lowMidQ,       ()) \
    X(anlginEqHighMidGain,  QString, anlgin, eq.highMidGain,   ()) \
    X(anlginEqHighMidFreq,  QString, anlgin, eq.highMidFreq,   ()) \
    X(anlginEqHighMidQ,     int,     anlgin, eq.highMidQ,      ()) \
    X(anlginEqHighGain,     QString, anlgin, eq.highGain,      ()) \
    X(anlginEqHighFreq,     QString, anlgin, eq.highFreq,      ()) \
    X(anlginPreMeter,       bool,    anlgin, preMeter,         ()) \
    X(anlginPreMeterData,   double,  anlgin, preMeterData,     ()) \
    X(anlginPostMeter,      bool,    anlgin, postMeter,        ()) \
    X(usbinPostMeter,       bool,    usbin,  postMeter,        ()) \
    X(usbinPreMeter,        bool,    usbin,  preMeter,         ()) \
    X(anlginPostMeterData,  double,  anlgin, postMeterData,    ()) \
    X(usbinPostMeterData,   double,  usbin,  postMeterData,    ()) \
    X(usbinPreMeterData,    double,  usbin,  preMeterData,     ()) \
    X(anlginCompGrMeterData, double, anlgin, comp.grLevel,     ()) \
    X(anlginFader,          QString, anlgin, fader,            (uint i)) \
    X(usbinFader,           QString, usbin,  fader,            (uint i)) \
    X(anlginFlink,          bool,    anlgin, flink,            ()) \
    X(anlginFlock,          bool,    anlgin, flock,            ()) \
    X(usbinFlink,           bool,    usbin,  flink,            ()) \
    X(usbinFlock,           bool,    usbin,  flock,            ()) \
    X(anlginHsup,           bool,    anlgin, hsup,             ()) \
    X(anlginAmuting,        bool,    anlgin, amuting,          ()) \
    X(anlginMmuting,        bool,    anlgin, mmuting,          ()) \
    X(anlginStlink,         bool,    anlgin, stlink,           ()) \
    X(anlginPanelFaderPos,  QString, anlgin, panelFaderPos,    ()) \
    X(anlginPresetFaderPos, QString, anlgin, presetFaderPos,   ()) \
    X(usbinPanelFaderPos,   QString, usbin,  panelFaderPos,    ()) \
    X(usbinPresetFaderPos,  QString, usbin,  presetFaderPos,   ())

#define INPUT_DECLARE_PROPERTY(prop, T, records, field, args) \
    Q_PROPERTY(QList<T> prop READ prop NOTIFY prop##Changed FINAL)
#define INPUT_DECLARE_GETTER(prop, T, records, field, args) QList<T> prop() const;
#define INPUT_DECLARE_SIGNAL(prop, T, records, field, args) void prop##Changed args;

// The in-memory copy of the unit's input section: 13 analog channel records
// (MONO 1-8, STEREO 1-4, and a 13th that holds the EQ of the stereo-linked
// MONO 7-8 pair) and the USB input. Filled by the reply and meter parsers,
// which the connection controller calls with tokens whose "ANLGIN/" or
// "USBIN/" prefix it has removed ("3/FADER:-10.0").
//
// Setters never change the model: they build one parameter path and hand it
// to the protocol. The value comes back through the parsers, from the unit's
// report or, offline, from the protocol's echo, so a control never fights its
// own echo.
class InputQRT2408 : public QObject
{
    Q_OBJECT
    INPUT_LIST_PROPERTIES(INPUT_DECLARE_PROPERTY)

public:
    static constexpr int anlginCount = 13;
    static constexpr int usbinCount = 1;

    explicit InputQRT2408(QObject *parent = nullptr);

    bool demoMode = false;                ///< set by setDemoModeData, cleared by the controller's logout
    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    INPUT_LIST_PROPERTIES(INPUT_DECLARE_GETTER)

    void setDemoModeData();
    void requestAllData();

    // Reply tokens with the block prefix removed ("3/EQ/1/Q:2.0", "1/FADER:-10.0").
    // A token with a missing or out-of-range channel number or an unknown key
    // changes nothing.
    void recievedAnlginData(const QString &token);
    void recievedUsbinData(const QString &token);
    // `rest` is the text after "<n>/COMP/" or "<n>/EQ/" ("RATIO:2.5", "1/Q:2.0").
    void recievedCompData(uint record, const QString &rest);
    void recievedEqData(uint record, const QString &rest);

    // Meter tokens with the block prefix removed ("3/METER/PRE:1A2B3C4D"). They
    // store without signalling: the controller emits the meter-data signals
    // once per METER line.
    void recievedAnlginMeter(const QString &token);
    void recievedUsbinMeter(const QString &token);
    void resetPreMeterData();
    void resetPostMeterData();
    void resetCompGrMeterData();

    const std::array<InputAnalog, anlginCount> &anlginRecords() const { return m_anlgin; }
    const InputUsb &usbinRecord() const { return m_usbin; }

    // n is the 0-based record index; the path carries n + 1. An index outside
    // the channels (a QML -1 arrives in a uint as 4294967295) sends nothing.
    Q_INVOKABLE void setAnlginName(int n, QString s);
    Q_INVOKABLE void setUsbinName(int n, QString s);
    Q_INVOKABLE void setAnlginSel(int n, bool b);
    Q_INVOKABLE void setAnlginPad(int n, bool b);
    Q_INVOKABLE void setAnlginTrim(uint n, QString s);
    Q_INVOKABLE void setAnlginPhantom(int n, bool b);
    Q_INVOKABLE void setAnlginCompEnable(int n, bool b);
    Q_INVOKABLE void setAnlginCompThreshold(int n, int s);
    Q_INVOKABLE void setAnlginCompRatio(int n, QString s);
    Q_INVOKABLE void setAnlginCompAttack(uint n, QString s);
    Q_INVOKABLE void setAnlginCompRelease(uint n, QString s);
    Q_INVOKABLE void setAnlginEqEnable(int n, bool b);
    Q_INVOKABLE void setAnlginEqLowGain(int n, QString s);
    Q_INVOKABLE void setAnlginEqLowFreq(int n, QString s);
    Q_INVOKABLE void setAnlginEqLowMidGain(int n, QString s);
    Q_INVOKABLE void setAnlginEqLowMidFreq(int n, QString s);
    Q_INVOKABLE void setAnlginEqLowMidQ(int n, QString s);   ///< s is the Q text ("2.0"), not the index
    Q_INVOKABLE void setAnlginEqHighMidGain(int n, QString s);
    Q_INVOKABLE void setAnlginEqHighMidFreq(int n, QString s);
    Q_INVOKABLE void setAnlginEqHighMidQ(int n, QString s);  ///< s is the Q text
    Q_INVOKABLE void setAnlginEqHighGain(int n, QString s);
    Q_INVOKABLE void setAnlginEqHighFreq(int n, QString s);
    Q_INVOKABLE void setAnlginFader(uint n, QString s);
    Q_INVOKABLE void setUsbinFader(uint n, QString s);
    Q_INVOKABLE void setAnlginFlink(int n, bool b);
    Q_INVOKABLE void setAnlginFlock(int n, bool b);
    Q_INVOKABLE void setUsbinFlink(int n, bool b);
    Q_INVOKABLE void setUsbinFlock(int n, bool b);
    Q_INVOKABLE void setAnlginHsup(int n, bool b);
    Q_INVOKABLE void setAnlginAmuting(int n, bool b);
    Q_INVOKABLE void setAnlginMmuting(int n, bool b);
    Q_INVOKABLE void setAnlginStlink(int n, bool b);
    // Meter switches of every channel, in one set line; the levels are reset first.
    Q_INVOKABLE void setPostMeterEnable(bool enable);
    Q_INVOKABLE void setPreMeterEnable(bool enable);
    Q_INVOKABLE void setCompGrMeterEnable(bool enable);

signals:
    INPUT_LIST_PROPERTIES(INPUT_DECLARE_SIGNAL)

private:
    template <typename F>
    auto anlginList(F field) const;
    template <typename F>
    auto usbinList(F field) const;

    void sendAnlgin(qint64 n, const QString &key, const QString &value);
    void sendUsbin(qint64 n, const QString &key, const QString &value);

    std::array<InputAnalog, anlginCount> m_anlgin;
    InputUsb m_usbin;
};

#undef INPUT_DECLARE_PROPERTY
#undef INPUT_DECLARE_GETTER
#undef INPUT_DECLARE_SIGNAL
