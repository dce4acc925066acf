#pragma once

#include "models/output/output.h"
#include "models/output/outputsurface.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class MixerProtocol;

// Generators for the class body below, one per kind of member a surface row
// yields. They are undefined again at the end of this header.
#define OUTPUT_DECLARE_PROPERTY(PROP, SETTER, ELEM, SHAPE, REC, SIDE, BAND, FIELD, KIND) \
    OUTPUT_DECLARE_PROPERTY_##SHAPE(PROP, ELEM)
#define OUTPUT_DECLARE_PROPERTY_List(PROP, ELEM) Q_PROPERTY(QList<ELEM> PROP READ PROP NOTIFY PROP##Changed FINAL)
#define OUTPUT_DECLARE_PROPERTY_Fader(PROP, ELEM) OUTPUT_DECLARE_PROPERTY_List(PROP, ELEM)
#define OUTPUT_DECLARE_PROPERTY_Mute(PROP, ELEM) OUTPUT_DECLARE_PROPERTY_List(PROP, ELEM)
#define OUTPUT_DECLARE_PROPERTY_Scalar(PROP, ELEM) Q_PROPERTY(ELEM PROP READ PROP NOTIFY PROP##Changed FINAL)
#define OUTPUT_DECLARE_PROPERTY_None(PROP, ELEM)

#define OUTPUT_DECLARE_GETTER(PROP, SETTER, ELEM, SHAPE, REC, SIDE, BAND, FIELD, KIND) \
    OUTPUT_DECLARE_GETTER_##SHAPE(PROP, ELEM)
#define OUTPUT_DECLARE_GETTER_List(PROP, ELEM) QList<ELEM> PROP() const;
#define OUTPUT_DECLARE_GETTER_Fader(PROP, ELEM) QList<ELEM> PROP() const;
#define OUTPUT_DECLARE_GETTER_Mute(PROP, ELEM) QList<ELEM> PROP() const;
#define OUTPUT_DECLARE_GETTER_Scalar(PROP, ELEM) ELEM PROP() const;
#define OUTPUT_DECLARE_GETTER_None(PROP, ELEM)

#define OUTPUT_DECLARE_SIGNAL(PROP, SETTER, ELEM, SHAPE, REC, SIDE, BAND, FIELD, KIND) OUTPUT_DECLARE_SIGNAL_##SHAPE(PROP)
#define OUTPUT_DECLARE_SIGNAL_List(PROP) void PROP##Changed();
#define OUTPUT_DECLARE_SIGNAL_Fader(PROP) void PROP##Changed(uint i);
#define OUTPUT_DECLARE_SIGNAL_Mute(PROP) void PROP##Changed(int i);
#define OUTPUT_DECLARE_SIGNAL_Scalar(PROP) void PROP##Changed();
#define OUTPUT_DECLARE_SIGNAL_None(PROP)

#define OUTPUT_DECLARE_SETTER(PROP, SETTER, ELEM, SHAPE, REC, SIDE, BAND, FIELD, KIND) OUTPUT_DECLARE_SETTER_##KIND(SETTER)
#define OUTPUT_DECLARE_SETTER_None(SETTER)
#define OUTPUT_DECLARE_SETTER_Name(SETTER) Q_INVOKABLE void SETTER(int n, const QString &s);
#define OUTPUT_DECLARE_SETTER_Text(SETTER) Q_INVOKABLE void SETTER(int n, const QString &s);
#define OUTPUT_DECLARE_SETTER_Switch(SETTER) Q_INVOKABLE void SETTER(int n, bool b);
#define OUTPUT_DECLARE_SETTER_NumberSwitch(SETTER) Q_INVOKABLE void SETTER(int number, bool b);
#define OUTPUT_DECLARE_SETTER_Level(SETTER) Q_INVOKABLE void SETTER(int n, const QString &s);
#define OUTPUT_DECLARE_SETTER_Timing(SETTER) Q_INVOKABLE void SETTER(uint n, const QString &s);
#define OUTPUT_DECLARE_SETTER_Threshold(SETTER) Q_INVOKABLE void SETTER(int n, int s);
#define OUTPUT_DECLARE_SETTER_Balance(SETTER) Q_INVOKABLE void SETTER(int n, int v);
#define OUTPUT_DECLARE_SETTER_ToneMode(SETTER) Q_INVOKABLE void SETTER(const QString &s);
#define OUTPUT_DECLARE_SETTER_ToneSample(SETTER) Q_INVOKABLE void SETTER(int i);
#define OUTPUT_DECLARE_SETTER_ToneText(SETTER) Q_INVOKABLE void SETTER(const QString &s);

