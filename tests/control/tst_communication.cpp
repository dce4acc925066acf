/*
 * Drives Communication inside a full MixdeskObjects and checks both ends: the state, flags and
 * signals of the program's objects, and the lines the fake unit received. A new wired pair and
 * empty settings are set up for each test. Some tests log in over the socket and read the unit's
 * command list; others pass tokens straight to recievedData and recievedMeter, or call meterTick
 * and sleepCheck by hand, so that no timer decides the result. Lines leave the program at a set
 * pace, so the tests wait for a quiet spell before they count commands.
 */
#include "privatehome.h"
#include "wiredtest.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// The connection controller with the whole wiring of the program, against
// the fake unit: login, the post-login order on the wire, the model check,
// stored passwords, the feature flags, reply and meter routing, the meter
// watchdog and the sleep check.
class TestCommunication : public WiredTest
{
    Q_OBJECT

    // Every "verb PATH" on the wire in order, merged lines taken apart.
    QStringList wirePaths() const { return wirePaths(*unit); }
    // Drops the values and repeats the verb for each path: "set METER/TOTAL:10000
    // METER/INTERVAL:50" gives "set METER/TOTAL" and "set METER/INTERVAL". Merged and separate
    // lines thus give the same list.
    static QStringList wirePaths(const FakeUnit &u)
    {
        QStringList out;
        for (const QString &line : u.commands()) {
            const QStringList t = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int i = 1; i < t.size(); ++i)
                out << t.at(0) + QLatin1Char(' ') + t.at(i).section(QLatin1Char(':'), 0, 0);
        }
        return out;
    }

    // The paths the steps of a login ask for, taken one step at a time on
    // objects whose replies go nowhere; the same for every row, so made once.
    QStringList listedLoginPaths()
    {
        // An empty list means not made yet or failed, and a failure is not kept, so the next
        // caller tries again.
        static QStringList listed;
        if (!listed.isEmpty())
            return listed;
        FakeUnit reference;
        reference.loadUnitState();
        if (!reference.listen())
            return {};
        MixdeskObjects r;
        ProtocolTimeouts t = fastTimeouts();
        t.releaseMs = 0;  // only what is sent counts here, not its pace
        r.protocol.setTimeouts(t);
        // Without this a stall in the event loop could look like a sleep of the computer and log
        // these objects out.
        r.comm.stopSleepTimer();
        // The replies must not reach r.comm, which would answer them with requests of its own and
        // mix them with the steps called below.
        QObject::disconnect(&r.protocol, SIGNAL(readyRead(QString)), &r.comm, SLOT(recievedData(QString)));
        r.protocol.connectToServer(reference.address(), reference.password);
        if (!received(reference, QStringLiteral("get device/name")))
            return {};
        r.system.setAppVersion();
        r.input.setPostMeterEnable(false);
        r.mix.setMeterEnable(false);
        r.output.setMeterEnable(false);
        r.preset.requestAllData();
        r.input.requestAllData();
        r.mix.requestAllData();
        r.output.requestAllData();
        r.ext.requestAllData();
        r.system.requestAllData();
        r.aux.requestAllData();
        r.remoteio.requestAllData();
        // What follows the version reply has to be called by hand, because that reply does not get
        // to r.comm.
        r.mix.requestGroupData();  // the fake unit's firmware 0059
        r.output.requestVersionData();
        r.ext.requestVersionData();
        r.protocol.get(QStringLiteral("APPINTERNAL2/DUMMY/FINISHED"));
        r.protocol.requestMeter(10000, 100);
        // The meter request is the last line sent, so once it is in, those before it are in too.
        if (!received(reference, meterRequest()))
            return {};
        listed = wirePaths(reference);
        return listed;
    }

    // Spies on every signal of a model, to see which model a token reached.
    struct ModelSpies {
        QList<QSignalSpy *> spies;
        explicit ModelSpies(QObject *model)
        {
            const QMetaObject *mo = model->metaObject();
            // Finds the signals through the meta object, so a signal added to a model is watched
            // without a change here. methodOffset() skips inherited methods, which leaves out
            // QObject's own signals.
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
                const QMetaMethod m = mo->method(i);
                // The 2 put before the signature is the code that the SIGNAL macro adds;
                // QSignalSpy refuses a string without it.
                if (m.methodType() == QMetaMethod::Signal)
                    spies << new QSignalSpy(model, QByteArray("2" + m.methodSignature()).constData());
            }
        }
        // The spies are owned here through plain pointers. A copy would delete them a second time,
        // so the tests keep ModelSpies on the heap and pass pointers.
        ~ModelSpies() { qDeleteAll(spies); }
        int total() const
        {
            int n = 0;
            for (auto *s : spies)
                n += s->count();
            return n;
        }
    };
    QMap<QString, QObject *> models() const
    {
        // The keys are the names used in the model column of tokensRouteToTheirBlock_data.
        // Communication and the protocol are not models and are left out.
        return {{"input", &o->input}, {"mix", &o->mix}, {"output", &o->output}, {"system", &o->system},
                {"preset", &o->preset}, {"ext", &o->ext}, {"aux", &o->aux}, {"remoteio", &o->remoteio}};
    }

