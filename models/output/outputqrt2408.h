#pragma once

#include "models/output/output.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class MixerProtocol;

// The list properties, in meta-object order; the NOTIFY signal of property k
// is signal k. Each row: property, element type, records it reads ("anlgout":
// the 4 analog outputs, "usbout": the one USB output, "recout": the one
// recording output), the record field shown, and the NOTIFY signal's
// parameters. Only the fader and mute signals carry the 0-based index of the
// channel that changed.
#define OUTPUT_LIST_PROPERTIES(X) \
    X(anlgoutName,             QString, anlgout, name,            ()) \
    X(usboutName,              QString, usbout,  name,            ()) \
    X(recoutName,              QString, recout,  name,            ()) \
    X(anlgoutEqAEnable,        bool,    anlgout, eqA.enable,      ()) \
    X(anlgoutEqBEnable,        bool,    anlgout, eqB.enable,      ()) \
    X(anlgoutMeterDataA,       double,  anlgout, meterDataA,      ()) \
    X(anlgoutMeterDataB,       double,  anlgout, meterDataB,      ()) \
    X(usboutMeterDataA,        double,  usbout,  meterDataA,      ()) \
    X(usboutMeterDataB,        double,  usbout,  meterDataB,      ()) \
    X(anlgoutFader,            QString, anlgout, fader,           (uint i)) \
    X(usboutFader,             QString, usbout,  fader,           (uint i)) \
    X(anlgoutMute,             bool,    anlgout, mute,            (int i)) \
    X(anlgoutTestToneAEnable,  bool,    anlgout, testToneAEnable, ()) \
    X(anlgoutTestToneBEnable,  bool,    anlgout, testToneBEnable, ()) \
    X(anlgoutMonoEnable,       bool,    anlgout, monoEnable,      ()) \
    X(anlgoutFlock,            bool,    anlgout, flock,           ()) \
    X(usboutFlock,             bool,    usbout,  flock,           ()) \
    X(anlgoutFlink,            bool,    anlgout, flink,           ()) \
    X(usboutFlink,             bool,    usbout,  flink,           ()) \
    X(anlgoutCompAEnable,      bool,    anlgout, compA.enable,    ()) \
    X(anlgoutCompBEnable,      bool,    anlgout, compB.enable,    ()) \
    X(anlgoutCompAGrMeterData, double,  anlgout, compA.grLevel,   ()) \
    X(anlgoutCompBGrMeterData, double,  anlgout, compB.grLevel,   ()) \
    X(anlgoutPanelFaderPos,    QString, anlgout, panelFaderPos,   ()) \
    X(anlgoutPresetFaderPos,   QString, anlgout, presetFaderPos,  ()) \
    X(usboutPanelFaderPos,     QString, usbout,  panelFaderPos,   ()) \
    X(usboutPresetFaderPos,    QString, usbout,  presetFaderPos,  ()) \
    X(usboutMute,              bool,    usbout,  mute,            (int i))

