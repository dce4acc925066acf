/*
 * Checks AuxSettingsQRT2408 and RemoteIOQRT2408 in both directions of the text protocol. For
 * outgoing traffic a setter or requestAllData() runs with m_protocol set to the session's
 * protocol, and the lines caught on the wire are compared. For incoming traffic, tokens go to the
 * parsers directly or through the routing helpers, and the stored values and the change signals
 * are compared. EchoProtocol joins both halves by returning what a setter sends as a reply. The
 * session is started once and shared, while each test builds its own model and so begins at the
 * constructor values.
 */
#include "installtest.h"
#include "modeltest.h"
#include "models/system/auxsettingsqrt2408.h"
#include "models/system/remoteioqrt2408.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// One data row for the setter test: call may run several setters, and wire lists the paths with
// their values that must follow "set", in sending order.
struct AuxSetterCase {
    const char *row;
    std::function<void(AuxSettingsQRT2408 &)> call;
    QStringList wire;
};

// The table is built on first use and then kept, so the data function and the test body index the
// same rows.
const QList<AuxSetterCase> &auxSetterCases()
{
    // Setters do not compare with the stored value: pattern A is 0 in a fresh model, yet
    // setPatternSwPatternA(0) still sends PATSW/A:0. Level and hold-time texts pass unchanged and
    // without quotes, while a bool becomes ON or OFF.
    static const QList<AuxSetterCase> cases = {
        {"levelTextSentAsGiven", [](AuxSettingsQRT2408 &m) { m.setAuxAMutingLevel("-INF"); }, {"AMUTING/ANNLEVEL:-INF"}},
        {"holdTimesSentAsGiven", [](AuxSettingsQRT2408 &m) { m.setAuxAMutingRelease("0.5"); m.setAuxMMutingRelease("1.5"); },
         {"AMUTING/ANNREL:0.5", "AMUTING/MUSREL:1.5"}},
        {"patternSwitchB", [](AuxSettingsQRT2408 &m) { m.setPatternSwPatternB(5); }, {"PATSW/B:5"}},
        {"switchEqualToStoredStillSent", [](AuxSettingsQRT2408 &m) { m.setPatternSwPatternA(0); }, {"PATSW/A:0"}},
        {"switchesCAndD", [](AuxSettingsQRT2408 &m) { m.setPatternSwPatternC(16); m.setPatternSwPatternD(1); },
         {"PATSW/C:16", "PATSW/D:1"}},
        {"measureOn", [](AuxSettingsQRT2408 &m) { m.setHsupMeasure(true); }, {"HSUP/MEASURE:ON"}},
        {"measureOff", [](AuxSettingsQRT2408 &m) { m.setHsupMeasure(false); }, {"HSUP/MEASURE:OFF"}},
        {"progress", [](AuxSettingsQRT2408 &m) { m.setHsupProgress(-1); }, {"HSUP/PROGRESS:-1"}},
    };
    return cases;
}

// Same layout as the auxiliary cases, but call takes the other model. An empty wire list means
// that no set may go out at all.
struct RemoteSetterCase {
    const char *row;
    std::function<void(RemoteIOQRT2408 &)> call;
    QStringList wire;
};

