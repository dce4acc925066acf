/*
 * Drives one Communication object through login and firmware transfer over loopback TCP and judges
 * it from both ends. The spies hold what it reported: progress texts, end notes and the
 * identification signal. The fake unit holds what reached the wire: text lines, chunks and the
 * rebuilt image. The transfer tests log in first, through identify() or a hand-fed script, and
 * only then call fwup_UpdateStart, which works on the connection the login opened. Failure tests
 * wait for the note fwup_closed, and some then log in again on the same objects to show that
 * nothing is left over.
 */
#include "communication.h"
#include "firmimage.h"
#include "fwfakeunit.h"
#include "fwfixture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

// One update of one unit: Communication and its protocol against the fake
// unit on 127.0.0.1, with no discovery.
namespace {

// Every byte value, CR, LF and zero among them, so framing faults show.
QByteArray patternImage(int size)
{
    QByteArray image(size, Qt::Uninitialized);
    // 37 is odd, so 256 steps visit each byte value once: 11, 48, 85, and at i = 7 the sum 270
    // wraps to 14. The pattern then repeats, so full 512-byte chunks have equal content and are
    // told apart by their offsets.
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 37 + 11) & 0xff);
    return image;
}

// Takes the first argument of each recorded emission, oldest first. The signal must have an
// argument, since at(0) does not check for an empty list.
QStringList spied(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

// Writes each chunk as offset+size, such as "512+1". A badly framed one gets a suffix, so a
// comparison with the plain text checks the framing too.
QStringList chunkList(const FwFakeUnit &unit)
{
    QStringList out;
    for (const FwFakeUnit::Chunk &c : unit.chunks())
        out << QStringLiteral("%1+%2%3").arg(c.offset).arg(c.size).arg(c.framed ? "" : " unframed");
    return out;
}

// A Qt message handler is a plain function without a context pointer, so its target has to be
// global. It points to a test's local list and must be null again before that list goes out of
// scope.
QStringList *g_debugLines = nullptr;

void captureDebug(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_debugLines)
        g_debugLines->append(message);
}

} // namespace

// QtTest runs init and cleanup around every data row, so rows share no objects and may run in any
// order or alone.
class TestFwSequencer : public QObject
{
    Q_OBJECT
    FwFakeUnit *unit = nullptr;
    Communication *comm = nullptr;
    QSignalSpy *progress = nullptr;
    QSignalSpy *notes = nullptr;
    QSignalSpy *identified = nullptr;

    // Counts lines since the unit was made or last reset. The empty line that opens the login is
    // number 1, so a finished login stands at 4 and the update's start line is number 5.
    bool waitForLines(int n) const
    {
        return QTest::qWaitFor([&] { return unit->lines().size() >= n; }, FwWait::reply);
    }

    // Connects, logs in and waits for the unit's identity.
    bool identify()
    {
        // The count is compared with its value before the call, so a second login in the same test
        // waits for a new signal and does not pass on the old one.
        const int before = identified->count();
        comm->open(unit->address(), unit->password);
        return QTest::qWaitFor([&] { return identified->count() > before; }, FwWait::reply);
    }

    // Searches all notes recorded so far, so a test that expects the same note twice has to clear
    // the spy in between.
    bool waitForNote(const char *note) const
    {
        return QTest::qWaitFor([&] { return spied(*notes).contains(QLatin1String(note)); }, FwWait::update);
    }

    // The exact lines of one login in order: an empty line, the password, then the two queries
    // whose replies give the name and the version.
    QStringList loginLines() const
    {
        return {"", unit->password, "get device/name", "get DEVICE/VER/SYSTEM"};
    }

private slots:
    void init()
    {
        unit = new FwFakeUnit;
        QVERIFY(unit->listen());
        // The spies connect to comm, so it has to exist before them, and they have to exist before
        // open() for the first texts to be caught.
        comm = new Communication;
        progress = new QSignalSpy(comm, &Communication::fwup_progress);
        notes = new QSignalSpy(comm, &Communication::sig_notifyMessage);
        identified = new QSignalSpy(comm, &Communication::fwup_initCompleted);
    }

    void cleanup()
    {
        // The spies go while the object they watch still exists, and comm goes before the unit it
        // is connected to. Draining comes last so that it also covers deletions these destructors
        // postpone.
        delete progress;
        delete notes;
        delete identified;
        delete comm;
        delete unit;
        drainDeferredDeletes();
    }

