/*
 * Turns a nine-column list of macro calls into the property, getter, signal and setter
 * declarations of MixQRT2408. A generator macro is passed in by name as X and called once per row;
 * it uses the columns it needs and drops the rest. The class-body generators ignore the bus,
 * source, number and field columns, whose words are spelled like the enumerators below, so that a
 * row can also describe a MixTarget. The generated properties have no WRITE part: QML reads the
 * list, calls the row's setter to ask for a change, and learns of new values through the NOTIFY
 * signal.
 */
#pragma once

// The mix model's QML surface as one table: one row per list property, in
// meta-object order. The rows generate the Q_PROPERTY lines, the getters, the
// NOTIFY signals and the invokable setters of MixQRT2408 (moc expands these
// macros itself; the meta-object test pins the result).
//
// X(property, setter, element, signal, bus, source, number, field, setterKind)
//   element     list element type (QString, bool, int, double)
//   signal      Plain: no argument; Level: carries the 0-based bus index (uint)
//   bus         Mix (4 entries: MIX/1-4), UsbOut (1 entry: USBOUT/1), RecOut (2 entries: RECOUT/1-2)
//   source      Bus: a field of the bus itself; Anlgin/Usbin: the send of that source
//               and number; RecMix: the rec-out switch of mix bus <number>
//   setterKind  None (read-only), Name (int n, QString s), Switch (int n, bool b),
//               Meter (int number, bool b), Level (uint n, QString s),
//               Link (int n, bool arg), Group (int n, int grp), Text (int n, QString arg)
//
// The table is cut in three parts only because the invokable order puts other
// members between them: the two USB-out pan/balance requests after part 1, the
// mute-group members after part 2, the meter switches after part 3.

enum class MixBusKind { Mix, UsbOut, RecOut };
// The source decides how the number beside it is read, and it is needed because one field can
// exist at several places. Mute shows this: mixMute is (Mix, Bus, 0), mixAnlgin1Mute is (Mix,
// Anlgin, 1) and recOutMix1Mute is (RecOut, RecMix, 1). In the table, Bus goes with number 0,
// Anlgin and Usbin occur under Mix and UsbOut, and RecMix occurs under RecOut alone.
enum class MixSource { Bus, Anlgin, Usbin, RecMix };
// The field fixes the element type a row must name: Mute, Meter, MasterLink and Link are bool,
// Group is int, MeterData is double, and Name, Fader, Balance and Pan are QString. MixQRT2408 has
// one read overload for each of these four types, so a new field with another element type needs
// another overload. Meter is a switch with a setter, while MeterData is the measured value and has
// none. MasterLink belongs to the bus itself, Link to a single send.
enum class MixField { Name, Mute, Fader, Meter, MeterData, MasterLink, Link, Group, Balance, Pan };

// One list entry's place: which bus kind, which send (or the bus itself) and
// which field. The entry index (bus 0-3, 0, or selector 0-1) is given apart.
struct MixTarget {
    // Must be known before an entry index means anything, because the index counts within this
    // kind. Entry 0 of Mix is slot 0 of m_buses, entry 0 of UsbOut is slot 4 of the same array,
    // and entry 0 of RecOut is the first element of the separate m_recOut array. The index is
    // passed to validEntry as a qint64, which holds both the int of the ordinary setters and the
    // uint of the fader setters without changing the value.
    MixBusKind bus;
    // The four members stand in the order of the table's bus, source, number and field columns, so
    // a row can fill the struct by position: mixAnlgin3Fader becomes {Mix, Anlgin, 3, Fader}. Keep
    // both orders alike when either is changed.
    MixSource source;
    // Numbering starts again for each source, so Anlgin 1 and Usbin 1 are different sends and the
    // number is no index into a bus's sends by itself. The table uses Anlgin 1-12 under Mix but
    // 1-8 under UsbOut, Usbin 1-2 under both, and RecMix 1-4. Do not mix it up with the entry
    // index, which counts from 0: the first list element of mixAnlgin1Fader has number 1 and entry
    // 0.
    int number;  ///< 1-based send or switch number; 0 for a bus field
    // Which value of the chosen bus, send or switch is meant. Not every field goes with every
    // source: the table gives Name, Meter, MeterData and MasterLink to Bus rows only, and Link,
    // Group, Balance and Pan to Anlgin and Usbin rows only.
    MixField field;
};

