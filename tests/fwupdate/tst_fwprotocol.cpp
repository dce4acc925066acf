/*
 * Checks how MixerProtocol logs in, turns replies into tokens, paces its queue and resends
 * payloads. Every test and data row gets a new unit, client and set of spies from init().
 * connectAndAnswerPrompt() and logIn() then bring the client to a known number of written lines,
 * so the tests can address later lines by fixed index. A test writes a reply with sendRaw(), waits
 * for the line it should release, and often watches a quiet spell to show that nothing else
 * follows.
 */
#include "fwfakeunit.h"
#include "fwfixture.h"
#include "mixerprotocol.h"

#include <QSignalSpy>
#include <QtTest>

// The update connection's client against the fake unit in its silent mode:
// the test writes the unit's side byte for byte, so what arrives in one read
// is under its control.
class TestFwProtocol : public QObject
{
    Q_OBJECT
    FwFakeUnit *unit = nullptr;
    MixerProtocol *protocol = nullptr;
    QSignalSpy *tokens = nullptr;
    // Carries the running count for a resend, or -1 when an "NG" finds nothing to resend.
    QSignalSpy *retries = nullptr;
    QSignalSpy *errors = nullptr;

    // Returns as soon as n lines are there, so it does not exclude more; tests that need an exact
    // number compare the size after a quiet wait.
    bool waitForLines(int n) const
    {
        return QTest::qWaitFor([&] { return unit->lines().size() >= n; }, FwWait::reply);
    }

    // Each spy entry is the argument list of one emission; the first arguments are returned in the
    // order they were emitted.
    QStringList spied(const QSignalSpy &spy) const
    {
        QStringList out;
        for (const QList<QVariant> &args : spy)
            out << args.at(0).toString();
        return out;
    }

    QList<int> retryValues() const
    {
        QList<int> out;
        for (const QList<QVariant> &args : *retries)
            out << args.at(0).toInt();
        return out;
    }

    // Connected and the prompt answered: nothing awaits a reply, the queue is empty.
    void connectAndAnswerPrompt()
    {
        // "pw" differs from the unit's default password, which does not matter here because the
        // silent unit takes the login as passed.
        protocol->connectToServer(unit->address(), QStringLiteral("pw"));
        QVERIFY(waitForLines(1));
        QCOMPARE(unit->lines().at(0), QString());  // the client's "\r\n"
        unit->sendRaw("Enter Password\r\n");
        QVERIFY(waitForLines(2));
        QCOMPARE(unit->lines().at(1), QStringLiteral("pw"));
    }

    // Logged in: "get device/name" written, "get DEVICE/VER/SYSTEM" waiting
    // in the queue for the next reply text.
    void logIn()
    {
        connectAndAnswerPrompt();
        unit->sendRaw("Login Successful\r\n");
        QVERIFY(waitForLines(3));
        QCOMPARE(unit->lines().at(2), QStringLiteral("get device/name"));
        // The quiet wait shows that the version query is held back; the next line written will
        // have index 3.
        QTest::qWait(FwWait::quiet);
        QCOMPARE(unit->lines().size(), 3);
    }

private slots:
    void init()
    {
        unit = new FwFakeUnit;
        // Set before listening, so the unit never answers by itself and mixes its replies with the
        // test's.
        unit->setFault(FwFakeUnit::Fault::Silence);
        QVERIFY(unit->listen());
        protocol = new MixerProtocol;
        // The spies are attached before any connection exists, so they also record what the login
        // emits.
        tokens = new QSignalSpy(protocol, &MixerProtocol::readyRead);
        retries = new QSignalSpy(protocol, &MixerProtocol::sig_retry_times);
        errors = new QSignalSpy(protocol, &MixerProtocol::errorSig);
    }

    void cleanup()
    {
        // The spies go before the object they watch, and objects left to deleteLater() are removed
        // here, not during the next test.
        delete tokens;
        delete retries;
        delete errors;
        delete protocol;
        delete unit;
        drainDeferredDeletes();
    }

