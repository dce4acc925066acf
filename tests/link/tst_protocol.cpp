#include "fixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

// The control connection against the fake unit on loopback: login outcomes,
// framing, reply kinds, CID acknowledgement, the send queue and time-outs.
class TestProtocol : public QObject
{
    Q_OBJECT
    FakeUnitSession s;

    // Waits until the protocol has nothing in flight and the unit has seen n commands.
    bool waitCommands(int n) { return QTest::qWaitFor([&] { return s.unit->commands().size() >= n; }, TestWait::reply); }

private slots:
    void cleanup() { s.stop(); }

    void loginOutcomes_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("busy");
        QTest::newRow("enterPromptSucceeds") << "Enter Password" << int(FakeUnit::LoginOutcome::Succeed) << "pass" << int(ProtocolLoggedIn) << false << false;
        QTest::newRow("entryPromptSucceeds") << "Entry Password" << int(FakeUnit::LoginOutcome::Succeed) << "pass" << int(ProtocolLoggedIn) << false << false;
        QTest::newRow("wrongPasswordFails") << "Enter Password" << int(FakeUnit::LoginOutcome::Succeed) << "nope" << int(ProtocolIdle) << true << false;
        QTest::newRow("anotherUserConnected") << "Enter Password" << int(FakeUnit::LoginOutcome::AlreadyConnected) << "pass" << int(ProtocolIdle) << false << true;
    }
    void loginOutcomes()
    {
        QFETCH(QString, prompt);
        QFETCH(int, outcome);
        QFETCH(QString, password);
        QFETCH(int, state);
        QFETCH(bool, failed);
        QFETCH(bool, busy);
        QVERIFY(s.start(false));
        s.unit->prompt = prompt;
        s.unit->outcome = FakeUnit::LoginOutcome(outcome);
        QSignalSpy failedSpy(s.protocol, SIGNAL(passwordFailed()));
        QSignalSpy busySpy(s.protocol, SIGNAL(alreadyConnected()));
        s.protocol->connectToServer(s.unit->address(), password);
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->received().size() >= 2, TestWait::reply);
        QTRY_COMPARE_WITH_TIMEOUT(s.protocol->state(), state, TestWait::reply);
        QTRY_COMPARE_WITH_TIMEOUT(failedSpy.count(), failed ? 1 : 0, TestWait::reply);
        QCOMPARE(busySpy.count(), busy ? 1 : 0);
        QCOMPARE(s.unit->received().at(0), QString());  // the "\r\n" that wakes the prompt
        QCOMPARE(s.unit->received().at(1), password);
        if (state == ProtocolLoggedIn)
            QTRY_COMPARE_WITH_TIMEOUT(s.unit->commands(), QStringList{"get device/name"}, TestWait::reply);
    }

    void passwordWithLineBreakIsNeverSent()
    {
        QVERIFY(s.start(false));
        QSignalSpy failedSpy(s.protocol, SIGNAL(passwordFailed()));
        s.protocol->connectToServer(s.unit->address(), QStringLiteral("pass\r\nset X:1"));
        QTRY_COMPARE_WITH_TIMEOUT(failedSpy.count(), 1, TestWait::reply);
        QTest::qWait(TestWait::quiet);
        QVERIFY(s.unit->received().isEmpty());
        QCOMPARE(s.protocol->state(), int(ProtocolIdle));
    }

    // Raw reads as the unit might split or bundle them, and the tokens they yield.
    void framing_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("meters");
        QTest::newRow("twoRepliesInOneRead")
            << QList<QByteArray>{"NOTIFY A/1:X\r\nNOTIFY B/2:Y\r\n"} << QStringList{"A/1:X", "B/2:Y"} << QStringList{};
        QTest::newRow("replySplitAcrossReads")
            << QList<QByteArray>{"NOTIFY A/1:X B", "/2:Y\r", "\n"} << QStringList{"A/1:X", "B/2:Y"} << QStringList{};
        QTest::newRow("okGetSkipsCidTokens")
            << QList<QByteArray>{"OK GET ANLGIN/1/FADER:-10.0 ANLGIN/1/NAME:\"My Mic\" CID:7\r\n"}
            << QStringList{"ANLGIN/1/FADER:-10.0", "ANLGIN/1/NAME:\"My Mic\""} << QStringList{};
        QTest::newRow("okSetEmitsNothing") << QList<QByteArray>{"OK SET CID:7\r\n"} << QStringList{} << QStringList{};
        QTest::newRow("notifyPassesCidOn")
            << QList<QByteArray>{"NOTIFY A/1:X CID:5\r\n"} << QStringList{"A/1:X", "CID:5"} << QStringList{};
        QTest::newRow("meterEndsWithEmptyToken")
            << QList<QByteArray>{"METER ANLGIN/1/METER/PRE:7FFFFFFF ANLGIN/2/METER/PRE:0\r\n"} << QStringList{}
            << QStringList{"ANLGIN/1/METER/PRE:7FFFFFFF", "ANLGIN/2/METER/PRE:0", ""};
        QTest::newRow("lowerCaseReply") << QList<QByteArray>{"notify anlgin/1/pad:on\r\n"} << QStringList{"ANLGIN/1/PAD:ON"} << QStringList{};
        QTest::newRow("okWithoutSecondToken") << QList<QByteArray>{"OK\r\n"} << QStringList{} << QStringList{};
        QTest::newRow("unknownKindIgnored") << QList<QByteArray>{"HELLO A/1:X\r\n"} << QStringList{} << QStringList{};
    }
    void framing()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, values);
        QFETCH(QStringList, meters);
        QVERIFY(s.start());
        QSignalSpy valueSpy(s.protocol, SIGNAL(readyRead(QString)));
        QSignalSpy meterSpy(s.protocol, SIGNAL(readyReadMeter(QString)));
        for (const QByteArray &r : reads) {
            s.unit->sendRaw(r);
            QTest::qWait(20);  // each piece arrives as its own read
        }
        QTest::qWait(TestWait::quiet);
        QStringList gotValues, gotMeters;
        for (const auto &a : valueSpy)
            gotValues << a.at(0).toString();
        for (const auto &a : meterSpy)
            gotMeters << a.at(0).toString();
        QCOMPARE(gotValues, values);
        QCOMPARE(gotMeters, meters);
    }

    void loginSuccessfulDropsRestOfRead()
    {
        // The unit stays quiet, so the test writes the login lines itself and
        // can put more lines into the same read as the success line.
        QVERIFY(s.start(false));
        QSignalSpy values(s.protocol, SIGNAL(readyRead(QString)));
        s.unit->setFault(FakeUnit::Fault::Silence);
        s.protocol->connectToServer(s.unit->address(), QStringLiteral("pass"));
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->hasClient() && s.unit->received().size() == 1, TestWait::reply);
        s.unit->sendRaw("Enter Password\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(s.unit->received().size(), 2, TestWait::reply);
        s.unit->sendRaw("Login Successful\r\nNOTIFY A/1:X\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(s.protocol->state(), int(ProtocolLoggedIn), TestWait::reply);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(values.count(), 0);  // the NOTIFY after the success line was dropped
        QTRY_COMPARE_WITH_TIMEOUT(s.unit->received().value(2), QStringLiteral("get device/name CID:") + FakeUnit::cidOf(s.unit->received().value(2)), TestWait::reply);
    }

    void setAcknowledgedReleasesNext()
    {
        QVERIFY(s.start());
        s.protocol->set(QStringLiteral("ANLGIN/1/FADER:-10.0"));
        s.protocol->set(QStringLiteral("ANLGIN/2/FADER:-5.0"));
        QVERIFY(waitCommands(3));
        const QStringList c = s.unit->commands();
        // The second set was queued while the first was in flight, so it goes alone.
        QCOMPARE(c.mid(1), (QStringList{"set ANLGIN/1/FADER:-10.0", "set ANLGIN/2/FADER:-5.0"}));
        QCOMPARE(s.unit->parameter("ANLGIN/2/FADER"), QStringLiteral("-5.0"));
    }

    void queueRules_data()
    {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("newerValueReplacesQueued")
            << QStringList{"ANLGIN/1/FADER:-10.0", "ANLGIN/1/FADER:-3.0"} << QStringList{"set ANLGIN/1/FADER:-3.0"};
        QTest::newRow("longerPathEntryRemoved")
            << QStringList{"MIX/1/ANLGIN/3/PAN:L10", "MIX/1/ANLGIN/3:ON"} << QStringList{"set MIX/1/ANLGIN/3:ON"};
        QTest::newRow("multiTokenEntryRemovedWhole")
            << QStringList{"A/1/M:ON A/2/M:ON A/3/M:ON A/4/M:ON A/5/M:ON", "A/3/M:OFF"} << QStringList{"set A/3/M:OFF"};
        QTest::newRow("emptySetSendsAndRemovesNothing")
            << QStringList{"A/1/M:ON", ""} << QStringList{"set A/1/M:ON"};
        QStringList twelve, first11;
        for (int i = 1; i <= 12; ++i)
            twelve << QStringLiteral("P/%1:V").arg(i);
        QString merged = QStringLiteral("set");
        for (int i = 1; i <= 11; ++i)
            merged += QStringLiteral(" P/%1:V").arg(i);
        QTest::newRow("twelveSetsGoAsElevenThenOne") << twelve << QStringList{merged, "set P/12:V"};
    }
    void queueRules()
    {
        QFETCH(QStringList, sets);
        QFETCH(QStringList, lines);
        QVERIFY(s.start());
        // Hold the queue: the unit does not acknowledge this command.
        s.unit->setFault(FakeUnit::Fault::DropAck);
        s.protocol->set(QStringLiteral("HOLD/1:ON"));
        QVERIFY(waitCommands(2));
        for (QString t : sets)
            s.protocol->set(t);
        QVERIFY(waitCommands(2 + lines.size()));
        QTest::qWait(TestWait::quiet);
        QCOMPARE(s.unit->commands().mid(2), lines);
    }

    void longMergedLineCutOutsideQuotes()
    {
        QVERIFY(s.start());
        s.unit->setFault(FakeUnit::Fault::DropAck);
        s.protocol->set(QStringLiteral("HOLD/1:ON"));
        QVERIFY(waitCommands(2));
        // Ten names of 86 characters: the merged line passes 800 characters and a
        // blank at index 700 would fall inside a quoted name.
        QStringList sets;
        for (int i = 1; i <= 10; ++i) {
            QString name = QStringLiteral("ANLGIN/%1/NAME:\"").arg(i);
            while (name.size() < 85)
                name += (name.size() % 7 == 0) ? QLatin1Char(' ') : QLatin1Char('n');
            name += QLatin1Char('"');
            sets << name;
            QString t = name;
            s.protocol->set(t);
        }
        QVERIFY(waitCommands(4));
        QTest::qWait(TestWait::quiet);
        const QStringList c = s.unit->commands();
        QCOMPARE(c.size(), 4);
        const QString first = c.at(2), second = c.at(3);
        QVERIFY(first.size() >= 700 && first.size() <= 800);
        QVERIFY(second.startsWith(QLatin1String("set ")));
        QCOMPARE(first.count(QLatin1Char('"')) % 2, 0);
        QCOMPARE(first.mid(3) + second.mid(3), QLatin1Char(' ') + sets.join(QLatin1Char(' ')));
        QCOMPARE(s.unit->parameter("ANLGIN/10/NAME"), sets.last().mid(sets.last().indexOf(QLatin1Char(':')) + 1));
    }

    void longGetLineCut()
    {
        QVERIFY(s.start());
        QStringList paths;
        for (int i = 1; i <= 60; ++i)
            paths << QStringLiteral("ANLGIN/%1/NAME").arg(i);
        s.protocol->get(paths.join(QLatin1Char(' ')));
        QVERIFY(waitCommands(3));
        QTest::qWait(TestWait::quiet);
        const QStringList c = s.unit->commands();
        QCOMPARE(c.size(), 3);
        QVERIFY(c.at(1).size() <= 600 && c.at(1).size() >= 500);
        QCOMPARE(c.at(1).mid(3) + c.at(2).mid(3), QLatin1Char(' ') + paths.join(QLatin1Char(' ')));
    }

    void ngTwiceRepeatsOnce()
    {
        QVERIFY(s.start());
        s.unit->setFault(FakeUnit::Fault::NgTwice);
        s.protocol->set(QStringLiteral("A/1/M:ON"));
        QVERIFY(waitCommands(3));
        QTest::qWait(TestWait::quiet);
        const QStringList raw = s.unit->received();
        QCOMPARE(s.unit->commands().mid(1), (QStringList{"set A/1/M:ON", "set A/1/M:ON"}));
        QVERIFY(FakeUnit::cidOf(raw.at(raw.size() - 1)) != FakeUnit::cidOf(raw.at(raw.size() - 2)));  // a new tag
    }

    void ngAfterAcknowledgementRepeatsNothing()
    {
        QVERIFY(s.start());
        s.protocol->set(QStringLiteral("PRESET/LOAD:3"));
        QVERIFY(waitCommands(2));
        QTest::qWait(TestWait::release);  // acknowledged
        s.unit->sendRaw("NG\r\n");
        QTest::qWait(TestWait::quiet);
        QCOMPARE(s.unit->commands(), (QStringList{"get device/name", "set PRESET/LOAD:3"}));
    }

    void destroyedWhileConnectedEmitsNothing()
    {
        QVERIFY(s.start());
        s.unit->setFault(FakeUnit::Fault::Silence);
        s.protocol->exportFile(QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("never.qrtsys"))));
        QTRY_COMPARE_WITH_TIMEOUT(s.protocol->transferState(), int(TransferExportStarting), TestWait::reply);
        QSignalSpy failed(s.protocol, SIGNAL(notify_export_failed()));
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        delete s.protocol;
        s.protocol = nullptr;
        QCOMPARE(failed.count(), 0);
        QCOMPARE(err.count(), 0);
    }

    void ackIsTheCidThatEndsTheLine()
    {
        QVERIFY(s.start());
        s.unit->setFault(FakeUnit::Fault::DropAck);
        s.protocol->set(QStringLiteral("A/1/M:ON"));
        QVERIFY(waitCommands(2));
        s.protocol->set(QStringLiteral("A/2/M:ON"));
        const QString cid = FakeUnit::cidOf(s.unit->received().last());
        // A quoted name holding the right tag acknowledges nothing; the wrong tag
        // at the end of the line neither.
        s.unit->sendRaw(QStringLiteral("NOTIFY X/1/NAME:\"a CID:%1\" CID:1%1\r\n").arg(cid).toUtf8());
        QTest::qWait(TestWait::quiet);
        QCOMPARE(s.unit->commands().size(), 2);
        s.unit->sendRaw(QStringLiteral("OK SET CID:%1\r\n").arg(cid).toUtf8());
        QVERIFY(waitCommands(3));
    }

    void ackTimeoutReleasesQueue()
    {
        QVERIFY(s.start());
        s.unit->setFault(FakeUnit::Fault::DropAck);
        s.protocol->set(QStringLiteral("A/1/M:ON"));
        s.protocol->set(QStringLiteral("A/2/M:ON"));
        QVERIFY(waitCommands(2));
        QElapsedTimer t;
        t.start();
        QVERIFY(waitCommands(3));
        QVERIFY(t.elapsed() >= fastTimeouts().ackMs / 2);
        QCOMPARE(s.unit->commands().last(), QStringLiteral("set A/2/M:ON"));
    }

    void connectTimeoutReports()
    {
        QVERIFY(s.start(false));
        s.unit->setFault(FakeUnit::Fault::Silence);
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.protocol->connectToServer(s.unit->address(), QStringLiteral("pass"));
        QTRY_COMPARE_WITH_TIMEOUT(err.count(), 1, TestWait::reply);
        QCOMPARE(err.at(0).at(0).toString(), QString());
    }

    void logoutEndsTheConnectTimeout()
    {
        QVERIFY(s.start(false));
        s.unit->setFault(FakeUnit::Fault::Silence);
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.protocol->connectToServer(s.unit->address(), QStringLiteral("pass"));
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->hasClient(), TestWait::reply);
        s.protocol->logout();
        QTest::qWait(fastTimeouts().connectMs * 2);
        QCOMPARE(err.count(), 0);
    }

    void refusedConnectionReports()
    {
        QVERIFY(s.start(false));
        const QString addr = s.unit->address();
        delete s.unit;
        s.unit = new FakeUnit;  // nothing listens on addr any more
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.protocol->connectToServer(addr, QStringLiteral("pass"));
        QTRY_VERIFY_WITH_TIMEOUT(err.count() >= 1, TestWait::reply);
        QCOMPARE(err.at(0).at(0).toString(), QString());
    }

    void lostConnectionReportsAddress()
    {
        QVERIFY(s.start());
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.unit->disconnectClient();
        QTRY_VERIFY_WITH_TIMEOUT(err.count() >= 1, TestWait::reply);
        QCOMPARE(err.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
    }

    void nothingSentOutsideLogin()
    {
        QVERIFY(s.start(false));
        QSignalSpy values(s.protocol, SIGNAL(readyRead(QString)));
        s.protocol->set(QStringLiteral("A/1/M:ON"));  // before any connection
        s.protocol->enterDemoMode();
        s.protocol->get(QStringLiteral("A/1/M"));
        QTest::qWait(TestWait::quiet);
        QCOMPARE(values.count(), 0);
        QVERIFY(s.unit->received().isEmpty());
    }

    void offlineEchoTokens()
    {
        QVERIFY(s.start(false));
        s.protocol->enterDemoMode();
        QSignalSpy values(s.protocol, SIGNAL(readyRead(QString)));
        s.protocol->set(QStringLiteral(" anlgin/1/name:\"My Mic\"  anlgin/1/pad:on "));
        QCOMPARE(values.count(), 2);
        QCOMPARE(values.at(0).at(0).toString(), QStringLiteral("ANLGIN/1/NAME:\"My Mic\""));
        QCOMPARE(values.at(1).at(0).toString(), QStringLiteral("ANLGIN/1/PAD:ON"));
    }

    void commandWithLineBreakSendsNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("crlf") << QStringLiteral("A/1/NAME:\"x\"\r\nset DEVICE/PASSWORD:y");
        QTest::newRow("lf") << QStringLiteral("A/1/M:ON\nA/2/M:ON");
        QTest::newRow("nul") << QStringLiteral("A/1/M:O") + QChar(0) + QStringLiteral("N");
    }
    void commandWithLineBreakSendsNothing()
    {
        QFETCH(QString, text);
        QVERIFY(s.start());
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->commands().size() == 1, TestWait::reply);
        QTest::qWait(30);
        s.protocol->set(text);
        s.protocol->get(text);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(s.unit->commands().size(), 1);
        s.protocol->enterDemoMode();
        QSignalSpy values(s.protocol, SIGNAL(readyRead(QString)));
        s.protocol->set(text);
        QCOMPARE(values.count(), 0);
    }

    void logoutEmptiesQueue()
    {
        QVERIFY(s.start());
        s.unit->setFault(FakeUnit::Fault::DropAck);
        s.protocol->set(QStringLiteral("A/1/M:ON"));
        s.protocol->set(QStringLiteral("A/2/M:ON"));
        QVERIFY(waitCommands(2));
        s.protocol->logout();
        QCOMPARE(s.protocol->state(), int(ProtocolIdle));
        QTest::qWait(fastTimeouts().ackMs + TestWait::quiet);
        QCOMPARE(s.unit->commands().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