// As an example, the mixAnlgin3Fader row yields a QList<QString> property and getter of that name,
// the signal mixAnlgin3FaderChanged(uint i) and the invokable setMixAnlgin3Fader(uint n, const
// QString &s). The signal name is pasted from the property name, but the setter name is its own
// column and must be renamed by hand. Rows of kind None put _ there, which their generator
// discards. The rows are no full grid: Anlgin 9-12 appear only as mixes' mute rows. Each row but
// the last needs its trailing backslash, and a // comment inside the list would swallow the rows
// after it.
#define MIX_SURFACE_PART1(X) \
    X(mixName,              setMixName,              QString, Plain, Mix,    Bus,    0,  Name,       Name) \
    X(mixMute,              setMixMute,              bool,    Plain, Mix,    Bus,    0,  Mute,       Switch) \
    X(mixFader,             setMixFader,             QString, Level, Mix,    Bus,    0,  Fader,      Level) \
    X(mixMeter,             setMixMeter,             bool,    Plain, Mix,    Bus,    0,  Meter,      Meter) \
    X(mixMeterData,         _,                       double,  Plain, Mix,    Bus,    0,  MeterData,  None) \
    X(mixMasterLink,        setMixMasterLink,        bool,    Plain, Mix,    Bus,    0,  MasterLink, Switch) \
    X(usbOutMasterLink,     setUsbOutMasterLink,     bool,    Plain, UsbOut, Bus,    0,  MasterLink, Switch) \
    X(mixAnlgin1Fader,      setMixAnlgin1Fader,      QString, Level, Mix,    Anlgin, 1,  Fader,      Level) \
    X(mixAnlgin2Fader,      setMixAnlgin2Fader,      QString, Level, Mix,    Anlgin, 2,  Fader,      Level) \
    X(mixAnlgin3Fader,      setMixAnlgin3Fader,      QString, Level, Mix,    Anlgin, 3,  Fader,      Level) \
    X(mixAnlgin4Fader,      setMixAnlgin4Fader,      QString, Level, Mix,    Anlgin, 4,  Fader,      Level) \
    X(mixAnlgin5Fader,      setMixAnlgin5Fader,      QString, Level, Mix,    Anlgin, 5,  Fader,      Level) \
    X(mixAnlgin6Fader,      setMixAnlgin6Fader,      QString, Level, Mix,    Anlgin, 6,  Fader,      Level) \
    X(mixAnlgin7Fader,      setMixAnlgin7Fader,      QString, Level, Mix,    Anlgin, 7,  Fader,      Level) \
    X(mixAnlgin8Fader,      setMixAnlgin8Fader,      QString, Level, Mix,    Anlgin, 8,  Fader,      Level) \
    X(mixUsbin1Fader,       setMixUsbin1Fader,       QString, Level, Mix,    Usbin,  1,  Fader,      Level) \
    X(mixUsbin2Fader,       setMixUsbin2Fader,       QString, Level, Mix,    Usbin,  2,  Fader,      Level) \
    X(mixAnlgin1Mute,       setMixAnlgin1Mute,       bool,    Plain, Mix,    Anlgin, 1,  Mute,       Switch) \
    X(mixAnlgin2Mute,       setMixAnlgin2Mute,       bool,    Plain, Mix,    Anlgin, 2,  Mute,       Switch) \
    X(mixAnlgin3Mute,       setMixAnlgin3Mute,       bool,    Plain, Mix,    Anlgin, 3,  Mute,       Switch) \
    X(mixAnlgin4Mute,       setMixAnlgin4Mute,       bool,    Plain, Mix,    Anlgin, 4,  Mute,       Switch) \
    X(mixAnlgin5Mute,       setMixAnlgin5Mute,       bool,    Plain, Mix,    Anlgin, 5,  Mute,       Switch) \
    X(mixAnlgin6Mute,       setMixAnlgin6Mute,       bool,    Plain, Mix,    Anlgin, 6,  Mute,       Switch) \
    X(mixAnlgin7Mute,       setMixAnlgin7Mute,       bool,    Plain, Mix,    Anlgin, 7,  Mute,       Switch) \
    X(mixAnlgin8Mute,       setMixAnlgin8Mute,       bool,    Plain, Mix,    Anlgin, 8,  Mute,       Switch) \
    X(mixAnlgin9Mute,       setMixAnlgin9Mute,       bool,    Plain, Mix,    Anlgin, 9,  Mute,       Switch) \
    X(mixAnlgin10Mute,      setMixAnlgin10Mute,      bool,    Plain, Mix,    Anlgin, 10, Mute,       Switch) \
    X(mixAnlgin11Mute,      setMixAnlgin11Mute,      bool,    Plain, Mix,    Anlgin, 11, Mute,       Switch) \
    X(mixAnlgin12Mute,      setMixAnlgin12Mute,      bool,    Plain, Mix,    Anlgin, 12, Mute,       Switch) \
    X(mixUsbin1Mute,        setMixUsbin1Mute,        bool,    Plain, Mix,    Usbin,  1,  Mute,       Switch) \
    X(mixUsbin2Mute,        setMixUsbin2Mute,        bool,    Plain, Mix,    Usbin,  2,  Mute,       Switch) \
    X(usbOutAnlgin1Fader,   setUsbOutAnlgin1Fader,   QString, Level, UsbOut, Anlgin, 1,  Fader,      Level) \
    X(usbOutAnlgin2Fader,   setUsbOutAnlgin2Fader,   QString, Level, UsbOut, Anlgin, 2,  Fader,      Level) \
    X(usbOutAnlgin3Fader,   setUsbOutAnlgin3Fader,   QString, Level, UsbOut, Anlgin, 3,  Fader,      Level) \
    X(usbOutAnlgin4Fader,   setUsbOutAnlgin4Fader,   QString, Level, UsbOut, Anlgin, 4,  Fader,      Level) \
    X(usbOutAnlgin5Fader,   setUsbOutAnlgin5Fader,   QString, Level, UsbOut, Anlgin, 5,  Fader,      Level) \
    X(usbOutAnlgin6Fader,   setUsbOutAnlgin6Fader,   QString, Level, UsbOut, Anlgin, 6,  Fader,      Level) \
    X(usbOutAnlgin7Fader,   setUsbOutAnlgin7Fader,   QString, Level, UsbOut, Anlgin, 7,  Fader,      Level) \
    X(usbOutAnlgin8Fader,   setUsbOutAnlgin8Fader,   QString, Level, UsbOut, Anlgin, 8,  Fader,      Level) \
    X(usbOutUsbin1Fader,    setUsbOutUsbin1Fader,    QString, Level, UsbOut, Usbin,  1,  Fader,      Level) \
    X(usbOutUsbin2Fader,    setUsbOutUsbin2Fader,    QString, Level, UsbOut, Usbin,  2,  Fader,      Level) \
    X(usbOutAnlgin1Mute,    setUsbOutAnlgin1Mute,    bool,    Plain, UsbOut, Anlgin, 1,  Mute,       Switch) \
    X(usbOutAnlgin2Mute,    setUsbOutAnlgin2Mute,    bool,    Plain, UsbOut, Anlgin, 2,  Mute,       Switch) \
    X(usbOutAnlgin3Mute,    setUsbOutAnlgin3Mute,    bool,    Plain, UsbOut, Anlgin, 3,  Mute,       Switch) \
    X(usbOutAnlgin4Mute,    setUsbOutAnlgin4Mute,    bool,    Plain, UsbOut, Anlgin, 4,  Mute,       Switch) \
    X(usbOutAnlgin5Mute,    setUsbOutAnlgin5Mute,    bool,    Plain, UsbOut, Anlgin, 5,  Mute,       Switch) \
    X(usbOutAnlgin6Mute,    setUsbOutAnlgin6Mute,    bool,    Plain, UsbOut, Anlgin, 6,  Mute,       Switch) \
    X(usbOutAnlgin7Mute,    setUsbOutAnlgin7Mute,    bool,    Plain, UsbOut, Anlgin, 7,  Mute,       Switch) \
    X(usbOutAnlgin8Mute,    setUsbOutAnlgin8Mute,    bool,    Plain, UsbOut, Anlgin, 8,  Mute,       Switch) \
    X(usbOutUsbin1Mute,     setUsbOutUsbin1Mute,     bool,    Plain, UsbOut, Usbin,  1,  Mute,       Switch) \
    X(usbOutUsbin2Mute,     setUsbOutUsbin2Mute,     bool,    Plain, UsbOut, Usbin,  2,  Mute,       Switch) \
    X(usbOutMute,           setUsbOutMute,           bool,    Plain, UsbOut, Bus,    0,  Mute,       Switch) \
    X(usbOutFader,          setUsbOutFader,          QString, Level, UsbOut, Bus,    0,  Fader,      Level) \
    X(usbOutMeter,          setUsbOutMeter,          bool,    Plain, UsbOut, Bus,    0,  Meter,      Meter) \
    X(usbOutMeterData,      _,                       double,  Plain, UsbOut, Bus,    0,  MeterData,  None) \
    X(mixAnlgin1Link,       setMixAnlgin1Link,       bool,    Plain, Mix,    Anlgin, 1,  Link,       Link) \
    X(mixAnlgin2Link,       setMixAnlgin2Link,       bool,    Plain, Mix,    Anlgin, 2,  Link,       Link) \
    X(mixAnlgin3Link,       setMixAnlgin3Link,       bool,    Plain, Mix,    Anlgin, 3,  Link,       Link) \
    X(mixAnlgin4Link,       setMixAnlgin4Link,       bool,    Plain, Mix,    Anlgin, 4,  Link,       Link) \
    X(mixAnlgin5Link,       setMixAnlgin5Link,       bool,    Plain, Mix,    Anlgin, 5,  Link,       Link) \
    X(mixAnlgin6Link,       setMixAnlgin6Link,       bool,    Plain, Mix,    Anlgin, 6,  Link,       Link) \
    X(mixAnlgin7Link,       setMixAnlgin7Link,       bool,    Plain, Mix,    Anlgin, 7,  Link,       Link) \
    X(mixAnlgin8Link,       setMixAnlgin8Link,       bool,    Plain, Mix,    Anlgin, 8,  Link,       Link) \
    X(usbOutAnlgin1Link,    setUsbOutAnlgin1Link,    bool,    Plain, UsbOut, Anlgin, 1,  Link,       Link) \
    X(usbOutAnlgin2Link,    setUsbOutAnlgin2Link,    bool,    Plain, UsbOut, Anlgin, 2,  Link,       Link) \
    X(usbOutAnlgin3Link,    setUsbOutAnlgin3Link,    bool,    Plain, UsbOut, Anlgin, 3,  Link,       Link) \
    X(usbOutAnlgin4Link,    setUsbOutAnlgin4Link,    bool,    Plain, UsbOut, Anlgin, 4,  Link,       Link) \
    X(usbOutAnlgin5Link,    setUsbOutAnlgin5Link,    bool,    Plain, UsbOut, Anlgin, 5,  Link,       Link) \
    X(usbOutAnlgin6Link,    setUsbOutAnlgin6Link,    bool,    Plain, UsbOut, Anlgin, 6,  Link,       Link) \
    X(usbOutAnlgin7Link,    setUsbOutAnlgin7Link,    bool,    Plain, UsbOut, Anlgin, 7,  Link,       Link) \
    X(usbOutAnlgin8Link,    setUsbOutAnlgin8Link,    bool,    Plain, UsbOut, Anlgin, 8,  Link,       Link) \
    X(mixAnlgin1Group,      setMixAnlgin1Group,      int,     Plain, Mix,    Anlgin, 1,  Group,      Group) \
    X(mixAnlgin2Group,      setMixAnlgin2Group,      int,     Plain, Mix,    Anlgin, 2,  Group,      Group) \
    X(mixAnlgin3Group,      setMixAnlgin3Group,      int,     Plain, Mix,    Anlgin, 3,  Group,      Group) \
    X(mixAnlgin4Group,      setMixAnlgin4Group,      int,     Plain, Mix,    Anlgin, 4,  Group,      Group) \
    X(mixAnlgin5Group,      setMixAnlgin5Group,      int,     Plain, Mix,    Anlgin, 5,  Group,      Group) \
    X(mixAnlgin6Group,      setMixAnlgin6Group,      int,     Plain, Mix,    Anlgin, 6,  Group,      Group) \
    X(mixAnlgin7Group,      setMixAnlgin7Group,      int,     Plain, Mix,    Anlgin, 7,  Group,      Group) \
    X(mixAnlgin8Group,      setMixAnlgin8Group,      int,     Plain, Mix,    Anlgin, 8,  Group,      Group) \
    X(usbOutAnlgin1Group,   setUsbOutAnlgin1Group,   int,     Plain, UsbOut, Anlgin, 1,  Group,      Group) \
    X(usbOutAnlgin2Group,   setUsbOutAnlgin2Group,   int,     Plain, UsbOut, Anlgin, 2,  Group,      Group) \
    X(usbOutAnlgin3Group,   setUsbOutAnlgin3Group,   int,     Plain, UsbOut, Anlgin, 3,  Group,      Group) \
    X(usbOutAnlgin4Group,   setUsbOutAnlgin4Group,   int,     Plain, UsbOut, Anlgin, 4,  Group,      Group) \
    X(usbOutAnlgin5Group,   setUsbOutAnlgin5Group,   int,     Plain, UsbOut, Anlgin, 5,  Group,      Group) \
    X(usbOutAnlgin6Group,   setUsbOutAnlgin6Group,   int,     Plain, UsbOut, Anlgin, 6,  Group,      Group) \
    X(usbOutAnlgin7Group,   setUsbOutAnlgin7Group,   int,     Plain, UsbOut, Anlgin, 7,  Group,      Group) \
    X(usbOutAnlgin8Group,   setUsbOutAnlgin8Group,   int,     Plain, UsbOut, Anlgin, 8,  Group,      Group)

