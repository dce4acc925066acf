#include "fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// System-data export and import against the fake unit: the file equals the
// unit's image whatever the chunks look like on the wire, the import goes out
// in 512-byte chunks, failures are reported and keep the old file, and the
// queue is held during a transfer and free again right after it.
class TestTransfer : public QObject
{
    Q_OBJECT
    FakeUnitSession s;
    QTemporaryDir *m_dir = nullptr;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }

    static bool writeFile(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray readFile(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The lines of the exchange the unit received (login and queued commands left out).
    QStringList transferLines() const
    {
        QStringList out;
        for (const QString &l : s.unit->received()) {
            if (l.contains(QLatin1String("EXPORT/FILE")) || l.contains(QLatin1String("IMPORT/FILE")))
                out << l;
        }
        return out;
    }

    // Waits on the signal itself. Polling waits sleep between looks, which
    // would stretch an exchange of 257 round trips past any sane wait.
    static bool waitSignal(QSignalSpy &spy)
    {
        return spy.count() > 0 || spy.wait(TestWait::reply);
    }

    // The queue is free: a command given now reaches the unit.
    bool queueFree()
    {
        s.protocol->get(QStringLiteral("DEVICE/NAME"));
        return QTest::qWaitFor([&] { return s.unit->commands().contains(QStringLiteral("get DEVICE/NAME")); },
                               TestWait::reply);
    }

    bool relogin()
    {
        if (!QTest::qWaitFor([&] { return !s.unit->hasClient(); }, TestWait::reply))
            return false;
        s.unit->clearReceived();
        s.protocol->connectToServer(s.unit->address(), s.unit->password);
        const bool ok = QTest::qWaitFor([&] {
            return s.protocol->state() == ProtocolLoggedIn && s.unit->commands().contains(QStringLiteral("get device/name"));
        }, TestWait::reply);
        QTest::qWait(TestWait::release);
        return ok;
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QVERIFY(s.start());
    }
    void cleanup()
    {
        s.stop();
        delete m_dir;
        m_dir = nullptr;
    }

    // How the unit may deliver its chunks; the file must equal its image every time.
    void exportWritesUnitImage_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("zeroBefore");
        QTest::addColumn<int>("splitChunk");
        QTest::addColumn<int>("splitAt");
        QTest::addColumn<bool>("withLines");  // a METER line before, a NOTIFY after chunk 1, same write
        QTest::addColumn<bool>("announce");
        QTest::newRow("inOrder") << false << -1 << -1 << 0 << false << true;
        QTest::newRow("chunksOutOfOrder") << true << -1 << -1 << 0 << false << true;
        QTest::newRow("zeroSizeChunk") << false << 3 << -1 << 0 << false << true;
        QTest::newRow("zeroSizeChunkFirst") << false << 0 << -1 << 0 << false << true;
        QTest::newRow("splitInsideTag") << false << -1 << 2 << 10 << false << true;
        QTest::newRow("splitInsideHeader") << false << -1 << 2 << 45 << false << true;
        QTest::newRow("splitInsideData") << false << -1 << 2 << 300 << false << true;
        QTest::newRow("splitBeforeLineEnd") << false << -1 << 2 << -1 << false << true;
        QTest::newRow("splitAfterData") << false << -1 << 2 << -2 << false << true;
        QTest::newRow("splitLastChunk") << false << -1 << 255 << 200 << false << true;
        QTest::newRow("meterAndNotifyInSameRead") << false << -1 << -1 << 0 << true << true;
        QTest::newRow("meterLineSplitBeforeChunk") << false << -1 << 1 << 5 << true << true;
        QTest::newRow("notifyLineSplitAfterChunk") << false << -1 << 1 << -6 << true << true;
        QTest::newRow("sizeNotAnnounced") << false << -1 << -1 << 0 << false << false;
        QTest::newRow("allAtOnce") << true << 5 << 7 << 300 << true << true;
    }
    void exportWritesUnitImage()
    {
        QFETCH(bool, reverse);
        QFETCH(int, zeroBefore);
        QFETCH(int, splitChunk);
        QFETCH(int, splitAt);
        QFETCH(bool, withLines);
        QFETCH(bool, announce);
        FakeTransfer &t = s.unit->transfer;
        t.reverseChunks = reverse;
        t.zeroChunkBefore = zeroBefore;
        t.splitChunk = splitChunk;
        t.splitAt = splitAt;
        t.announceSize = announce;
        if (withLines) {
            t.extraChunk = 1;
            t.extraBefore = "METER ANLGIN/1/LEVEL:12345678\r\n";
            t.extraAfter = "NOTIFY ANLGIN/2/NAME:\"Vocal\"\r\n";
        }
        QSignalSpy endSpy(s.protocol, SIGNAL(notify_export_end()));
        QSignalSpy failSpy(s.protocol, SIGNAL(notify_export_failed()));
        QSignalSpy valueSpy(s.protocol, SIGNAL(readyRead(QString)));
        QSignalSpy meterSpy(s.protocol, SIGNAL(readyReadMeter(QString)));

        s.protocol->exportFile(url("unit.qrtsys"));
        QVERIFY(waitSignal(endSpy));
        QCOMPARE(endSpy.count(), 1);
        QCOMPARE(failSpy.count(), 0);
        QCOMPARE(s.protocol->transferState(), int(TransferIdle));
        const QByteArray written = readFile(path("unit.qrtsys"));
        QCOMPARE(written.size(), FakeTransfer::systemDataSize);
        QVERIFY(written == t.image);  // byte for byte, as cmp would see it
        // Every chunk, the empty one and the end were asked for exactly once.
        QCOMPARE(t.exportRequests, FakeTransfer::systemDataSize / 512 + (zeroBefore >= 0 ? 1 : 0) + 1);
        if (withLines) {
            QCOMPARE(meterSpy.count(), 2);
            QCOMPARE(meterSpy.at(0).at(0).toString(), QStringLiteral("ANLGIN/1/LEVEL:12345678"));
            QCOMPARE(valueSpy.count(), 1);
            QCOMPARE(valueSpy.at(0).at(0).toString(), QStringLiteral("ANLGIN/2/NAME:\"Vocal\""));
        } else {
            QCOMPARE(valueSpy.count(), 0);
            QCOMPARE(meterSpy.count(), 0);
        }
        QVERIFY(queueFree());
    }

    // Replies that cannot be stored within the system-data size end the
    // export as failed, write nothing and free the queue.
    void exportPastSystemDataSizeFails_data()
    {
        QTest::addColumn<bool>("announce");
        QTest::newRow("announcedSizeTooLarge") << true;
        QTest::newRow("chunkPastSystemDataSize") << false;
    }
    void exportPastSystemDataSizeFails()
    {
        QFETCH(bool, announce);
        s.unit->transfer.image = FakeTransfer::makeImage(FakeTransfer::systemDataSize + 512);
        s.unit->transfer.announceSize = announce;
        QSignalSpy endSpy(s.protocol, SIGNAL(notify_export_end()));
        QSignalSpy failSpy(s.protocol, SIGNAL(notify_export_failed()));
        s.protocol->exportFile(url("unit.qrtsys"));
        QVERIFY(waitSignal(failSpy));
        QCOMPARE(failSpy.count(), 1);
        QCOMPARE(endSpy.count(), 0);
        QCOMPARE(s.protocol->transferState(), int(TransferIdle));
        QVERIFY(!QFile::exists(path("unit.qrtsys")));
        QVERIFY(queueFree());
    }

    // A target that cannot be written is reported and leaves the old file as it was.
    void exportWriteFailureKeepsOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("limitFileSize");
        QTest::newRow("writeFailsMidway") << "old.qrtsys" << true;
        QTest::newRow("directoryMissing") << "missing/old.qrtsys" << false;
        QTest::newRow("targetIsDirectory") << "adir" << false;
    }
    void exportWriteFailureKeepsOldFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, limitFileSize);
        const QByteArray old = "the previous export";
        QVERIFY(writeFile(path("old.qrtsys"), old));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("adir")));
        QSignalSpy endSpy(s.protocol, SIGNAL(notify_export_end()));
        QSignalSpy failSpy(s.protocol, SIGNAL(notify_export_failed()));
        {
            // Writes past 4096 bytes fail, for root as well (who ignores permissions).
            struct Limit {
                rlimit saved;
                bool on;
                sighandler_t handler = SIG_DFL;
                explicit Limit(bool set) : on(set)
                {
                    getrlimit(RLIMIT_FSIZE, &saved);
                    if (on) {
                        handler = std::signal(SIGXFSZ, SIG_IGN);
                        rlimit small = saved;
                        small.rlim_cur = 4096;
                        setrlimit(RLIMIT_FSIZE, &small);
                    }
                }
                ~Limit()
                {
                    if (on) {
                        setrlimit(RLIMIT_FSIZE, &saved);
                        std::signal(SIGXFSZ, handler);
                    }
                }
            } limit(limitFileSize);
            s.protocol->exportFile(url(target));
            (void)waitSignal(failSpy);
        }
        QCOMPARE(failSpy.count(), 1);
        QCOMPARE(endSpy.count(), 0);
        QCOMPARE(readFile(path("old.qrtsys")), old);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"old.qrtsys"});  // no stray temporary file
        QCOMPARE(s.protocol->transferState(), int(TransferIdle));
        QVERIFY(queueFree());
    }

    // The whole system data goes out in 512-byte chunks at rising offsets,
    // between the start line and the end line.
    void importSendsChunks()
    {
        const int size = FakeTransfer::systemDataSize;
        const QByteArray content = FakeTransfer::makeImage(size);  // holds CR, LF and NUL
        QVERIFY(writeFile(path("in.qrtsys"), content));
        QSignalSpy endSpy(s.protocol, SIGNAL(notify_import_end()));
        QSignalSpy failSpy(s.protocol, SIGNAL(notify_import_failed()));
        s.protocol->importFile(url("in.qrtsys"));
        QVERIFY(waitSignal(endSpy));
        QCOMPARE(endSpy.count(), 1);
        QCOMPARE(failSpy.count(), 0);
        const FakeTransfer &t = s.unit->transfer;
        QVERIFY(t.importEnded);
        QCOMPARE(t.importAnnounced, qint64(size));
        QVERIFY(t.imported == content);
        QStringList lines{"SET IMPORT/FILE:STA SIZE:20000 CID:IMPORTSTART "};
        for (int offset = 0; offset < size; offset += 512)
            lines << QStringLiteral("SET CID:IMPORTDATA IMPORT/FILE:BIN SIZE:200 OFFSET:%1 BIN:").arg(offset, 0, 16);
        lines << QStringLiteral("SET CID:IMPORTEND IMPORT/FILE:END");
        QCOMPARE(transferLines(), lines);
        QCOMPARE(s.protocol->transferState(), int(TransferIdle));
        QVERIFY(queueFree());
    }

    // Nothing is sent for a file that cannot be read or is not the whole
    // system data: the unit would take a part of it as all of it.
    void unreadableImportSendsNothing_data()
    {
        QTest::addColumn<QString>("source");  // a name in the temporary folder, or a URL
        QTest::newRow("missingFile") << "nothing-here.qrtsys";
        QTest::newRow("directory") << ".";
        QTest::newRow("emptyFile") << "empty.qrtsys";
        QTest::newRow("notALocalFile") << "http://127.0.0.1/x.qrtsys";
        QTest::newRow("oneByteShort") << "short.qrtsys";
        QTest::newRow("oneByteLong") << "long.qrtsys";
        QTest::newRow("fewChunks") << "few.qrtsys";
    }
    void unreadableImportSendsNothing()
    {
        QFETCH(QString, source);
        QVERIFY(writeFile(path("empty.qrtsys"), QByteArray()));
        QVERIFY(writeFile(path("short.qrtsys"), FakeTransfer::makeImage(FakeTransfer::systemDataSize - 1)));
        QVERIFY(writeFile(path("long.qrtsys"), FakeTransfer::makeImage(FakeTransfer::systemDataSize + 1)));
        QVERIFY(writeFile(path("few.qrtsys"), FakeTransfer::makeImage(1300)));
        const QUrl from = source.contains(QLatin1String("://")) ? QUrl(source) : url(source);
        s.unit->clearReceived();
        QSignalSpy endSpy(s.protocol, SIGNAL(notify_import_end()));
        QSignalSpy failSpy(s.protocol, SIGNAL(notify_import_failed()));
        s.protocol->importFile(from);
        QCOMPARE(failSpy.count(), 1);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(endSpy.count(), 0);
        QCOMPARE(s.unit->received(), QStringList{});
        QCOMPARE(s.protocol->transferState(), int(TransferIdle));
        QVERIFY(queueFree());
    }

    // Import tags in a name, or an acknowledgement while no import runs, do nothing
    // but what their line does anyway.
    void importRepliesActOnlyWhileImporting()
    {
        QSignalSpy endSpy(s.protocol, SIGNAL(notify_import_end()));
        QSignalSpy valueSpy(s.protocol, SIGNAL(readyRead(QString)));
        s.unit->clearReceived();
        s.unit->sendNotify({"PRESET/1/NAME:\"CID:IMPORTEND\""});
        s.unit->sendLine(QStringLiteral("OK SET CID:IMPORTEND"));
        s.unit->sendLine(QStringLiteral("OK SET CID:IMPORTDATA"));
        QTRY_COMPARE_WITH_TIMEOUT(valueSpy.count(), 1, TestWait::reply);
        QCOMPARE(valueSpy.at(0).at(0).toString(), QStringLiteral("PRESET/1/NAME:\"CID:IMPORTEND\""));
        QTest::qWait(TestWait::quiet);
        QCOMPARE(endSpy.count(), 0);
        QCOMPARE(s.unit->received(), QStringList{});  // no chunk and no end line went out

        // The same name arriving in the middle of an import neither ends it nor is lost.
        s.unit->transfer.importInterjection = "NOTIFY PRESET/2/NAME:\"CID:IMPORTEND CID:IMPORTDATA\"\r\n"
                                              "OK GET PRESET/3/NAME:\"CID:IMPORTDATA\" CID:1\r\n";
        const QByteArray content = FakeTransfer::makeImage();
        QVERIFY(writeFile(path("in.qrtsys"), content));
        s.protocol->importFile(url("in.qrtsys"));
        QVERIFY(waitSignal(endSpy));
        QCOMPARE(endSpy.count(), 1);
        QVERIFY(s.unit->transfer.imported == content);
        QCOMPARE(s.unit->transfer.importChunks.size(), FakeTransfer::systemDataSize / 512);
        QCOMPARE(valueSpy.count(), 3);
        QCOMPARE(valueSpy.at(1).at(0).toString(), QStringLiteral("PRESET/2/NAME:\"CID:IMPORTEND CID:IMPORTDATA\""));
        QCOMPARE(valueSpy.at(2).at(0).toString(), QStringLiteral("PRESET/3/NAME:\"CID:IMPORTDATA\""));
    }

    // Commands given during a transfer wait for its end, then go out at once
    // (not with the next periodic request seconds later).
    void queueResumesRightAfterTransfer_data()
    {
        QTest::addColumn<bool>("isExport");
        QTest::newRow("afterExport") << true;
        QTest::newRow("afterImport") << false;
    }
    void queueResumesRightAfterTransfer()
    {
        QFETCH(bool, isExport);
        QSignalSpy endSpy(s.protocol, isExport ? SIGNAL(notify_export_end()) : SIGNAL(notify_import_end()));
        if (isExport) {
            s.protocol->exportFile(url("unit.qrtsys"));
        } else {
            QVERIFY(writeFile(path("in.qrtsys"), FakeTransfer::makeImage()));
            s.protocol->importFile(url("in.qrtsys"));
        }
        QVERIFY(s.protocol->transferState() != TransferIdle);
        s.protocol->set(QStringLiteral("ANLGIN/1/FADER:-10.0"));
        QVERIFY(waitSignal(endSpy));
        QCOMPARE(endSpy.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(s.unit->commands().contains(QStringLiteral("set ANLGIN/1/FADER:-10.0")), TestWait::release * 5);
        // It went out after the last line of the exchange, never in the middle.
        const QStringList got = s.unit->received();
        const int setAt = got.indexOf(QRegularExpression(QStringLiteral("^set ANLGIN/1/FADER:-10\\.0 CID:\\d+$")));
        const QString lastOfExchange = isExport ? QStringLiteral("GET CID:EXPORTDATA EXPORT/FILE:BIN")
                                                : QStringLiteral("SET CID:IMPORTEND IMPORT/FILE:END");
        QVERIFY(setAt > got.lastIndexOf(lastOfExchange));
    }

    // A transfer cut off by the connection's end is reported and leaves the
    // protocol idle; after a new login the next transfer works.
    void connectionEndStopsTransfer_data()
    {
        QTest::addColumn<bool>("isExport");
        QTest::addColumn<bool>("byLogout");
        QTest::newRow("unitClosesDuringExport") << true << false;
        QTest::newRow("unitClosesDuringImport") << false << false;
        QTest::newRow("logoutDuringExport") << true << true;
        QTest::newRow("logoutDuringImport") << false << true;
    }
    void connectionEndStopsTransfer()
    {
        QFETCH(bool, isExport);
        QFETCH(bool, byLogout);
        QSignalSpy failSpy(s.protocol, isExport ? SIGNAL(notify_export_failed()) : SIGNAL(notify_import_failed()));
        QSignalSpy endSpy(s.protocol, isExport ? SIGNAL(notify_export_end()) : SIGNAL(notify_import_end()));
        QVERIFY(writeFile(path("in.qrtsys"), FakeTransfer::makeImage()));
        if (!byLogout)
            s.unit->setFault(FakeUnit::Fault::CloseOnCommand);  // the start line ends the connection
        if (isExport)
            s.protocol->exportFile(url("unit.qrtsys"));
        else
            s.protocol->importFile(url("in.qrtsys"));
        if (byLogout)
            s.protocol->logout();
        QVERIFY(waitSignal(failSpy));
        QCOMPARE(failSpy.count(), 1);
        QCOMPARE(s.protocol->transferState(), int(TransferIdle));
        QCOMPARE(endSpy.count(), 0);

        QVERIFY(relogin());
        if (isExport)
            s.protocol->exportFile(url("unit.qrtsys"));
        else
            s.protocol->importFile(url("in.qrtsys"));
        QVERIFY(waitSignal(endSpy));
        QCOMPARE(endSpy.count(), 1);
        QCOMPARE(failSpy.count(), 1);
        QVERIFY(queueFree());
    }

    void transferNeedsLogin()
    {
        s.protocol->logout();
        QVERIFY(writeFile(path("in.qrtsys"), FakeTransfer::makeImage()));
        QSignalSpy exportEnd(s.protocol, SIGNAL(notify_export_end()));
        QSignalSpy importEnd(s.protocol, SIGNAL(notify_import_end()));
        s.protocol->exportFile(url("unit.qrtsys"));
        s.protocol->importFile(url("in.qrtsys"));
        QCOMPARE(s.protocol->transferState(), int(TransferIdle));
        QTest::qWait(TestWait::quiet);
        QCOMPARE(exportEnd.count() + importEnd.count(), 0);
        QVERIFY(transferLines().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
