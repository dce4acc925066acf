/*
 * Drives MixQRT2408 against a fake unit and compares the command lines that unit received with the
 * expected text. One session, started before the first test and stopped after the last, is shared
 * by all of them, while each test row builds its own model and attaches the session's protocol to
 * it. wireOf() is the common path: it runs an action, sends a marker behind it and returns what
 * arrived before the marker. Reports that set up a starting state are delivered before the
 * protocol is attached, so that they leave no trace on the wire. Setter and mute-group rows go
 * through a script engine, the others call the model directly.
 */
#include "fixture.h"
#include "mixtestsupport.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtTest>

// What the mix model puts on the wire, seen by a logged-in fake unit: the
// request lines as the send queue cuts them, every setter family's text and
// the cases that send nothing, names, mute groups, meter switches and the
// pan/balance requests that link reports lead to.
class TestMixWire : public QObject
{
    Q_OBJECT
    FakeUnitSession s;

    // Runs action, then a marker get; the commands the unit received before
    // the marker are the action's. The queue keeps their order. Afterwards the
    // marker's acknowledgement has freed the queue, so the next action starts
    // with nothing in flight (queued sets would merge or replace each other).
    QStringList wireOf(const std::function<void()> &action)
    {
        // Drops lines left from earlier rows; otherwise they would count as output of this action.
        s.unit->clearReceived();
        action();
        const QString marker = QStringLiteral("get MARK/END");
        // Because the queue keeps order, the marker's arrival proves that everything before it has
        // been sent. That is how rows expecting no output can be checked without waiting for a
        // timeout.
        s.protocol->get(QStringLiteral("MARK/END"));
        // On a timeout the returned text matches no expected line, so the caller's comparison
        // fails with a readable reason, even for rows that expect an empty list.
        if (!QTest::qWaitFor([&] { return s.unit->commands().contains(marker); }, TestWait::reply))
            return {QStringLiteral("marker never arrived")};
        QTest::qWait(TestWait::release);
        // Read again after the wait and cut at the marker, so the marker itself and anything later
        // stay out of the result.
        QStringList c = s.unit->commands();
        return c.mid(0, c.indexOf(marker));
    }