// Setter indices count from 0 and contacts on the wire from 1, so setRemoteinPresetNo(4, "12") has
// to give DSUBIN/5/PRESET/:12. Names travel inside quotes; quotes and line ends within the name
// are removed first, because they would end the value or the line early. The 96-byte limit applies
// to the name without its surrounding quotes: 100 letters go in, 96 come out.
const QList<RemoteSetterCase> &remoteSetterCases()
{
    static const QList<RemoteSetterCase> cases = {
        {"presetKeepsTheSlashBeforeTheColon", [](RemoteIOQRT2408 &m) { m.setRemoteinPresetNo(4, "12"); }, {"DSUBIN/5/PRESET/:12"}},
        {"presetNone", [](RemoteIOQRT2408 &m) { m.setRemoteinPresetNo(0, "0"); }, {"DSUBIN/1/PRESET/:0"}},
        {"nameQuotedWithoutQuotesOrControls", [](RemoteIOQRT2408 &m) { m.setRemoteoutName(2, "Door \"A\"\r\n"); },
         {"DSUBOUT/3/NAME:\"Door A\""}},
        {"emptyNameSentAsTwoQuotes", [](RemoteIOQRT2408 &m) { m.setRemoteoutName(7, ""); }, {"DSUBOUT/8/NAME:\"\""}},
        {"longNameCutTo96Bytes", [](RemoteIOQRT2408 &m) { m.setRemoteoutName(0, QString(100, 'x')); },
         {"DSUBOUT/1/NAME:\"" + QString(96, 'x') + "\""}},
        {"outputOnAndOff", [](RemoteIOQRT2408 &m) { m.setRemoteoutEnable(0, true); m.setRemoteoutEnable(7, false); },
         {"DSUBOUT/1/ENABLE:ON", "DSUBOUT/8/ENABLE:OFF"}},
        {"powerOutputIsNumberNine", [](RemoteIOQRT2408 &m) { m.setRemoteoutpwrEnable(true); }, {"DSUBOUT/9/ENABLE:ON"}},
        // Index 8 would address the power output (DSUBOUT/9), which has no name.
        {"indexOutsideTheContactsSendsNothing",
         [](RemoteIOQRT2408 &m) {
             // Valid indices are 0 to 7, and the values just outside on both sides are tried. With
             // the shift by one, -1 would address a contact 0.
             m.setRemoteoutName(8, "X");
             m.setRemoteoutEnable(8, true);
             m.setRemoteinPresetNo(8, "1");
             m.setRemoteoutName(-1, "X");
             m.setRemoteoutEnable(-1, true);
             m.setRemoteinPresetNo(-1, "1");
         },
         {}},
    };
    return cases;
}

// The remote-contact parsers as the connection controller calls them.
void routeRemote(RemoteIOQRT2408 &m, const QString &token)
{
    // The prefix chooses the parser, and the parsers work on the rest: DSUBIN/5/PRESET:12 is
    // handled as 5/PRESET:12, the form the reply test passes in directly.
    static const ReplyRoute<RemoteIOQRT2408> routes[] = {
        {"DSUBIN/", &RemoteIOQRT2408::recievedDsubinData},
        {"DSUBOUT/", &RemoteIOQRT2408::recievedDsuboutData},
    };
    routeReply(m, token, routes);
}

// Takes tokens that still carry their block, as the unit sends them: HSUP/PROGRESS:2 ends up in
// recievedHsupData(), which on its own expects PROGRESS:2.
void routeAux(AuxSettingsQRT2408 &m, const QString &token)
{
    static const ReplyRoute<AuxSettingsQRT2408> routes[] = {
        {"AMUTING/", &AuxSettingsQRT2408::recievedAutoMutingData},
        {"PATSW/", &AuxSettingsQRT2408::recievedPatternSwData},
        {"HSUP/", &AuxSettingsQRT2408::recievedHsupData},
    };
    routeReply(m, token, routes);
}

// Snapshot of the model by property name. Comparing two of these maps shows that the intended
// values changed and also that no other listed value did. A new property has to be added to this
// list, or its changes go unnoticed here.
QVariantMap auxValues(const AuxSettingsQRT2408 &m)
{
    QVariantMap v;
    for (const char *p : {"auxAMutingLevel", "auxAMutingRelease", "auxMMutingRelease", "patternSwPatternA", "patternSwPatternB",
                          "patternSwPatternC", "patternSwPatternD", "hsupMeasure", "hsupProgress"})
        v.insert(p, m.property(p));
    return v;
}

} // namespace

// The auxiliary settings (auto-muting, pattern switches, howling-suppressor
// measurement) and the remote contacts: request lines, reply rules, setters,
// the offline echo and the offline defaults.
class TestInstallModels : public QObject
{
    Q_OBJECT
    FakeUnitSession s;

private slots:
    // If the session does not start, QtTest runs none of the test functions, so they need no check
    // of their own.
    void initTestCase() { QVERIFY(s.start()); }
    void cleanupTestCase() { s.stop(); }

    // --- auxiliary settings

    void auxRequestLeavesOutTheHowlingSuppressor()
    {
        AuxSettingsQRT2408 m;
        m.m_protocol = s.protocol;
        // Comparing the complete list also proves that everything fits in a single line, with its
        // seven paths in this order.
        QCOMPARE(wireOf(s, [&] { m.requestAllData(); }),
                 QStringList{"get AMUTING/ANNLEVEL AMUTING/ANNREL AMUTING/MUSREL PATSW/A PATSW/B PATSW/C PATSW/D"});
    }

