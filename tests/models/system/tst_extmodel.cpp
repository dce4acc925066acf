/*
 * Tests an ExtQRT2408 directly: reply tokens are fed to its handlers, its setters are called, and
 * the records, the order of the signals and the lines sent are compared. The two halves keep
 * opposite rules. An area setter sends at once and leaves the model to the unit's report, while a
 * controller edit changes a local copy at once and sends nothing until saveController. Controllers
 * therefore exist twice, as the edited records and the records in effect, and the save status says
 * whether the two agree. Tests that look at the wire use the protocol of one shared session, and
 * the others use an idle protocol, an echoing one or none.
 */
#include "installtest.h"
#include "modeltest.h"
#include "models/system/areapasswords.h"
#include "models/system/extqrt2408.h"

#include <QtTest>

#include <functional>

namespace {

// One row of the area setter table. The setters differ in their parameters, so the row stores a
// ready call instead of arguments.
struct AreaSetterCase {
    const char *row;
    QStringList reports;  ///< AREA tokens (prefix removed) that fill the area records first
    std::function<void(ExtQRT2408 &)> call;
    // Expected set tokens in the order of sending; an empty list means that the call must send
    // nothing.
    QStringList wire;
};

// The table is built on the first call and returned by reference, so the index that
// areaSetters_data hands out names the same row when areaSetters looks it up.
const QList<AreaSetterCase> &areaSetterCases()
{
    // Setter arguments count from 0 and the wire counts from 1, so setAreaVolume(1, 3, "MIX2") is
    // about AREA/2/VOLUME4. Slots that give way and the slot that is set go out in slot order, not
    // clears first: with USBL in SRC1 and USB in SRC4, putting USBLR in index 2 sends SRC1:OFF,
    // SRC3:USBLR, SRC4:OFF. Conflicts are found regardless of case, yet the text is sent as the
    // caller wrote it, so "usbl" stays lower case.
    static const QList<AreaSetterCase> cases = {
        {"nameQuotedWithoutQuotesOrControls", {}, [](ExtQRT2408 &m) { m.setAreaName(0, "Lo\"bby\t"); }, {"AREA/1/NAME:\"Lobby\""}},
        {"nameEqualToStoredStillSent", {}, [](ExtQRT2408 &m) { m.setAreaName(7, "Area8"); }, {"AREA/8/NAME:\"Area8\""}},
        {"passwordQuoted", {}, [](ExtQRT2408 &m) { m.setAreaPassword(1, "se cret"); }, {"AREA/2/PASSWORD:\"se cret\""}},
        {"passwordLosesControls", {}, [](ExtQRT2408 &m) { m.setAreaPassword(1, "pw\n"); }, {"AREA/2/PASSWORD:\"pw\""}},
        {"passwordOfThisAreaSendsNothing", {"2/PASSWORD:\"pw\""}, [](ExtQRT2408 &m) { m.setAreaPassword(1, "pw"); }, {}},
        {"passwordOfAnotherAreaSendsNothing", {"3/PASSWORD:\"pw\""}, [](ExtQRT2408 &m) { m.setAreaPassword(4, "pw"); }, {}},
        {"passwordOfAnotherAreaOnceCleanedSendsNothing", {"3/PASSWORD:\"pw\""},
         [](ExtQRT2408 &m) { m.setAreaPassword(4, "p\"w"); }, {}},
        {"placeholderOfAnotherAreaSendsNothing", {}, [](ExtQRT2408 &m) { m.setAreaPassword(0, areaDefaultPassword(2)); }, {}},
        {"volumeTakesTheValueFromAnotherSlot", {"2/VOLUME1:mix2"}, [](ExtQRT2408 &m) { m.setAreaVolume(1, 3, "MIX2"); },
         {"AREA/2/VOLUME1:OFF", "AREA/2/VOLUME4:MIX2"}},
        {"volumeOffSendsOnlyItsSlot", {}, [](ExtQRT2408 &m) { m.setAreaVolume(0, 1, "OFF"); }, {"AREA/1/VOLUME2:OFF"}},
        {"volumeSlotOutsideStillClearsTheValue", {"1/VOLUME2:MIX1"}, [](ExtQRT2408 &m) { m.setAreaVolume(0, 4, "MIX1"); },
         {"AREA/1/VOLUME2:OFF"}},
        {"stereoUsbClearsEveryUsbSource", {"1/SRCSELECT/SRC1:USBL", "1/SRCSELECT/SRC4:USB"},
         [](ExtQRT2408 &m) { m.setAreaSrcSelectSrc(0, 2, "USBLR"); },
         {"AREA/1/SRCSELECT/SRC1:OFF", "AREA/1/SRCSELECT/SRC3:USBLR", "AREA/1/SRCSELECT/SRC4:OFF"}},
        {"usbChannelClearsOnlyStereo", {"1/SRCSELECT/SRC2:usblr", "1/SRCSELECT/SRC5:USBR"},
         [](ExtQRT2408 &m) { m.setAreaSrcSelectSrc(0, 0, "usbl"); }, {"AREA/1/SRCSELECT/SRC1:usbl", "AREA/1/SRCSELECT/SRC2:OFF"}},
        {"sourceStandsOnce", {"6/SRCSELECT/SRC6:anlgin1"}, [](ExtQRT2408 &m) { m.setAreaSrcSelectSrc(5, 1, "ANLGIN1"); },
         {"AREA/6/SRCSELECT/SRC2:ANLGIN1", "AREA/6/SRCSELECT/SRC6:OFF"}},
        {"sourceOffSendsOnlyItsSlot", {}, [](ExtQRT2408 &m) { m.setAreaSrcSelectSrc(0, 0, "OFF"); }, {"AREA/1/SRCSELECT/SRC1:OFF"}},
        {"sourceSlotOutsideStillClears", {"1/SRCSELECT/SRC6:ANLGIN1"}, [](ExtQRT2408 &m) { m.setAreaSrcSelectSrc(0, 8, "ANLGIN1"); },
         {"AREA/1/SRCSELECT/SRC6:OFF"}},
        {"targetOffHidesTheVolumeFirst", {}, [](ExtQRT2408 &m) { m.setAreaSrcSelectTarget(3, "off"); },
         {"AREA/4/SRCSELECT/VOLUME:INVISIBLE", "AREA/4/SRCSELECT/TARGET:off"}},
        {"targetOtherSendsOnlyTheTarget", {}, [](ExtQRT2408 &m) { m.setAreaSrcSelectTarget(0, "MIX1"); },
         {"AREA/1/SRCSELECT/TARGET:MIX1"}},
        {"sourceSelectVolume", {}, [](ExtQRT2408 &m) { m.setAreaSrcSelectVolume(7, true); m.setAreaSrcSelectVolume(0, false); },
         {"AREA/8/SRCSELECT/VOLUME:VISIBLE", "AREA/1/SRCSELECT/VOLUME:INVISIBLE"}},
        {"areaOutsideSendsNothing", {"1/VOLUME1:MIX1", "1/SRCSELECT/SRC1:USBL"},
         [](ExtQRT2408 &m) {
             // One index past the last area and one below the first. Area 1 already holds MIX1 and
             // USBL, so a conflict rule that ran for a wrong area and reached a real one would
             // show up as an OFF on the wire.
             for (int a : {8, -1}) {
                 m.setAreaName(a, "X");
                 // This setter takes an unsigned index, so -1 arrives as the largest uint and has
                 // to be refused by the upper bound.
                 m.setAreaPassword(uint(a), "X");
                 m.setAreaVolume(a, 0, "MIX1");
                 m.setAreaSrcSelectTarget(a, "OFF");
                 m.setAreaSrcSelectSrc(a, 0, "USBLR");
                 m.setAreaSrcSelectVolume(a, true);
             }
         },
         {}},
    };
    return cases;
}

// Passes a token to the area or the controller handler by its prefix. The handlers work on the
// text behind the prefix, as the direct calls in the tests show: 3/VOLUME2:MIX1 stands for
// AREA/3/VOLUME2:MIX1.
void routeExt(ExtQRT2408 &m, const QString &token)
{
    // Static, because the function runs once for each echoed token and the table does not change.
    static const ReplyRoute<ExtQRT2408> routes[] = {
        {"AREA/", &ExtQRT2408::recievedAreaData},
        {"CTRL/", &ExtQRT2408::recievedCtrlData},
    };
    routeReply(m, token, routes);
}

// Snapshot of the six published area lists, taken before and after a setter to show that the
// setter left the model alone. A new area property has to be added to the names here, or a change
// to it goes unnoticed.
QVariantMap areaValues(const ExtQRT2408 &m)
{
    QVariantMap v;
    for (const char *p : {"areaName", "areaPassword", "areaVolume", "areaSrcSelectTarget", "areaSrcSelectSrc", "areaSrcSelectVolume"})
        v.insert(p, listProperty(m, p));  // as variants: lists of QString compare by value
    return v;
}

// The eight sources of one controller, counted from 0, taken from the edited copy and not from the
// values in effect. They are returned as a QStringList so that they compare directly with the
// expected lists.
QStringList sourcesOf(const ExtQRT2408 &m, int controller)
{
    const auto &e = m.controllerRecords()[controller].srcSelectSrc;
    return QStringList(e.begin(), e.end());
}

// The sources of a controller that has had neither a report nor an edit for them; also the result
// of a full reset.
const QStringList allOff = repeated<QString>(8, "OFF");

} // namespace