    // Calls into the model the way QML does, with script values.
    static void callFromScript(MixQRT2408 &mix, const QString &program)
    {
        // The model lives on the caller's stack, so the engine's garbage collector must not own
        // it.
        QQmlEngine::setObjectOwnership(&mix, QQmlEngine::CppOwnership);
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("m"), engine.newQObject(&mix));
        const QJSValue r = engine.evaluate(program);
        // A failed check marks the test as failed but returns only from this helper. The
        // surrounding wireOf() still goes on to send its marker.
        QVERIFY2(!r.isError(), qPrintable(r.toString()));
    }

    // Skips the four characters of "get " and splits the rest at blanks: "get MIX/1/MUTE
    // MIX/1/FADER" gives two paths. The caller has to make sure that the line is a get.
    static QStringList pathsOf(const QString &getLine) { return getLine.mid(4).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

private slots:
    // If the session does not start, Qt Test runs none of the test functions, so they may use the
    // protocol and the unit without checking them.
    void initTestCase() { QVERIFY(s.start()); }
    void cleanupTestCase() { s.stop(); }

    // Each row describes two request lines by their path count and by their first and last paths.
    // The full lists would be too long to read, and the ends show the order.
    void requests_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("firstCount");
        QTest::addColumn<QStringList>("firstHead");
        QTest::addColumn<QStringList>("firstTail");
        QTest::addColumn<int>("secondCount");
        QTest::addColumn<QStringList>("secondHead");
        QTest::addColumn<QStringList>("secondTail");
        // The count fits four buses of 34 paths: MUTE, FADER and METER, then MUTE and FADER for 15
        // sends, then NAME. The second line has 8 paths, two selectors with four mixes each.
        QTest::newRow("allDataBusesThenSelectors") << "all" << 136
            << QStringList{"MIX/1/MUTE", "MIX/1/FADER", "MIX/1/METER", "MIX/1/ANLGIN/1/MUTE", "MIX/1/ANLGIN/1/FADER"}
            << QStringList{"MIX/4/USBIN/2/MUTE", "MIX/4/USBIN/2/FADER", "MIX/4/NAME"} << 8
            << QStringList{"RECOUT/1/MIX/1/MUTE", "RECOUT/1/MIX/2/MUTE"} << QStringList{"RECOUT/2/MIX/3/MUTE", "RECOUT/2/MIX/4/MUTE"};
        // Here 184 is 4 times 46, and 46 is the bus link plus LINK, BALANCE and PAN for 15 sends.
        // The USB-out bus forms the second line with the same 46.
        QTest::newRow("linkDataBusLinkFirst") << "link" << 184
            << QStringList{"MIX/1/LINK", "MIX/1/ANLGIN/1/LINK", "MIX/1/ANLGIN/1/BALANCE", "MIX/1/ANLGIN/1/PAN"}
            << QStringList{"MIX/4/USBIN/2/LINK", "MIX/4/USBIN/2/BALANCE", "MIX/4/USBIN/2/PAN"} << 46
            << QStringList{"USBOUT/1/LINK", "USBOUT/1/ANLGIN/1/LINK", "USBOUT/1/ANLGIN/1/BALANCE", "USBOUT/1/ANLGIN/1/PAN"}
            << QStringList{"USBOUT/1/USBIN/2/PAN"};
        // One GROUP path per send and none for the bus itself: 4 times 15 paths for the mix buses,
        // then 15 for USB-out.
        QTest::newRow("groupDataSendsOnly") << "group" << 60
            << QStringList{"MIX/1/ANLGIN/1/GROUP", "MIX/1/ANLGIN/2/GROUP"} << QStringList{"MIX/4/USBIN/1/GROUP", "MIX/4/USBIN/2/GROUP"}
            << 15 << QStringList{"USBOUT/1/ANLGIN/1/GROUP"} << QStringList{"USBOUT/1/USBIN/1/GROUP", "USBOUT/1/USBIN/2/GROUP"};
    }
    void requests()
    {
        QFETCH(QString, request);
        QFETCH(int, firstCount);
        QFETCH(QStringList, firstHead);
        QFETCH(QStringList, firstTail);
        QFETCH(int, secondCount);
        QFETCH(QStringList, secondHead);
        QFETCH(QStringList, secondTail);
        MixQRT2408 mix;
        mix.m_protocol = s.protocol;
        const QStringList wire = wireOf([&] {
            if (request == QLatin1String("all"))
                mix.requestAllData();
            else if (request == QLatin1String("link"))
                mix.requestLinkData();
            else
                mix.requestGroupData();
        });
        // Each handed-over line goes out in pieces the queue cut at blanks;
        // a piece never holds paths of both lines.
        QList<QStringList> lines;
        QString block;
        for (const QString &w : wire) {
            // No piece may be longer than 600 characters, the keyword included.
            QVERIFY2(w.startsWith(QLatin1String("get ")) && w.size() <= 600, qPrintable(w));
            const QStringList paths = pathsOf(w);
            // The first path segment, such as MIX or RECOUT, tells which request line a piece
            // belongs to.
            const QString b = paths.value(0).section(QLatin1Char('/'), 0, 0);
            // The block name starts out empty, so the first piece opens a list before anything is
            // appended to the last one. Later pieces with the same block are joined to it, which
            // undoes the queue's cutting.
            if (b != block)
                lines.append(QStringList());
            block = b;
            lines.last() += paths;
        }
        QCOMPARE(lines.size(), 2);
        QVERIFY(wire.size() > 2);  // the long first line was cut
        QCOMPARE(lines.at(0).size(), firstCount);
        QCOMPARE(lines.at(0).mid(0, firstHead.size()), firstHead);
        // The count has just been checked, so this offset lands exactly on the expected tail.
        QCOMPARE(lines.at(0).mid(firstCount - firstTail.size()), firstTail);
        QCOMPARE(lines.at(1).size(), secondCount);
        QCOMPARE(lines.at(1).mid(0, secondHead.size()), secondHead);
        QCOMPARE(lines.at(1).mid(secondCount - secondTail.size()), secondTail);
        QCOMPARE(QSet<QString>(lines.at(0).begin(), lines.at(0).end()).size(), firstCount);  // no path twice
    }

    // Script calls use indexes from 0 while paths count from 1, so setMixName(2, ...) addresses
    // MIX/3. The stored column holds reports that give the model a known value before the call.
    void setters_data()
    {
        QTest::addColumn<QStringList>("stored");  // reports parsed before the call
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QStringList>("wire");
        const QStringList none;
        QTest::newRow("busName") << none << "m.setMixName(2, 'Stage')" << QStringList{"set MIX/3/NAME:\"Stage\""};
        QTest::newRow("selectorName") << none << "m.setRecOutName(1, 'Rec')" << QStringList{"set RECOUT/2/NAME:\"Rec\""};
        QTest::newRow("busMute") << none << "m.setMixMute(0, true)" << QStringList{"set MIX/1/MUTE:ON"};
        QTest::newRow("usbOutMute") << none << "m.setUsbOutMute(0, false)" << QStringList{"set USBOUT/1/MUTE:OFF"};
        QTest::newRow("busLevel") << none << "m.setMixFader(0, '-INF')" << QStringList{"set MIX/1/FADER:-INF"};
        // A level is sent only if it differs from the stored one, unlike mutes, which go out each
        // time.
        QTest::newRow("busLevelEqualSendsNothing") << QStringList{"MIX/1/FADER:-INF"} << "m.setMixFader(0, '-INF')" << none;
        // Values are compared as strings, not as numbers, so "0" and "0.0" are different levels.
        QTest::newRow("busLevelComparedAsText") << none << "m.setMixFader(0, '0')" << QStringList{"set MIX/1/FADER:0"};
        QTest::newRow("busLevelEmptySendsNothing") << none << "m.setMixFader(0, '')" << none;
        QTest::newRow("usbOutLevel") << none << "m.setUsbOutFader(0, '-6.0')" << QStringList{"set USBOUT/1/FADER:-6.0"};
        QTest::newRow("busMeter") << none << "m.setMixMeter(3, true)" << QStringList{"set MIX/4/METER:ON"};
        QTest::newRow("usbOutMeter") << none << "m.setUsbOutMeter(0, false)" << QStringList{"set USBOUT/1/METER:OFF"};
        QTest::newRow("busLink") << none << "m.setMixMasterLink(2, true)" << QStringList{"set MIX/3/LINK:ON"};
        QTest::newRow("usbOutLink") << none << "m.setUsbOutMasterLink(0, false)" << QStringList{"set USBOUT/1/LINK:OFF"};
        QTest::newRow("sendMute12") << none << "m.setMixAnlgin12Mute(3, true)" << QStringList{"set MIX/4/ANLGIN/12/MUTE:ON"};
        QTest::newRow("sendMuteSentEvenIfEqual") << QStringList{"MIX/1/ANLGIN/1/MUTE:ON"} << "m.setMixAnlgin1Mute(0, true)"
                                                 << QStringList{"set MIX/1/ANLGIN/1/MUTE:ON"};
        QTest::newRow("usbOutUsbSendMute") << none << "m.setUsbOutUsbin2Mute(0, false)" << QStringList{"set USBOUT/1/USBIN/2/MUTE:OFF"};
        QTest::newRow("sendLevel") << none << "m.setMixAnlgin3Fader(1, '-10.0')" << QStringList{"set MIX/2/ANLGIN/3/FADER:-10.0"};
        // Without any report a send level already reads 0.0, so asking for 0.0 changes nothing.
        // The next row stores -10.0 first, and then the same call is sent.
        QTest::newRow("sendLevelEqualSendsNothing") << none << "m.setMixAnlgin3Fader(1, '0.0')" << none;
        QTest::newRow("sendLevelDiffersFromStored") << QStringList{"MIX/2/ANLGIN/3/FADER:-10.0"} << "m.setMixAnlgin3Fader(1, '0.0')"
                                                    << QStringList{"set MIX/2/ANLGIN/3/FADER:0.0"};
        QTest::newRow("sendLevelEmptySendsNothing") << none << "m.setMixAnlgin3Fader(1, '')" << none;
        // Script passes a number where the setter takes text; the conversion gives "-2.5" with no
        // padding.
        QTest::newRow("scriptNumberInShortestForm") << none << "m.setMixAnlgin3Fader(0, -2.5)" << QStringList{"set MIX/1/ANLGIN/3/FADER:-2.5"};
        // The USB 2 call matches its stored -5.0 and stays silent, while USB 1 is still at its own
        // value and is sent. Comparing both with one record would lose or add a line.
        QTest::newRow("secondUsbSendComparesOwnRecord") << QStringList{"MIX/3/USBIN/2/FADER:-5.0"}
            << "m.setMixUsbin2Fader(2, '-5.0'); m.setMixUsbin1Fader(2, '-5.0')" << QStringList{"set MIX/3/USBIN/1/FADER:-5.0"};
        QTest::newRow("usbOutSendLevelEqual") << none << "m.setUsbOutAnlgin8Fader(0, '0.0')" << none;
        QTest::newRow("usbOutSendLevel") << QStringList{"USBOUT/1/ANLGIN/8/FADER:-1.0"} << "m.setUsbOutAnlgin8Fader(0, '0.0')"
                                         << QStringList{"set USBOUT/1/ANLGIN/8/FADER:0.0"};
        QTest::newRow("group") << none << "m.setMixAnlgin5Group(3, 2)" << QStringList{"set MIX/4/ANLGIN/5/GROUP:2"};
        // Group 0 has no number on the wire; it is written as OFF, and other groups as their
        // digit.
        QTest::newRow("groupZeroIsOff") << none << "m.setUsbOutUsbin2Group(0, 0)" << QStringList{"set USBOUT/1/USBIN/2/GROUP:OFF"};
        QTest::newRow("groupFour") << none << "m.setMixAnlgin1Group(0, 4)" << QStringList{"set MIX/1/ANLGIN/1/GROUP:4"};
        QTest::newRow("sendLink") << none << "m.setMixAnlgin7Link(2, true)" << QStringList{"set MIX/3/ANLGIN/7/LINK:ON"};
        QTest::newRow("usbSendLink") << none << "m.setUsbOutUsbin1Link(0, false)" << QStringList{"set USBOUT/1/USBIN/1/LINK:OFF"};
        QTest::newRow("panSentEvenIfEqual") << none << "m.setMixAnlgin1Pan(0, 'C')" << QStringList{"set MIX/1/ANLGIN/1/PAN:C"};
        QTest::newRow("balance") << none << "m.setUsbOutUsbin1Balance(0, 'C')" << QStringList{"set USBOUT/1/USBIN/1/BALANCE:C"};
        QTest::newRow("usbOutAnalogPan") << none << "m.setUsbOutAnlgin6Pan(0, 'L20')" << QStringList{"set USBOUT/1/ANLGIN/6/PAN:L20"};
        QTest::newRow("selectorMix1") << none << "m.setRecOutMix1Mute(0, false)" << QStringList{"set RECOUT/1/MIX/1/MUTE:OFF"};
        QTest::newRow("selectorMix4") << none << "m.setRecOutMix4Mute(1, true)" << QStringList{"set RECOUT/2/MIX/4/MUTE:ON"};
        // Without an index the switch covers the four mix buses and the USB-out bus in one set
        // line.
        QTest::newRow("meterAllBuses") << none << "m.setMeterEnable(true)"
            << QStringList{"set MIX/1/METER:ON MIX/2/METER:ON MIX/3/METER:ON MIX/4/METER:ON USBOUT/1/METER:ON"};
        QTest::newRow("meterOneBus") << none << "m.setMeterEnable(false, 0)" << QStringList{"set MIX/1/METER:OFF"};
        // The two calls must stay two lines in this order. If they were merged or swapped, bus 1
        // could end up with its meter off.
        QTest::newRow("meterPairOfTabLoad") << none << "m.setMeterEnable(false); m.setMeterEnable(true, 0)"
            << QStringList{"set MIX/1/METER:OFF MIX/2/METER:OFF MIX/3/METER:OFF MIX/4/METER:OFF USBOUT/1/METER:OFF", "set MIX/1/METER:ON"};
        // The indexed form accepts mix buses 0 to 3 only. Index 4 does not reach USB-out, although
        // that bus comes fifth in the line for all buses.
        QTest::newRow("meterNoSuchBus") << none << "m.setMeterEnable(true, 4)" << none;
        // Indexes that address no bus or selector of the model send nothing.
        QTest::newRow("busFiveSendsNothing") << none << "m.setMixMute(4, true); m.setMixName(4, 'x'); m.setMixAnlgin3Fader(4, '-1.0')" << none;
        QTest::newRow("negativeBusSendsNothing") << none << "m.setMixMute(-1, true); m.setMixAnlgin1Pan(-1, 'C')" << none;
        QTest::newRow("usbOutBusTwoSendsNothing") << none << "m.setUsbOutMute(1, true); m.setUsbOutFader(1, '-1.0')" << none;
        QTest::newRow("selectorThreeSendsNothing") << none << "m.setRecOutMix1Mute(2, true); m.setRecOutName(2, 'x')" << none;
        // A value that would split into further tokens of the set line is refused.
        QTest::newRow("valueWithBlankRefused") << none << "m.setMixAnlgin1Pan(0, 'C MIX/1/MUTE:ON'); m.setMixFader(0, '-1.0 X:1')" << none;
    }
    void setters()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, calls);
        QFETCH(QStringList, wire);
        MixQRT2408 mix;
        // No protocol is attached yet, so these reports change only the stored values.
        for (const QString &t : stored)
            deliverToMix(mix, t);
        mix.m_protocol = s.protocol;
        // Created after the stored reports, so only signals caused by the calls are recorded.
        SignalRecorder rec(&mix);
        // Stored values follow reports from the unit, not the setter, so the command text is the
        // direct result to compare.
        QCOMPARE(wireOf([&] { callFromScript(mix, calls); }), wire);
        // A setter changes nothing itself (the meter switches clear readings only).
        for (const QString &e : rec.events)
            QVERIFY2(e.startsWith(QLatin1String("mixMeterData")) || e.startsWith(QLatin1String("usbOutMeterData")), qPrintable(e));
    }

    // A name is limited to 96 bytes of UTF-8, not 96 characters, and is cut only between whole
    // characters. Quotes and control characters are removed because the name travels between
    // quotes on a single line.
    void names_data()
    {
        QTest::addColumn<bool>("selector");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wire");
        const QString ascii100(100, QLatin1Char('a'));
        // 40 of these need 120 bytes; 32 of them fill the 96 bytes exactly.
        const QString kana40(40, QChar(0x3042));  // three UTF-8 bytes each
        QTest::newRow("quoteRemoved") << false << "A\"B" << "set MIX/2/NAME:\"AB\"";
        QTest::newRow("blankKeptInsideQuotes") << false << "Main Mix" << "set MIX/2/NAME:\"Main Mix\"";
        QTest::newRow("hundredAsciiCutTo96") << false << ascii100 << "set MIX/2/NAME:\"" + ascii100.left(96) + "\"";
        QTest::newRow("fortyKanaCutTo32") << false << kana40 << "set MIX/2/NAME:\"" + kana40.left(32) + "\"";
        // 95 one-byte letters leave one byte free, too little for a three-byte character, so that
        // character is dropped whole and 95 bytes remain.
        QTest::newRow("cutNeverSplitsCharacter") << false << QString(95, QLatin1Char('b')) + QChar(0x3042)
                                                 << "set MIX/2/NAME:\"" + QString(95, QLatin1Char('b')) + "\"";
        // An empty name is sent as a pair of quotes, unlike an empty level, which sends nothing.
        QTest::newRow("emptyName") << false << "" << "set MIX/2/NAME:\"\"";
        QTest::newRow("controlCharactersRemoved") << false << "A\tB\r\nC\x01" << "set MIX/2/NAME:\"ABC\"";
        QTest::newRow("japaneseKept") << false << QString::fromUtf8("ステージ") << QString::fromUtf8("set MIX/2/NAME:\"ステージ\"");
        QTest::newRow("selectorSameRule") << true << "R\"e\nc" << "set RECOUT/2/NAME:\"Rec\"";
    }
    void names()
    {
        QFETCH(bool, selector);
        QFETCH(QString, name);
        QFETCH(QString, wire);
        MixQRT2408 mix;
        mix.m_protocol = s.protocol;
        // Index 1 addresses MIX/2 or RECOUT/2. The methods are called directly, so the text
        // reaches them without script escaping.
        QCOMPARE(wireOf([&] { selector ? mix.setRecOutName(1, name) : mix.setMixName(1, name); }), QStringList{wire});
    }

    // Entry calls only collect text; setMuteGroup() sends it as one set line and leaves the
    // collection empty. Both arguments count from 0, so (0, 2) on the analog mix sends becomes
    // MIX/1/ANLGIN/3.
    void muteGroups_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QStringList>("wire");
        QTest::addColumn<QString>("pending");
        QTest::newRow("entriesGoAsOneLine")
            << "m.setMixAnlginMuteGroup(0, 2, true); m.setUsbOutUsbinMuteGroup(0, 1, false); m.setMuteGroup()"
            << QStringList{"set MIX/1/ANLGIN/3/MUTE:ON USBOUT/1/USBIN/2/MUTE:OFF"} << "";
        // Each entry is stored with a leading blank, so entries can be joined without a separator.
        QTest::newRow("entriesAloneSendNothing") << "m.setMixUsbinMuteGroup(3, 1, false)" << QStringList() << " MIX/4/USBIN/2/MUTE:OFF";
        QTest::newRow("usbEntry") << "m.setMixUsbinMuteGroup(3, 0, true)" << QStringList() << " MIX/4/USBIN/1/MUTE:ON";
        // Entries are not merged: the ON and the later OFF both stay, in call order, so the last
        // call has the last word on the line.
        QTest::newRow("sameSendTwiceKeepsBoth")
            << "m.setUsbOutAnlginMuteGroup(0, 7, true); m.setUsbOutAnlginMuteGroup(0, 7, false)" << QStringList()
            << " USBOUT/1/ANLGIN/8/MUTE:ON USBOUT/1/ANLGIN/8/MUTE:OFF";
        QTest::newRow("nothingPendingSendsNothing") << "m.setMuteGroup()" << QStringList() << "";
        // The calls try mix bus 5, USB-out bus 2, a third USB send and a negative send. None of
        // them may leave text behind, or the closing setMuteGroup() would send it.
        QTest::newRow("entryForNoSuchSendNotCollected")
            << "m.setMixAnlginMuteGroup(4, 0, true); m.setUsbOutAnlginMuteGroup(1, 0, true); m.setMixUsbinMuteGroup(0, 2, true);"
               " m.setMixAnlginMuteGroup(0, -1, true); m.setMuteGroup()"
            << QStringList() << "";
    }
    void muteGroups()
    {
        QFETCH(QString, calls);
        QFETCH(QStringList, wire);
        QFETCH(QString, pending);
        MixQRT2408 mix;
        mix.m_protocol = s.protocol;
        QCOMPARE(wireOf([&] { callFromScript(mix, calls); }), wire);
        // Read after the action to show both cases: empty once sent, still holding the text if
        // only entries were added.
        QCOMPARE(mix.pendingMuteGroupLine, pending);
        QCOMPARE(entryOf(mix, "mixAnlgin3Mute", 0), QVariant(false));  // only a report changes a mute
    }

    // An empty mute-group send must not touch what waits in the queue.
    void emptyMuteGroupLeavesQueue()
    {
        MixQRT2408 mix;
        mix.m_protocol = s.protocol;
        const QStringList wire = wireOf([&] {
            // Without its acknowledgement the HOLD command stays in flight, which forces the
            // following mute to wait in the queue.
            s.unit->setFault(FakeUnit::Fault::DropAck);
            s.protocol->set(QStringLiteral("HOLD/1:ON"));
            mix.setMixMute(0, true);  // queued behind the unacknowledged command
            mix.setMuteGroup();
        });
        // If the empty group send replaced or cleared the waiting entry, the mute line would be
        // missing here.
        QCOMPARE(wire, (QStringList{"set HOLD/1:ON", "set MIX/1/MUTE:ON"}));
    }

    // Inputs are handled in pairs, 1 with 2, 3 with 4 and so on. A linked pair has one balance,
    // stored under its odd channel, and an unlinked pair has two pans.
    void panBalance_data()
    {
        QTest::addColumn<QStringList>("links");  // link reports parsed before the call
        QTest::addColumn<int>("builder");        // 0 mix analog, 1 mix USB, 2 USB-out analog, 3 USB-out USB
        QTest::addColumn<uint>("mixIndex");
        QTest::addColumn<uint>("chIndex");
        QTest::addColumn<QStringList>("wire");
        const QStringList none;
        // Index 4 is channel 5, the first of its pair, so the request names channels 5 and 6.
        QTest::newRow("unlinkedPairAsksBothPans") << none << 0 << 1u << 4u << QStringList{"get MIX/2/ANLGIN/5/PAN MIX/2/ANLGIN/6/PAN"};
        QTest::newRow("linkedPairAsksBalance") << QStringList{"MIX/2/ANLGIN/5/LINK:ON"} << 0 << 1u << 4u << QStringList{"get MIX/2/ANLGIN/5/BALANCE"};
        // The builder reads the link switch of the index it is given, here channel 6, but the
        // request still names channel 5. The next row shows the reverse: with only channel 5
        // linked, index 5 finds its own switch off and asks for pans. Callers that want the pair's
        // real state have to pass the index of its first channel.
        QTest::newRow("oddIndexReadsOwnSwitch") << QStringList{"MIX/2/ANLGIN/6/LINK:ON"} << 0 << 1u << 5u << QStringList{"get MIX/2/ANLGIN/5/BALANCE"};
        QTest::newRow("oddIndexSamePair") << QStringList{"MIX/2/ANLGIN/5/LINK:ON"} << 0 << 1u << 5u
                                          << QStringList{"get MIX/2/ANLGIN/5/PAN MIX/2/ANLGIN/6/PAN"};
        QTest::newRow("mixUsbPans") << none << 1 << 0u << 0u << QStringList{"get MIX/1/USBIN/1/PAN MIX/1/USBIN/2/PAN"};
        QTest::newRow("mixUsbBalance") << QStringList{"MIX/1/USBIN/1/LINK:ON"} << 1 << 0u << 0u << QStringList{"get MIX/1/USBIN/1/BALANCE"};
        QTest::newRow("usbOutAnalogPans") << none << 2 << 0u << 6u << QStringList{"get USBOUT/1/ANLGIN/7/PAN USBOUT/1/ANLGIN/8/PAN"};
        QTest::newRow("usbOutAnalogBalance") << QStringList{"USBOUT/1/ANLGIN/7/LINK:ON"} << 2 << 0u << 6u
                                             << QStringList{"get USBOUT/1/ANLGIN/7/BALANCE"};
        QTest::newRow("usbOutUsbPans") << none << 3 << 0u << 1u << QStringList{"get USBOUT/1/USBIN/1/PAN USBOUT/1/USBIN/2/PAN"};
        // From here on each row is one step past a limit: four mix buses, eight analog sends, two
        // USB sends and one USB-out bus. The builders send nothing in these cases.
        QTest::newRow("mixBusFiveAsksNothing") << none << 0 << 4u << 0u << none;
        QTest::newRow("analogNineAsksNothing") << none << 0 << 0u << 8u << none;
        QTest::newRow("usbThirdAsksNothing") << none << 1 << 0u << 2u << none;
        QTest::newRow("usbOutBusTwoAsksNothing") << none << 2 << 1u << 0u << none;
    }
    void panBalance()
    {
        QFETCH(QStringList, links);
        QFETCH(int, builder);
        QFETCH(uint, mixIndex);
        QFETCH(uint, chIndex);
        QFETCH(QStringList, wire);
        MixQRT2408 mix;
        for (const QString &t : links)
            deliverToMix(mix, t);  // no protocol yet: the link reports' own requests go nowhere
        mix.m_protocol = s.protocol;
        // The order of the pointers has to match the numbers in the builder column.
        void (MixQRT2408::*builders[])(uint, uint) = {&MixQRT2408::getMixAnlginPanBalance, &MixQRT2408::getMixUsbinPanBalance,
                                                      &MixQRT2408::getUsbOutAnlginPanBalance, &MixQRT2408::getUsbOutUsbinPanBalance};
        QCOMPARE(wireOf([&] { (mix.*builders[builder])(mixIndex, chIndex); }), wire);
    }

    // Link reports from the unit lead to the pan/balance requests of the pairs.
    void linkReports_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("notify");
        QTest::addColumn<QStringList>("wire");
        const QStringList none;
        // Channel 3 was linked beforehand, so its pair asks for a balance while the other pairs
        // ask for pans. Each pair gets its own get line, the analog pairs first and the USB pair
        // last.
        QTest::newRow("busLinkAsksFourAnalogPairsAndUsbPair") << QStringList{"MIX/3/ANLGIN/3/LINK:ON"} << "MIX/3/LINK:ON"
            << QStringList{"get MIX/3/ANLGIN/1/PAN MIX/3/ANLGIN/2/PAN", "get MIX/3/ANLGIN/3/BALANCE",
                           "get MIX/3/ANLGIN/5/PAN MIX/3/ANLGIN/6/PAN", "get MIX/3/ANLGIN/7/PAN MIX/3/ANLGIN/8/PAN",
                           "get MIX/3/USBIN/1/PAN MIX/3/USBIN/2/PAN"};
        QTest::newRow("usbOutBusLinkAsksNothing") << none << "USBOUT/1/LINK:ON" << none;
        // A bus link starts out off, so a report of OFF is no change and triggers no requests.
        QTest::newRow("unchangedBusLinkAsksNothing") << none << "MIX/1/LINK:OFF" << none;
        QTest::newRow("oddChannelLinkAsksBalance") << none << "MIX/1/ANLGIN/3/LINK:ON" << QStringList{"get MIX/1/ANLGIN/3/BALANCE"};
        // The odd channel's switch decides for the pair, and it is still off.
        QTest::newRow("evenChannelLinkAsksPans") << none << "MIX/1/ANLGIN/4/LINK:ON" << QStringList{"get MIX/1/ANLGIN/3/PAN MIX/1/ANLGIN/4/PAN"};
        QTest::newRow("usbLinkAsksUsbPair") << none << "MIX/2/USBIN/2/LINK:ON" << QStringList{"get MIX/2/USBIN/1/PAN MIX/2/USBIN/2/PAN"};
        QTest::newRow("usbOutSendLink") << none << "USBOUT/1/ANLGIN/7/LINK:ON" << QStringList{"get USBOUT/1/ANLGIN/7/BALANCE"};
        QTest::newRow("usbOutUsbLink") << none << "USBOUT/1/USBIN/1/LINK:ON" << QStringList{"get USBOUT/1/USBIN/1/BALANCE"};
        // Pan and balance exist for analog sends 1 to 8 only, so a link report for channel 9 is
        // ignored.
        QTest::newRow("analogNineLinkAsksNothing") << none << "MIX/1/ANLGIN/9/LINK:ON" << none;
    }
    void linkReports()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, notify);
        QFETCH(QStringList, wire);
        MixQRT2408 mix;
        for (const QString &t : links)
            deliverToMix(mix, t);
        mix.m_protocol = s.protocol;
        // Connected only after the prepared link reports, so the unit's notification is the one
        // event that can cause requests.
        routeToMix(*s.protocol, mix);
        QCOMPARE(wireOf([&] {
            // The selector name after the link report shows the whole line was parsed.
            s.unit->sendNotify({notify, QStringLiteral("RECOUT/1/NAME:\"sync\"")});
            // Waiting inside the action matters: the marker must not be queued before the report
            // has been parsed and its requests have been handed over.
            QVERIFY(QTest::qWaitFor([&] { return entryOf(mix, "recOutName", 0) == QVariant("sync"); }, TestWait::reply));
        }), wire);
    }
};

// Needs no GUI, only the event loop of a core application, which the waits above keep running.
QTEST_GUILESS_MAIN(TestMixWire)
#include "tst_mixwire.moc"
