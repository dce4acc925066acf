/*
 * Tests the PresetQRT2408 model from three sides: the text its setters send to a fake unit, the
 * reply tokens its parser turns into property changes, and the offline image it exports, imports
 * and replays. The tests wire, replies and offlineEcho work alike: they take stateOf before, put
 * PropertySpies on the model, act, then compare the signal counts with onlySignal and the
 * properties with an expected state. Wire tests share one FakeUnitSession, started in
 * initTestCase. Offline tests build their own Offline, whose protocol hands a "set" back as a
 * token that is logged in echo and routed by its prefix. Tokens and setters count presets from 1,
 * while blocks, list entries and loadOfflineModePreset count from 0.
 */
#include "modeltest.h"
#include "models/preset/presetqrt2408.h"
#include "validimage.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace B = OfflineModePresetBlock;

using PresetCall = std::function<void(PresetQRT2408 &)>;
// Test table cells are stored by metatype, so without this a column of calls could not be added or
// fetched.
Q_DECLARE_METATYPE(PresetCall)

namespace {

// These names are the keys of every map compared below, and each plus "Changed" is the name of its
// signal. A property added to the model is watched here only once it is in this list and in
// stateOf.
const char *const propertyNames[] = {"currentPreset", "presetName", "presetCurrentName", "lock", "compare"};

// Spies on the NOTIFY signal of every property.
struct PropertySpies {
    // Same order as propertyNames, which is how counts() finds the name of a spy. Held by pointer
    // because a QSignalSpy is a QObject and can be neither copied nor moved when the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    explicit PropertySpies(QObject *o)
    {
        // For "lock" this spies on lockChanged. Signals sent before the spies exist are not
        // counted, so a test builds them after its preparation and just before the call it
        // examines.
        for (const char *name : propertyNames)
            spies.emplace_back(spyOn(o, QString::fromLatin1(name) + "Changed"));
    }
    // The signal count of each property, by name.
    QMap<QString, int> counts() const
    {
        QMap<QString, int> c;
        for (size_t i = 0; i < spies.size(); ++i)
            c[propertyNames[i]] = spies[i]->count();
        return c;
    }
};

// The expected counterpart of PropertySpies::counts(). An empty property name gives zero for all
// five, which is how a test states that nothing may signal.
QMap<QString, int> onlySignal(const QString &property, int count)
{
    // Every name gets an entry, since two maps are equal only with the same keys: a missing "lock"
    // would not match a counted "lock" of 0.
    QMap<QString, int> c;
    for (const char *name : propertyNames)
        c[name] = 0;
    if (!property.isEmpty())
        c[property] = count;
    return c;
}

// Every property's value, the lists as variant lists.
QVariantMap stateOf(const PresetQRT2408 &m)
{
    // The keys match propertyNames. The lists become variant lists so that changed() can replace a
    // single entry and the whole map can be compared in one step.
    return {{"currentPreset", m.currentPreset()},
            {"presetName", listProperty(m, "presetName")},
            {"presetCurrentName", m.presetCurrentName()},
            {"lock", listProperty(m, "lock")},
            {"compare", m.compare()}};
}

// The state with one property, or one entry of a list property, changed.
QVariantMap changed(QVariantMap state, const QString &property, int index, const QVariant &value)
{
    // Rows that expect no change pass an empty name, and their index and value are then ignored.
    if (property.isEmpty())
        return state;
    // The index is -1 for a scalar and counts from 0 for a list, so preset 5 is entry 4.
    if (index < 0) {
        state[property] = value;
    } else {
        // toList() returns a copy, so the edited list has to be stored back into the map to take
        // effect.
        QVariantList list = state[property].toList();
        list[index] = value;
        state[property] = list;
    }
    return state;
}

// True only when the file opened and all bytes were taken; a short write counts as a failure. The
// QFile closes on return, so the code under test can read the file straight away.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened reads as empty, the same as an empty file. The tests compare
    // size or content afterwards, so either case fails there.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The preset model: its requests, what its setters put on the wire, the reply
// rules, the offline echo and start, and the system data file written and
// read offline.
class TestPresetModel : public QObject
{
    Q_OBJECT
    FakeUnitSession s;
    MixerProtocol idle;  ///< never connected: set and get do nothing