    void updateRuns_data()
    {
        // Progress texts are hexadecimal: bytes done, then the total. The zero text comes twice,
        // then one text follows per chunk, ending at the image size: 513 bytes give 0x200/0x201
        // and then 0x201/0x201.
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("twoFullChunks") << 1024 << QStringList{"0+512", "512+512"}
                                       << QStringList{"0x0/0x400", "0x0/0x400", "0x200/0x400", "0x400/0x400", "fwup_completed"};
        QTest::newRow("shortLastChunk") << 513 << QStringList{"0+512", "512+1"}
                                        << QStringList{"0x0/0x201", "0x0/0x201", "0x200/0x201", "0x201/0x201", "fwup_completed"};
        // An exact multiple of the chunk size must not bring an empty chunk after the last full
        // one.
        QTest::newRow("exactlyOneChunk") << 512 << QStringList{"0+512"}
                                         << QStringList{"0x0/0x200", "0x0/0x200", "0x200/0x200", "fwup_completed"};
        QTest::newRow("oneByte") << 1 << QStringList{"0+1"} << QStringList{"0x0/0x1", "0x0/0x1", "0x1/0x1", "fwup_completed"};
    }

    void updateRuns()
    {
        QFETCH(int, size);
        QFETCH(QStringList, chunks);
        const QByteArray image = patternImage(size);
        QVERIFY(identify());
        // Drops the texts of the login, so the comparison below starts at the update's own first
        // text.
        progress->clear();
        comm->fwup_UpdateStart(&image);
        QVERIFY(waitForNote("fwup_completed"));
        QTEST(spied(*progress), "texts");
        QCOMPARE(spied(*notes), QStringList{"fwup_completed"});
        QCOMPARE(chunkList(*unit), chunks);

        // Rebuilds the whole conversation, so an extra, missing or reordered line fails. Sizes and
        // offsets go out in hexadecimal: for 513 bytes the start line has size:201 and the second
        // chunk has size:1 offset:200. Only the byte count between the angle brackets is decimal.
        QStringList wire = loginLines();
        wire << QStringLiteral("set update/system:sta size:%1").arg(size, 0, 16);
        for (const FwFakeUnit::Chunk &c : unit->chunks())
            wire << QStringLiteral("set update/system:bin size:%1 offset:%2 bin:<%3 bytes>").arg(c.size, 0, 16).arg(c.offset, 0, 16).arg(c.size);
        wire << QStringLiteral("set update/system:end");
        QCOMPARE(unit->lines(), wire);
        QCOMPARE(unit->image(), image);
        QCOMPARE(comm->phase(), int(Communication::Idle));
    }

    void carriedImageArrivesByteForByte()
    {
        const QByteArray image = loadFirmwareImage(QLatin1String(defaultImagePath));
        // An empty image would send nothing, so without this check a failed load would show up
        // only as a timeout further down.
        QVERIFY(!image.isEmpty());
        QVERIFY(identify());
        comm->fwup_UpdateStart(&image);
        QVERIFY(waitForNote("fwup_completed"));
        QCOMPARE(unit->announcedSize(), image.size());
        // Division rounded up: 513 bytes give 1024 / 512 = 2 chunks, 512 bytes give 1023 / 512 =
        // 1.
        QCOMPARE(unit->chunks().size(), (image.size() + 511) / 512);
        QVERIFY(unit->updateEnded());
        QCOMPARE(unit->image(), image);
    }

    void identityFromTheLogin()
    {
        // The replies are set before identify(), because the unit gives them during the login. The
        // quotes belong to the reply and must be gone from deviceName.
        unit->nameReply = QStringLiteral("\"QR-T2408\"");
        unit->versionReply = QStringLiteral("V1.00B0012");
        QVERIFY(identify());
        QCOMPARE(comm->deviceName, QStringLiteral("QR-T2408"));
        QCOMPARE(comm->deviceVersion, QStringLiteral("1.00"));
        QCOMPARE(comm->deviceBuild, QStringLiteral("0012"));
        QCOMPARE(unit->lines(), loginLines());
    }