// The in-memory copy of the unit's output section: four analog outputs with
// their A and B sides (ANLGOUT/1-4), the USB output (OUTUSB/1), the recording
// output's name (OUTREC/1) and the test-tone generator (TESTTONE). Filled by
// the reply and meter parsers, which the connection controller calls with
// tokens whose block prefix it has removed ("3/FADER:-10.0").
//
// Setters never change the model: they build one parameter path and hand it
// to the protocol. The value comes back through the parsers, from the unit's
// report or, offline, from the protocol's echo. GUI thread only.
class OutputQRT2408 : public QObject
{
    Q_OBJECT
    OUTPUT_SURFACE(OUTPUT_DECLARE_PROPERTY)

public:
    static constexpr int anlgoutCount = 4;
    static constexpr int usboutCount = 1;

    // The test-tone generator as last reported. `mode` is what the screens
    // show: "OFF" while the generator is off, else its pattern.
    struct TestTone {
        QString mode = QStringLiteral("OFF");     ///< derived from enable and pattern
        bool enable = false;                      ///< TESTTONE/ENABLE
        QString pattern = QStringLiteral("SINE"); ///< TESTTONE/PATT: SINE, PINK, WHITE
        int sample = 1000;                        ///< TESTTONE/FREQ, Hz
        QString volume = QStringLiteral("0");     ///< TESTTONE/GAIN, dB
    };

    explicit OutputQRT2408(QObject *parent = nullptr);
    ~OutputQRT2408() override;

    bool demoMode = false;                ///< set by setDemoModeData, cleared by the controller's logout
    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    OUTPUT_SURFACE(OUTPUT_DECLARE_GETTER)

    // Offline start values; every signal of the values it loads is emitted.
    // The balance, MONO, the USB routing and meter switch, the recording
    // output's name and the test-tone pattern keep their values. Sends nothing.
    void setDemoModeData();
    // One "get" of every output path (341), and of the firmware-dependent
    // output keys (none so far: a bare "get" while logged in).
    void requestAllData();
    void requestVersionData();

    // Reply tokens with the block prefix removed ("2/A/EQ/ENABLE:ON",
    // "1/FADER:-10.0", "ENABLE:ON"). A token with a missing or out-of-range
    // number, no value or an unknown key changes nothing; a value is stored
    // and signalled only when it differs from the one held.
    void recievedAnlgoutData(const QString &text);
    void recievedUsboutData(const QString &text);
    void recievedRecoutData(const QString &text);
    void recievedTestToneData(const QString &text);
    // Sub-parsers of one side: rest is the token from after "<side>/EQ/" or
    // "<side>/COMP/" ("ENABLE:ON"); side "A" is side A, any other text side B.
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
    const TestTone &testToneState() const { return m_testTone; }

    // n is the 0-based output index; the path carries n + 1. An index outside
    // the outputs (a QML -1 arrives in a uint as 4294967295) sends nothing.
    OUTPUT_SURFACE(OUTPUT_DECLARE_SETTER)
    // Clear the readings, then switch the unit's level meters of every output
    // (or the gain-reduction meters of every compressor) in one set line.
    Q_INVOKABLE void setMeterEnable(bool enable);
    Q_INVOKABLE void setCompGrMeterEnable(bool enable);

signals:
    OUTPUT_SURFACE(OUTPUT_DECLARE_SIGNAL)

private:
    // The recording output keeps only its name (OUTREC/1/NAME).
    struct Recout {
        QString name = QStringLiteral("RecOut");
    };