    // An offline protocol whose echo is collected, and routed to the output
    // model the way the connection controller routes it.
    struct Offline {
        // Members are destroyed in reverse order, so being first keeps the protocol alive until
        // the models that point to it are gone.
        MixerProtocol protocol;
        PresetQRT2408 preset;
        OutputQRT2408 output;
        AuxSettingsQRT2408 aux;
        SystemQRT2408 system;
        QStringList echo;
        Offline()
        {
            // Entered before any model is used, so that a "set" comes back through readyRead
            // rather than needing a unit.
            protocol.enterDemoMode();
            preset.m_protocol = &protocol;
            output.m_protocol = &protocol;
            aux.m_protocol = &protocol;
            system.m_protocol = &protocol;
            QObject::connect(&protocol, &MixerProtocol::readyRead, [this](const QString &t) {
                // Logged before it is routed, so echo keeps the order of arrival and also holds
                // tokens that no branch below takes, such as "DSUBIN/1/PRESET/:0".
                echo << t;
                // Each mid() drops exactly the prefix just matched: "PATSW/A:9" reaches the
                // auxiliary model as "A:9". The number must follow the length of the prefix when a
                // branch is added. Matching at the start keeps a token with "PRESET/" in its
                // middle away from the preset model.
                if (t.startsWith("ANLGOUT/"))
                    output.recievedAnlgoutData(t.mid(8));
                else if (t.startsWith("OUTUSB/"))
                    output.recievedUsboutData(t.mid(7));
                else if (t.startsWith("OUTREC/"))
                    output.recievedRecoutData(t.mid(7));
                else if (t.startsWith("PRESET/"))
                    preset.recievedPresetData(t.mid(7));
                else if (t.startsWith("PATSW/"))
                    aux.recievedPatternSwData(t.mid(6));
                else if (t.startsWith("DEVICE/"))
                    system.recievedDeviceData(t.mid(7));
            });
            // Gives the preset model its factory image. The other models are not started here; a
            // test that needs their offline values calls their setDemoModeData itself.
            preset.setDemoModeData();
            // Drops whatever the start echoed, so a test sees the tokens of its own calls alone.
            echo.clear();
        }
    };

private slots:
    // QtTest runs this once before the first test, and a failure here keeps the tests from
    // running. Every test on the wire borrows s.protocol until cleanupTestCase stops the session.
    void initTestCase() { QVERIFY(s.start()); }
    void cleanupTestCase() { s.stop(); }

    void requestAllDataIsThreeLines()
    {
        PresetQRT2408 m;
        m.m_protocol = s.protocol;
        // Each entry begins with a space because the string is appended straight to "PRESET/NAME".
        // The 16 locks thus travel on the first line, while the names are split into 1-8 and 9-16.
        QString locks;
        for (int i = 1; i <= 16; ++i)
            locks += QString(" PRESET/%1/LOCK").arg(i);
        QCOMPARE(wireOf(s, [&] { m.requestAllData(); }),
                 QStringList({"get PRESET/CUR PRESET/CMP PRESET/NAME" + locks,
                              "get PRESET/1/NAME PRESET/2/NAME PRESET/3/NAME PRESET/4/NAME PRESET/5/NAME PRESET/6/NAME PRESET/7/NAME PRESET/8/NAME",
                              "get PRESET/9/NAME PRESET/10/NAME PRESET/11/NAME PRESET/12/NAME PRESET/13/NAME PRESET/14/NAME PRESET/15/NAME PRESET/16/NAME"}));
    }