    // One read of reply text: the tokens it gives, and the queue moves on by
    // exactly one line whatever the text said.
    void oneRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("twoGetLinesGiveBothTokens") << QByteArray("OK GET A:1\r\nOK GET B:2\r\n") << QStringList{"A:1", "B:2"};
        // "OK SET" without values gives one empty token and ends the parsing, so C:3 is lost. A
        // bare "OK", two rows down from the next one, lets the following line through.
        QTest::newRow("okSetWithoutValuesDropsTheRest") << QByteArray("OK SET\r\nNOTIFY C:3\r\n") << QStringList{""};
        QTest::newRow("okSetWithOneValue") << QByteArray("OK SET A:1\r\n") << QStringList{"A:1"};
        // Three lines give four tokens: one from the first, two from the second, and the empty one
        // from the closing "OK SET".
        QTest::newRow("keywordsInAnyCase") << QByteArray("ok gEt A:1\r\nnOtIfY B:2 C:3\r\nOk SeT\r\n") << QStringList{"A:1", "B:2", "C:3", ""};
        QTest::newRow("okAloneIsLikeAnyOtherOk") << QByteArray("OK\r\nNOTIFY A:1\r\n") << QStringList{"A:1"};
        QTest::newRow("okWithOtherWordGivesNothing") << QByteArray("OK DONE A:1\r\n") << QStringList{};
        QTest::newRow("blankLinesAndBlanksSkipped") << QByteArray("\r\n\r\nNOTIFY  A:1   B:2\r\n\r\n") << QStringList{"A:1", "B:2"};
        QTest::newRow("unknownLineGivesNothing") << QByteArray("HELLO A:1\r\n") << QStringList{};
        // The length is given because a plain literal would end at the zero: 12 bytes, the zero
        // and 12 more make 25.
        QTest::newRow("textEndsAtZeroByte") << QByteArray("NOTIFY A:1\r\n\0NOTIFY B:2\r\n", 25) << QStringList{"A:1"};
        QTest::newRow("lineWithoutItsEnd") << QByteArray("NOTIFY A:1") << QStringList{"A:1"};
    }

    void oneRead()
    {
        QFETCH(QByteArray, text);
        logIn();
        // Queued behind the version query, so a text that released two lines would show up as a
        // fifth line.
        protocol->get(QStringLiteral("extra"), true);
        unit->sendRaw(text);
        QVERIFY(waitForLines(4));
        QCOMPARE(unit->lines().at(3), QStringLiteral("get DEVICE/VER/SYSTEM"));
        QTest::qWait(FwWait::quiet);
        QCOMPARE(unit->lines().size(), 4);
        // The spy has been recording since init(), so equality also shows that the login texts
        // gave no tokens.
        QTEST(spied(*tokens), "expected");
    }

    // Login prompts and results count only at the start of one read.
    void loginText_data()
    {
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<QStringList>("expectedLines");

        // The three lists are stages of one dialogue: hello only, password sent, first query sent.
        const QStringList none{""};
        const QStringList password{"", "pw"};
        const QStringList loggedIn{"", "pw", "get device/name"};
        QTest::newRow("enterPrompt") << QByteArrayList{"Enter Password\r\n"} << password;
        QTest::newRow("entryPromptAnyCase") << QByteArrayList{"ENTRY password: \r\n"} << password;
        // Neither "Enter Pass" nor "word" is a prompt by itself, so the password is not written.
        QTest::newRow("promptSplitIsTwoTexts") << QByteArrayList{"Enter Pass", "word\r\n"} << none;
        QTest::newRow("promptNotAtTheStart") << QByteArrayList{"\r\nEnter Password\r\n"} << none;
        QTest::newRow("loginResult") << QByteArrayList{"Enter Password\r\n", "Login Successful\r\n"} << loggedIn;
        QTest::newRow("loginResultSplitIsTwoTexts") << QByteArrayList{"Enter Password\r\n", "Login Succ", "essful\r\n"} << password;
    }

    void loginText()
    {
        QFETCH(QByteArrayList, reads);
        protocol->connectToServer(unit->address(), QStringLiteral("pw"));
        QVERIFY(waitForLines(1));
        for (const QByteArray &read : reads) {
            unit->sendRaw(read);
            // Without the pause TCP could deliver two writes in one read, and the split rows would
            // test a whole prompt.
            QTest::qWait(FwWait::quiet);  // handled as a read of its own
        }
        QTEST(unit->lines(), "expectedLines");
    }

    void loginFailures_data()
    {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("message");
        // The reported message is the client's own wording, not the unit's text.
        QTest::newRow("wrongPassword") << QByteArray("Login Failed\r\n") << "The password is incorrect.";
        QTest::newRow("unitInUse") << QByteArray("Another User Already Connected\r\n") << "Another User Already Connected.";
    }

    void loginFailures()
    {
        QFETCH(QByteArray, result);
        connectAndAnswerPrompt();
        unit->sendRaw(result);
        QTRY_COMPARE_WITH_TIMEOUT(errors->count(), 1, FwWait::reply);
        QTEST(errors->at(0).at(0).toString(), "message");
    }

    // A reply line cut in two is two lines: each read moves the queue on.
    void replyLineSplitIsTwoTexts()
    {
        logIn();
        protocol->get(QStringLiteral("extra"), true);
        unit->sendRaw("OK GET A:");
        QVERIFY(waitForLines(4));
        // "1" opens with no known word and gives no token, yet it still counts as a reply and
        // releases "get extra".
        unit->sendRaw("1\r\n");
        QVERIFY(waitForLines(5));
        QCOMPARE(unit->lines().mid(3), (QStringList{"get DEVICE/VER/SYSTEM", "get extra"}));
        QCOMPARE(spied(*tokens), QStringList{"A:"});
    }

    void pathForms_data()
    {
        QTest::addColumn<bool>("isSet");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("line");
        QTest::newRow("blanksAroundThePath") << false << " device/name " << "get device/name";
        QTest::newRow("emptyPathIsBareGet") << false << "" << "get";
        QTest::newRow("leadingBlankAdded") << false << "device/name" << "get device/name";
        // One trailing blank is cut, leaving "  two ". It already starts with a blank, so none is
        // added and "get" joins it directly.
        QTest::newRow("onlyOneTrailingBlankCut") << false << "  two  " << "get  two ";
        QTest::newRow("setLikeGet") << true << " update/system:end " << "set update/system:end";
    }

    void pathForms()
    {
        QFETCH(bool, isSet);
        QFETCH(QString, path);
        // Stops short of the login result, so no query is pending and the line under test goes out
        // at once as the third.
        connectAndAnswerPrompt();
        if (isSet)
            protocol->set(path);
        else
            protocol->get(path);
        QVERIFY(waitForLines(3));
        QTEST(unit->lines().at(2), "line");
    }

    // A payload handed over while a line awaits its reply waits, without
    // blocking, and goes out before the next queued line once the reply is in.
    void payloadWaitsForTheAwaitedReply()
    {
        connectAndAnswerPrompt();
        protocol->get(QStringLiteral("a"));
        // "get a" is written at once and awaits its reply, while "get b" stays in the queue.
        protocol->get(QStringLiteral("b"), true);
        QVERIFY(waitForLines(3));
        protocol->sendDataDirect("PAYLOAD\r\n");
        QTest::qWait(FwWait::quiet);
        QCOMPARE(unit->lines().size(), 3);
        unit->sendRaw("OK GET A:1\r\n");
        // One reply releases two lines: the payload goes first and does not hold back "get b".
        QVERIFY(waitForLines(5));
        QCOMPARE(unit->lines().mid(2), (QStringList{"get a", "PAYLOAD", "get b"}));
        QCOMPARE(spied(*tokens), QStringList{"A:1"});
    }

    void ngAfterOkHasNothingToResend()
    {
        connectAndAnswerPrompt();
        protocol->sendDataDirect("P1\r\n");
        QVERIFY(waitForLines(3));
        // Both lines arrive in one read. The "OK" settles P1, so the "NG" after it finds no
        // payload, reports -1 and causes no write.
        unit->sendRaw("OK GET A:1\r\nNG\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(retryValues(), QList<int>{-1}, FwWait::reply);
        QTest::qWait(FwWait::quiet);
        QCOMPARE(unit->lines().size(), 3);
    }

    // The count grows with every "OK" line and every resend, and is not reset
    // by a good reply.
    void retryCountCountsOkLines()
    {
        connectAndAnswerPrompt();
        QByteArray tenOks;
        // "OK DONE" gives no token but still counts, so the count stands at 10 before the payload
        // is written.
        for (int i = 0; i < 10; ++i)
            tenOks += "OK DONE\r\n";
        unit->sendRaw(tenOks);
        QTest::qWait(FwWait::quiet);
        protocol->sendDataDirect("P1\r\n");
        QVERIFY(waitForLines(3));
        unit->sendRaw("NG\r\n");
        QVERIFY(waitForLines(4));
        QCOMPARE(unit->lines().mid(2), (QStringList{"P1", "P1"}));
        // Ten "OK" lines plus the one resend make 11.
        QCOMPARE(retryValues(), QList<int>{11});
    }

    // The unit may answer "NG" for ever: the payload is written again a
    // limited number of times, then the client gives up with a message.
    void resendsStopAtTheLimit()
    {
        connectAndAnswerPrompt();
        protocol->sendDataDirect("P1\r\n");
        QVERIFY(waitForLines(3));
        for (int i = 1; i <= MixerProtocol::maxResends; ++i) {
            unit->sendRaw("NG\r\n");
            // Waiting for each resend keeps two "NG" out of one read. The base of 3 is the hello,
            // the password and the first P1, so after the second "NG" 5 lines are expected.
            QVERIFY(waitForLines(3 + i));
        }
        QCOMPARE(retryValues().size(), MixerProtocol::maxResends);
        // Compares the distance between the first and last count, which fits a step of one per
        // resend without fixing where the count starts.
        QCOMPARE(retryValues().last() - retryValues().first(), MixerProtocol::maxResends - 1);
        // One "NG" beyond the limit brings the error, with no further write and no further retry
        // signal.
        unit->sendRaw("NG\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(errors->count(), 1, FwWait::reply);
        QVERIFY(errors->at(0).at(0).toString().contains(QLatin1String("rejected")));
        QTest::qWait(FwWait::quiet);
        // The first write plus the allowed resends.
        QCOMPARE(unit->lines().count(QStringLiteral("P1")), 1 + MixerProtocol::maxResends);
        QCOMPARE(retryValues().size(), MixerProtocol::maxResends);
    }

    void lostConnectionIsReported()
    {
        // Attached before the login, so a loss reported too early would be counted as well and
        // break the expected single report.
        QSignalSpy lost(protocol, &MixerProtocol::errorConnection);
        logIn();
        unit->disconnectClient();
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, FwWait::reply);
    }
};

// Runs on a QCoreApplication, which gives the sockets their event loop without needing a display.
QTEST_GUILESS_MAIN(TestFwProtocol)
#include "tst_fwprotocol.moc"