#define OUTPUT_DECLARE_PROPERTY(prop, T, records, field, args) \
    Q_PROPERTY(QList<T> prop READ prop NOTIFY prop##Changed FINAL)
#define OUTPUT_DECLARE_GETTER(prop, T, records, field, args) QList<T> prop() const;
#define OUTPUT_DECLARE_SIGNAL(prop, T, records, field, args) void prop##Changed args;

// The in-memory copy of the unit's output section: four analog outputs with
// their A and B sides (ANLGOUT/1-4), the USB output (OUTUSB/1), the recording
// output's name (OUTREC/1) and the test-tone generator (TESTTONE). Filled by
// the reply and meter parsers, which the connection controller calls with
// tokens whose block prefix it has removed ("3/FADER:-10.0").
//
// Setters never change the model: they build one parameter path and hand it
// to the protocol. The value comes back through the parsers, from the unit's
// report or, offline, from the protocol's echo.
class OutputQRT2408 : public QObject
{
    Q_OBJECT
    OUTPUT_LIST_PROPERTIES(OUTPUT_DECLARE_PROPERTY)

public:
    static constexpr int anlgoutCount = 4;
    static constexpr int usboutCount = 1;

    explicit OutputQRT2408(QObject *parent = nullptr);
    ~OutputQRT2408() override;

    bool demoMode = false;                ///< set by setDemoModeData, cleared by the controller's logout
    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    OUTPUT_LIST_PROPERTIES(OUTPUT_DECLARE_GETTER)

    // Offline start values; every signal of the values it loads is emitted. Sends nothing.
    void setDemoModeData();
    // One "get" of every output path (341), and of the firmware-dependent
    // output keys (none so far: a bare "get" while logged in).
    void requestAllData();
    void requestVersionData();

    // Reply tokens with the block prefix removed ("2/A/EQ/ENABLE:ON",
    // "1/FADER:-10.0", "ENABLE:ON"). A token with a missing or out-of-range
    // number, no value or an unknown key changes nothing.
    void recievedAnlgoutData(const QString &text);
    void recievedUsboutData(const QString &text);
    void recievedRecoutData(const QString &text);
    void recievedTestToneData(const QString &text);
    // Sub-parsers of one side: rest is the token from after "<side>/EQ/" or
    // "<side>/COMP/" ("ENABLE:ON").
    void recievedEqData(uint index, const QString &rest, const QString &side);
    void recievedCompData(uint index, const QString &rest, const QString &side);

    // Meter tokens with the block prefix removed ("1/A/METER:7FFFFFFF",
    // "3/B/COMP/METER:...", USB "1/METER/A:..."). They store without
    // signalling: the controller emits the meter-data signals once per line.
    void recievedAnlgoutMeter(const QString &text);
    void recievedUsboutMeter(const QString &text);
    void resetMeterData();        ///< every level reading -99.9, the four level signals
    void resetCompGrMeterData();  ///< every gain-reduction reading -60.0, the two signals

    const std::array<OutputAnalog, anlgoutCount> &anlgoutRecords() const { return m_anlgout; }
    const OutputUsb &usboutRecord() const { return m_usbout; }

    // n is the 0-based output index; the path carries n + 1. An index outside
    // the outputs sends nothing.
    Q_INVOKABLE void setMeterEnable(bool enable);
    Q_INVOKABLE void setCompGrMeterEnable(bool enable);
    Q_INVOKABLE void setAnlgoutName(int n, QString s);
    Q_INVOKABLE void setUsboutName(int n, QString s);
    Q_INVOKABLE void setRecoutName(int n, QString s);
    // Nothing is sent when s is empty or equals the stored fader text, so a
    // fader the unit has just moved does not send its value back.
    Q_INVOKABLE void setAnlgoutFader(int n, QString s);
    Q_INVOKABLE void setUsboutFader(int n, QString s);
    Q_INVOKABLE void setAnlgoutFlink(int n, bool b);
    Q_INVOKABLE void setAnlgoutFlock(int n, bool b);
    Q_INVOKABLE void setUsboutFlink(int n, bool b);
    Q_INVOKABLE void setUsboutFlock(int n, bool b);
    Q_INVOKABLE void setAnlgoutMonoEnable(int n, bool b);
    Q_INVOKABLE void setAnlgoutCompAb(int n, bool b);
    Q_INVOKABLE void setAnlgoutTestToneAEnable(int n, bool b);
    Q_INVOKABLE void setAnlgoutTestToneBEnable(int n, bool b);

signals:
    OUTPUT_LIST_PROPERTIES(OUTPUT_DECLARE_SIGNAL)

private:
    // The recording output keeps only its name (OUTREC/1/NAME).
    struct Recout {
        QString name = QStringLiteral("RecOut");
    };

    template <typename F>
    auto anlgoutList(F field) const;
    template <typename F>
    auto usboutList(F field) const;
    template <typename F>
    auto recoutList(F field) const;

    void sendAnlgout(int n, const QString &key, const QString &value);
    void sendUsbout(int n, const QString &key, const QString &value);

    std::array<OutputAnalog, anlgoutCount> m_anlgout;
    OutputUsb m_usbout;
    Recout m_recout;
};