    // What each setter puts on the wire; none of them changes the model.
    void wire_data()
    {
        QTest::addColumn<PresetCall>("call");
        QTest::addColumn<QStringList>("wire");
        const QString a3 = QString::fromUtf8("\xE3\x81\x82");  // one 3-byte character
        // The helpers capture by value: the call runs later in wire(), when the arguments of this
        // function are gone.
        const auto name = [](int i, const QString &s) { return PresetCall([=](PresetQRT2408 &m) { m.setPresetName(i, s); }); };
        const auto current = [](const QString &s) { return PresetCall([=](PresetQRT2408 &m) { m.setPresetCurrentName(s); }); };
        // The "get" is how the model learns the new name, because the parser ignores the echo of
        // SAVE, COPY and CLEAR (see commandEchoesIgnored). Copying 2 to 5 therefore asks for the
        // name of 5, the preset that changed.
        QTest::newRow("savePresetAsksForItsName")
            << PresetCall([](PresetQRT2408 &m) { m.savePreset(3); }) << QStringList{"set PRESET/SAVE:3", "get PRESET/3/NAME"};
        QTest::newRow("copyPresetAsksForTheTargetName")
            << PresetCall([](PresetQRT2408 &m) { m.copyPreset(2, 5); }) << QStringList{"set PRESET/2/COPY:5", "get PRESET/5/NAME"};
        QTest::newRow("clearPresetToDefault")
            << PresetCall([](PresetQRT2408 &m) { m.clearPreset(4); }) << QStringList{"set PRESET/4/CLEAR:DEFAULT", "get PRESET/4/NAME"};
        QTest::newRow("lockOnAsksForTheLock")
            << PresetCall([](PresetQRT2408 &m) { m.setLock(6, true); }) << QStringList{"set PRESET/6/LOCK:ON", "get PRESET/6/LOCK"};
        QTest::newRow("lockOff")
            << PresetCall([](PresetQRT2408 &m) { m.setLock(16, false); }) << QStringList{"set PRESET/16/LOCK:OFF", "get PRESET/16/LOCK"};
        // Setting a name sends no "get" after it, unlike the commands above.
        QTest::newRow("presetName") << name(2, "Hall") << QStringList{"set PRESET/2/NAME:\"Hall\""};
        QTest::newRow("emptyNameIsTwoQuotes") << name(1, "") << QStringList{"set PRESET/1/NAME:\"\""};
        // The limit of 96 counts the UTF-8 bytes between the quotes, not characters and not the
        // quotes themselves.
        QTest::newRow("nameCutTo96Bytes") << name(7, QString(100, 'a')) << QStringList{"set PRESET/7/NAME:\"" + QString(96, 'a') + "\""};
        // 93 one-byte characters and one of three bytes make exactly 96, so nothing is cut.
        QTest::newRow("nameOf96BytesWhole") << name(7, QString(93, 'a') + a3) << QStringList{"set PRESET/7/NAME:\"" + QString(93, 'a') + a3 + "\""};
        // The 97th byte is the second, or the third, byte of the character.
        QTest::newRow("nameCutBeforeSplitCharacterTo95") << name(7, QString(95, 'a') + a3) << QStringList{"set PRESET/7/NAME:\"" + QString(95, 'a') + "\""};
        // 94 + 3 makes 97 bytes. A plain cut at 96 would keep two of the character's three bytes
        // and send broken UTF-8, so the whole character goes, and with it the "b" behind the cut.
        QTest::newRow("nameCutBeforeSplitCharacterTo94") << name(7, QString(94, 'a') + a3 + "b") << QStringList{"set PRESET/7/NAME:\"" + QString(94, 'a') + "\""};
        // A quote inside the name would end the quoted value early, and a line break would split
        // the command so that "set X:1" stood on a line of its own. Removing the quotes, the line
        // break and the tab joins the rest to "My Showset X:1".
        QTest::newRow("nameLosesQuotesAndControlCharacters")
            << name(3, "My \"Show\"\r\nset X:1\t") << QStringList{"set PRESET/3/NAME:\"My Showset X:1\""};
        // The current name has no preset number in its token but follows the same cleaning and
        // length rules.
        QTest::newRow("currentNameLosesQuotes") << current("My \"Show\"") << QStringList{"set PRESET/NAME:\"My Show\""};
        QTest::newRow("currentNameCutTo96Bytes") << current(QString(100, 'a')) << QStringList{"set PRESET/NAME:\"" + QString(96, 'a') + "\""};
        QTest::newRow("currentNameCutBeforeSplitCharacter") << current(QString(95, 'a') + a3) << QStringList{"set PRESET/NAME:\"" + QString(95, 'a') + "\""};
    }
    void wire()
    {
        QFETCH(PresetCall, call);
        QFETCH(QStringList, wire);
        PresetQRT2408 m;
        m.m_protocol = s.protocol;
        // Nothing routes replies to this model, so a change seen here could come only from the
        // setter itself. The model waits for the unit's reply before it shows a new value.
        const QVariantMap before = stateOf(m);
        PropertySpies spies(&m);
        QCOMPARE(wireOf(s, [&] { call(m); }), wire);
        QCOMPARE(spies.counts(), onlySignal(QString(), 0));
        QCOMPARE(stateOf(m), before);
    }