// Holds Balance and Pan for all sends that have them, plus Group and Link for the Usbin sends; the
// Anlgin rows for Group and Link are in part 1, so the fields of one send are spread over both
// parts. Balance and Pan are separate rows for the same send, since a linked pair is asked for its
// balance and an unlinked one for the pan of both channels. Switch, Meter and Link setters take
// the same types and differ only in parameter names, as do Name and Text; moc records those names,
// so merging kinds would alter the meta-object.
#define MIX_SURFACE_PART2(X) \
    X(mixAnlgin1Balance,    setMixAnlgin1Balance,    QString, Plain, Mix,    Anlgin, 1,  Balance,    Text) \
    X(mixAnlgin2Balance,    setMixAnlgin2Balance,    QString, Plain, Mix,    Anlgin, 2,  Balance,    Text) \
    X(mixAnlgin3Balance,    setMixAnlgin3Balance,    QString, Plain, Mix,    Anlgin, 3,  Balance,    Text) \
    X(mixAnlgin4Balance,    setMixAnlgin4Balance,    QString, Plain, Mix,    Anlgin, 4,  Balance,    Text) \
    X(mixAnlgin5Balance,    setMixAnlgin5Balance,    QString, Plain, Mix,    Anlgin, 5,  Balance,    Text) \
    X(mixAnlgin6Balance,    setMixAnlgin6Balance,    QString, Plain, Mix,    Anlgin, 6,  Balance,    Text) \
    X(mixAnlgin7Balance,    setMixAnlgin7Balance,    QString, Plain, Mix,    Anlgin, 7,  Balance,    Text) \
    X(mixAnlgin8Balance,    setMixAnlgin8Balance,    QString, Plain, Mix,    Anlgin, 8,  Balance,    Text) \
    X(usbOutAnlgin1Balance, setUsbOutAnlgin1Balance, QString, Plain, UsbOut, Anlgin, 1,  Balance,    Text) \
    X(usbOutAnlgin2Balance, setUsbOutAnlgin2Balance, QString, Plain, UsbOut, Anlgin, 2,  Balance,    Text) \
    X(usbOutAnlgin3Balance, setUsbOutAnlgin3Balance, QString, Plain, UsbOut, Anlgin, 3,  Balance,    Text) \
    X(usbOutAnlgin4Balance, setUsbOutAnlgin4Balance, QString, Plain, UsbOut, Anlgin, 4,  Balance,    Text) \
    X(usbOutAnlgin5Balance, setUsbOutAnlgin5Balance, QString, Plain, UsbOut, Anlgin, 5,  Balance,    Text) \
    X(usbOutAnlgin6Balance, setUsbOutAnlgin6Balance, QString, Plain, UsbOut, Anlgin, 6,  Balance,    Text) \
    X(usbOutAnlgin7Balance, setUsbOutAnlgin7Balance, QString, Plain, UsbOut, Anlgin, 7,  Balance,    Text) \
    X(usbOutAnlgin8Balance, setUsbOutAnlgin8Balance, QString, Plain, UsbOut, Anlgin, 8,  Balance,    Text) \
    X(mixAnlgin1Pan,        setMixAnlgin1Pan,        QString, Plain, Mix,    Anlgin, 1,  Pan,        Text) \
    X(mixAnlgin2Pan,        setMixAnlgin2Pan,        QString, Plain, Mix,    Anlgin, 2,  Pan,        Text) \
    X(mixAnlgin3Pan,        setMixAnlgin3Pan,        QString, Plain, Mix,    Anlgin, 3,  Pan,        Text) \
    X(mixAnlgin4Pan,        setMixAnlgin4Pan,        QString, Plain, Mix,    Anlgin, 4,  Pan,        Text) \
    X(mixAnlgin5Pan,        setMixAnlgin5Pan,        QString, Plain, Mix,    Anlgin, 5,  Pan,        Text) \
    X(mixAnlgin6Pan,        setMixAnlgin6Pan,        QString, Plain, Mix,    Anlgin, 6,  Pan,        Text) \
    X(mixAnlgin7Pan,        setMixAnlgin7Pan,        QString, Plain, Mix,    Anlgin, 7,  Pan,        Text) \
    X(mixAnlgin8Pan,        setMixAnlgin8Pan,        QString, Plain, Mix,    Anlgin, 8,  Pan,        Text) \
    X(usbOutAnlgin1Pan,     setUsbOutAnlgin1Pan,     QString, Plain, UsbOut, Anlgin, 1,  Pan,        Text) \
    X(usbOutAnlgin2Pan,     setUsbOutAnlgin2Pan,     QString, Plain, UsbOut, Anlgin, 2,  Pan,        Text) \
    X(usbOutAnlgin3Pan,     setUsbOutAnlgin3Pan,     QString, Plain, UsbOut, Anlgin, 3,  Pan,        Text) \
    X(usbOutAnlgin4Pan,     setUsbOutAnlgin4Pan,     QString, Plain, UsbOut, Anlgin, 4,  Pan,        Text) \
    X(usbOutAnlgin5Pan,     setUsbOutAnlgin5Pan,     QString, Plain, UsbOut, Anlgin, 5,  Pan,        Text) \
    X(usbOutAnlgin6Pan,     setUsbOutAnlgin6Pan,     QString, Plain, UsbOut, Anlgin, 6,  Pan,        Text) \
    X(usbOutAnlgin7Pan,     setUsbOutAnlgin7Pan,     QString, Plain, UsbOut, Anlgin, 7,  Pan,        Text) \
    X(usbOutAnlgin8Pan,     setUsbOutAnlgin8Pan,     QString, Plain, UsbOut, Anlgin, 8,  Pan,        Text) \
    X(mixUsbin1Group,       setMixUsbin1Group,       int,     Plain, Mix,    Usbin,  1,  Group,      Group) \
    X(mixUsbin2Group,       setMixUsbin2Group,       int,     Plain, Mix,    Usbin,  2,  Group,      Group) \
    X(usbOutUsbin1Group,    setUsbOutUsbin1Group,    int,     Plain, UsbOut, Usbin,  1,  Group,      Group) \
    X(usbOutUsbin2Group,    setUsbOutUsbin2Group,    int,     Plain, UsbOut, Usbin,  2,  Group,      Group) \
    X(mixUsbin1Link,        setMixUsbin1Link,        bool,    Plain, Mix,    Usbin,  1,  Link,       Link) \
    X(mixUsbin2Link,        setMixUsbin2Link,        bool,    Plain, Mix,    Usbin,  2,  Link,       Link) \
    X(usbOutUsbin1Link,     setUsbOutUsbin1Link,     bool,    Plain, UsbOut, Usbin,  1,  Link,       Link) \
    X(usbOutUsbin2Link,     setUsbOutUsbin2Link,     bool,    Plain, UsbOut, Usbin,  2,  Link,       Link) \
    X(mixUsbin1Balance,     setMixUsbin1Balance,     QString, Plain, Mix,    Usbin,  1,  Balance,    Text) \
    X(mixUsbin2Balance,     setMixUsbin2Balance,     QString, Plain, Mix,    Usbin,  2,  Balance,    Text) \
    X(usbOutUsbin1Balance,  setUsbOutUsbin1Balance,  QString, Plain, UsbOut, Usbin,  1,  Balance,    Text) \
    X(usbOutUsbin2Balance,  setUsbOutUsbin2Balance,  QString, Plain, UsbOut, Usbin,  2,  Balance,    Text) \
    X(mixUsbin1Pan,         setMixUsbin1Pan,         QString, Plain, Mix,    Usbin,  1,  Pan,        Text) \
    X(mixUsbin2Pan,         setMixUsbin2Pan,         QString, Plain, Mix,    Usbin,  2,  Pan,        Text) \
    X(usbOutUsbin1Pan,      setUsbOutUsbin1Pan,      QString, Plain, UsbOut, Usbin,  1,  Pan,        Text) \
    X(usbOutUsbin2Pan,      setUsbOutUsbin2Pan,      QString, Plain, UsbOut, Usbin,  2,  Pan,        Text)