    // The version reply is cut at every capital letter.
    void versionSplit_data()
    {
        // The prefix has capitals of its own, so it must be gone before the cut. V1.00B0012 then
        // gives 1.00 after the V and 0012 after the B. Without any capital the whole text stays in
        // the version, and a third part is dropped.
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::newRow("versionAndBuild") << "DEVICE/VER/SYSTEM:V1.00B0012" << "1.00" << "0012";
        QTest::newRow("prefixInAnyCase") << "device/ver/System:V2.10B0003" << "2.10" << "0003";
        QTest::newRow("noBuildLeavesItEmpty") << "DEVICE/VER/SYSTEM:V1.00" << "1.00" << "";
        QTest::newRow("emptyValue") << "DEVICE/VER/SYSTEM:" << "" << "";
        QTest::newRow("smallLettersDoNotCut") << "DEVICE/VER/SYSTEM:v1.00b12" << "v1.00b12" << "";
        QTest::newRow("onlyTheFirstTwoParts") << "DEVICE/VER/SYSTEM:V1B2C3" << "1" << "2";
    }

    void versionSplit()
    {
        QFETCH(QString, token);
        // The token is handed in directly, with no connection open. One signal is expected for
        // each row, so even an empty version completes the identification.
        comm->recievedData(token);
        QCOMPARE(identified->count(), 1);
        QTEST(comm->deviceVersion, "version");
        QTEST(comm->deviceBuild, "build");
    }

    void modelNameLosesItsQuotes()
    {
        comm->recievedData(QStringLiteral("device/name:\"QR-T2408\""));
        QCOMPARE(comm->deviceName, QStringLiteral("QR-T2408"));
        // The name alone does not complete the identification; the signal waits for the version
        // reply, which is the login's last.
        QCOMPARE(identified->count(), 0);
    }

