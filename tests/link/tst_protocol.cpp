/*
 * Runs the protocol object against a fake unit that records each line it receives, and checks the
 * protocol's signals and state as well as the commands that arrived. s.start() logs in, and the
 * login's own "get device/name" is the first command, so the cases count from there with mid(1) or
 * mid(2); s.start(false) leaves the connecting to the case. Faults set on the unit (silence, a
 * withheld acknowledgement, NG) hold the protocol in the state under test. What must not happen is
 * checked after a quiet wait.
 */
#include "fixture.h"

#include <QDir>
#include <QElapsedTimer>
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

    // Writes each piece as a read of its own: the next piece goes out once
    // the protocol's socket has reported the previous one.
    bool sendReads(const QList<QByteArray> &reads)
    {
        // The socket is reached as a child object of the protocol; without one the helper fails
        // instead of sending.
        auto *socket = s.protocol->findChild<QTcpSocket *>();
        if (!socket)
            return false;
        for (const QByteArray &r : reads) {
            // The spy exists before the bytes are sent, so the arrival can't be missed. Without
            // the wait TCP could join two pieces into one read, and a row about a split would test
            // nothing.
            QSignalSpy arrived(socket, SIGNAL(readyRead()));
            s.unit->sendRaw(r);
            if (!arrived.wait(TestWait::reply))
                return false;
        }
        return true;
    }

    // Takes the first argument of each recorded signal, in the order of emission.
    static QStringList tokensOf(const QSignalSpy &spy)
    {
        QStringList out;
        for (const auto &a : spy)
            out << a.at(0).toString();
        return out;
    }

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
        // The enum values travel as int, since a test column needs a type known to Qt's meta-type
        // system.
        QTest::newRow("enterPromptSucceeds") << "Enter Password" << int(FakeUnit::LoginOutcome::Succeed) << "pass" << int(ProtocolLoggedIn) << false << false;
        QTest::newRow("entryPromptSucceeds") << "Entry Password" << int(FakeUnit::LoginOutcome::Succeed) << "pass" << int(ProtocolLoggedIn) << false << false;
        QTest::newRow("wrongPasswordFails") << "Enter Password" << int(FakeUnit::LoginOutcome::Succeed) << "nope" << int(ProtocolIdle) << true << false;
        // The password is right here, yet the login ends idle: a unit in use must be reported as
        // busy and not as a wrong password.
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
        // The protocol is idle before the login as well, so the rows that end idle would pass too
        // early. Two received lines, the wake-up and the password, show that the login really ran.
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->received().size() >= 2, TestWait::reply);
        QTRY_COMPARE_WITH_TIMEOUT(s.protocol->state(), state, TestWait::reply);
        QTRY_COMPARE_WITH_TIMEOUT(failedSpy.count(), failed ? 1 : 0, TestWait::reply);
        QCOMPARE(busySpy.count(), busy ? 1 : 0);
        QCOMPARE(s.unit->received().at(0), QString());  // the "\r\n" that wakes the prompt
        QCOMPARE(s.unit->received().at(1), password);
        if (state == ProtocolLoggedIn)
            QTRY_COMPARE_WITH_TIMEOUT(s.unit->commands(), QStringList{"get device/name"}, TestWait::reply);
    }

    // The unit prompts again after refusing the password: the refused one is
    // never sent a second time, since the connection ends with the refusal.
    void loginFailedClosesConnection()
    {
        QVERIFY(s.start(false));
        // The silent unit sends nothing by itself, so the test decides when each prompt and answer
        // arrives.
        s.unit->setFault(FakeUnit::Fault::Silence);
        QSignalSpy failedSpy(s.protocol, SIGNAL(passwordFailed()));
        s.protocol->connectToServer(s.unit->address(), QStringLiteral("wrong"));
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->hasClient() && s.unit->received().size() == 1, TestWait::reply);
        s.unit->sendRaw("Enter Password\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(s.unit->received().size(), 2, TestWait::reply);
        s.unit->sendRaw("Login Failed\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(failedSpy.count(), 1, TestWait::reply);
        // A second prompt after the refusal is the bait: a protocol still listening would answer
        // it with the same password.
        s.unit->sendRaw("Enter Password\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(!s.unit->hasClient(), TestWait::reply);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(s.unit->received(), (QStringList{QString(), "wrong"}));
        QCOMPARE(s.protocol->state(), int(ProtocolIdle));
    }

    // A password the unit cannot read as one line ends the connection before
    // it: no old session stays open and no old time-out reports later.
    void lineBreakPasswordEndsPreviousConnection_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("afterLogin") << true;
        QTest::newRow("whileConnecting") << false;
    }
    void lineBreakPasswordEndsPreviousConnection()
    {
        QFETCH(bool, loggedIn);
        QVERIFY(s.start(loggedIn));
        if (!loggedIn) {
            s.unit->setFault(FakeUnit::Fault::Silence);  // the connect time-out is running
            s.protocol->connectToServer(s.unit->address(), QStringLiteral("pass"));
            QTRY_VERIFY_WITH_TIMEOUT(s.unit->hasClient(), TestWait::reply);
        }
        QSignalSpy failedSpy(s.protocol, SIGNAL(passwordFailed()));
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.protocol->connectToServer(s.unit->address(), QStringLiteral("pass\nx"));
        QTRY_VERIFY_WITH_TIMEOUT(!s.unit->hasClient(), TestWait::reply);
        // Twice the connect time-out, so a timer left over from the earlier attempt would have
        // fired by now.
        QTest::qWait(fastTimeouts().connectMs * 2);
        // The new password is refused once, while the old connection ends without an error of its
        // own.
        QCOMPARE(failedSpy.count(), 1);
        QCOMPARE(err.count(), 0);
        QCOMPARE(s.protocol->state(), int(ProtocolIdle));
    }

    // Leaving a login whose connection is still on its way: it never logs in.
    void logoutWhileConnectingStaysIdle()
    {
        QVERIFY(s.start(false));
        s.protocol->connectToServer(s.unit->address(), s.unit->password);
        // No events are processed between the two calls, so the connection is still being made
        // when logout() comes.
        s.protocol->logout();
        QTest::qWait(TestWait::quiet);
        QCOMPARE(s.protocol->state(), int(ProtocolIdle));
        QVERIFY(!s.unit->received().contains(s.unit->password));
        QVERIFY(!s.unit->loggedIn());
    }

    void passwordWithLineBreakIsNeverSent()
    {
        QVERIFY(s.start(false));
        QSignalSpy failedSpy(s.protocol, SIGNAL(passwordFailed()));
        // Sent as it is, this would reach the unit as two lines, a password and a set command.
        s.protocol->connectToServer(s.unit->address(), QStringLiteral("pass\r\nset X:1"));
        QTRY_COMPARE_WITH_TIMEOUT(failedSpy.count(), 1, TestWait::reply);
        QTest::qWait(TestWait::quiet);
        // Not even the empty wake-up line arrived.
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
        // The reads end inside a token and between CR and LF. The first token must come out once
        // and the second whole.
        QTest::newRow("replySplitAcrossReads")
            << QList<QByteArray>{"NOTIFY A/1:X B", "/2:Y\r", "\n"} << QStringList{"A/1:X", "B/2:Y"} << QStringList{};
        QTest::newRow("okGetSkipsCidTokens")
            << QList<QByteArray>{"OK GET ANLGIN/1/FADER:-10.0 ANLGIN/1/NAME:\"My Mic\" CID:7\r\n"}
            << QStringList{"ANLGIN/1/FADER:-10.0", "ANLGIN/1/NAME:\"My Mic\""} << QStringList{};
        QTest::newRow("okSetEmitsNothing") << QList<QByteArray>{"OK SET CID:7\r\n"} << QStringList{} << QStringList{};
        // Unlike the replies to get, a notification hands its CID on as a token.
        QTest::newRow("notifyPassesCidOn")
            << QList<QByteArray>{"NOTIFY A/1:X CID:5\r\n"} << QStringList{"A/1:X", "CID:5"} << QStringList{};
        // The empty token tells the receiver that the meter line is complete.
        QTest::newRow("meterEndsWithEmptyToken")
            << QList<QByteArray>{"METER ANLGIN/1/METER/PRE:7FFFFFFF ANLGIN/2/METER/PRE:0\r\n"} << QStringList{}
            << QStringList{"ANLGIN/1/METER/PRE:7FFFFFFF", "ANLGIN/2/METER/PRE:0", ""};
        // Replies are matched without regard to case and handed on in upper case. Text in quotes
        // keeps its case, as "My Mic" does in offlineEchoTokens().
        QTest::newRow("lowerCaseReply") << QList<QByteArray>{"notify anlgin/1/pad:on\r\n"} << QStringList{"ANLGIN/1/PAD:ON"} << QStringList{};
        QTest::newRow("okWithoutSecondToken") << QList<QByteArray>{"OK\r\n"} << QStringList{} << QStringList{};
        QTest::newRow("unknownKindIgnored") << QList<QByteArray>{"HELLO A/1:X\r\n"} << QStringList{} << QStringList{};
        // "マイク" cut inside its first character.
        QTest::newRow("utf8CharacterCutBetweenReads")
            << QList<QByteArray>{"NOTIFY ANLGIN/1/NAME:\"\xE3\x83", "\x9E\xE3\x82\xA4\xE3\x82\xAF\"\r\n"}
            << QStringList{QString::fromUtf8("ANLGIN/1/NAME:\"マイク\"")} << QStringList{};
        QTest::newRow("crlfSplitBetweenReads")
            << QList<QByteArray>{"NOTIFY A/1:X\r", "\nNOTIFY B/2:Y\r\n"} << QStringList{"A/1:X", "B/2:Y"} << QStringList{};
        // A line ended by a bare LF is dropped; the lines after it stay whole.
        QTest::newRow("bareLfBeforeCompleteLine")
            << QList<QByteArray>{"NOTIFY A/1:X\nNOTIFY B/2:Y\r\n", "NOTIFY C/3:Z\r\n"} << QStringList{"B/2:Y", "C/3:Z"}
            << QStringList{};
        // The line is dropped although the read ends right after it, and it must not be joined to
        // the start of the next read.
        QTest::newRow("bareLfEndsRead")
            << QList<QByteArray>{"NOTIFY A/1:X\n", "NOTIFY B/2:Y\r\n"} << QStringList{"B/2:Y"} << QStringList{};
        QTest::newRow("nulDropsOnlyItsLine")
            << QList<QByteArray>{QByteArray("NOTIFY A/1:X\r\nNOTIFY B/\0:Y\r\nMETER M/1:1\r\n", 40)} << QStringList{"A/1:X"}
            << QStringList{"M/1:1", ""};
        // The length 10 counts the nine characters of "NOTIFY A/" and the zero byte, at which a
        // plain C string would end. The zero comes one read earlier than the end of its line, so
        // the line must still be known as bad when the rest arrives.
        QTest::newRow("nulInLineCutBetweenReads")
            << QList<QByteArray>{QByteArray("NOTIFY A/\0", 10), "1:X\r\nNOTIFY B/2:Y\r\n"} << QStringList{"B/2:Y"}
            << QStringList{};
        // FF can't occur in UTF-8 and C3 lacks its second byte, so each becomes one replacement
        // character, EF BF BD. The line itself is kept, and the CR after C3 is not swallowed.
        QTest::newRow("invalidUtf8KeepsLaterLines")
            << QList<QByteArray>{"NOTIFY A/1:\xFF\xC3\r\nNOTIFY B/2:Y\r\n"} << QStringList{QString::fromUtf8("A/1:\xEF\xBF\xBD\xEF\xBF\xBD"), "B/2:Y"}
            << QStringList{};
    }
    void framing()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, values);
        QFETCH(QStringList, meters);
        QVERIFY(s.start());
        QSignalSpy valueSpy(s.protocol, SIGNAL(readyRead(QString)));
        QSignalSpy meterSpy(s.protocol, SIGNAL(readyReadMeter(QString)));
        QVERIFY(sendReads(reads));
        // Leaves time for a token too many, which would otherwise arrive after the comparison.
        QTest::qWait(TestWait::quiet);
        QCOMPARE(tokensOf(valueSpy), values);
        QCOMPARE(tokensOf(meterSpy), meters);
    }

    // A line past the limit is dropped however it arrives, and reading goes
    // on after its end; a long line under the limit is a line like any other.
    void lineLengthLimit_data()
    {
        QTest::addColumn<int>("length");  ///< bytes of the long line, "\r\n" not counted
        QTest::addColumn<bool>("kept");
        QTest::newRow("underLimitKept") << MixerProtocol::maxLineBytes - 1 << true;
        QTest::newRow("overLimitDropped") << MixerProtocol::maxLineBytes + 1 << false;
        QTest::newRow("farOverLimitDropped") << MixerProtocol::maxLineBytes * 3 << false;
    }
    void lineLengthLimit()
    {
        QFETCH(int, length);
        QFETCH(bool, kept);
        QVERIFY(s.start());
        QSignalSpy valueSpy(s.protocol, SIGNAL(readyRead(QString)));
        QByteArray line = "NOTIFY L/1:";
        // Fills the line up to exactly the wanted length, of which the 11 bytes of "NOTIFY L/1:"
        // are already there.
        line += QByteArray(length - line.size(), 'a');
        // In pieces, so the line grows across reads before its end arrives.
        QList<QByteArray> reads;
        for (int at = 0; at < line.size(); at += 256 * 1024)
            reads << line.mid(at, 256 * 1024);
        // The end of the long line and a complete short line share one read, so dropping the first
        // must not take the second with it.
        reads << "\r\nNOTIFY B/2:Y\r\n";
        QVERIFY(sendReads(reads));
        QTRY_VERIFY_WITH_TIMEOUT(!valueSpy.isEmpty() && valueSpy.last().at(0).toString() == QLatin1String("B/2:Y"), TestWait::reply);
        // The short line comes through in both cases; the long one adds a second signal if it was
        // kept.
        QCOMPARE(valueSpy.count(), kept ? 2 : 1);
        // The token is the line without "NOTIFY " in front, which is 7 characters.
        if (kept)
            QCOMPARE(valueSpy.at(0).at(0).toString().size(), length - 7);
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
        // Both lines go out in one write so that they can arrive as one read.
        s.unit->sendRaw("Login Successful\r\nNOTIFY A/1:X\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(s.protocol->state(), int(ProtocolLoggedIn), TestWait::reply);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(values.count(), 0);  // the NOTIFY after the success line was dropped
        // value(2) gives an empty string while the third line is missing, so the comparison just
        // tries again. The tag is taken from the line itself because its number is not fixed; what
        // counts is that the line is this command followed by a CID.
        QTRY_COMPARE_WITH_TIMEOUT(s.unit->received().value(2), QStringLiteral("get device/name CID:") + FakeUnit::cidOf(s.unit->received().value(2)), TestWait::reply);
    }

    void setAcknowledgedReleasesNext()
    {
        QVERIFY(s.start());
        s.protocol->set(QStringLiteral("ANLGIN/1/FADER:-10.0"));
        s.protocol->set(QStringLiteral("ANLGIN/2/FADER:-5.0"));
        // Three commands: the name request of the login and the two sets.
        QVERIFY(waitCommands(3));
        const QStringList c = s.unit->commands();
        // The second set was queued while the first was in flight, so it goes alone.
        QCOMPARE(c.mid(1), (QStringList{"set ANLGIN/1/FADER:-10.0", "set ANLGIN/2/FADER:-5.0"}));
        // The unit stored the value, so the second set arrived in a form it could read.
        QCOMPARE(s.unit->parameter("ANLGIN/2/FADER"), QStringLiteral("-5.0"));
    }

    // The unit needs the full pause after each answer before the next
    // command: the program may wake early for it, never send early.
    void pauseAfterAnswerIsNeverShort()
    {
        QVERIFY(s.start());
        QElapsedTimer clock;
        clock.start();
        // Below zero means that no answer has been seen yet, so a line that arrives before the
        // first one isn't measured.
        qint64 answered = -1;
        QList<qint64> pauses;
        QObject watch;  // the connections end with this test
        // Both ends of the pause are taken at the unit: from its latest write to the next line it
        // receives. Nanoseconds matter, since whole milliseconds can hide a short pause: from 0.9
        // to 10.0 ms is 9.1, but the rounded values 0 and 10 would give 10.
        connect(s.unit, &FakeUnit::wrote, &watch, [&] { answered = clock.nsecsElapsed(); });
        connect(s.unit, &FakeUnit::lineReceived, &watch, [&] {
            if (answered >= 0)
                pauses << clock.nsecsElapsed() - answered;
        });
        for (int n = 1; n <= 8; ++n)
            s.protocol->get(QStringLiteral("ANLGIN/%1/NAME").arg(n));
        // Eight requests have at least seven answers between them, whatever came before the first.
        QVERIFY(TestWait::until(s.unit, SIGNAL(lineReceived(QString)), [&] { return pauses.size() >= 7; }));
        // 10000000 ns are the 10 ms that the unit needs.
        for (qint64 p : pauses)
            QVERIFY2(p >= 10000000, qPrintable(QStringLiteral("a pause of %1 ms").arg(p / 1e6)));
    }

    void queueRules_data()
    {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QStringList>("lines");
        // The two entries differ just in their value, so the unit gets the latest one and is
        // spared the outdated one.
        QTest::newRow("newerValueReplacesQueued")
            << QStringList{"ANLGIN/1/FADER:-10.0", "ANLGIN/1/FADER:-3.0"} << QStringList{"set ANLGIN/1/FADER:-3.0"};
        // A queued entry whose path continues the new one is removed as well: MIX/1/ANLGIN/3/PAN
        // lies below MIX/1/ANLGIN/3.
        QTest::newRow("longerPathEntryRemoved")
            << QStringList{"MIX/1/ANLGIN/3/PAN:L10", "MIX/1/ANLGIN/3:ON"} << QStringList{"set MIX/1/ANLGIN/3:ON"};
        // One call makes one queue entry, however many tokens it holds. A match on its third token
        // removes all five, so the other four are not sent either.
        QTest::newRow("multiTokenEntryRemovedWhole")
            << QStringList{"A/1/M:ON A/2/M:ON A/3/M:ON A/4/M:ON A/5/M:ON", "A/3/M:OFF"} << QStringList{"set A/3/M:OFF"};
        // An empty path must not count as the beginning of each queued path, or it would clear the
        // queue.
        QTest::newRow("emptySetSendsAndRemovesNothing")
            << QStringList{"A/1/M:ON", ""} << QStringList{"set A/1/M:ON"};
        QStringList twelve, first11;
        for (int i = 1; i <= 12; ++i)
            twelve << QStringLiteral("P/%1:V").arg(i);
        QString merged = QStringLiteral("set");
        for (int i = 1; i <= 11; ++i)
            merged += QStringLiteral(" P/%1:V").arg(i);
        // At most eleven waiting entries are merged into one line, so the twelfth goes in a line
        // of its own.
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
        // The name request and the held command have arrived, so the sets below can do nothing but
        // wait in the queue.
        QVERIFY(waitCommands(2));
        for (QString t : sets)
            s.protocol->set(t);
        // No acknowledgement comes for the held command, so the queue moves on when its time-out
        // has passed.
        QVERIFY(waitCommands(2 + lines.size()));
        // A line too many would show up during this wait and spoil the exact comparison.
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
            // Pads to 85 characters with a blank at each length divisible by 7, and the closing
            // quote makes 86. The blanks inside the quotes are false places to cut.
            while (name.size() < 85)
                name += (name.size() % 7 == 0) ? QLatin1Char(' ') : QLatin1Char('n');
            name += QLatin1Char('"');
            sets << name;
            QString t = name;
            s.protocol->set(t);
        }
        // The name request, the held command and the merged line in two parts.
        QVERIFY(waitCommands(4));
        QTest::qWait(TestWait::quiet);
        const QStringList c = s.unit->commands();
        QCOMPARE(c.size(), 4);
        const QString first = c.at(2), second = c.at(3);
        // With a blank before each name, nine names make 3 + 9 x 87 = 786 characters. Eight would
        // make 699, so the range demands a cut after the ninth.
        QVERIFY(first.size() >= 700 && first.size() <= 800);
        QVERIFY(second.startsWith(QLatin1String("set ")));
        // An odd number of quotes would mean that the cut fell inside a name.
        QCOMPARE(first.count(QLatin1Char('"')) % 2, 0);
        // Without their "set" the two lines together must give the whole list again, with nothing
        // lost, repeated or reordered at the cut.
        QCOMPARE(first.mid(3) + second.mid(3), QLatin1Char(' ') + sets.join(QLatin1Char(' ')));
        // The last name sits in the second line, and the unit read it complete with its quotes.
        QCOMPARE(s.unit->parameter("ANLGIN/10/NAME"), sets.last().mid(sets.last().indexOf(QLatin1Char(':')) + 1));
    }

    void longGetLineCut()
    {
        QVERIFY(s.start());
        QStringList paths;
        // Nine paths of 13 characters and 51 of 14, each with a blank before it, make 894
        // characters with "get", so one cut is enough.
        for (int i = 1; i <= 60; ++i)
            paths << QStringLiteral("ANLGIN/%1/NAME").arg(i);
        s.protocol->get(paths.join(QLatin1Char(' ')));
        QVERIFY(waitCommands(3));
        QTest::qWait(TestWait::quiet);
        const QStringList c = s.unit->commands();
        QCOMPARE(c.size(), 3);
        // The first line stays within 600 characters but must use most of them; cutting far too
        // early would fail as well.
        QVERIFY(c.at(1).size() <= 600 && c.at(1).size() >= 500);
        QCOMPARE(c.at(1).mid(3) + c.at(2).mid(3), QLatin1Char(' ') + paths.join(QLatin1Char(' ')));
    }

    // The unit tags "NG" with the CID of the command it rejects. The
    // acknowledgement time-out is long here: the queue must move on the
    // unit's answers alone.
    void ngRepeatsOnceWithNewTag_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("ngOnceRepeatsThenMovesOn")
            << int(FakeUnit::Fault::NgOnce) << QStringList{"set A/1/M:ON", "set A/1/M:ON", "set A/2/M:ON"};
        // The second "NG" carries the repetition's tag: no third try, and it frees the queue.
        QTest::newRow("ngTwiceRepeatsOnce")
            << int(FakeUnit::Fault::NgTwice) << QStringList{"set A/1/M:ON", "set A/1/M:ON", "set A/2/M:ON"};
    }
    void ngRepeatsOnceWithNewTag()
    {
        QFETCH(int, fault);
        QFETCH(QStringList, commands);
        QVERIFY(s.start());
        ProtocolTimeouts t = fastTimeouts();
        t.ackMs = 60000;
        s.protocol->setTimeouts(t);
        s.unit->setFault(FakeUnit::Fault(fault));
        s.protocol->set(QStringLiteral("A/1/M:ON"));
        s.protocol->set(QStringLiteral("A/2/M:ON"));
        // One for the name request that came before.
        QVERIFY(waitCommands(1 + commands.size()));
        QTest::qWait(TestWait::quiet);
        QCOMPARE(s.unit->commands().mid(1), commands);
        const QStringList raw = s.unit->received();
        // The last three lines are the first try, its repetition and the next command, so these
        // two are the repetition and the first try. Under the old tag a late answer to the first
        // try could not be told from one to the second.
        QVERIFY(FakeUnit::cidOf(raw.at(raw.size() - 2)) != FakeUnit::cidOf(raw.at(raw.size() - 3)));  // a new tag
    }

    void ngAfterAcknowledgementRepeatsNothing()
    {
        QVERIFY(s.start());
        s.protocol->set(QStringLiteral("PRESET/LOAD:3"));
        QVERIFY(waitCommands(2));
        QTest::qWait(TestWait::release);  // acknowledged
        // Nothing is in flight now, so this refusal belongs to no command. Repeating the last one
        // would load the preset a second time.
        s.unit->sendRaw("NG\r\n");
        QTest::qWait(TestWait::quiet);
        QCOMPARE(s.unit->commands(), (QStringList{"get device/name", "set PRESET/LOAD:3"}));
    }

    void destroyedWhileConnectedEmitsNothing()
    {
        QVERIFY(s.start());
        // The silent unit does not answer the export request, so the transfer is still starting
        // when the object is deleted.
        s.unit->setFault(FakeUnit::Fault::Silence);
        s.protocol->exportFile(QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("never.qrtsys"))));
        QTRY_COMPARE_WITH_TIMEOUT(s.protocol->transferState(), int(TransferExportStarting), TestWait::reply);
        QSignalSpy failed(s.protocol, SIGNAL(notify_export_failed()));
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        delete s.protocol;
        // The session must not keep a pointer to the deleted object, since cleanup() still stops
        // it.
        s.protocol = nullptr;
        // The spies outlive the object they watched and keep their counts, so a signal sent from
        // its destructor would show here.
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
        // With tag 5 the line sent below reads NOTIFY X/1/NAME:"a CID:5" CID:15. The right tag
        // stands inside the quotes, and the tag at the end merely has the same last digit, so a
        // plain text search would be fooled by either.
        const QString cid = FakeUnit::cidOf(s.unit->received().last());
        // A quoted name holding the right tag acknowledges nothing; the wrong tag
        // at the end of the line neither.
        s.unit->sendRaw(QStringLiteral("NOTIFY X/1/NAME:\"a CID:%1\" CID:1%1\r\n").arg(cid).toUtf8());
        QTest::qWait(TestWait::quiet);
        // Still two, so the queue is held. The quiet wait must stay shorter than the
        // acknowledgement time-out, or the second set would go out by itself.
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
        // The clock starts after the command has reached the unit, a little later than the
        // protocol's own timer. Half the time-out allows for that and still rules out an immediate
        // release.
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
        // An attempt that did not get as far as a login reports an empty string; a lost session
        // reports its address, as in lostConnectionReportsAddress().
        QCOMPARE(err.at(0).at(0).toString(), QString());
        QTest::qWait(fastTimeouts().connectMs * 2);
        QCOMPARE(err.count(), 1);  // reported once, not again every time-out
    }

    void logoutEndsTheConnectTimeout()
    {
        QVERIFY(s.start(false));
        s.unit->setFault(FakeUnit::Fault::Silence);
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.protocol->connectToServer(s.unit->address(), QStringLiteral("pass"));
        // The unit has the connection but says nothing, so the connect time-out is still running
        // when logout() comes.
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->hasClient(), TestWait::reply);
        s.protocol->logout();
        QTest::qWait(fastTimeouts().connectMs * 2);
        QCOMPARE(err.count(), 0);
    }

    void refusedConnectionReports()
    {
        QVERIFY(s.start(false));
        // Read before the unit is deleted, since the new one below listens nowhere.
        const QString addr = s.unit->address();
        delete s.unit;
        s.unit = new FakeUnit;  // nothing listens on addr any more
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.protocol->connectToServer(addr, QStringLiteral("pass"));
        QTRY_VERIFY_WITH_TIMEOUT(err.count() >= 1, TestWait::reply);
        QCOMPARE(err.at(0).at(0).toString(), QString());
        // The refusal must also stop the connect time-out, which would otherwise report the same
        // attempt again.
        QTest::qWait(fastTimeouts().connectMs * 2);
        QCOMPARE(err.count(), 1);
    }

    void lostConnectionReportsAddress()
    {
        QVERIFY(s.start());
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.unit->disconnectClient();
        QTRY_VERIFY_WITH_TIMEOUT(err.count() >= 1, TestWait::reply);
        // After a login the error names the unit, so a receiver can tell a lost session from an
        // attempt that failed.
        QCOMPARE(err.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
    }

    // Renewed meter requests are not stored up while the connection is lost:
    // they could never be sent.
    void meterRequestNotQueuedWhileConnectionLost()
    {
        QVERIFY(s.start());
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.unit->disconnectClient();
        // The error shows that the protocol has noticed the loss; before that it could still take
        // the requests for sendable.
        QTRY_VERIFY_WITH_TIMEOUT(err.count() >= 1, TestWait::reply);
        for (int i = 0; i < 3; ++i)
            s.protocol->requestMeter(10000, 100);
        QCOMPARE(s.protocol->queuedCommands(), 0);
    }

    // Offline mode ends a login on its way, before the unit has prompted:
    // nothing the unit sends later can reach the offline session.
    void offlineModeEndsConnection()
    {
        QVERIFY(s.start(false));
        s.unit->setFault(FakeUnit::Fault::Silence);
        QSignalSpy err(s.protocol, SIGNAL(errorConnectedToServer(QString)));
        s.protocol->connectToServer(s.unit->address(), s.unit->password);
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->hasClient(), TestWait::reply);
        s.protocol->enterDemoMode();
        // The unit sees its client go, so the socket was really closed and not just ignored.
        QTRY_VERIFY_WITH_TIMEOUT(!s.unit->hasClient(), TestWait::reply);
        QTest::qWait(fastTimeouts().connectMs * 2);
        QCOMPARE(err.count(), 0);
        QCOMPARE(s.protocol->state(), int(ProtocolDemo));
    }

    void nothingSentOutsideLogin()
    {
        QVERIFY(s.start(false));
        QSignalSpy values(s.protocol, SIGNAL(readyRead(QString)));
        s.protocol->set(QStringLiteral("A/1/M:ON"));  // before any connection
        s.protocol->enterDemoMode();
        // A get has no value to echo offline, so it yields nothing, whereas set() returns its own
        // tokens in that mode.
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
        // The doubled blank and those at both ends must not produce empty tokens. Paths come back
        // in upper case, and the quoted name keeps its case and its blank.
        s.protocol->set(QStringLiteral(" anlgin/1/name:\"My Mic\"  anlgin/1/pad:on "));
        // Checked without a wait: the echo is emitted inside set() itself.
        QCOMPARE(values.count(), 2);
        QCOMPARE(values.at(0).at(0).toString(), QStringLiteral("ANLGIN/1/NAME:\"My Mic\""));
        QCOMPARE(values.at(1).at(0).toString(), QStringLiteral("ANLGIN/1/PAD:ON"));
    }

    void commandWithLineBreakSendsNothing_data()
    {
        QTest::addColumn<QString>("text");
        // On the wire the part after the line break would be a command of its own, here one that
        // sets a password.
        QTest::newRow("crlf") << QStringLiteral("A/1/NAME:\"x\"\r\nset DEVICE/PASSWORD:y");
        QTest::newRow("lf") << QStringLiteral("A/1/M:ON\nA/2/M:ON");
        QTest::newRow("nul") << QStringLiteral("A/1/M:O") + QChar(0) + QStringLiteral("N");
    }
    void commandWithLineBreakSendsNothing()
    {
        QFETCH(QString, text);
        QVERIFY(s.start());
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->commands().size() == 1, TestWait::reply);
        // Lets the answer to the name request and the pause after it pass. With the queue free, a
        // command that was accepted would go out at once and be seen.
        QTest::qWait(30);
        s.protocol->set(text);
        s.protocol->get(text);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(s.unit->commands().size(), 1);
        // The same text must be refused offline too, where set() would otherwise echo it.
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
        // The first set is on its way without an acknowledgement, so the second is still queued
        // when logout() empties the queue.
        QVERIFY(waitCommands(2));
        s.protocol->logout();
        QCOMPARE(s.protocol->state(), int(ProtocolIdle));
        // Longer than the acknowledgement time-out, which would have released the second set if it
        // were still queued.
        QTest::qWait(fastTimeouts().ackMs + TestWait::quiet);
        QCOMPARE(s.unit->commands().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