// Here the list runs over the two selectors and the mix bus is part of the property name: element
// 1 of recOutMix3Mute is the switch for mix bus 3 on RECOUT/2. Four rows of two entries give eight
// switches. A further mix bus would therefore need a new row here, whereas the Mix rows would only
// get a longer list. recOutName uses source Bus and number 0 because the name belongs to the
// selector itself, not to one of its switches.
#define MIX_SURFACE_PART3(X) \
    X(recOutMix1Mute,       setRecOutMix1Mute,       bool,    Plain, RecOut, RecMix, 1,  Mute,       Switch) \
    X(recOutMix2Mute,       setRecOutMix2Mute,       bool,    Plain, RecOut, RecMix, 2,  Mute,       Switch) \
    X(recOutMix3Mute,       setRecOutMix3Mute,       bool,    Plain, RecOut, RecMix, 3,  Mute,       Switch) \
    X(recOutMix4Mute,       setRecOutMix4Mute,       bool,    Plain, RecOut, RecMix, 4,  Mute,       Switch) \
    X(recOutName,           setRecOutName,           QString, Plain, RecOut, Bus,    0,  Name,       Name)

// Properties, getters and signals are generated from this joined table, while the setters are
// generated part by part. Moving a row across a cut can thus change one order and not the other:
// if usbOutAnlgin8Group went from the end of part 1 to the start of part 2, the property and
// signal order would stay, but its setter would land after the two USB-out pan/balance requests.
// Nothing is put between rows, so a generator has to supply its own semicolon or other ending, and
// it must accept all nine arguments even if it uses only one.
#define MIX_SURFACE(X) MIX_SURFACE_PART1(X) MIX_SURFACE_PART2(X) MIX_SURFACE_PART3(X)