    void loadPresetSendsAndMarksCompare()
    {
        PresetQRT2408 m;
        m.m_protocol = s.protocol;
        QSignalSpy compare(&m, &PresetQRT2408::compareChanged);
        QCOMPARE(wireOf(s, [&] { m.loadPreset(3); }), QStringList{"set PRESET/LOAD:3"});
        QVERIFY(m.compare());
        // A fresh model already has compare true, so this signal is sent without a change of
        // value, unlike those caused by replies.
        QCOMPARE(compare.count(), 1);  // also when compare was already true
        m.recievedPresetData("CMP:DIFF");
        QCOMPARE(wireOf(s, [&] { m.loadPreset(3); }), QStringList{"set PRESET/LOAD:3"});
        QVERIFY(m.compare());
        // One signal from the first load, one from CMP:DIFF turning compare false, and one from
        // the second load.
        QCOMPARE(compare.count(), 3);
        // Loading does not touch the current preset; that changes when the unit reports CUR.
        QCOMPARE(m.currentPreset(), 1);
    }

    // Each reply changes one property, and signals only when the value changed.
    void replies_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("property");  ///< "" when nothing may change
        QTest::addColumn<int>("index");         ///< entry of a list property, -1 for a scalar
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("notifications");
        // Rows start from a newly built model: current preset 1, compare true, current name
        // "Preset1", preset names such as "Preset5" and locks off. The silent rows send exactly
        // these values again.
        QTest::newRow("current") << QStringList{"CUR:5"} << "currentPreset" << -1 << QVariant(5) << 1;
        QTest::newRow("currentCutTowardZero") << QStringList{"CUR:5.9"} << "currentPreset" << -1 << QVariant(5) << 1;
        QTest::newRow("currentRepeatedSignalsOnce") << QStringList{"CUR:5", "CUR:5"} << "currentPreset" << -1 << QVariant(5) << 1;
        QTest::newRow("currentUnchangedSilent") << QStringList{"CUR:1"} << "currentPreset" << -1 << QVariant(1) << 0;
        QTest::newRow("compareDiff") << QStringList{"CMP:DIFF"} << "compare" << -1 << QVariant(false) << 1;
        // Two signals, true to false and back to true. The end state equals the start, so only the
        // count shows that the lower-case token was understood.
        QTest::newRow("compareSameInAnyCase") << QStringList{"CMP:DIFF", "cmp:same"} << "compare" << -1 << QVariant(true) << 2;
        QTest::newRow("compareUnchangedSilent") << QStringList{"CMP:SAME"} << "compare" << -1 << QVariant(true) << 0;
        QTest::newRow("currentNameLosesQuotes") << QStringList{"NAME:\"Evening\""} << "presetCurrentName" << -1 << QVariant("Evening") << 1;
        QTest::newRow("currentNameUnchangedSilent") << QStringList{"NAME:\"Preset1\""} << "presetCurrentName" << -1 << QVariant("Preset1") << 0;
        QTest::newRow("presetName") << QStringList{"5/NAME:\"Show\""} << "presetName" << 4 << QVariant("Show") << 1;
        // Only the first colon separates key and value; later colons and slashes belong to the
        // name.
        QTest::newRow("nameKeepsColonsAndSlashes") << QStringList{"5/NAME:\"a:b/c\""} << "presetName" << 4 << QVariant("a:b/c") << 1;
        // The quotes are part of the stored text here. A preset really named EMPTY arrives in
        // quotes that are stripped, so the two stay distinguishable.
        QTest::newRow("emptySlotReadsEmptyInQuotes") << QStringList{"5/NAME:ERR5"} << "presetName" << 4 << QVariant("\"EMPTY\"") << 1;
        QTest::newRow("presetNameUnchangedSilent") << QStringList{"5/NAME:\"Preset5\""} << "presetName" << 4 << QVariant("Preset5") << 0;
        QTest::newRow("lock") << QStringList{"3/LOCK:ON"} << "lock" << 2 << QVariant(true) << 1;
        QTest::newRow("lockOnThenOff") << QStringList{"3/LOCK:ON", "3/LOCK:OFF"} << "lock" << 2 << QVariant(false) << 2;
        QTest::newRow("lockUnchangedSilent") << QStringList{"3/LOCK:OFF"} << "lock" << 2 << QVariant(false) << 0;
        // Valid numbers are 1 to 16. As list entries, 0 would be -1 and 17 would be 16, both
        // outside the 16 entries.
        QTest::newRow("preset17And0Ignored") << QStringList{"17/NAME:x", "0/NAME:x", "17/LOCK:ON", "0/LOCK:ON"} << "" << -1 << QVariant() << 0;
        QTest::newRow("bareNumberIgnored") << QStringList{"3"} << "" << -1 << QVariant() << 0;
        QTest::newRow("missingPresetNumberIgnored") << QStringList{"/NAME:x", "/LOCK:ON"} << "" << -1 << QVariant() << 0;
        QTest::newRow("presetNumberNotANumberIgnored") << QStringList{"x/LOCK:ON", "x/NAME:y"} << "" << -1 << QVariant() << 0;
        QTest::newRow("noValueIgnored") << QStringList{"CUR", "CMP", "NAME", "5/NAME", "3/LOCK"} << "" << -1 << QVariant() << 0;
        // These tokens come back as echoes of the model's own commands and carry no property
        // value.
        QTest::newRow("commandEchoesIgnored") << QStringList{"LOAD:3", "SAVE:3", "2/COPY:5", "4/CLEAR:DEFAULT"} << "" << -1 << QVariant() << 0;
    }
    void replies()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QString, property);
        QFETCH(int, index);
        QFETCH(QVariant, value);
        QFETCH(int, notifications);
        PresetQRT2408 m;
        const QVariantMap before = stateOf(m);
        PropertySpies spies(&m);
        for (const QString &t : tokens)
            m.recievedPresetData(t);
        // Comparing all five counts also catches a signal from a property that the row does not
        // name.
        QCOMPARE(spies.counts(), onlySignal(property, notifications));
        QCOMPARE(stateOf(m), changed(before, property, index, value));
    }

    // Offline the echo of a "set" reaches the parser at once; a "get" does nothing.
    void offlineEcho_data()
    {
        QTest::addColumn<PresetCall>("call");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("index");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("presetNameRenamesAtOnce")
            << PresetCall([](PresetQRT2408 &m) { m.setPresetName(2, "Hall"); }) << "presetName" << 1 << QVariant("Hall");
        QTest::newRow("currentNameRenamesAtOnce")
            << PresetCall([](PresetQRT2408 &m) { m.setPresetCurrentName("Evening"); }) << "presetCurrentName" << -1 << QVariant("Evening");
        // The trace of one row: setLock(4, true) sends "PRESET/4/LOCK:ON", the protocol echoes it,
        // Offline strips the prefix, and the parser gets "4/LOCK:ON" and sets entry 3.
        QTest::newRow("lockAtOnce") << PresetCall([](PresetQRT2408 &m) { m.setLock(4, true); }) << "lock" << 3 << QVariant(true);
        // The echo "SAVE:3" is ignored by the parser and the "get" after it does nothing offline.
        // The comparison covers the properties, not the offline image.
        QTest::newRow("savePresetChangesNothing") << PresetCall([](PresetQRT2408 &m) { m.savePreset(3); }) << "" << -1 << QVariant();
        QTest::newRow("copyPresetChangesNothing") << PresetCall([](PresetQRT2408 &m) { m.copyPreset(3, 4); }) << "" << -1 << QVariant();
        QTest::newRow("clearPresetChangesNothing") << PresetCall([](PresetQRT2408 &m) { m.clearPreset(3); }) << "" << -1 << QVariant();
    }
    void offlineEcho()
    {
        QFETCH(PresetCall, call);
        QFETCH(QString, property);
        QFETCH(int, index);
        QFETCH(QVariant, value);
        Offline o;
        const QVariantMap before = stateOf(o.preset);
        PropertySpies spies(&o.preset);
        call(o.preset);
        // Exactly one signal for a named property: each row picks a value different from the
        // offline start, where names are empty and locks are off.
        QCOMPARE(spies.counts(), onlySignal(property, 1));
        QCOMPARE(stateOf(o.preset), changed(before, property, index, value));
    }

    // The offline start: every signal in order, also when nothing changed;
    // then 16 equal factory blocks whose checksums are not computed yet.
    void demoDefaults()
    {
        PresetQRT2408 m;
        // Moves every property away from its offline value first, so the checks below prove a
        // reset and not just an untouched model.
        for (const QString &t : {"CUR:7", "CMP:DIFF", "NAME:\"Evening\"", "2/NAME:\"Two\"", "3/LOCK:ON"})
            m.recievedPresetData(t);
        QStringList order;
        // Makes one slot per signal. The list is captured by reference and the name as a pointer,
        // which stays valid because the callers pass string literals.
        const auto record = [&order](const char *name) { return [&order, name] { order << name; }; };
        connect(&m, &PresetQRT2408::currentPresetChanged, &m, record("currentPreset"));
        connect(&m, &PresetQRT2408::presetNameChanged, &m, record("presetName"));
        connect(&m, &PresetQRT2408::presetCurrentNameChanged, &m, record("presetCurrentName"));
        connect(&m, &PresetQRT2408::lockChanged, &m, record("lock"));
        connect(&m, &PresetQRT2408::compareChanged, &m, record("compare"));
        // This is the order of emission. The order of the connects above has no influence on it,
        // as each slot hangs on a different signal.
        const QStringList expectedOrder{"currentPreset", "compare", "presetCurrentName", "presetName", "lock"};

        m.setDemoModeData();
        QCOMPARE(order, expectedOrder);
        order.clear();
        m.setDemoModeData();
        QCOMPARE(order, expectedOrder);

        QCOMPARE(m.currentPreset(), 1);
        QVERIFY(m.compare());
        QCOMPARE(m.presetCurrentName(), QString("Preset1"));
        // Offline the 16 names start empty, whereas a newly built model shows names such as
        // "Preset5".
        QCOMPARE(m.presetName(), QVector<QString>(16).toList());
        QCOMPARE(m.lock(), QVector<bool>(16, false).toList());
        const QByteArray image = m.offlineImage().bytes();
        // 16 blocks of 8192 bytes, one for each preset.
        QCOMPARE(image.size(), 131072);
        const QByteArray block0 = image.left(B::size);
        QVERIFY(block0.startsWith("QR-T2408"));
        for (int b = 0; b < 16; ++b) {
            QCOMPARE(image.mid(b * B::size, B::size), block0);
            // The checksum field stays 0 until an export fills it in, so this image is not yet
            // what a valid file holds.
            QCOMPARE(OfflineModeImage::readS32(image, b * B::size + B::checksum), 0);
        }
    }

    void exportThenImportRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("show.qrtsys");
        Offline o;
        // Offline starts the preset model alone. Without this call the auxiliary model would not
        // hold the pattern switches 1 to 4, of which B, C and D are expected again after the
        // import.
        o.aux.setDemoModeData();
        o.aux.recievedPatternSwData("A:9");
        o.system.recievedDeviceData("SYSNAME:\"Hall\"");
        o.preset.recievedPresetData("2/NAME:\"Two\"");
        QVERIFY(o.preset.exportOfflineModePreset(QUrl::fromLocalFile(path), &o.aux, nullptr, nullptr, &o.system));
        const QByteArray file = readFile(path);
        QCOMPARE(file.size(), 131072);
        // Each block carries its own checksum, and all 16 must match what is computed from the
        // written bytes.
        for (int b = 0; b < 16; ++b)
            QCOMPARE(OfflineModeImage::readS32(file, b * B::size + B::checksum), OfflineModeImage::blockChecksum(file, b));
        // The export also updates the model's own image, not just the file. Preset 2 is block 1;
        // the pattern switch and the system name are sampled in blocks 5 and 0.
        QCOMPARE(o.preset.offlineImage().name(1, B::presetName), QString("Two"));
        QCOMPARE(o.preset.offlineImage().u8(5, B::patternSw), quint8(9));
        QCOMPARE(o.preset.offlineImage().name(0, B::systemName), QString("Hall"));

        Offline back;
        QSignalSpy old(&back.preset, &PresetQRT2408::loadOldSystemData);
        QVERIFY(back.preset.importOfflineModePreset(QUrl::fromLocalFile(path), &back.aux, nullptr, &back.system));
        // A file of the current version is taken over byte for byte, without conversion.
        QCOMPARE(back.preset.offlineImage().bytes(), file);
        QCOMPARE(old.count(), 0);
        QStringList expected;
        // The import replays 16 names, then four pattern switches, then three device fields, 23
        // tokens in all. Empty names are sent too, so names left from before the import are
        // overwritten.
        for (int i = 1; i <= 16; ++i)
            expected << QString("PRESET/%1/NAME:\"%2\"").arg(i).arg(i == 2 ? "Two" : "");
        expected << "PATSW/A:9" << "PATSW/B:2" << "PATSW/C:3" << "PATSW/D:4" << "DEVICE/CONTROL/PWR:OFF"
                 << "DEVICE/SYSNAME:\"Hall\"" << "DEVICE/MODELNAME:\"\"";
        QCOMPARE(back.echo, expected);
        QCOMPARE(back.preset.presetName().at(1), QString("Two"));
        QCOMPARE(back.aux.patternSwPatternA(), 9);
        QCOMPARE(back.system.systemName(), QString("Hall"));
    }

    void importChecks_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("oldVersion");
        // The values must stay in step with the case numbers in importChecks: None is 0 and needs
        // no case, Shorter is 1, and so on up to Version0 with 8.
        enum { None, Shorter, Longer, BadChecksum, NoMark, Version4, Version1, Version2, Version0 };
        QTest::newRow("currentVersionAccepted") << int(None) << true << "";
        QTest::newRow("oneByteShorterRejected") << int(Shorter) << false << "";
        QTest::newRow("oneByteLongerRejected") << int(Longer) << false << "";
        QTest::newRow("changedByteOfBlock15Rejected") << int(BadChecksum) << false << "";
        QTest::newRow("missingMarkRejected") << int(NoMark) << false << "";
        QTest::newRow("version4RejectedSilently") << int(Version4) << false << "";
        QTest::newRow("version1ConvertedAs100") << int(Version1) << true << "1.00";
        QTest::newRow("version2ConvertedAs110") << int(Version2) << true << "1.10";
        QTest::newRow("version0ConvertedAs110") << int(Version0) << true << "1.10";
    }
    void importChecks()
    {
        QFETCH(int, change);
        QFETCH(bool, accepted);
        QFETCH(QString, oldVersion);
        QTemporaryDir dir;
        const QString path = dir.filePath("in.qrtsys");
        QByteArray bytes = validImage();
        const auto setVersion = [&](qint32 v) {
            qToLittleEndian<qint32>(v, bytes.data() + B::dataVersion);
            bytes[7169] = 1;  // where versions 1 and 2 keep the wall-controller power
            // Comes last because any edit makes the checksum of its block wrong. The file would
            // otherwise be rejected for that reason and the version rule would not be tested.
            bytes = withChecksums(bytes);
        };
        switch (change) {
        case 1: bytes.chop(1); break;
        case 2: bytes.append('\0'); break;
        // The checksums are deliberately not renewed here: one changed byte in the last block
        // shows that the check reaches beyond block 0.
        case 3: bytes[15 * 8192 + 100] = char(bytes.at(15 * 8192 + 100) + 1); break;
        // Byte 12 belongs to the format mark, for which 36 is expected. With the checksums
        // renewed, the mark is the one thing wrong.
        case 4: bytes[12] = 35; bytes = withChecksums(bytes); break;
        case 5: setVersion(4); break;
        case 6: setVersion(1); break;
        case 7: setVersion(2); break;
        case 8: setVersion(0); break;
        }
        QVERIFY(writeFile(path, bytes));

        Offline o;
        o.preset.recievedPresetData("1/NAME:\"Before\"");
        o.echo.clear();
        const QByteArray imageBefore = o.preset.offlineImage().bytes();
        QSignalSpy old(&o.preset, &PresetQRT2408::loadOldSystemData);
        QCOMPARE(o.preset.importOfflineModePreset(QUrl::fromLocalFile(path), &o.aux, nullptr, &o.system), accepted);
        QCOMPARE(old.count(), oldVersion.isEmpty() ? 0 : 1);
        if (!oldVersion.isEmpty())
            QCOMPARE(old.at(0).at(0).toString(), oldVersion);
        // A rejected file leaves no trace: same image, no token replayed, and the name set before
        // still there.
        if (!accepted) {
            QCOMPARE(o.preset.offlineImage().bytes(), imageBefore);
            QVERIFY(o.echo.isEmpty());
            QCOMPARE(o.preset.presetName().at(0), QString("Before"));
            return;
        }
        QCOMPARE(o.preset.offlineImage().s32(15, B::dataVersion), 3);
        if (!oldVersion.isEmpty()) {
            // Every block takes block 0's old wall-controller power.
            QCOMPARE(o.preset.offlineImage().u8(9, B::wallContPower), quint8(1));
            // The conversion comes before the replay, so the echoed power is already the one taken
            // from the old position.
            QVERIFY(o.echo.contains("DEVICE/CONTROL/PWR:ON"));
        }
    }

    void importOfMissingFileFails()
    {
        Offline o;
        QVERIFY(!o.preset.importOfflineModePreset(QUrl::fromLocalFile("/nonexistent/x.qrtsys"), &o.aux, nullptr, &o.system));
        QVERIFY(o.echo.isEmpty());
    }

    void exportThatCannotWriteFailsAndKeepsTheFile()
    {
        QTemporaryDir dir;
        Offline o;
        // The folder "missing" does not exist, and the http address below is not a local path, so
        // neither gives a file to write to.
        QVERIFY(!o.preset.exportOfflineModePreset(QUrl::fromLocalFile(dir.filePath("missing/x.qrtsys")), &o.aux, nullptr, nullptr, &o.system));
        QVERIFY(!o.preset.exportOfflineModePreset(QUrl("http://example.invalid/x.qrtsys"), &o.aux, nullptr, nullptr, &o.system));
    }

    void offlineLoadReplaysOutputsAndSetsCurrent()
    {
        Offline o;
        o.output.setDemoModeData();
        // Makes preset 3 current before the spy exists, so the one signal counted below comes from
        // the load. Index 2 is preset 3.
        o.preset.recievedPresetData("CUR:3");
        QSignalSpy current(&o.preset, &PresetQRT2408::currentPresetChanged);
        o.preset.loadOfflineModePreset(2, nullptr, &o.output, nullptr, &o.aux, nullptr, nullptr, &o.system);
        QCOMPARE(o.preset.currentPreset(), 3);
        QCOMPARE(current.count(), 1);  // also when it was already current
        // The factory block: outputs Out1-4 at 0.0 dB, links and locks on; USB output at 0 dB.
        QCOMPARE(listProperty(o.output, "anlgoutName"), QVariantList({"Out1", "Out2", "Out3", "Out4"}));
        QCOMPARE(listProperty(o.output, "anlgoutFader"), QVariantList({"0.0", "0.0", "0.0", "0.0"}));
        QCOMPARE(listProperty(o.output, "usboutFader"), QVariantList({"0"}));
        QCOMPARE(listProperty(o.output, "recoutName"), QVariantList({"RecOut"}));
        // Tokens of models that are not passed in are still sent; they show up in echo although
        // Offline routes them nowhere.
        QVERIFY(o.echo.contains("DSUBIN/1/PRESET/:0"));
        QVERIFY(o.echo.contains("AMUTING/ANNLEVEL:-18"));
        QCOMPARE(o.echo.last(), QString("DEVICE/CONTROL/PWR:OFF"));
        // A second load sends no fader the output already holds.
        o.echo.clear();
        o.preset.loadOfflineModePreset(2, nullptr, &o.output, nullptr, &o.aux, nullptr, nullptr, &o.system);
        // The output model took its faders from the first load's echo, so the values in the block
        // now equal the ones it holds.
        QVERIFY(o.echo.filter("/FADER:").isEmpty());
    }

    void offlineLoadOutsideTheImageOrOnlineDoesNothing()
    {
        Offline o;
        QSignalSpy current(&o.preset, &PresetQRT2408::currentPresetChanged);
        // The block index runs from 0 to 15, so 16 is the first one past the end.
        o.preset.loadOfflineModePreset(16, nullptr, &o.output, nullptr, &o.aux, nullptr, nullptr, &o.system);
        o.preset.loadOfflineModePreset(-1, nullptr, &o.output, nullptr, &o.aux, nullptr, nullptr, &o.system);
        QCOMPARE(current.count(), 0);
        QVERIFY(o.echo.isEmpty());
        // Against a unit the offline image would overwrite its settings.
        PresetQRT2408 online;
        online.m_protocol = s.protocol;
        // Gives the online model a full image, so the load does nothing because of the connection
        // and not for lack of data.
        online.setDemoModeData();
        // The index is valid and all model pointers are null: the call has to return before it
        // needs any of them.
        QCOMPARE(wireOf(s, [&] { online.loadOfflineModePreset(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }),
                 QStringList());
        QCOMPARE(online.currentPreset(), 1);
    }
};

// Runs on QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPresetModel)
#include "tst_presetmodel.moc"