    void auxPropertiesInOrder()
    {
        AuxSettingsQRT2408 m;
        const QMetaObject *mo = m.metaObject();
        const QStringList expected{"auxAMutingLevel", "auxAMutingRelease", "auxMMutingRelease", "patternSwPatternA",
                                   "patternSwPatternB", "patternSwPatternC", "patternSwPatternD", "hsupMeasure", "hsupProgress"};
        QStringList properties, signalNames;
        // Starting at propertyOffset() leaves out inherited properties such as objectName.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            properties << mo->property(i).name();
            // A property without a notify signal would yield an empty name here and fail the
            // comparison below.
            signalNames << QString::fromLatin1(mo->property(i).notifySignal().name());
        }
        QCOMPARE(properties, expected);
        QStringList changed;
        for (const QString &p : expected)
            changed << p + "Changed";
        QCOMPARE(signalNames, changed);
        // Constructor values.
        QCOMPARE(auxValues(m), QVariantMap({{"auxAMutingLevel", 2}, {"auxAMutingRelease", "2.0"}, {"auxMMutingRelease", "2.0"},
                                            {"patternSwPatternA", 0}, {"patternSwPatternB", 0}, {"patternSwPatternC", 0},
                                            {"patternSwPatternD", 0}, {"hsupMeasure", false}, {"hsupProgress", 0}}));
    }

    void patternSwitches_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QList<int>>("switches");  ///< A, B, C, D afterwards
        // Number of signals over all tokens of the row; a value equal to the stored one does not
        // signal.
        QTest::addColumn<int>("emitted");
        QTest::newRow("numberStored") << QStringList{"A:3"} << QList<int>{3, 0, 0, 0} << 1;
        QTest::newRow("repeatSignalsOnce") << QStringList{"C:7", "C:7"} << QList<int>{0, 0, 7, 0} << 1;
        // Text without a number is stored as 0, not ignored: B goes from 0 to 5 and back to 0,
        // which makes two signals. In the next row A already holds 0, so the same conversion stays
        // silent.
        QTest::newRow("noNumberReadsZero") << QStringList{"B:5", "B:abc"} << QList<int>{0, 0, 0, 0} << 2;
        QTest::newRow("noNumberOverZeroIsSilent") << QStringList{"A:abc"} << QList<int>{0, 0, 0, 0} << 0;
        QTest::newRow("keyIgnoresCase") << QStringList{"d:16"} << QList<int>{0, 0, 0, 16} << 1;
        QTest::newRow("noValueDropped") << QStringList{"A"} << QList<int>{0, 0, 0, 0} << 0;
        // An unknown key, an empty key and an empty token are each ignored.
        QTest::newRow("otherKeyDropped") << QStringList{"E:1", ":1", ""} << QList<int>{0, 0, 0, 0} << 0;
    }
    void patternSwitches()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QList<int>, switches);
        QFETCH(int, emitted);
        AuxSettingsQRT2408 m;
        SignalRecorder log(&m);
        for (const QString &t : tokens)
            m.recievedPatternSwData(t);
        // The inner parentheses keep the commas of the braced list from splitting the macro's
        // arguments. Comparing all four switches shows that a token changed only its own.
        QCOMPARE((QList<int>{m.patternSwPatternA(), m.patternSwPatternB(), m.patternSwPatternC(), m.patternSwPatternD()}), switches);
        QCOMPARE(log.names.size(), emitted);
    }

    // Tokens with their block prefix, the property afterwards and the
    // signals emitted, in order.
    void auxReplies_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("emitted");
        const QString level = "auxAMutingLevel";
        const QStringList levelChanged{"auxAMutingLevelChanged"};
        // The level text is stored as a list index: -12 gives 2, -18 gives 3 and -INF gives 5,
        // with surrounding quotes removed first. Unknown text gives 0. A fresh model holds 2, so a
        // reply of -12 is silent, whereas unknown text moves the index to 0 and signals.
        QTest::newRow("quotedInfIsTheLastLevel") << QStringList{"AMUTING/ANNLEVEL:\"-INF\""} << level << QVariant(5) << levelChanged;
        QTest::newRow("minus18") << QStringList{"AMUTING/ANNLEVEL:-18"} << level << QVariant(3) << levelChanged;
        QTest::newRow("minus30StartsWithMinus3") << QStringList{"AMUTING/ANNLEVEL:-30"} << level << QVariant(0) << levelChanged;
        // The comparison is case-sensitive, so only the upper-case form reaches index 5.
        QTest::newRow("lowerCaseInfIsNoLevel") << QStringList{"AMUTING/ANNLEVEL:-inf"} << level << QVariant(0) << levelChanged;
        QTest::newRow("unknownLevelIsTheFirst") << QStringList{"AMUTING/ANNLEVEL:loud"} << level << QVariant(0) << levelChanged;
        QTest::newRow("levelRepeatSilent") << QStringList{"AMUTING/ANNLEVEL:-12"} << level << QVariant(2) << QStringList();
        QTest::newRow("announceHoldUnquoted") << QStringList{"AMUTING/ANNREL:\"1.5\""} << "auxAMutingRelease" << QVariant("1.5")
                                              << QStringList{"auxAMutingReleaseChanged"};
        QTest::newRow("musicHold") << QStringList{"AMUTING/MUSREL:4.0", "AMUTING/MUSREL:4.0"} << "auxMMutingRelease"
                                   << QVariant("4.0") << QStringList{"auxMMutingReleaseChanged"};
        QTest::newRow("holdRepeatSilent") << QStringList{"AMUTING/ANNREL:2.0"} << "auxAMutingRelease" << QVariant("2.0") << QStringList();
        // The first token has a value but an unknown key, the second a known key but no value;
        // both leave the level at its initial 2.
        QTest::newRow("otherMutingKeyDropped") << QStringList{"AMUTING/ANNFOO:1", "AMUTING/ANNLEVEL"} << level << QVariant(2)
                                               << QStringList();
        // The second ON finds true already stored and is silent, unlike a repeated progress
        // report.
        QTest::newRow("measureStarts") << QStringList{"HSUP/MEASURE:ON", "HSUP/MEASURE:ON"} << "hsupMeasure" << QVariant(true)
                                       << QStringList{"hsupMeasureChanged"};
        QTest::newRow("measureOffWhileOffSilent") << QStringList{"HSUP/MEASURE:OFF"} << "hsupMeasure" << QVariant(false) << QStringList();
        // Progress is not compared with the stored value, so two equal replies give two signals.
        QTest::newRow("progressRepeatSignalsEachTime") << QStringList{"HSUP/PROGRESS:2", "HSUP/PROGRESS:2"} << "hsupProgress"
                                                       << QVariant(2) << QStringList{"hsupProgressChanged", "hsupProgressChanged"};
        QTest::newRow("progressNoHowlingPoint") << QStringList{"HSUP/PROGRESS:-2"} << "hsupProgress" << QVariant(-2)
                                                << QStringList{"hsupProgressChanged"};
        QTest::newRow("progressLastInput") << QStringList{"HSUP/PROGRESS:8"} << "hsupProgress" << QVariant(8)
                                           << QStringList{"hsupProgressChanged"};
        // 8 is the highest value accepted. A 9 is dropped without a signal and is not cut down to
        // 8, so the initial 0 stays.
        QTest::newRow("progressAboveEightDropped") << QStringList{"HSUP/PROGRESS:9"} << "hsupProgress" << QVariant(0) << QStringList();
        // Unlike a 9, text without a number is taken as 0. It signals even though 0 was stored
        // before, because progress reports do so on every accepted reply.
        QTest::newRow("progressNoNumberReadsZero") << QStringList{"HSUP/PROGRESS:x"} << "hsupProgress" << QVariant(0)
                                                   << QStringList{"hsupProgressChanged"};
    }
    void auxReplies()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QStringList, emitted);
        AuxSettingsQRT2408 m;
        SignalRecorder log(&m);
        for (const QString &t : tokens)
            routeAux(m, t);
        // Reading by name lets one test body serve properties of different types.
        QCOMPARE(m.property(property.toLatin1()), value);
        QCOMPARE(log.names, emitted);
    }

    void auxSetters_data()
    {
        QTest::addColumn<int>("row");
        // The data row carries only the index; the test body fetches the case with its callable
        // from the same table.
        for (int i = 0; i < auxSetterCases().size(); ++i)
            QTest::newRow(auxSetterCases().at(i).row) << i;
    }
    void auxSetters()
    {
        QFETCH(int, row);
        AuxSettingsQRT2408 m;
        m.m_protocol = s.protocol;
        // Taken before the call, so the comparison afterwards holds whatever the constructor
        // values are.
        const QVariantMap before = auxValues(m);
        SignalRecorder log(&m);
        const AuxSetterCase &c = auxSetterCases().at(row);
        // The setters run inside wireOf(), which gathers the lines they cause; what follows "set"
        // in them is then compared with the case.
        QCOMPARE(rawPathsOf(wireOf(s, [&] { c.call(m); }), "set"), c.wire);
        // Nothing changes until the unit reports the value.
        QCOMPARE(auxValues(m), before);
        QCOMPARE(log.names, QStringList());
    }

    void auxOfflineEchoStoresAtOnce()
    {
        AuxSettingsQRT2408 m;
        // Takes the place of a unit: setPatternSwPatternB(5) leaves as PATSW/B:5, comes back
        // through routeAux() and is stored by the normal parser. The model has to exist first,
        // since the callback refers to it.
        EchoProtocol echo([&](const QString &t) { routeAux(m, t); });
        m.m_protocol = &echo.protocol;
        m.setPatternSwPatternB(5);
        m.setAuxAMutingLevel("-inf");  // the echo upper-cases it: the last level
        m.setAuxMMutingRelease("1.5");
        m.setHsupProgress(3);
        // There is no wait before these checks, so each echo must have been parsed before its
        // setter returned.
        QCOMPARE(m.patternSwPatternB(), 5);
        QCOMPARE(m.auxAMutingLevel(), 5);
        QCOMPARE(m.auxMMutingRelease(), QString("1.5"));
        QCOMPARE(m.hsupProgress(), 3);
    }

    void auxDemoDefaultsSignalAlwaysAndLeaveTheMeasurement()
    {
        AuxSettingsQRT2408 m;
        // Moves the measurement off its constructor values false and 0, so that a reset by the
        // demo data would show in the final comparison.
        m.recievedHsupData("MEASURE:ON");
        m.recievedHsupData("PROGRESS:-1");
        m.setDemoModeData();
        // Attached after the first call, so the log holds only the signals of the second, during
        // which no value changes.
        SignalRecorder log(&m);
        m.setDemoModeData();  // already the demo values: still signalled
        QCOMPARE(log.names, QStringList({"auxAMutingLevelChanged", "auxAMutingReleaseChanged", "auxMMutingReleaseChanged",
                                         "patternSwPatternAChanged", "patternSwPatternBChanged", "patternSwPatternCChanged",
                                         "patternSwPatternDChanged"}));
        // The demo values differ from the constructor's: level index 3, which is -18, instead of
        // 2, and 4.0 instead of 2.0 for the music hold. The last two entries are still the ones
        // set by the replies above.
        QCOMPARE(auxValues(m), QVariantMap({{"auxAMutingLevel", 3}, {"auxAMutingRelease", "2.0"}, {"auxMMutingRelease", "4.0"},
                                            {"patternSwPatternA", 1}, {"patternSwPatternB", 2}, {"patternSwPatternC", 3},
                                            {"patternSwPatternD", 4}, {"hsupMeasure", true}, {"hsupProgress", -1}}));
        QVERIFY(m.demoMode);
    }

    // --- remote contacts

    void remoteRequestIsTenLines()
    {
        RemoteIOQRT2408 m;
        m.m_protocol = s.protocol;
        const QStringList wire = wireOf(s, [&] { m.requestAllData(); });
        // One line for each of the eight inputs, one line for all eight named outputs, and one for
        // the power output.
        QCOMPARE(wire.size(), 10);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(wire.at(i), QString("get DSUBIN/%1/PRESET").arg(i + 1));
        // Eight outputs with a name and an enable path each make 16. With that count fixed,
        // checking the start and the end of the line is enough to pin down its extent.
        QCOMPARE(pathsOf({wire.at(8)}, "get").size(), 16);
        QVERIFY(wire.at(8).startsWith("get DSUBOUT/1/NAME DSUBOUT/1/ENABLE DSUBOUT/2/NAME"));
        QVERIFY(wire.at(8).endsWith("DSUBOUT/8/NAME DSUBOUT/8/ENABLE"));
        // Output 9 is asked for its state only, as it has no name.
        QCOMPARE(wire.at(9), QString("get DSUBOUT/9/ENABLE"));
    }

    void remotePropertiesInOrder()
    {
        RemoteIOQRT2408 m;
        const QMetaObject *mo = m.metaObject();
        QStringList properties, signalNames;
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            properties << mo->property(i).name();
            signalNames << QString::fromLatin1(mo->property(i).notifySignal().name());
        }
        QCOMPARE(properties, QStringList({"remoteinPresetNo", "remoteoutName", "remoteoutEnable", "remoteoutpwrEnable"}));
        QCOMPARE(signalNames, QStringList({"remoteinPresetNoChanged", "remoteoutNameChanged", "remoteoutEnableChanged",
                                           "remoteoutpwrEnableChanged"}));
        // The reverse check: a signal declared by the class itself must belong to one of its
        // properties. Inherited ones such as destroyed() lie below methodOffset().
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                QVERIFY(signalNames.contains(QString::fromLatin1(mo->method(i).name())));
        }
    }

    void remoteReplies_data()
    {
        // Each row gives the state afterwards of input 5, output 3 and the power output, whether
        // or not the token concerns them, so a value stored under the wrong contact shows up.
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("preset5");
        QTest::addColumn<bool>("out3");
        QTest::addColumn<QString>("name3");
        QTest::addColumn<bool>("power");
        QTest::addColumn<QStringList>("emitted");
        const QStringList none;
        QTest::newRow("presetNumber") << "DSUBIN" << "5/PRESET:12" << "12" << false << "RemoteOut" << false
                                      << QStringList{"remoteinPresetNoChanged"};
        // Setters write PRESET/ with a slash before the colon, and the offline echo returns that
        // text, so the parser has to accept both spellings.
        QTest::newRow("presetEchoOfTheSetterForm") << "DSUBIN" << "5/PRESET/:12" << "12" << false << "RemoteOut" << false
                                                   << QStringList{"remoteinPresetNoChanged"};
        QTest::newRow("presetRepeatSilent") << "DSUBIN" << "5/PRESET:0" << "0" << false << "RemoteOut" << false << none;
        // There are eight inputs, and number 9 has no special meaning on this side, so the token
        // is dropped.
        QTest::newRow("input9Dropped") << "DSUBIN" << "9/PRESET:12" << "0" << false << "RemoteOut" << false << none;
        QTest::newRow("outputOn") << "DSUBOUT" << "3/ENABLE:ON" << "0" << true << "RemoteOut" << false
                                  << QStringList{"remoteoutEnableChanged"};
        QTest::newRow("outputOffWhileOffSilent") << "DSUBOUT" << "3/ENABLE:OFF" << "0" << false << "RemoteOut" << false << none;
        QTest::newRow("outputNameLosesQuotes") << "DSUBOUT" << "3/NAME:\"Door\"" << "0" << false << "Door" << false
                                               << QStringList{"remoteoutNameChanged"};
        // Number 9 is no entry of the eight-element lists but sets remoteoutpwrEnable, with a
        // signal of its own.
        QTest::newRow("output9IsThePowerOutput") << "DSUBOUT" << "9/ENABLE:ON" << "0" << false << "RemoteOut" << true
                                                 << QStringList{"remoteoutpwrEnableChanged"};
        QTest::newRow("powerOutputHasNoName") << "DSUBOUT" << "9/NAME:X" << "0" << false << "RemoteOut" << false << none;
        QTest::newRow("output10Dropped") << "DSUBOUT" << "10/ENABLE:ON" << "0" << false << "RemoteOut" << false << none;
        // Counted from zero, contact 0 would be index -1, so it must be rejected before the lists
        // are accessed.
        QTest::newRow("output0Dropped") << "DSUBOUT" << "0/ENABLE:ON" << "0" << false << "RemoteOut" << false << none;
        QTest::newRow("noValueDropped") << "DSUBOUT" << "3/ENABLE" << "0" << false << "RemoteOut" << false << none;
    }
    void remoteReplies()
    {
        QFETCH(QString, block);
        QFETCH(QString, token);
        QFETCH(QString, preset5);
        QFETCH(bool, out3);
        QFETCH(QString, name3);
        QFETCH(bool, power);
        QFETCH(QStringList, emitted);
        RemoteIOQRT2408 m;
        SignalRecorder log(&m);
        // The tokens come without their block here, so the block column picks the parser.
        block == "DSUBIN" ? m.recievedDsubinData(token) : m.recievedDsuboutData(token);
        QCOMPARE(m.remoteinPresetNo().at(4), preset5);
        QCOMPARE(m.remoteoutEnable().at(2), out3);
        QCOMPARE(m.remoteoutName().at(2), name3);
        QCOMPARE(m.remoteoutpwrEnable(), power);
        QCOMPARE(log.names, emitted);
        // Both neighbours of output 3 and both ends of the list must stay off. This catches a
        // shift by one, and also an outside number such as 10 or 0 being forced to the nearest
        // valid contact.
        for (int i : {0, 1, 3, 7})
            QVERIFY(!m.remoteoutEnable().at(i));
    }

    void remoteSetters_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < remoteSetterCases().size(); ++i)
            QTest::newRow(remoteSetterCases().at(i).row) << i;
    }
    void remoteSetters()
    {
        QFETCH(int, row);
        RemoteIOQRT2408 m;
        m.m_protocol = s.protocol;
        SignalRecorder log(&m);
        const RemoteSetterCase &c = remoteSetterCases().at(row);
        // An empty wire list in the case passes only if no set was sent, which is how the index
        // limits are proved.
        QCOMPARE(rawPathsOf(wireOf(s, [&] { c.call(m); }), "set"), c.wire);
        // Presets and names are stored only when a reply arrives, so after a setter all eight
        // entries still hold their constructor values.
        QCOMPARE(m.remoteinPresetNo(), repeated<QString>(8, "0"));
        QCOMPARE(m.remoteoutName(), repeated<QString>(8, "RemoteOut"));
        QCOMPARE(log.names, QStringList());
    }

    void remoteOfflineEchoRoundTrip()
    {
        RemoteIOQRT2408 m;
        EchoProtocol echo([&](const QString &t) { routeRemote(m, t); });
        m.m_protocol = &echo.protocol;
        // Leaves as DSUBIN/5/PRESET/:12 and returns in exactly this form; the parser turns contact
        // 5 back into index 4.
        m.setRemoteinPresetNo(4, "12");
        m.setRemoteoutName(2, "Door b");  // quoted: keeps its case and blank
        m.setRemoteoutEnable(2, true);
        m.setRemoteoutpwrEnable(true);
        QCOMPARE(m.remoteinPresetNo().at(4), QString("12"));
        QCOMPARE(m.remoteoutName().at(2), QString("Door b"));
        // Comparing the whole list proves that output 3 went on and that the power output,
        // switched on as well, left no trace among the eight.
        QCOMPARE(m.remoteoutEnable(), QList<bool>({false, false, true, false, false, false, false, false}));
        QVERIFY(m.remoteoutpwrEnable());
    }

    void remoteDemoDefaultsSignalAlways()
    {
        RemoteIOQRT2408 m;
        // Power output and input 2 are moved off their defaults through replies, so the checks
        // below show that the demo data really overwrites them.
        m.recievedDsuboutData("9/ENABLE:ON");
        m.recievedDsubinData("2/PRESET:3");
        m.setDemoModeData();
        QVERIFY(m.demoMode);
        QVERIFY(!m.remoteoutpwrEnable());
        QCOMPARE(m.remoteinPresetNo(), repeated<QString>(8, "0"));
        // Demo names are empty, whereas the constructor fills in RemoteOut.
        QCOMPARE(m.remoteoutName(), repeated<QString>(8, ""));
        SignalRecorder log(&m);
        m.setDemoModeData();
        // The second call changes no value and still signals all four properties, with the enable
        // signal before the name signal, which is not the order in which the properties are
        // declared.
        QCOMPARE(log.names, QStringList({"remoteinPresetNoChanged", "remoteoutEnableChanged", "remoteoutNameChanged",
                                         "remoteoutpwrEnableChanged"}));
    }
};

// Provides a main() with a QCoreApplication and no GUI, which is enough for the sockets and the
// event loop used here.
QTEST_GUILESS_MAIN(TestInstallModels)
#include "tst_installmodels.moc"
