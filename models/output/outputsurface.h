/*
 * Describes the output model's QML members once, as rows that a caller expands with a generator
 * macro of its own. The class header does so four times, for properties, getters, setters and
 * signals, so a new row reaches all four together. The types ahead of the table give each value an
 * address: a parser builds an OutputTarget, store finds the field through it, and notify uses the
 * same target to signal a change. The records, side, band and field columns spell that address.
 * The two setters that switch all meters at once are declared in the class, outside the table.
 */
#pragma once

// The output model's QML surface as one table, in meta-object order. Each row
// yields what it names of a property, its getter, its NOTIFY signal and its
// invokable setter; the setters come out in the same order as the
// properties, so one table gives both orders (moc expands these macros
// itself; the meta-object test pins the result).
//
// X(property, setter, element, shape, records, side, band, field, setterKind)
//   property    "_" for a setter without a property (the compressors' meter switches)
//   setter      "_" for a reading without a setter (the meters)
//   element     QString, bool, int or double
//   shape       List (signal without argument), Fader (signal carries the
//               0-based index as uint), Mute (the index as int), Scalar (one
//               value, not a list), None (no property)
//   records     Anlgout (4 entries, ANLGOUT/1-4), Usbout (1, OUTUSB/1),
//               Recout (1, OUTREC/1), TestTone (the generator, no number)
//   side        A, B, or None for a value of the whole output
//   band        EQ band 1-6, 0 elsewhere
//   field       which value of the record (OutputField)
//   setterKind  None, Name (int n, QString s), Text (int n, QString s),
//               Switch (int n, bool b), NumberSwitch (int number, bool b),
//               Level (int n, QString s; skips an empty or unchanged level),
//               Timing (uint n, QString s; skips an unchanged value),
//               Threshold (int n, int s), Balance (int n, int v),
//               ToneMode (QString s), ToneSample (int i), ToneText (QString s)

enum class OutputRecords { Anlgout, Usbout, Recout, TestTone };
// None means that the value belongs to the whole output, not that the side is unknown. The parsers
// turn a side text into A or B only, so None comes from targets built without a side. In the table
// the USB output has sides just for its level readings; the recording output and the generator
// have none at all.
enum class OutputSide { None, A, B };
// Says which value is meant but not whose: Name serves the analog, USB and recording outputs, and
// Fader both the analog and the USB ones, so a field is an address only together with the other
// three parts. A new enumerator also needs a place in fieldOf; without one, store finds no pointer
// and drops the value without an error.
enum class OutputField {
    // Meter and CompMeter are on/off switches, MeterData and CompGrMeterData the readings that go
    // with them. TestTone here is the per-side switch of an analog output, not the generator,
    // which is OutputRecords::TestTone and has the fields ToneMode, ToneSample and ToneVolume. The
    // generator's own switch and pattern have no field, as they show only through ToneMode.
    Name, Routing, EqEnable, Ab, EqGain, EqFreq, EqQ, EqType, DelayEnable, DelayTime, Meter, MeterData,
    Fader, Mute, TestTone, Mono, ToneMode, ToneSample, ToneVolume, Flock, Flink, Balance,
    CompEnable, CompThreshold, CompRatio, CompAttack, CompRelease, CompMeter, CompGrMeterData, CompAb,
    PanelFaderPos, PresetFaderPos,
};

// One value's place in the model; the entry (output 0-3, or 0) is given apart.
struct OutputTarget {
    // Decides which entries are valid: 0-3 for Anlgout, only 0 for the others. Entry 0 of Anlgout
    // is analog output 1, entry 0 of Usbout the USB output. The parsers fill this struct with
    // brace lists, so the order of the members is part of its use.
    OutputRecords records;
    // Has to be the side of the surface row. The A and B equalizer switches are two targets, while
    // Ab exists once per output with None; {Anlgout, A, 0, Ab} equals no row.
    OutputSide side;
    // Counts from 1, like the digit in the property names, so it is not an array index: band 3
    // belongs to element 2 of the band keywords. EqEnable switches a whole side and therefore has
    // band 0, although it is an equalizer value.
    int band;  ///< 1-6 for an EQ band value, else 0
    // Also fixes the type of the value. fieldAt picks the pointer by the type asked for, so
    // storing a QString to an int field such as Balance compiles but finds a null pointer and
    // changes nothing. The element column of the row has to name the same type.
    OutputField field;