// The areas and wall controllers: the object's published surface, area
// replies and setters with their conflict rules, controller replies, local
// edits, the save status, saving and clearing, and the offline defaults.
class TestExtModel : public QObject
{
    Q_OBJECT
    FakeUnitSession s;
    MixerProtocol idle;  ///< never connected: set and get do nothing

private slots:
    // One session serves the whole class. A test that needs the wire points its own model at
    // s.protocol, so no model state passes from one test to the next.
    void initTestCase() { QVERIFY(s.start()); }
    void cleanupTestCase() { s.stop(); }

    // The screens and the offline load and save find the members by name, and
    // a list's NOTIFY is the signal of the same position.
    void publishedSurfaceInOrder()
    {
        ExtQRT2408 m;
        const QMetaObject *mo = m.metaObject();
        // The order matters as much as the names: the same list with "Changed" appended is
        // compared with both the NOTIFY signals and the declared signals. A property added, moved
        // or given another signal has to be changed here too.
        const QStringList properties{"areaName", "areaPassword", "areaVolume", "areaSrcSelectTarget", "areaSrcSelectSrc",
                                     "areaSrcSelectVolume", "controllerConnectionStatus", "controllerModelName",
                                     "controllerModelVersion", "controllerEnable", "realControllerEnable", "controllerTarget",
                                     "controllerVolumeFunction", "controllerMuteFunction", "controllerMode",
                                     "controllerLcdOffTimer", "controllerSrcSelectSrc", "controllerSaveStatus"};
        QStringList names, notifies, signalNames, invokables;
        // Starting at the offset leaves out what QObject itself publishes, such as objectName.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            names << mo->property(i).name();
            notifies << QString::fromLatin1(mo->property(i).notifySignal().name());
        }
        // The offset again skips the inherited members, here destroyed and deleteLater. Methods
        // that are neither signals nor invokables, such as slots, end up in neither list and are
        // not checked.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod method = mo->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                signalNames << QString::fromLatin1(method.name());
            else if (method.methodType() == QMetaMethod::Method)
                invokables << QString::fromLatin1(method.methodSignature());
        }
        QCOMPARE(names, properties);
        QStringList changed;
        for (const QString &p : properties)
            changed << p + "Changed";
        QCOMPARE(notifies, changed);
        // Each signal belongs to one property, so a further signal without a property would break
        // this comparison.
        QCOMPARE(signalNames, changed);
        // The meta-object holds normalised signatures, in which a const QString & parameter reads
        // QString. A changed parameter type, for example uint to int, fails here although callers
        // by name might still work.
        QCOMPARE(invokables, QStringList({"setAreaName(int,QString)", "setAreaPassword(uint,QString)",
                                          "setAreaVolume(int,int,QString)", "setAreaSrcSelectTarget(int,QString)",
                                          "setAreaSrcSelectSrc(int,int,QString)", "setAreaSrcSelectVolume(int,bool)",
                                          "setControllerEnable(uint,bool)", "setControllerTarget(uint,QString)",
                                          "setControllerVolumeFunction(uint,bool)", "setControllerMuteFunction(uint,bool)",
                                          "setControllerMode(uint,int)", "setControllerLcdOffTimer(uint,int)",
                                          "setControllerSrcSelectSrc(uint,uint,QString)", "saveController()",
                                          "clearController()", "resetControllerSrcSelect(uint,uint)"}));
    }

    void listsAreLaidOutRecordByRecord()
    {
        ExtQRT2408 m;
        m.m_protocol = &idle;
        m.recievedAreaData("3/VOLUME2:MIX1");
        m.recievedAreaData("8/SRCSELECT/SRC8:USBL");
        m.recievedCtrlData("2/SRCSELECT/SRC3:ANLGIN4");
        m.recievedCtrlData("8/MODE:6");
        const QVariantList volume = listProperty(m, "areaVolume");
        const QVariantList sources = listProperty(m, "areaSrcSelectSrc");
        const QVariantList controllerSources = listProperty(m, "controllerSrcSelectSrc");
        QCOMPARE(volume.size(), 32);
        QCOMPARE(sources.size(), 64);
        QCOMPARE(controllerSources.size(), 64);
        // The place in the flat list is the record counted from 0, times the entries per record,
        // plus the entry. VOLUME2 of area 3 is 2 * 4 + 1 = 9, and below SRC3 of controller 2 is 1
        // * 8 + 2 = 10. The search is unambiguous because the other entries still hold their
        // starting value.
        QCOMPARE(volume.indexOf("MIX1"), 2 * 4 + 1);
        QCOMPARE(sources.indexOf("USBL"), 63);
        QCOMPARE(controllerSources.indexOf("ANLGIN4"), 1 * 8 + 2);
        QCOMPARE(listProperty(m, "controllerMode").at(7), QVariant(6));
        QCOMPARE(listProperty(m, "areaName").size(), 8);
        // MIX1 is the target of a newly constructed model; the offline defaults use OUT1 instead.
        QCOMPARE(listProperty(m, "controllerTarget"), repeated<QVariant>(8, "MIX1"));
    }

    void extRequests_data()
    {
        QTest::addColumn<bool>("version");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<QString>("last");
        // An area has 16 paths: name, password, the target and volume of the source selection, 8
        // sources and 4 volumes. Eight areas make 128.
        QTest::newRow("areas") << false << 8 * 16
                               << QStringList{"AREA/1/NAME", "AREA/1/PASSWORD", "AREA/1/SRCSELECT/TARGET", "AREA/1/SRCSELECT/VOLUME", "AREA/1/SRCSELECT/SRC1"}
                               << "AREA/8/VOLUME4";
        // A controller has 15 paths: the seven listed here and its 8 sources, 120 in all. That is
        // one more than a save writes, because CONNECTSTS is only read. The model name and version
        // are not among them; they are asked for when a controller reports that it is connected.
        QTest::newRow("controllersAreTheVersionData") << true << 8 * 15
                               << QStringList{"CTRL/1/CONNECTSTS", "CTRL/1/ENABLE", "CTRL/1/TARGET", "CTRL/1/VOLUME", "CTRL/1/MUTE", "CTRL/1/MODE", "CTRL/1/LCD/OFFTIMER"}
                               << "CTRL/8/SRCSELECT/SRC8";
    }
    void extRequests()
    {
        QFETCH(bool, version);
        QFETCH(int, count);
        QFETCH(QStringList, head);
        QFETCH(QString, last);
        ExtQRT2408 m;
        m.m_protocol = s.protocol;
        // Single paths are compared and not whole lines, since one get line can carry several
        // paths.
        const QStringList paths = pathsOf(wireOf(s, [&] { version ? m.requestVersionData() : m.requestAllData(); }), "get");
        QCOMPARE(paths.size(), count);
        QCOMPARE(paths.mid(0, head.size()), head);
        QCOMPARE(paths.last(), last);
    }

    // --- areas

    void areaReplies_data()
    {
        // The number in the token counts from 1, while the area column is the record looked at,
        // counted from 0. For a token that must be dropped it is the nearest real record: 7 for
        // area 9 and 0 for area 0. The remaining columns hold starting values, so each row also
        // shows that the fields it does not address stay as they were.
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source2");
        QTest::addColumn<QString>("volume4");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("emitted");
        const QStringList none;
        QTest::newRow("nameLosesEveryQuote") << "3/NAME:\"Lo\"bby\"" << 2 << "Lobby" << "OFF" << "OFF" << false << "OFF"
                                             << QStringList{"areaNameChanged"};
        // The quotes are removed before the comparison with the stored name, so "Area3" in quotes
        // equals Area3 and nothing is signalled.
        QTest::newRow("nameRepeatSilent") << "3/NAME:\"Area3\"" << 2 << "Area3" << "OFF" << "OFF" << false << "OFF" << none;
        QTest::newRow("sourceSlot") << "3/SRCSELECT/SRC2:USBL" << 2 << "Area3" << "USBL" << "OFF" << false << "OFF"
                                    << QStringList{"areaSrcSelectSrcChanged"};
        QTest::newRow("sourceSlot9Dropped") << "3/SRCSELECT/SRC9:USBL" << 2 << "Area3" << "OFF" << "OFF" << false << "OFF" << none;
        QTest::newRow("volumeSlot") << "3/VOLUME4:MIX2" << 2 << "Area3" << "OFF" << "MIX2" << false << "OFF"
                                    << QStringList{"areaVolumeChanged"};
        QTest::newRow("volumeSlot5Dropped") << "3/VOLUME5:MIX2" << 2 << "Area3" << "OFF" << "OFF" << false << "OFF" << none;
        // Slot 0 would become index -1, so the lower bound needs a row of its own beside the upper
        // one.
        QTest::newRow("volumeSlot0Dropped") << "3/VOLUME0:MIX2" << 2 << "Area3" << "OFF" << "OFF" << false << "OFF" << none;
        QTest::newRow("visibleIgnoresCase") << "3/SRCSELECT/VOLUME:visible" << 2 << "Area3" << "OFF" << "OFF" << true << "OFF"
                                            << QStringList{"areaSrcSelectVolumeChanged"};
        QTest::newRow("invisible") << "3/SRCSELECT/VOLUME:INVISIBLE" << 2 << "Area3" << "OFF" << "OFF" << false << "OFF" << none;
        QTest::newRow("targetKeepsItsQuotes") << "3/SRCSELECT/TARGET:\"MIX1\"" << 2 << "Area3" << "OFF" << "OFF" << false
                                              << "\"MIX1\"" << QStringList{"areaSrcSelectTargetChanged"};
        QTest::newRow("area9Dropped") << "9/NAME:\"X\"" << 7 << "Area8" << "OFF" << "OFF" << false << "OFF" << none;
        QTest::newRow("area0Dropped") << "0/NAME:\"X\"" << 0 << "Area1" << "OFF" << "OFF" << false << "OFF" << none;
        QTest::newRow("otherKeyDropped") << "3/COLOUR:RED" << 2 << "Area3" << "OFF" << "OFF" << false << "OFF" << none;
    }
    void areaReplies()
    {
        QFETCH(QString, token);
        QFETCH(int, area);
        QFETCH(QString, name);
        QFETCH(QString, source2);
        QFETCH(QString, volume4);
        QFETCH(bool, visible);
        QFETCH(QString, target);
        QFETCH(QStringList, emitted);
        ExtQRT2408 m;
        // The recorder is attached before the report and the whole list of names is compared, so a
        // signal too many fails just like a missing one.
        SignalRecorder log(&m);
        m.recievedAreaData(token);
        const AreaSettings &a = m.areaRecords()[area];
        QCOMPARE(a.name, name);
        QCOMPARE(a.srcSelectSrc[1], source2);
        QCOMPARE(a.volume[3], volume4);
        QCOMPARE(a.srcSelectVolume, visible);
        QCOMPARE(a.srcSelectTarget, target);
        QCOMPARE(log.names, emitted);
    }

    // Each area starts with a placeholder of its own number, plainly no
    // secret; the offline start uses the longer form. A report replaces either.
    void areaPasswordPlaceholders()
    {
        ExtQRT2408 m;
        QStringList constructed, demo;
        // The passwords have to be collected now, because setDemoModeData replaces them in the
        // same model.
        for (const AreaSettings &a : m.areaRecords())
            constructed << a.password;
        m.setDemoModeData();
        for (const AreaSettings &a : m.areaRecords())
            demo << a.password;
        for (int n = 1; n <= 8; ++n) {
            const QString c = constructed.at(n - 1);
            const QString d = demo.at(n - 1);
            // The first form is 11 fixed characters and the area number at the end. The offline
            // form has 13 characters with the number at index 4, so cutting out that one character
            // must leave the same 12 for each area.
            QCOMPARE(c.size(), 12);
            QCOMPARE(d.size(), 13);
            QVERIFY2(c.endsWith(QString::number(n)), qPrintable(c));
            QCOMPARE(d.mid(4, 1), QString::number(n));
            QVERIFY(c.left(11) == constructed.first().left(11));  // one fixed word, then the number
            QVERIFY(d.left(4) + d.mid(5) == demo.first().left(4) + demo.first().mid(5));
            // Plain ASCII letters and digits only. The setters strip quotes and control
            // characters, so a placeholder containing one could not be matched by the text a
            // setter has cleaned.
            for (const QChar ch : c + d)
                QVERIFY(ch.unicode() < 0x80 && ch.isLetterOrNumber());
        }
        // The placeholders must differ from each other because setAreaPassword refuses a text that
        // another area holds, and placeholders count for that rule.
        QCOMPARE(QSet<QString>(constructed.begin(), constructed.end()).size(), 8);
        QCOMPARE(QSet<QString>(demo.begin(), demo.end()).size(), 8);
        // A new model is needed here, since m already holds the offline passwords.
        QCOMPARE(listProperty(ExtQRT2408(), "areaPassword"), QVariant(constructed).toList());
        m.recievedAreaData("2/PASSWORD:\"p4ss\"");
        QCOMPARE(m.areaRecords()[1].password, QString("p4ss"));
    }

    void areaSetters_data()
    {
        QTest::addColumn<int>("row");
        // Only the index travels through the test data; the case with its stored call stays in the
        // static table.
        for (int i = 0; i < areaSetterCases().size(); ++i)
            QTest::newRow(areaSetterCases().at(i).row) << i;
    }
    void areaSetters()
    {
        QFETCH(int, row);
        const AreaSetterCase &c = areaSetterCases().at(row);
        ExtQRT2408 m;
        m.m_protocol = s.protocol;
        for (const QString &t : c.reports)
            m.recievedAreaData(t);
        // Taken after the reports, so it contains the values they filled in and only the effect of
        // the setter is measured.
        const QVariantMap before = areaValues(m);
        QCOMPARE(rawPathsOf(wireOf(s, [&] { c.call(m); }), "set"), c.wire);
        QCOMPARE(areaValues(m), before);  // the unit's report changes the model, not the setter
    }

    void refusedPasswordSignalsTheStoredList()
    {
        ExtQRT2408 m;
        m.m_protocol = &idle;
        m.recievedAreaData("3/PASSWORD:\"pw\"");
        SignalRecorder log(&m);
        // Index 4 is area 5, and the text belongs to area 3. The stored list is signalled although
        // nothing in it changed, which makes a bound screen read the stored password again in
        // place of the refused one.
        m.setAreaPassword(4, "pw");
        QCOMPARE(log.names, QStringList{"areaPasswordChanged"});
        log.names.clear();
        m.setAreaPassword(2, "pw");  // its own: nothing at all
        // An accepted password is signalled no earlier than the unit's report of it, and no report
        // arrives over the idle protocol.
        m.setAreaPassword(4, "new");
        QCOMPARE(log.names, QStringList());
    }

    void areaSettersOfflineComeBackThroughTheEcho()
    {
        ExtQRT2408 m;
        // The route captures m by reference, so m is declared first and outlives the echo.
        EchoProtocol echo([&](const QString &t) { routeExt(m, t); });
        m.m_protocol = &echo.protocol;
        // Invisible is the starting value. Without this report the later check could not tell
        // whether switching the target off had hidden the volume.
        m.recievedAreaData("4/SRCSELECT/VOLUME:VISIBLE");
        m.setAreaName(3, "Hall \"B\"");
        m.setAreaSrcSelectTarget(3, "off");
        m.setAreaSrcSelectSrc(3, 0, "USBLR");
        m.setAreaSrcSelectSrc(3, 1, "USBL");  // the stereo source in slot 1 gives way
        // Each call relies on the echo of the one before, which is already in the model when the
        // call returns. Here mix1 is stored in slot 0; the next call finds it despite the
        // different case, switches slot 0 off and fills slot 2, which gives OFF, OFF, MIX1, OFF.
        m.setAreaVolume(3, 0, "mix1");
        m.setAreaVolume(3, 2, "MIX1");
        const AreaSettings &a = m.areaRecords()[3];
        QCOMPARE(a.name, QString("Hall B"));
        QCOMPARE(a.srcSelectTarget, QString("OFF"));
        QVERIFY(!a.srcSelectVolume);
        QCOMPARE(QStringList(a.srcSelectSrc.begin(), a.srcSelectSrc.begin() + 2), QStringList({"OFF", "USBL"}));
        QCOMPARE(QStringList(a.volume.begin(), a.volume.end()), QStringList({"OFF", "OFF", "MIX1", "OFF"}));
    }

    // --- wall controllers

    void controllerReplies_data()
    {
        // The test looks at controller 2, index 1, in each row, so the rows for controllers 9 and
        // 0 expect its starting values. The source4 column is index 3 of the sources.
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("source4");
        QTest::addColumn<QStringList>("emitted");
        const QStringList none;
        QTest::newRow("mode") << "2/MODE:3" << 3 << "" << 0 << "OFF" << QStringList{"controllerModeChanged"};
        QTest::newRow("modeRepeatSilent") << "2/MODE:1" << 1 << "" << 0 << "OFF" << none;
        // MODELNAME begins with MODE, so a handler that matched only the start of the key would
        // read this as a mode.
        QTest::newRow("modelNameIsNotMode") << "2/MODELNAME:WC-1" << 1 << "WC-1" << 0 << "OFF"
                                            << QStringList{"controllerModelNameChanged"};
        QTest::newRow("lcdTimer") << "2/LCD/OFFTIMER:30" << 1 << "" << 30 << "OFF" << QStringList{"controllerLcdOffTimerChanged"};
        QTest::newRow("source4") << "2/SRCSELECT/SRC4:ANLGIN5" << 1 << "" << 0 << "ANLGIN5"
                                 << QStringList{"controllerSrcSelectSrcChanged"};
        QTest::newRow("source9Dropped") << "2/SRCSELECT/SRC9:ANLGIN5" << 1 << "" << 0 << "OFF" << none;
        QTest::newRow("sourceWithoutNumberDropped") << "2/SRCSELECT/SRC:ANLGIN5" << 1 << "" << 0 << "OFF" << none;
        QTest::newRow("controller9Dropped") << "9/MODE:3" << 1 << "" << 0 << "OFF" << none;
        QTest::newRow("controller0Dropped") << "0/MODE:3" << 1 << "" << 0 << "OFF" << none;
        QTest::newRow("noValueDropped") << "2/MODE" << 1 << "" << 0 << "OFF" << none;
        // Text that is not a number is taken as 0 and not dropped. As 0 differs from the starting
        // mode 1, the change is signalled.
        QTest::newRow("modeNoNumberReadsZero") << "2/MODE:x" << 0 << "" << 0 << "OFF" << QStringList{"controllerModeChanged"};
    }
    void controllerReplies()
    {
        QFETCH(QString, token);
        QFETCH(int, mode);
        QFETCH(QString, modelName);
        QFETCH(int, timer);
        QFETCH(QString, source4);
        QFETCH(QStringList, emitted);
        ExtQRT2408 m;
        m.m_protocol = &idle;
        SignalRecorder log(&m);
        m.recievedCtrlData(token);
        // A report is the value in effect: both copies take it and still agree.
        for (const auto *copy : {&m.controllerRecords(), &m.realControllerRecords()}) {
            // Index 1 is controller 2, checked first in the edited records and then in those in
            // effect.
            const WallController &c = (*copy)[1];
            QCOMPARE(c.mode, mode);
            QCOMPARE(c.modelName, modelName);
            QCOMPARE(c.lcdOffTimer, timer);
            QCOMPARE(c.srcSelectSrc[3], source4);
        }
        QVERIFY(m.controllerSaveStatus());
        QCOMPARE(log.names, emitted);
    }

    void enableReportSignalsBothCopies()
    {
        ExtQRT2408 m;
        SignalRecorder log(&m);
        // The same report is sent twice and signalled once. Enable is the one setting whose value
        // in effect is published beside the edited one, so a single report raises two signals, the
        // edited list first.
        m.recievedCtrlData("4/ENABLE:ON");
        m.recievedCtrlData("4/ENABLE:ON");
        QCOMPARE(log.names, QStringList({"controllerEnableChanged", "realControllerEnableChanged"}));
        QCOMPARE(listProperty(m, "realControllerEnable").at(3), QVariant(true));
        QCOMPARE(listProperty(m, "controllerEnable").at(3), QVariant(true));
    }

    void connectionAsksForModelAndVersionEveryTime()
    {
        ExtQRT2408 m;
        m.m_protocol = s.protocol;
        SignalRecorder log(&m);
        // The second CONNECT repeats the stored state. It raises no further signal, yet it asks
        // again, because the model and version may belong to a different device by then.
        const QStringList wire = wireOf(s, [&] {
            m.recievedCtrlData("3/CONNECTSTS:CONNECT");
            m.recievedCtrlData("3/CONNECTSTS:CONNECT");
        });
        QCOMPARE(wire, QStringList({"get CTRL/3/MODELNAME CTRL/3/VERSION", "get CTRL/3/MODELNAME CTRL/3/VERSION"}));
        // The answers are fed by hand, since in this test nothing passes the replies of the
        // session on to the model.
        m.recievedCtrlData("3/MODELNAME:WC-1");
        m.recievedCtrlData("3/VERSION:1.0");
        QVERIFY(m.realControllerRecords()[2].connectionStatus);
        QCOMPARE(log.names, QStringList({"controllerConnectionStatusChanged", "controllerModelNameChanged",
                                         "controllerModelVersionChanged"}));
        log.names.clear();
        // A disconnect asks for nothing; it empties the model name and version in both copies.
        QCOMPARE(wireOf(s, [&] { m.recievedCtrlData("3/CONNECTSTS:DISCONNECT"); }), QStringList());
        for (const auto *copy : {&m.controllerRecords(), &m.realControllerRecords()}) {
            QVERIFY(!(*copy)[2].connectionStatus);
            QCOMPARE((*copy)[2].modelName, QString());
            QCOMPARE((*copy)[2].modelVersion, QString());
        }
        // What the report empties is signalled, so a screen does not keep
        // showing the model of a controller that is gone.
        QCOMPARE(log.names, QStringList({"controllerConnectionStatusChanged", "controllerModelNameChanged",
                                         "controllerModelVersionChanged"}));
        log.names.clear();
        // Unlike a repeated CONNECT, a repeated DISCONNECT has no effect at all: the state is the
        // same and the texts are already empty.
        m.recievedCtrlData("3/CONNECTSTS:DISCONNECT");
        QCOMPARE(log.names, QStringList());
    }

    void localEdits_data()
    {
        // The number selects a case of the switch in localEdits, so the two must be kept in step.
        // The status column is the save status expected after the edit, false where the edit
        // differs from the value in effect.
        QTest::addColumn<int>("kind");  ///< which setter
        QTest::addColumn<uint>("controller");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("status");
        const auto row = [](const char *name, int kind, uint c, const QVariant &v, const char *p, bool status) {
            QTest::newRow(name) << kind << c << v << QString(p) << status;
        };
        // An edit equal to the stored value still signals its own list, but the two copies agree
        // and the save status does not move. The targetEqual row expects the same.
        row("enableEqualStillSignals", 0, 2, false, "controllerEnable", true);
        row("enableDiffers", 0, 2, true, "controllerEnable", false);
        row("target", 1, 0, "OUT2", "controllerTarget", false);
        row("targetEqual", 1, 0, "MIX1", "controllerTarget", true);
        row("volumeFunction", 2, 7, true, "controllerVolumeFunction", false);
        row("muteFunction", 3, 7, true, "controllerMuteFunction", false);
        row("mode", 4, 3, 5, "controllerMode", false);
        row("lcdOffTimer", 5, 3, 30, "controllerLcdOffTimer", false);
    }
    void localEdits()
    {
        QFETCH(int, kind);
        QFETCH(uint, controller);
        QFETCH(QVariant, value);
        QFETCH(QString, property);
        QFETCH(bool, status);
        ExtQRT2408 m;
        m.m_protocol = s.protocol;
        // A copy by value, not a reference, so it keeps the records as they were before the edit.
        const auto realBefore = m.realControllerRecords();
        SignalRecorder log(&m);
        const QStringList wire = wireOf(s, [&] {
            switch (kind) {
            case 0: m.setControllerEnable(controller, value.toBool()); break;
            case 1: m.setControllerTarget(controller, value.toString()); break;
            case 2: m.setControllerVolumeFunction(controller, value.toBool()); break;
            case 3: m.setControllerMuteFunction(controller, value.toBool()); break;
            case 4: m.setControllerMode(controller, value.toInt()); break;
            case 5: m.setControllerLcdOffTimer(controller, value.toInt()); break;
            }
        });
        QCOMPARE(wire, QStringList());  // edits stay local until saved
        QCOMPARE(listProperty(m, property.toLatin1()).at(int(controller)), value);
        QCOMPARE(m.controllerSaveStatus(), status);
        // The list's own signal comes first. The save status follows only when it changes, here
        // from true to false.
        QStringList expected{property + "Changed"};
        if (!status)
            expected << "controllerSaveStatusChanged";
        QCOMPARE(log.names, expected);
        // The edit must not reach the values in effect. The targets are compared for all eight
        // controllers, and the mode of the edited one must still be 1 even in the row that edits
        // it to 5.
        for (int c = 0; c < 8; ++c)
            QCOMPARE(m.realControllerRecords()[c].target, realBefore[c].target);
        QCOMPARE(m.realControllerRecords()[int(controller)].mode, 1);
    }

    // Index 8, or -1 from a QML document, is no controller.
    void editsOutsideTheControllersChangeNothing()
    {
        ExtQRT2408 m;
        SignalRecorder log(&m);
        // A wrong index raises no signal whatever, in contrast to an equal edit of a real
        // controller, which signals its list.
        for (uint c : {8u, uint(-1)}) {
            m.setControllerEnable(c, true);
            m.setControllerTarget(c, "OUT2");
            m.setControllerVolumeFunction(c, true);
            m.setControllerMuteFunction(c, true);
            m.setControllerMode(c, 5);
            m.setControllerLcdOffTimer(c, 9);
            m.setControllerSrcSelectSrc(c, 0, "ANLGIN1");
            m.resetControllerSrcSelect(c, 5);
        }
        QCOMPARE(log.names, QStringList());
        QVERIFY(m.controllerSaveStatus());
    }

    void saveStatusSourceEntries_data()
    {
        QTest::addColumn<int>("mode");   ///< the mode in effect and edited
        QTest::addColumn<uint>("entry"); ///< 0-based entry edited
        QTest::addColumn<bool>("status");
        // In mode 1 the save status compares only the first four sources: an edit at index 3
        // counts as unsaved, while one at index 4 or 7 does not. Modes 2 and 6 have rows showing
        // that the later entries count there.
        QTest::newRow("mode1IgnoresEntry5") << 1 << 4u << true;
        QTest::newRow("mode1IgnoresEntry8") << 1 << 7u << true;
        QTest::newRow("mode1CountsEntry4") << 1 << 3u << false;
        QTest::newRow("mode2CountsEntry5") << 2 << 4u << false;
        QTest::newRow("mode6CountsEntry8") << 6 << 7u << false;
    }
    void saveStatusSourceEntries()
    {
        QFETCH(int, mode);
        QFETCH(uint, entry);
        QFETCH(bool, status);
        ExtQRT2408 m;
        m.m_protocol = &idle;
        // The mode is set by a report because that changes both copies alike. Setting it with
        // setControllerMode would itself make the status false and hide the effect of the source
        // edit.
        m.recievedCtrlData(QString("6/MODE:%1").arg(mode));
        m.setControllerSrcSelectSrc(5, entry, "ANLGIN9");
        QCOMPARE(m.controllerSaveStatus(), status);
    }

    void controllerSourceConflicts_data()
    {
        // These are the conflict rules of the area sources, applied here to the edited copy at
        // once instead of being sent. The entry counts from 0, while the SRC numbers in the
        // reports count from 1.
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<uint>("entry");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("entries");
        const QStringList off = allOff;
        QTest::newRow("sameSourceInOtherCaseGivesWay") << QStringList{"1/SRCSELECT/SRC4:anlgin3"} << 1u << "ANLGIN3"
                                                       << QStringList{"OFF", "ANLGIN3", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF"};
        QTest::newRow("stereoUsbClearsEveryUsb")
            << QStringList{"1/SRCSELECT/SRC1:USBL", "1/SRCSELECT/SRC2:ANLGIN1", "1/SRCSELECT/SRC8:usbr"} << 3u << "USBLR"
            << QStringList{"OFF", "ANLGIN1", "OFF", "USBLR", "OFF", "OFF", "OFF", "OFF"};
        QTest::newRow("usbChannelClearsOnlyStereo") << QStringList{"1/SRCSELECT/SRC1:USBLR", "1/SRCSELECT/SRC2:USBR"} << 2u << "USBL"
                                                    << QStringList{"OFF", "USBR", "USBL", "OFF", "OFF", "OFF", "OFF", "OFF"};
        // OFF may stand in several entries, so it is exempt from the rule that a source stands
        // only once.
        QTest::newRow("offClearsNoOtherEntry") << QStringList{"1/SRCSELECT/SRC2:ANLGIN1"} << 0u << "OFF"
                                               << QStringList{"OFF", "ANLGIN1", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF"};
        // Index 8 does not exist, so nothing is stored, but the conflict rule still runs first and
        // takes ANLGIN1 out of the second entry.
        QTest::newRow("entryOutsideStillClears") << QStringList{"1/SRCSELECT/SRC2:ANLGIN1"} << 8u << "ANLGIN1" << off;
    }
    void controllerSourceConflicts()
    {
        QFETCH(QStringList, reports);
        QFETCH(uint, entry);
        QFETCH(QString, source);
        QFETCH(QStringList, entries);
        ExtQRT2408 m;
        m.m_protocol = &idle;
        for (const QString &t : reports)
            m.recievedCtrlData(t);
        SignalRecorder log(&m);
        m.setControllerSrcSelectSrc(0, entry, source);
        QCOMPARE(sourcesOf(m, 0), entries);
        // One signal covers the whole edit, even when several entries give way, and it is also
        // sent when OFF is set on an entry that is already OFF.
        QCOMPARE(log.count("controllerSrcSelectSrcChanged"), 1);
    }

    void resetSources_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::addColumn<QStringList>("entries");
        // The row changes its own copy, so the shared all-off list stays as it is for the other
        // rows.
        QStringList pattern = allOff;
        pattern[0] = "PATTNAME";
        QTest::newRow("patternModeKeepsTheName") << 5u << pattern;
        QTest::newRow("mode6") << 6u << pattern;
        QTest::newRow("mode4ClearsAll") << 4u << allOff;
        QTest::newRow("mode3ClearsAll") << 3u << allOff;
    }
    void resetSources()
    {
        QFETCH(uint, mode);
        QFETCH(QStringList, entries);
        ExtQRT2408 m;
        m.m_protocol = s.protocol;
        // Eight different sources, because a repeated one would push out the earlier entry. Entry
        // 0 thus holds ANLGIN1 before the reset, and modes 5 and 6 write PATTNAME over it.
        for (uint k = 0; k < 8; ++k)
            m.setControllerSrcSelectSrc(5, k, QString("ANLGIN%1").arg(k + 1));
        // The reset goes by the mode passed in, not by the controller's own, which is still 1
        // here. Like the other edits it sends nothing.
        QCOMPARE(wireOf(s, [&] { m.resetControllerSrcSelect(5, mode); }), QStringList());
        QCOMPARE(sourcesOf(m, 5), entries);
        // The neighbouring controller shows that the reset stays within the one it was given.
        QCOMPARE(sourcesOf(m, 4), allOff);
    }

    void reportOverwritesAPendingEditOnlyWhenItChanges()
    {
        ExtQRT2408 m;
        m.m_protocol = &idle;
        // A report is measured against the value in effect and not against the edit. With MIX1 in
        // effect and OUT2 edited, a report of MIX1 is no news and the edit survives, while OUT3
        // replaces both copies.
        m.setControllerTarget(0, "OUT2");
        QVERIFY(!m.controllerSaveStatus());
        m.recievedCtrlData("1/TARGET:MIX1");  // repeats the value in effect
        QCOMPARE(m.controllerRecords()[0].target, QString("OUT2"));
        QVERIFY(!m.controllerSaveStatus());
        m.recievedCtrlData("1/TARGET:OUT3");  // a new value wins over the edit
        QCOMPARE(m.controllerRecords()[0].target, QString("OUT3"));
        QVERIFY(m.controllerSaveStatus());
    }

    void saveControllerSendsAllThenTheMarker()
    {
        ExtQRT2408 m;
        m.m_protocol = s.protocol;
        m.recievedCtrlData("2/MODE:5");
        // PATTNAME exists only in the edited copy, so finding it on the wire proves that the save
        // sends the edits and not the values in effect.
        m.setControllerSrcSelectSrc(1, 0, "PATTNAME");
        const QStringList wire = wireOf(s, [&] { m.saveController(); });
        QVERIFY(!wire.isEmpty());
        // The marker has to be the last request, because its reply is what tells that the settings
        // before it have been handled; a restart waits for that reply.
        QCOMPARE(wire.last(), QString("get APPINTERNAL2/DUMMY/CTRLSENDED"));
        const QStringList pairs = pathsOf(wire, "set");
        // Six settings and 8 sources make 14 pairs for each controller, 112 in all. They are sent
        // whether edited or not.
        QCOMPARE(pairs.size(), 8 * 14);
        QCOMPARE(pairs.mid(0, 7), QStringList({"CTRL/1/ENABLE:OFF", "CTRL/1/TARGET:MIX1", "CTRL/1/VOLUME:DISABLE",
                                               "CTRL/1/MUTE:DISABLE", "CTRL/1/MODE:1", "CTRL/1/LCD/OFFTIMER:0",
                                               "CTRL/1/SRCSELECT/SRC1:OFF"}));
        // Controller 2 begins at pair 14. MODE is its fifth pair, offset 4, and SRC1 comes after
        // the six settings at offset 6.
        QCOMPARE(pairs.at(14 + 4), QString("CTRL/2/MODE:5"));
        QCOMPARE(pairs.at(14 + 6), QString("CTRL/2/SRCSELECT/SRC1:PATTNAME"));
        QCOMPARE(pairs.last(), QString("CTRL/8/SRCSELECT/SRC8:OFF"));
        // Nothing local changes: the edit is still pending.
        QCOMPARE(m.realControllerRecords()[1].srcSelectSrc[0], QString("OFF"));
        // The status turns true again only when the saved values come back through
        // recievedCtrlData, and this test feeds none.
        QVERIFY(!m.controllerSaveStatus());
    }

    void clearControllerThrowsTheEditsAway()
    {
        ExtQRT2408 m;
        // The report puts OUT3 in effect, so the test can tell going back to the value in effect
        // from going back to the starting MIX1.
        m.recievedCtrlData("1/TARGET:OUT3");
        m.setControllerTarget(0, "OUT1");
        m.setControllerMode(4, 6);
        SignalRecorder log(&m);
        m.clearController();
        QCOMPARE(m.controllerRecords()[0].target, QString("OUT3"));
        QCOMPARE(m.controllerRecords()[4].mode, 1);
        QVERIFY(m.controllerSaveStatus());
        // The target and the mode both go back, but the save status is the one signal sent.
        QCOMPARE(log.names, QStringList{"controllerSaveStatusChanged"});
        log.names.clear();
        m.clearController();  // already saved: nothing to signal
        QCOMPARE(log.names, QStringList());
    }

    void demoDefaultsSignalEverythingInOrder()
    {
        ExtQRT2408 m;
        // The two reports and the pending edit move the model away from its starting state, so the
        // checks below show a real reset, and the save status is false beforehand.
        m.recievedCtrlData("1/TARGET:OUT3");
        m.recievedAreaData("1/NAME:\"X\"");
        m.setControllerMode(2, 4);
        SignalRecorder log(&m);
        m.setDemoModeData();
        // Each list is signalled once, not once per record. The order is not that of the property
        // declarations: the area volumes come last among the areas, and the LCD timer follows the
        // controller sources. The save status comes at the end, when both copies are filled.
        QCOMPARE(log.names, QStringList({"areaNameChanged", "areaPasswordChanged", "areaSrcSelectTargetChanged",
                                         "areaSrcSelectVolumeChanged", "areaSrcSelectSrcChanged", "areaVolumeChanged",
                                         "controllerConnectionStatusChanged", "controllerModelNameChanged",
                                         "controllerModelVersionChanged", "controllerEnableChanged",
                                         "realControllerEnableChanged", "controllerTargetChanged",
                                         "controllerVolumeFunctionChanged", "controllerMuteFunctionChanged",
                                         "controllerModeChanged", "controllerSrcSelectSrcChanged",
                                         "controllerLcdOffTimerChanged", "controllerSaveStatusChanged"}));
        QCOMPARE(m.areaRecords()[0].name, QString("Area1"));
        QCOMPARE(m.areaRecords()[7].name, QString("Area8"));
        QCOMPARE(listProperty(m, "controllerTarget"), repeated<QVariant>(8, "OUT1"));
        QCOMPARE(listProperty(m, "controllerMode"), repeated<QVariant>(8, 1));
        // The offline defaults go into both copies, otherwise the model would start with unsaved
        // changes.
        QCOMPARE(m.realControllerRecords()[7].target, QString("OUT1"));
        QVERIFY(m.controllerSaveStatus());
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestExtModel)
#include "tst_extmodel.moc"