    // Where one value of the model lives; exactly one pointer is set for a
    // target the model holds, none for any other.
    struct FieldRef {
        QString *text = nullptr;
        bool *flag = nullptr;
        int *number = nullptr;
        double *reading = nullptr;
    };
    static void pick(const FieldRef &f, QString *&out) { out = f.text; }
    static void pick(const FieldRef &f, bool *&out) { out = f.flag; }
    static void pick(const FieldRef &f, int *&out) { out = f.number; }
    static void pick(const FieldRef &f, double *&out) { out = f.reading; }

    // Surface plumbing (outputqrt2408.cpp).
    FieldRef fieldOf(const OutputTarget &t, int entry);
    template <class T>
    T *fieldAt(const OutputTarget &t, int entry)
    {
        T *p = nullptr;
        pick(fieldOf(t, entry), p);
        return p;
    }
    // fieldOf only locates a value; reading through it changes nothing.
    template <class T>
    T valueAt(const OutputTarget &t, int entry) const
    {
        const T *p = const_cast<OutputQRT2408 *>(this)->fieldAt<T>(t, entry);
        return p ? *p : T{};
    }
    template <class T>
    QList<T> entries(const OutputTarget &t) const;
    static int entryCount(OutputRecords records);
    static bool validEntry(const OutputTarget &t, qint64 entry);
    static QString pathOf(const OutputTarget &t, int entry);
    static const QString &switchWord(const OutputTarget &t, bool on);
    void sendSetting(const OutputTarget &t, qint64 entry, const QString &value);
    void sendIfChanged(const OutputTarget &t, qint64 entry, const QString &value);
    void notify(const OutputTarget &t, int entry);
    // Stores a parsed value and emits the target's NOTIFY signal, only when it
    // differs from the one held.
    template <class T>
    void store(const OutputTarget &t, int entry, const T &value)
    {
        T *field = fieldAt<T>(t, entry);
        if (!field || *field == value)
            return;
        *field = value;
        notify(t, entry);
    }
    void storeTestTone(bool enable);

    std::array<OutputAnalog, anlgoutCount> m_anlgout;
    OutputUsb m_usbout;
    Recout m_recout;
    TestTone m_testTone;
};

#undef OUTPUT_DECLARE_PROPERTY
#undef OUTPUT_DECLARE_PROPERTY_List
#undef OUTPUT_DECLARE_PROPERTY_Fader
#undef OUTPUT_DECLARE_PROPERTY_Mute
#undef OUTPUT_DECLARE_PROPERTY_Scalar
#undef OUTPUT_DECLARE_PROPERTY_None
#undef OUTPUT_DECLARE_GETTER
#undef OUTPUT_DECLARE_GETTER_List
#undef OUTPUT_DECLARE_GETTER_Fader
#undef OUTPUT_DECLARE_GETTER_Mute
#undef OUTPUT_DECLARE_GETTER_Scalar
#undef OUTPUT_DECLARE_GETTER_None
#undef OUTPUT_DECLARE_SIGNAL
#undef OUTPUT_DECLARE_SIGNAL_List
#undef OUTPUT_DECLARE_SIGNAL_Fader
#undef OUTPUT_DECLARE_SIGNAL_Mute
#undef OUTPUT_DECLARE_SIGNAL_Scalar
#undef OUTPUT_DECLARE_SIGNAL_None
#undef OUTPUT_DECLARE_SETTER
#undef OUTPUT_DECLARE_SETTER_None
#undef OUTPUT_DECLARE_SETTER_Name
#undef OUTPUT_DECLARE_SETTER_Text
#undef OUTPUT_DECLARE_SETTER_Switch
#undef OUTPUT_DECLARE_SETTER_NumberSwitch
#undef OUTPUT_DECLARE_SETTER_Level
#undef OUTPUT_DECLARE_SETTER_Timing
#undef OUTPUT_DECLARE_SETTER_Threshold
#undef OUTPUT_DECLARE_SETTER_Balance
#undef OUTPUT_DECLARE_SETTER_ToneMode
#undef OUTPUT_DECLARE_SETTER_ToneSample
#undef OUTPUT_DECLARE_SETTER_ToneText