    // Any token moves the write on, a NOTIFY among them.
    void notifyMovesTheWriteOn()
    {
        // With the unit silent, each reply is sent by hand, so the test decides which token
        // follows which line.
        unit->setFault(FwFakeUnit::Fault::Silence);
        comm->open(unit->address(), QStringLiteral("pw"));
        // Each reply is paired with the total of lines expected after it: the password makes 2,
        // the name query 3, the version query 4. Waiting for that total keeps a reply from
        // arriving before its question.
        const QList<QPair<QByteArray, int>> script = {
            {"Enter Password\r\n", 2},
            {"Login Successful\r\n", 3},
            {"OK GET DEVICE/NAME:\"QR-T2408\"\r\n", 4},
        };
        QVERIFY(waitForLines(1));
        for (const auto &step : script) {
            unit->sendRaw(step.first);
            QVERIFY(waitForLines(step.second));
        }
        unit->sendRaw("OK GET DEVICE/VER/SYSTEM:V1.00B0012\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(identified->count(), 1, FwWait::reply);

        const QByteArray image = patternImage(1024);
        comm->fwup_UpdateStart(&image);
        QVERIFY(waitForLines(5));
        unit->sendRaw("OK SET\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(unit->chunks().size(), 1, FwWait::reply);
        unit->sendRaw("NOTIFY PRESET/CUR:1\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(unit->chunks().size(), 2, FwWait::reply);
        // The second chunk followed the NOTIFY alone; no OK was sent for the first one.
        QCOMPARE(unit->chunks().at(1).offset, 512);
        unit->sendRaw("NOTIFY PRESET/CUR:2\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(unit->lines().last(), QStringLiteral("set update/system:end"), FwWait::reply);
        QCOMPARE(comm->phase(), int(Communication::EndSent));
        // The end line waits for an answer without values.
        unit->sendRaw("OK SET update/system:end\r\n");
        // That something does not happen can only be seen by waiting, so a wrong completion gets
        // this time to show itself.
        QTest::qWait(FwWait::quiet);
        QCOMPARE(spied(*notes), QStringList{});
        unit->sendRaw("OK SET\r\n");
        QVERIFY(waitForNote("fwup_completed"));
    }

    void rejectedChunkIsWrittenAgain()
    {
        // The chunk at offset 512 is refused three times and taken on the fourth try, which makes
        // five chunks on the wire for a two-chunk image.
        unit->ngForChunk.insert(512, 3);
        const QByteArray image = patternImage(1024);
        QVERIFY(identify());
        progress->clear();
        comm->fwup_UpdateStart(&image);
        QVERIFY(waitForNote("fwup_completed"));
        QCOMPARE(chunkList(*unit), (QStringList{"0+512", "512+512", "512+512", "512+512", "512+512"}));
        QCOMPARE(unit->image(), image);

        // Matches only retries of the last chunk, whose end is 0x400. The counter's first value is
        // left open; the checks below ask only that it rises by one each time.
        static const QRegularExpression retry(QStringLiteral("^Retry: (\\d+) 0x400/0x400$"));
        QList<int> counts;
        for (const QString &text : spied(*progress)) {
            const QRegularExpressionMatch m = retry.match(text);
            if (m.hasMatch())
                counts << m.captured(1).toInt();
        }
        QCOMPARE(counts.size(), 3);
        QCOMPARE(counts.at(1), counts.at(0) + 1);
        QCOMPARE(counts.at(2), counts.at(0) + 2);
    }

    void endlessRejectionStopsTheUpdate()
    {
        // The number only has to be larger than maxResends, so that the limit ends the update and
        // not an accepted chunk.
        unit->ngForChunk.insert(0, 1000);
        QSignalSpy gone(unit, &FwFakeUnit::clientDisconnected);
        const QByteArray image = patternImage(1024);
        QVERIFY(identify());
        comm->fwup_UpdateStart(&image);
        QVERIFY(waitForNote("fwup_closed"));
        QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, FwWait::reply);
        // The first send plus the permitted repeats. The failed chunk is the one at offset 0, so
        // no other offset adds to the count.
        QCOMPARE(unit->chunks().size(), 1 + MixerProtocol::maxResends);
        QVERIFY(!unit->updateEnded());
        QVERIFY(spied(*progress).last().contains(QLatin1String("rejected")));
        QCOMPARE(comm->phase(), int(Communication::Idle));
    }

    // The unit refuses the start line: nothing more goes out.
    void rejectedStartLineStops()
    {
        unit->setFault(FwFakeUnit::Fault::Silence);
        comm->open(unit->address(), QStringLiteral("pw"));
        QVERIFY(waitForLines(1));
        unit->sendRaw("Enter Password\r\n");
        QVERIFY(waitForLines(2));
        unit->sendRaw("Login Successful\r\n");
        QVERIFY(waitForLines(3));
        unit->sendRaw("OK GET DEVICE/NAME:\"QR-T2408\"\r\n");
        QVERIFY(waitForLines(4));
        unit->sendRaw("OK GET DEVICE/VER/SYSTEM:V1.00B0012\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(identified->count(), 1, FwWait::reply);
        const QByteArray image = patternImage(1024);
        comm->fwup_UpdateStart(&image);
        QVERIFY(waitForLines(5));
        // A refused chunk is repeated, but a refused start line ends the update at once and closes
        // the connection.
        unit->sendRaw("NG\r\n");
        QVERIFY(waitForNote("fwup_closed"));
        QVERIFY(spied(*progress).contains(QStringLiteral("Detected NG response")));
        QCOMPARE(comm->phase(), int(Communication::Idle));
        QTest::qWait(FwWait::quiet);
        QCOMPARE(unit->lines().size(), 5);
        QVERIFY(!unit->hasClient());
    }

    void failedAttempts_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrongPassword") << int(FwFakeUnit::LoginOutcome::Fail) << false << "The password is incorrect.";
        QTest::newRow("unitInUse") << int(FwFakeUnit::LoginOutcome::AlreadyConnected) << false << "Another User Already Connected.";
        QTest::newRow("connectionRefused") << 0 << true << "Connection refused";
    }

    // Each ends the attempt with its text and closes the connection, so the
    // unit is free and the same objects can try again.
    void failedAttempts()
    {
        QFETCH(int, outcome);
        QFETCH(bool, refused);
        QFETCH(QString, message);
        // The column is an int and is cast back here. In the refused row the value has no effect,
        // because the address below leads away from the unit.
        unit->outcome = FwFakeUnit::LoginOutcome(outcome);
        QString address = unit->address();
        if (refused) {
            // Listening yields a free port number; the server closes at the end of this block, so
            // the later connection attempt finds nobody there.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            address = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        }
        comm->open(address, unit->password);
        QVERIFY(waitForNote("fwup_closed"));
        QCOMPARE(spied(*progress), (QStringList{"Connecting...", message}));
        QCOMPARE(spied(*notes), QStringList{"fwup_closed"});
        // The unit must have seen the old connection end before it is reset, or traces of the
        // first attempt could mix with the second login.
        QTRY_VERIFY_WITH_TIMEOUT(!unit->hasClient(), FwWait::reply);

        unit->outcome = FwFakeUnit::LoginOutcome::Succeed;
        unit->reset();
        QVERIFY(identify());
        QCOMPARE(unit->lines(), loginLines());
    }

    void lostConnectionEndsTheWrite()
    {
        unit->setFault(FwFakeUnit::Fault::CloseMidWrite);
        // The connection breaks at the second of four chunks, so there is progress to forget: the
        // offset must be 0 again, and the next update must start with chunk 0.
        unit->closeAtOffset = 512;
        const QByteArray image = patternImage(2048);
        QVERIFY(identify());
        comm->fwup_UpdateStart(&image);
        QVERIFY(waitForNote("fwup_closed"));
        QCOMPARE(spied(*progress).last(), QStringLiteral("Connection lost."));
        QCOMPARE(comm->phase(), int(Communication::Idle));
        QCOMPARE(comm->offset(), 0);

        // Again on the same objects: the new login's replies are the login's,
        // not acknowledgements of chunks.
        unit->setFault(FwFakeUnit::Fault::CloseMidWrite, false);
        unit->reset();
        notes->clear();
        QVERIFY(identify());
        QCOMPARE(unit->lines(), loginLines());
        comm->fwup_UpdateStart(&image);
        QVERIFY(waitForNote("fwup_completed"));
        QCOMPARE(chunkList(*unit), (QStringList{"0+512", "512+512", "1024+512", "1536+512"}));
        QCOMPARE(unit->image(), image);
        // The connection count runs on through reset(), while the recorded lines and chunks start
        // afresh.
        QCOMPARE(unit->connections(), 2);
    }

    void emptyImageSendsNothing()
    {
        const QByteArray image;
        QVERIFY(identify());
        progress->clear();
        comm->fwup_UpdateStart(&image);
        QTest::qWait(FwWait::quiet);
        QCOMPARE(unit->lines(), loginLines());
        // An empty image is ignored without a word: no start line, no progress text, and the phase
        // stays Idle.
        QCOMPARE(progress->count(), 0);
        QCOMPARE(comm->phase(), int(Communication::Idle));
    }

    // Replies are not joined across reads: a prompt in two pieces is never
    // answered.
    void splitPromptIsNotAnswered()
    {
        unit->setFault(FwFakeUnit::Fault::SplitWrites);
        comm->open(unit->address(), unit->password);
        QVERIFY(waitForLines(1));
        QTest::qWait(FwWait::quiet);
        QCOMPARE(unit->lines(), QStringList{""});
        QCOMPARE(spied(*progress), QStringList{"Connecting..."});
    }

    // The debug channel names file, function and line, and never shows the
    // password or a piece of it.
    void debugLinesHoldNoPassword()
    {
        const QString password = QStringLiteral("Zq7#Wx9!");
        unit->password = password;
        QStringList lines;
        g_debugLines = &lines;
        // While installed, the handler takes every message and passes none on to the previous one.
        const QtMessageHandler previous = qInstallMessageHandler(captureDebug);
        const QByteArray image = patternImage(1500);
        // Results are kept and checked only after the handler is restored. A failing QVERIFY
        // returns at once and would leave the handler writing to a list that no longer exists.
        const bool identifiedOk = identify();
        comm->fwup_UpdateStart(&image);
        const bool completed = waitForNote("fwup_completed");
        qInstallMessageHandler(previous);
        g_debugLines = nullptr;
        QVERIFY(identifiedOk);
        QVERIFY(completed);

        // These two checks prove that debug lines were captured at all; with an empty list the
        // search below would pass without testing anything.
        QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^mixerprotocol getData \\d+ "))).size() > 0);
        QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^communication recievedData \\d+ +ENTER$"))).size() > 0);
        // Eight characters give six overlapping pieces of three, so a password that was shortened
        // or cut in two is found as well.
        for (int i = 0; i + 3 <= password.size(); ++i) {
            const QString piece = password.mid(i, 3);
            const QStringList holding = lines.filter(piece);
            QVERIFY2(holding.isEmpty(), qPrintable(holding.value(0)));
        }
    }
};

QTEST_GUILESS_MAIN(TestFwSequencer)
#include "tst_fwsequencer.moc"