    // Compares by value, so a target built by a parser equals the one spelled by a table row when
    // both address the same value. The entry is not part of it: the four analog faders share one
    // target, and the index travels beside it to the signal.
    constexpr bool operator==(const OutputTarget &o) const
    {
        // Each part is needed, as there are rows that differ in that part alone: anlgoutFader and
        // usboutFader in records, anlgoutEqA1Gain and anlgoutEqB1Gain in side, anlgoutEqA1Gain and
        // anlgoutEqA2Gain in band, anlgoutEqA1Gain and anlgoutEqA1Freq in field. A member added to
        // the struct has to be added here too, or such rows would count as equal.
        return records == o.records && side == o.side && band == o.band && field == o.field;
    }
};

// For example, the anlgoutFader row yields a QList<QString> property and getter, the signal
// anlgoutFaderChanged(uint i) and setAnlgoutFader(int n, const QString &s). Setter names are not
// derived from the property: anlgoutPanelFaderPos goes with setAnlgoutFaderPos. The Q rows hold an
// int index, yet their setters take text. Moving a row changes the meta-object order. Every row
// but the last ends in a backslash, and a // comment inside the table would swallow the rows after
// it, since lines are joined before comments are removed.
#define OUTPUT_SURFACE(X) \
    X(anlgoutName,             setAnlgoutName,             QString, List,   Anlgout,  None, 0, Name,            Name) \
    X(usboutName,              setUsboutName,              QString, List,   Usbout,   None, 0, Name,            Name) \
    X(recoutName,              setRecoutName,              QString, List,   Recout,   None, 0, Name,            Name) \
    X(anlgoutRouting,          setAnlgoutRouting,          QString, List,   Anlgout,  None, 0, Routing,         Text) \
    X(usboutRouting,           setUsboutRouting,           QString, List,   Usbout,   None, 0, Routing,         Text) \
    X(anlgoutEqAEnable,        setAnlgoutEqAEnable,        bool,    List,   Anlgout,  A,    0, EqEnable,        Switch) \
    X(anlgoutEqBEnable,        setAnlgoutEqBEnable,        bool,    List,   Anlgout,  B,    0, EqEnable,        Switch) \
    X(anlgoutAb,               setAnlgoutAb,               bool,    List,   Anlgout,  None, 0, Ab,              Switch) \
    X(anlgoutEqA1Gain,         setAnlgoutEqA1Gain,         QString, List,   Anlgout,  A,    1, EqGain,          Text) \
    X(anlgoutEqB1Gain,         setAnlgoutEqB1Gain,         QString, List,   Anlgout,  B,    1, EqGain,          Text) \
    X(anlgoutEqA1Freq,         setAnlgoutEqA1Freq,         QString, List,   Anlgout,  A,    1, EqFreq,          Text) \
    X(anlgoutEqB1Freq,         setAnlgoutEqB1Freq,         QString, List,   Anlgout,  B,    1, EqFreq,          Text) \
    X(anlgoutEqA1Q,            setAnlgoutEqA1Q,            int,     List,   Anlgout,  A,    1, EqQ,             Text) \
    X(anlgoutEqB1Q,            setAnlgoutEqB1Q,            int,     List,   Anlgout,  B,    1, EqQ,             Text) \
    X(anlgoutEqA1Type,         setAnlgoutEqA1Type,         QString, List,   Anlgout,  A,    1, EqType,          Text) \
    X(anlgoutEqB1Type,         setAnlgoutEqB1Type,         QString, List,   Anlgout,  B,    1, EqType,          Text) \
    X(anlgoutEqA2Gain,         setAnlgoutEqA2Gain,         QString, List,   Anlgout,  A,    2, EqGain,          Text) \
    X(anlgoutEqB2Gain,         setAnlgoutEqB2Gain,         QString, List,   Anlgout,  B,    2, EqGain,          Text) \
    X(anlgoutEqA2Freq,         setAnlgoutEqA2Freq,         QString, List,   Anlgout,  A,    2, EqFreq,          Text) \
    X(anlgoutEqB2Freq,         setAnlgoutEqB2Freq,         QString, List,   Anlgout,  B,    2, EqFreq,          Text) \
    X(anlgoutEqA2Q,            setAnlgoutEqA2Q,            int,     List,   Anlgout,  A,    2, EqQ,             Text) \
    X(anlgoutEqB2Q,            setAnlgoutEqB2Q,            int,     List,   Anlgout,  B,    2, EqQ,             Text) \
    X(anlgoutEqA2Type,         setAnlgoutEqA2Type,         QString, List,   Anlgout,  A,    2, EqType,          Text) \
    X(anlgoutEqB2Type,         setAnlgoutEqB2Type,         QString, List,   Anlgout,  B,    2, EqType,          Text) \
    X(anlgoutEqA3Gain,         setAnlgoutEqA3Gain,         QString, List,   Anlgout,  A,    3, EqGain,          Text) \
    X(anlgoutEqB3Gain,         setAnlgoutEqB3Gain,         QString, List,   Anlgout,  B,    3, EqGain,          Text) \
    X(anlgoutEqA3Freq,         setAnlgoutEqA3Freq,         QString, List,   Anlgout,  A,    3, EqFreq,          Text) \
    X(anlgoutEqB3Freq,         setAnlgoutEqB3Freq,         QString, List,   Anlgout,  B,    3, EqFreq,          Text) \
    X(anlgoutEqA3Q,            setAnlgoutEqA3Q,            int,     List,   Anlgout,  A,    3, EqQ,             Text) \
    X(anlgoutEqB3Q,            setAnlgoutEqB3Q,            int,     List,   Anlgout,  B,    3, EqQ,             Text) \
    X(anlgoutEqA3Type,         setAnlgoutEqA3Type,         QString, List,   Anlgout,  A,    3, EqType,          Text) \
    X(anlgoutEqB3Type,         setAnlgoutEqB3Type,         QString, List,   Anlgout,  B,    3, EqType,          Text) \
    X(anlgoutEqA4Gain,         setAnlgoutEqA4Gain,         QString, List,   Anlgout,  A,    4, EqGain,          Text) \
    X(anlgoutEqB4Gain,         setAnlgoutEqB4Gain,         QString, List,   Anlgout,  B,    4, EqGain,          Text) \
    X(anlgoutEqA4Freq,         setAnlgoutEqA4Freq,         QString, List,   Anlgout,  A,    4, EqFreq,          Text) \
    X(anlgoutEqB4Freq,         setAnlgoutEqB4Freq,         QString, List,   Anlgout,  B,    4, EqFreq,          Text) \
    X(anlgoutEqA4Q,            setAnlgoutEqA4Q,            int,     List,   Anlgout,  A,    4, EqQ,             Text) \
    X(anlgoutEqB4Q,            setAnlgoutEqB4Q,            int,     List,   Anlgout,  B,    4, EqQ,             Text) \
    X(anlgoutEqA4Type,         setAnlgoutEqA4Type,         QString, List,   Anlgout,  A,    4, EqType,          Text) \
    X(anlgoutEqB4Type,         setAnlgoutEqB4Type,         QString, List,   Anlgout,  B,    4, EqType,          Text) \
    X(anlgoutEqA5Gain,         setAnlgoutEqA5Gain,         QString, List,   Anlgout,  A,    5, EqGain,          Text) \
    X(anlgoutEqB5Gain,         setAnlgoutEqB5Gain,         QString, List,   Anlgout,  B,    5, EqGain,          Text) \
    X(anlgoutEqA5Freq,         setAnlgoutEqA5Freq,         QString, List,   Anlgout,  A,    5, EqFreq,          Text) \
    X(anlgoutEqB5Freq,         setAnlgoutEqB5Freq,         QString, List,   Anlgout,  B,    5, EqFreq,          Text) \
    X(anlgoutEqA5Q,            setAnlgoutEqA5Q,            int,     List,   Anlgout,  A,    5, EqQ,             Text) \
    X(anlgoutEqB5Q,            setAnlgoutEqB5Q,            int,     List,   Anlgout,  B,    5, EqQ,             Text) \
    X(anlgoutEqA5Type,         setAnlgoutEqA5Type,         QString, List,   Anlgout,  A,    5, EqType,          Text) \
    X(anlgoutEqB5Type,         setAnlgoutEqB5Type,         QString, List,   Anlgout,  B,    5, EqType,          Text) \
    X(anlgoutEqA6Gain,         setAnlgoutEqA6Gain,         QString, List,   Anlgout,  A,    6, EqGain,          Text) \
    X(anlgoutEqB6Gain,         setAnlgoutEqB6Gain,         QString, List,   Anlgout,  B,    6, EqGain,          Text) \
    X(anlgoutEqA6Freq,         setAnlgoutEqA6Freq,         QString, List,   Anlgout,  A,    6, EqFreq,          Text) \
    X(anlgoutEqB6Freq,         setAnlgoutEqB6Freq,         QString, List,   Anlgout,  B,    6, EqFreq,          Text) \
    X(anlgoutEqA6Q,            setAnlgoutEqA6Q,            int,     List,   Anlgout,  A,    6, EqQ,             Text) \
    X(anlgoutEqB6Q,            setAnlgoutEqB6Q,            int,     List,   Anlgout,  B,    6, EqQ,             Text) \
    X(anlgoutEqA6Type,         setAnlgoutEqA6Type,         QString, List,   Anlgout,  A,    6, EqType,          Text) \
    X(anlgoutEqB6Type,         setAnlgoutEqB6Type,         QString, List,   Anlgout,  B,    6, EqType,          Text) \
    X(anlgoutDelayEnable,      setAnlgoutDelayEnable,      bool,    List,   Anlgout,  None, 0, DelayEnable,     Switch) \
    X(anlgoutDelayTime,        setAnlgoutDelayTime,        QString, List,   Anlgout,  None, 0, DelayTime,       Text) \
    X(anlgoutMeter,            setAnlgoutMeter,            bool,    List,   Anlgout,  None, 0, Meter,           NumberSwitch) \
    X(usboutMeter,             setUsboutMeter,             bool,    List,   Usbout,   None, 0, Meter,           NumberSwitch) \
    X(anlgoutMeterDataA,       _,                          double,  List,   Anlgout,  A,    0, MeterData,       None) \
    X(anlgoutMeterDataB,       _,                          double,  List,   Anlgout,  B,    0, MeterData,       None) \
    X(usboutMeterDataA,        _,                          double,  List,   Usbout,   A,    0, MeterData,       None) \
    X(usboutMeterDataB,        _,                          double,  List,   Usbout,   B,    0, MeterData,       None) \
    X(anlgoutFader,            setAnlgoutFader,            QString, Fader,  Anlgout,  None, 0, Fader,           Level) \
    X(usboutFader,             setUsboutFader,             QString, Fader,  Usbout,   None, 0, Fader,           Level) \
    X(anlgoutMute,             setAnlgoutMute,             bool,    Mute,   Anlgout,  None, 0, Mute,            NumberSwitch) \
    X(anlgoutTestToneAEnable,  setAnlgoutTestToneAEnable,  bool,    List,   Anlgout,  A,    0, TestTone,        NumberSwitch) \
    X(anlgoutTestToneBEnable,  setAnlgoutTestToneBEnable,  bool,    List,   Anlgout,  B,    0, TestTone,        NumberSwitch) \
    X(anlgoutMonoEnable,       setAnlgoutMonoEnable,       bool,    List,   Anlgout,  None, 0, Mono,            NumberSwitch) \
    X(testToneMode,            setTestToneMode,            QString, Scalar, TestTone, None, 0, ToneMode,        ToneMode) \
    X(testToneSample,          setTestToneSample,          int,     Scalar, TestTone, None, 0, ToneSample,      ToneSample) \
    X(testToneVolume,          setTestToneVolume,          QString, Scalar, TestTone, None, 0, ToneVolume,      ToneText) \
    X(anlgoutFlock,            setAnlgoutFlock,            bool,    List,   Anlgout,  None, 0, Flock,           Switch) \
    X(usboutFlock,             setUsboutFlock,             bool,    List,   Usbout,   None, 0, Flock,           Switch) \
    X(anlgoutFlink,            setAnlgoutFlink,            bool,    List,   Anlgout,  None, 0, Flink,           Switch) \
    X(usboutFlink,             setUsboutFlink,             bool,    List,   Usbout,   None, 0, Flink,           Switch) \
    X(anlgoutBalance,          setAnlgoutBalance,          int,     List,   Anlgout,  None, 0, Balance,         Balance) \
    X(anlgoutCompAEnable,      setAnlgoutCompAEnable,      bool,    List,   Anlgout,  A,    0, CompEnable,      Switch) \
    X(anlgoutCompBEnable,      setAnlgoutCompBEnable,      bool,    List,   Anlgout,  B,    0, CompEnable,      Switch) \
    X(anlgoutCompAThreshold,   setAnlgoutCompAThreshold,   int,     List,   Anlgout,  A,    0, CompThreshold,   Threshold) \
    X(anlgoutCompBThreshold,   setAnlgoutCompBThreshold,   int,     List,   Anlgout,  B,    0, CompThreshold,   Threshold) \
    X(anlgoutCompARatio,       setAnlgoutCompARatio,       QString, List,   Anlgout,  A,    0, CompRatio,       Text) \
    X(anlgoutCompBRatio,       setAnlgoutCompBRatio,       QString, List,   Anlgout,  B,    0, CompRatio,       Text) \
    X(anlgoutCompAAttack,      setAnlgoutCompAAttack,      QString, List,   Anlgout,  A,    0, CompAttack,      Timing) \
    X(anlgoutCompBAttack,      setAnlgoutCompBAttack,      QString, List,   Anlgout,  B,    0, CompAttack,      Timing) \
    X(anlgoutCompARelease,     setAnlgoutCompARelease,     QString, List,   Anlgout,  A,    0, CompRelease,     Timing) \
    X(anlgoutCompBRelease,     setAnlgoutCompBRelease,     QString, List,   Anlgout,  B,    0, CompRelease,     Timing) \
    X(_,                       setAnlgoutCompAMeter,       bool,    None,   Anlgout,  A,    0, CompMeter,       Switch) \
    X(_,                       setAnlgoutCompBMeter,       bool,    None,   Anlgout,  B,    0, CompMeter,       Switch) \
    X(anlgoutCompAGrMeterData, _,                          double,  List,   Anlgout,  A,    0, CompGrMeterData, None) \
    X(anlgoutCompBGrMeterData, _,                          double,  List,   Anlgout,  B,    0, CompGrMeterData, None) \
    X(anlgoutCompAb,           setAnlgoutCompAb,           bool,    List,   Anlgout,  None, 0, CompAb,          Switch) \
    X(anlgoutPanelFaderPos,    setAnlgoutFaderPos,         QString, List,   Anlgout,  None, 0, PanelFaderPos,   Text) \
    X(anlgoutPresetFaderPos,   setAnlgoutPresetFaderPos,   QString, List,   Anlgout,  None, 0, PresetFaderPos,  Text) \
    X(usboutPanelFaderPos,     setUsboutPanelFaderPos,     QString, List,   Usbout,   None, 0, PanelFaderPos,   Text) \
    X(usboutPresetFaderPos,    setUsboutPresetFaderPos,    QString, List,   Usbout,   None, 0, PresetFaderPos,  Text) \
    X(usboutMute,              setUsboutMute,              bool,    Mute,   Usbout,   None, 0, Mute,            NumberSwitch)