private slots:
    void initTestCase()
    {
        // Settings and the Documents folder are the private home's, never the user's.
        const QString home = PrivateHome::path();
        // Must come first: each text starts with an empty string, so with an empty home the checks
        // below would pass for the user's real folders.
        QVERIFY(!home.isEmpty());
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).startsWith(home));
        QVERIFY(DataSettings().fileName().startsWith(home));
        QVERIFY(DataSettings::keyFilePath().startsWith(home));
    }
    void init()
    {
        QVERIFY(startWired());
        // Several tests log in as uuid-1, and failedLogins expects no password under it, so
        // nothing stored may carry over from one test to the next.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VORTAN"), QStringLiteral("QR-T STATION")).clear();
    }
    void cleanup() { stopWired(); }

    void loginLoadsEveryModelInOrder()
    {
        QSignalSpy states(&o->comm, SIGNAL(loginStateChanged()));
        QVERIFY(login());
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        QCOMPARE(o->comm.nowIp(), QStringLiteral("127.0.0.1"));
        QVERIFY(received(*unit, meterRequest()));
        const QStringList w = wirePaths();
        if (qEnvironmentVariableIsSet("SHOW_WIRE"))
            qDebug().noquote() << w.join(QLatin1Char('\n'));
        // Anchors of each step, in the order the unit must see them.
        const QStringList order = {
            "get device/name",
            "set APP/VER",
            "set ANLGIN/1/METER/POST",
            "set MIX/1/METER",
            "set ANLGOUT/1/METER",
            "get PRESET/CUR",
            "get ANLGIN/1/NAME",
            "get MIX/1/ANLGIN/1",
            "get ANLGOUT/1/NAME",
            "get AREA/1/NAME",
            "get DEVICE/VER/SYSTEM",
            "get AMUTING/",
            "get DSUBIN/",
            "get CTRL/",  // firmware 0059: controllers, after the version reply
            "get APPINTERNAL2/DUMMY/FINISHED",
            "set METER/TOTAL",
        };
        int at = -1;
        for (const QString &step : order) {
            int found = -1;
            for (int i = at + 1; i < w.size(); ++i) {
                // A prefix match, so "get CTRL/" accepts whichever controller path comes first. It
                // respects case: the login's own request is written in lower case.
                if (w.at(i).startsWith(step)) {
                    found = i;
                    break;
                }
            }
            QVERIFY2(found > at, qPrintable(QStringLiteral("%1 missing or out of order").arg(step)));
            at = found;
        }
        QCOMPARE(o->comm.requestPassword(QStringLiteral("uuid-1")), QStringLiteral("pass"));
    }

    // The password is written a moment after the model check, off the
    // reply's path: it is still the checked login's, and it is stored
    // whatever the user does in between.
    void checkedPasswordStoredAfterwards_data()
    {
        QTest::addColumn<bool>("nextLogin");
        QTest::newRow("logoutRightAfter") << false;
        QTest::newRow("otherLoginRightAfter") << true;
    }
    void checkedPasswordStoredAfterwards()
    {
        QFETCH(bool, nextLogin);
        o->comm.loginRequest(unit->address(), QStringLiteral("pass"), QStringLiteral("uuid-1"));
        // The model name is handed in directly, so the next call runs before control is back in
        // the event loop and thus before the delayed write.
        o->comm.recievedData(QStringLiteral("DEVICE/NAME:\"QR-T2408\""));
        // The second login brings another password and another uuid while the first store is still
        // pending; neither may end up in it.
        if (nextLogin)
            o->comm.loginRequest(unit->address(), QStringLiteral("wrong"), QStringLiteral("uuid-2"));
        else
            o->comm.logoutRequest();
        QTRY_COMPARE_WITH_TIMEOUT(o->comm.requestPassword(QStringLiteral("uuid-1")), QStringLiteral("pass"), TestWait::reply);
        if (nextLogin) {
            QTRY_COMPARE_WITH_TIMEOUT(o->comm.loginState(), int(LoginFailed), TestWait::reply);
            QCOMPARE(o->comm.requestPassword(QStringLiteral("uuid-2")), QString());
        }
    }

    void failedLogins_data()
    {
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("wrongModelName") << "\"QR-T2400\"" << "pass" << false;
        // The quotes are part of the value compared: without them even the right name is refused,
        // whereas lowerCaseModelNameAccepted shows that case does not matter.
        QTest::newRow("modelNameWithoutQuotes") << "QR-T2408" << "pass" << false;
        QTest::newRow("wrongPassword") << "\"QR-T2408\"" << "bad" << false;
        QTest::newRow("refusedConnection") << "\"QR-T2408\"" << "pass" << true;
    }
    void failedLogins()
    {
        QFETCH(QString, modelName);
        QFETCH(QString, password);
        QFETCH(bool, refuse);
        unit->setParameter(QStringLiteral("DEVICE/NAME"), modelName);
        if (refuse) {
            // The address is taken before the unit goes, so the login meets a port where nobody
            // listens. The new FakeUnit is not told to listen and only keeps the pointer valid.
            const QString addr = unit->address();
            delete unit;
            unit = new FakeUnit;
            o->comm.loginRequest(addr, password, QStringLiteral("uuid-1"));
            QTRY_COMPARE_WITH_TIMEOUT(o->comm.loginState(), int(LoginFailed), TestWait::reply);
        } else {
            // login() tells that the attempt came to an end, not that it succeeded; the outcome is
            // in loginState().
            QVERIFY(login(password));
            QCOMPARE(o->comm.loginState(), int(LoginFailed));
        }
        QCOMPARE(o->comm.requestPassword(QStringLiteral("uuid-1")), QString());
        if (!refuse)
            QCOMPARE(o->protocol.state(), int(ProtocolIdle));
        // The failure is reported once, not again by a later time-out.
        QSignalSpy states(&o->comm, SIGNAL(loginStateChanged()));
        // Twice the connect time-out is long enough for a timer left running by the failed attempt
        // to fire.
        QTest::qWait(fastTimeouts().connectMs * 2);
        QCOMPARE(states.count(), 0);
    }

    void lowerCaseModelNameAccepted()
    {
        unit->setParameter(QStringLiteral("DEVICE/NAME"), QStringLiteral("\"qr-t2408\""));
        QVERIFY(login());
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
    }

    void loadTimeoutFailsLogin()
    {
        // With no echo of the barrier request the initial load does not complete, so the 300 ms
        // limit is the only thing that can end this login.
        unit->echoBarrier = false;
        o->comm.setLoadTimeout(300);
        QVERIFY(login());
        QCOMPARE(o->comm.loginState(), int(LoginFailed));
        QCOMPARE(o->protocol.state(), int(ProtocolIdle));
    }

    // The unit's model name counts only as the answer during a login: a
    // later report of it neither logs out nor loads everything again.
    void modelNameAfterLoginChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("otherModel") << "\"QR-T2400\"";
        QTest::newRow("sameModel") << "\"QR-T2408\"";
        QTest::newRow("lowerCaseToken") << "\"qr-t2400\"";
    }
    void modelNameAfterLoginChangesNothing()
    {
        QFETCH(QString, name);
        QVERIFY(login());
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        QVERIFY(received(*unit, meterRequest()));
        // Requests still held back by the pacing must be out before the commands are counted, or
        // they would be taken for an answer to the name.
        QTest::qWait(TestWait::release);
        QSignalSpy states(&o->comm, SIGNAL(loginStateChanged()));
        const int before = unit->commands().size();
        unit->sendNotify({(name.startsWith(QLatin1String("\"qr")) ? "device/name:" : "DEVICE/NAME:") + name});
        // The same name once more in the form of a reply to a get, so both ways in are covered.
        unit->sendLine(QStringLiteral("OK GET DEVICE/NAME:%1 CID:1").arg(name));
        QTest::qWait(TestWait::quiet);
        QCOMPARE(states.count(), 0);
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        QCOMPARE(o->protocol.state(), int(ProtocolLoggedIn));
        QCOMPARE(unit->commands().size(), before);
    }

    // What a login writes is exactly what its steps ask for (the models'
    // request lists, the meter switches, the version's requests, the
    // barrier and the meter request), each path once, however the unit
    // delivers its replies.
    void loginWritesListedLinesOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("plain") << "plain";
        QTest::newRow("nameReportedTwice") << "nameReportedTwice";
        QTest::newRow("splitWrites") << "splitWrites";
    }
    void loginWritesListedLinesOnce()
    {
        QFETCH(QString, how);
        // Nine characters of three bytes each in UTF-8, 27 bytes in all, so split writes can cut
        // the name inside a character. It must still arrive whole.
        const QString japanese = QString::fromUtf8("マイクマイクマイク");
        unit->setParameter(QStringLiteral("ANLGIN/2/NAME"), QLatin1Char('"') + japanese + QLatin1Char('"'));
        if (how == QLatin1String("splitWrites"))
            unit->setFault(FakeUnit::Fault::SplitWrites);
        if (how == QLatin1String("nameReportedTwice")) {
            // The unit also notifies the name while the initial load runs.
            connect(unit, &FakeUnit::lineReceived, unit, [this](const QString &line) {
                // Each such line brings the name again; a login that took it for a new answer
                // would repeat its requests, which the search for duplicates finds.
                if (line.startsWith(QLatin1String("get ANLGIN/")))
                    unit->sendNotify({"DEVICE/NAME:\"QR-T2408\""});
            });
        }
        QVERIFY(login());
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        QVERIFY(received(*unit, meterRequest()));
        QTest::qWait(TestWait::quiet);
        const QStringList wire = wirePaths();
        QCOMPARE(o->input.anlginName().value(1), japanese);

        const QStringList listed = listedLoginPaths();
        QVERIFY(!listed.isEmpty());

        QStringList twice;
        QSet<QString> seen;
        for (const QString &p : wire) {
            if (seen.contains(p))
                twice << p;
            seen.insert(p);
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.mid(0, 10).join(QLatin1Char(','))));
        QStringList unlisted;
        for (const QString &p : wire) {
            if (!listed.contains(p))
                unlisted << p;
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QLatin1Char(','))));
        // With no path twice and none unlisted, equal sizes leave no room for a listed path that
        // was not sent.
        QCOMPARE(wire.size(), listed.size());
    }

    // Offline mode entered while a login is still connecting ends that
    // connection: the login cannot fail or finish later.
    void offlineModeEndsLoginOnItsWay()
    {
        unit->setFault(FakeUnit::Fault::Silence);
        o->comm.loginRequest(unit->address(), QStringLiteral("pass"), QStringLiteral("uuid-1"));
        QTRY_VERIFY_WITH_TIMEOUT(unit->hasClient(), TestWait::reply);
        o->comm.enableDemoMode();
        QTRY_VERIFY_WITH_TIMEOUT(!unit->hasClient(), TestWait::reply);
        // The time-out of the abandoned login would fall within this wait and turn LoggedIn, which
        // offline mode has set, into LoginFailed.
        QTest::qWait(fastTimeouts().connectMs * 2);
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        QVERIFY(o->comm.isDemoMode());
        QCOMPARE(o->protocol.state(), int(ProtocolDemo));
    }

    void versionFlags_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("group4");
        QTest::addColumn<bool>("controller");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<bool>("link");
        // The rows fix the limits: 59 has group4 and the controllers, 58 and 57 the controllers
        // only, 56 neither. Text that is not a number counts as 0 and falls below both limits.
        // Clock and link are on only in the row that ends in -1.
        QTest::newRow("v0059groups") << "V1.00B0059" << true << true << false << false;
        QTest::newRow("v0058controllers") << "V1.00B0058" << false << true << false << false;
        QTest::newRow("v0057controllers") << "V1.00B0057" << false << true << false << false;
        QTest::newRow("v0056none") << "V1.00B0056" << false << false << false << false;
        QTest::newRow("notANumberReadsZero") << "V1.00BXYZW" << false << false << false << false;
        QTest::newRow("minusOneClockAndLink") << "V1.00  -1" << false << false << true << true;
        QTest::newRow("quotedReadsBeforeTheQuote") << "\"V1.00B0059\"" << true << true << false << false;
    }
    void versionFlags()
    {
        QFETCH(QString, version);
        QFETCH(bool, group4);
        QFETCH(bool, controller);
        QFETCH(bool, clock);
        QFETCH(bool, link);
        o->comm.recievedData(QStringLiteral("DEVICE/VER/SYSTEM:") + version);
        QCOMPARE(o->system.version(), version);
        QCOMPARE(o->comm.enabledGroup4(), group4);
        QCOMPARE(o->comm.enabledController(), controller);
        // The USB output fader has no column of its own because it is expected to follow the
        // controller flag in each row.
        QCOMPARE(o->comm.enabledUsboutFader(), controller);
        QCOMPARE(o->comm.enabledClock(), clock);
        QCOMPARE(o->comm.enabledLink(), link);
        // Logging out clears the version without touching the flags.
        o->comm.logoutRequest();
        QCOMPARE(o->system.version(), QString());
        QCOMPARE(o->comm.enabledGroup4(), group4);
    }

    void meterLinesEmitEachGroupOncePerLine()
    {
        QSignalSpy inPre(&o->input, SIGNAL(anlginPreMeterDataChanged()));
        QSignalSpy usbPost(&o->input, SIGNAL(usbinPostMeterDataChanged()));
        QSignalSpy mix(&o->mix, SIGNAL(mixMeterDataChanged()));
        QSignalSpy out(&o->output, SIGNAL(anlgoutMeterDataAChanged()));
        QSignalSpy usbOut(&o->output, SIGNAL(usboutMeterDataAChanged()));
        // An empty token ends a METER line, so these ten form three lines. The first holds two MIX
        // levels and signals mix once; the second holds two ANLGIN levels and signals inPre once.
        // No ANLGOUT token comes, so out stays at 0. The usbinPost signal is expected although the
        // single USBIN token is a PRE level.
        for (const char *t : {"mix/1/meter:7FFFFFFF", "MIX/2/METER:0", "", "ANLGIN/1/METER/PRE:7FFFFFFF",
                              "USBOUT/1/METER:1", "ANLGIN/2/METER/PRE:1", "", "OUTUSB/1/METER:1", "USBIN/1/METER/PRE:1", ""})
            o->comm.recievedMeter(QString::fromLatin1(t));
        QCOMPARE(mix.count(), 1);
        QCOMPARE(inPre.count(), 1);
        QCOMPARE(usbPost.count(), 1);
        QCOMPARE(out.count(), 0);
        QCOMPARE(usbOut.count(), 1);
    }

    // A unit streaming meters after the program's request: every line
    // reaches the models with new levels, and the screens hear once a line.
    void streamedMeterLinesReachTheModels()
    {
        unit->meterInterval = 20;
        QVERIFY(login());
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        QSignalSpy inPre(&o->input, SIGNAL(anlginPreMeterDataChanged()));
        QSignalSpy out(&o->output, SIGNAL(anlgoutMeterDataAChanged()));
        QList<double> levels;
        connect(&o->input, &InputQRT2408::anlginPreMeterDataChanged, this,
                [&] { levels << o->input.anlginPreMeterData().at(0); });
        QTRY_VERIFY_WITH_TIMEOUT(levels.size() >= 3, TestWait::reply);
        // The levels are taken inside the signal, one for each signal, so neighbours that differ
        // show that the new value was stored before the signal went out.
        QVERIFY(levels.at(1) != levels.at(0));
        QVERIFY(levels.at(2) != levels.at(1));
        QVERIFY(levels.at(0) > -61.0 && levels.at(0) <= 0.0);
        QCOMPARE(out.count(), inPre.count());
        QVERIFY(unit->metersStreamed() >= 3);
    }

    // The output parsers store silently; the end of the METER line signals
    // the four analog or the two USB readings once, for the groups it held.
    void outputMeterLinesSignalTheirGroupOnce_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("usb");
        QTest::newRow("analogOnly") << QStringList{"ANLGOUT/1/A/METER:7FFFFFFF", "ANLGOUT/2/B/METER:1",
                                                   "ANLGOUT/3/A/COMP/METER:1", ""} << 1 << 0;
        QTest::newRow("usbOnly") << QStringList{"OUTUSB/1/METER:7FFFFFFF", ""} << 0 << 1;
        // Two line ends, so two analog signals, but the USB token is in the first line only and
        // signals once.
        QTest::newRow("eachLineOnce") << QStringList{"ANLGOUT/1/A/METER:7FFFFFFF", "OUTUSB/1/METER:1", "",
                                                     "ANLGOUT/1/A/METER:7FFFFFFF", ""} << 2 << 1;
    }
    void outputMeterLinesSignalTheirGroupOnce()
    {
        QFETCH(QStringList, tokens);
        QFETCH(int, analog);
        QFETCH(int, usb);
        QSignalSpy a(&o->output, SIGNAL(anlgoutMeterDataAChanged()));
        QSignalSpy b(&o->output, SIGNAL(anlgoutMeterDataBChanged()));
        QSignalSpy grA(&o->output, SIGNAL(anlgoutCompAGrMeterDataChanged()));
        QSignalSpy grB(&o->output, SIGNAL(anlgoutCompBGrMeterDataChanged()));
        QSignalSpy usbA(&o->output, SIGNAL(usboutMeterDataAChanged()));
        QSignalSpy usbB(&o->output, SIGNAL(usboutMeterDataBChanged()));
        for (const QString &t : tokens)
            o->comm.recievedMeter(t);
        // The readings of a group signal together whatever part of it the line held: the lines of
        // eachLineOnce hold only an A level, yet B and both gain reductions are expected twice as
        // well.
        for (const QSignalSpy *s : {&a, &b, &grA, &grB})
            QCOMPARE(s->count(), analog);
        for (const QSignalSpy *s : {&usbA, &usbB})
            QCOMPARE(s->count(), usb);
        // 7FFFFFFF, the largest signed 32-bit value, reads as 0.0, and output 1 is stored at index
        // 0.
        if (analog)
            QCOMPARE(o->output.anlgoutMeterDataA().at(0), 0.0);
    }

    void watchdogBlanksOnceAfterSevenSilentTicks()
    {
        o->comm.recievedMeter(QStringLiteral("ANLGIN/1/METER/POST:7FFFFFFF"));
        QSignalSpy blank(&o->input, SIGNAL(anlginPostMeterDataChanged()));
        // Six silent ticks pass, the seventh blanks, and the 20 after that add no second signal.
        for (int i = 0; i < 6; ++i)
            o->comm.meterTick();
        QCOMPARE(blank.count(), 0);
        o->comm.meterTick();
        QCOMPARE(blank.count(), 1);
        for (int i = 0; i < 20; ++i)
            o->comm.meterTick();
        QCOMPARE(blank.count(), 1);
    }

    void meterRequestRenewedEveryThirteenthTick()
    {
        QVERIFY(login());
        QVERIFY(received(*unit, meterRequest()));
        // The renewal runs only after this call; demoModeIgnoresSleepAndMeters shows a login
        // without it, where 13 ticks send nothing.
        o->comm.requestMeter(true);
        o->comm.setMeterFreq(50);
        QTest::qWait(TestWait::release);
        const int before = unit->commands().size();
        for (int i = 0; i < 12; ++i)
            o->comm.meterTick();
        QTest::qWait(TestWait::quiet);
        QCOMPARE(unit->commands().size(), before);
        // The thirteenth tick is the one that sends. Both settings travel in one line, so the
        // count goes up by one, and the interval is the 50 set above.
        o->comm.meterTick();
        QTRY_COMPARE_WITH_TIMEOUT(unit->commands().size(), before + 1, TestWait::reply);
        QCOMPARE(unit->commands().last(), QStringLiteral("set METER/TOTAL:10000 METER/INTERVAL:50"));
    }

    void clockJumpLogsOut()
    {
        QVERIFY(login());
        // The start value is arbitrary, only differences count. The clock moves by hand alone, so
        // a check made by a timer in between sees a gap of 0.
        qint64 now = 1000000;
        o->comm.setClock([&now] { return now; });
        bool windows10 = false;
        o->comm.setWindows10Check([&windows10] { return windows10; });
        QSignalSpy wake(&o->comm, SIGNAL(windows10Wakeuped()));
        QMetaObject::invokeMethod(&o->comm, "sleepCheck");
        now += 5000;  // not more than 5 s: no logout
        QMetaObject::invokeMethod(&o->comm, "sleepCheck");
        QTest::qWait(TestWait::quiet);
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        // The gap counts from the check before, not from the first: 5001 ms is just past the limit
        // that 5000 met.
        now += 5001;
        windows10 = true;
        QMetaObject::invokeMethod(&o->comm, "sleepCheck");
        QCOMPARE(o->comm.loginState(), int(LoggedIn));  // the logout waits 100 ms
        QTRY_COMPARE_WITH_TIMEOUT(o->comm.loginState(), int(LoggedOut), TestWait::reply);
        QCOMPARE(wake.count(), 1);
    }

    void demoModeIgnoresSleepAndMeters()
    {
        o->comm.enableDemoMode();
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        QVERIFY(o->comm.isDemoMode());
        QCOMPARE(o->protocol.state(), int(ProtocolDemo));
        QVERIFY(o->comm.enabledGroup4() && o->comm.enabledController() && !o->comm.enabledClock());
        qint64 now = 0;
        o->comm.setClock([&now] { return now; });
        QMetaObject::invokeMethod(&o->comm, "sleepCheck");
        now += 60000;
        QMetaObject::invokeMethod(&o->comm, "sleepCheck");
        QTest::qWait(TestWait::quiet);
        QCOMPARE(o->comm.loginState(), int(LoggedIn));

        // Offline, asking for meters sends nothing and asks for nothing later.
        QSignalSpy echo(&o->protocol, SIGNAL(readyRead(QString)));
        o->comm.requestMeter(true);
        for (int i = 0; i < 13; ++i)
            o->comm.meterTick();
        QCOMPARE(echo.count(), 0);
        o->comm.logoutRequest();
        QVERIFY(!o->comm.isDemoMode());
        QVERIFY(!o->input.demoMode && !o->mix.demoMode);
        // Had the offline request counted, the next login would renew meters.
        QVERIFY(login());
        QVERIFY(received(*unit, meterRequest()));
        QTest::qWait(TestWait::release);
        const int before = unit->commands().size();
        for (int i = 0; i < 13; ++i)
            o->comm.meterTick();
        QTest::qWait(TestWait::quiet);
        QCOMPARE(unit->commands().size(), before);
    }

    void transferModeSignalsOnChangeOnly()
    {
        QSignalSpy spy(&o->comm, SIGNAL(isTransferModeChanged()));
        o->comm.setIsTransferMode(true);
        o->comm.setIsTransferMode(true);
        QCOMPARE(spy.count(), 1);
    }


    // The first part of the path picks the model, in either case of letters. Names that look alike
    // go different ways: USBOUT and RECOUT hold sends and belong to mix, while OUTUSB and OUTREC
    // belong to output, as does TESTTONE.
    void tokensRouteToTheirBlock_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("reacts");
        // Blocks whose models store these values without a signal yet are
        // marked "~": for them the check is that no other model reacts.
        const QList<QPair<const char *, const char *>> rows = {
            {"anlgin/2/fader:-3.0", "input"},
            {"USBIN/1/FADER:-3.0", "input"},
            {"MIX/1/NAME:\"BUS\"", "mix"},
            {"USBOUT/1/ANLGIN/1/GROUP:2", "mix"},
            {"RECOUT/1/MIX/1/MUTE:ON", "mix"},
            {"ANLGOUT/1/NAME:\"OUT\"", "output"},
            {"OUTUSB/1/MUTE:ON", "output"},
            {"OUTREC/1/NAME:\"REC\"", "output"},
            {"AMUTING/ANNLEVEL:-20", "aux"},
            {"PATSW/A:5", "aux"},
            {"TESTTONE/ENABLE:ON", "output"},
            {"DEVICE/SYSNAME:\"HALL B\"", "system"},
            {"NETWORK/IP:192.0.2.9", "system"},
            {"REMOTE/232/BAUD:9600", "system"},
            {"LED/BRIGHT:3", "system"},
            {"CLOCK/DST/ENABLE:ON", "system"},
            {"PRESET/CUR:3", "preset"},
            {"AREA/1/NAME:\"HALL\"", "ext"},
            {"CTRL/1/CONNECTSTS:CONNECT", "ext"},
            {"DSUBIN/1/PRESET:3", "remoteio"},
            {"DSUBOUT/1/NAME:\"LAMP\"", "remoteio"},
        };
        for (const auto &r : rows)
            QTest::newRow(r.first) << QString::fromUtf8(r.first) << QString::fromLatin1(r.second).remove(QLatin1Char('~'))
                                   << (r.second[0] != '~');
    }
    void tokensRouteToTheirBlock()
    {
        QFETCH(QString, token);
        QFETCH(QString, model);
        QFETCH(bool, reacts);
        QMap<QString, ModelSpies *> spies;
        // The map is held in a variable because each call of models() makes a new one, and begin()
        // and end() must come from the same map.
        const auto all = models();
        for (auto it = all.begin(); it != all.end(); ++it)
            spies.insert(it.key(), new ModelSpies(it.value()));
        o->comm.recievedData(token);
        for (auto it = spies.begin(); it != spies.end(); ++it) {
            // The expected model has to signal at least once if the row says so; a single signal
            // from another model fails the row.
            if (it.key() == model)
                QVERIFY2(!reacts || it.value()->total() > 0, qPrintable(it.key() + QStringLiteral(" did not react")));
            else
                QVERIFY2(it.value()->total() == 0, qPrintable(it.key() + QStringLiteral(" reacted")));
        }
        qDeleteAll(spies);
    }

    void malformedTokensTouchNoModel_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("noColon") << "ANLGIN/1/FADER";
        QTest::newRow("onlyPrefix") << "ANLGIN/";
        QTest::newRow("missingPieces") << "ANLGIN//:x";
        QTest::newRow("unknownBlock") << "FOO/1/BAR:1";
        QTest::newRow("empty") << "";
        QTest::newRow("blockWithoutSlash") << "MIX:1";
        QTest::newRow("channelPastRange") << "ANLGIN/14/FADER:-3.0";
        // Twenty digits do not fit in 64 bits, so the conversion of the number fails and must not
        // end as a valid index.
        QTest::newRow("hugeChannelNumber") << "MIX/99999999999999999999/MUTE:ON";
        // Numbers on the wire count from 1 and lists from 0, so -1 would point before the start of
        // the list.
        QTest::newRow("negativeBus") << "MIX/-1/ANLGIN/1/FADER:-3.0";
        QTest::newRow("sendPastRange") << "MIX/1/ANLGIN/14/MUTE:ON";
        QTest::newRow("eqBandPastRange") << "ANLGIN/1/EQ/9/GAIN:3";
        QTest::newRow("presetPastRange") << "PRESET/17/NAME:\"X\"";
        QTest::newRow("areaPastRange") << "AREA/9/NAME:\"X\"";
        QTest::newRow("outputPastRange") << "ANLGOUT/5/FADER:-3.0";
        QTest::newRow("contactPastRange") << "DSUBOUT/9/NAME:\"X\"";
        // A well-formed token, but the model name means something only while a login is on its
        // way.
        QTest::newRow("deviceNameOutsideLogin") << "DEVICE/NAME:\"QR-T2400\"";
    }
    void malformedTokensTouchNoModel()
    {
        QFETCH(QString, token);
        QList<ModelSpies *> spies;
        for (QObject *model : models())
            spies << new ModelSpies(model);
        // Communication is not among the models, so the login state is watched separately.
        QSignalSpy comm(&o->comm, SIGNAL(loginStateChanged()));
        o->comm.recievedData(token);
        int total = 0;
        for (ModelSpies *m : spies)
            total += m->total();
        qDeleteAll(spies);
        QCOMPARE(total, 0);
        QCOMPARE(comm.count(), 0);
    }
};

// Runs without a GUI application, since nothing here draws. initTestCase confirms the private home
// before init clears any settings.
PRIVATE_HOME_GUILESS_MAIN(TestCommunication)
#include "tst_communication.moc"
