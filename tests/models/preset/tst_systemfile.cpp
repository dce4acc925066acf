/*
 * Tests the system data file end to end: what an export writes, which files an import accepts, how
 * old versions are converted, and what goes to a unit when online. Most cases run the same file
 * through two paths, the preset model's import and the separate qrtsys_check program, and expect
 * the same verdict from both. A file is usually made by editedImage, damaged if the case asks for
 * it, and written into a temporary folder that init creates and cleanup deletes around every test
 * and data row. A refusal must leave image, properties and echo as they were, while an accepted
 * offline import replays the system-wide fields as tokens.
 */
#include "fixture.h"
#include "offlinesession.h"
#include "privatehome.h"
#include "offlinetest.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace B = OfflineModePresetBlock;

// Lets the test tables store an edit function in a column. A default-constructed ImageEdit stands
// for an unedited image.
Q_DECLARE_METATYPE(ImageEdit)

namespace {

// What qrtsys_check says about a file: its first line and its exit code.
struct Verdict {
    QString line;
    // 0 for an accepted file, 1 for a refused one, and -1 when the program gave no exit code of
    // its own.
    int exitCode = -1;
};

// Takes the file to check and optionally a second path, to which the program saves the imported
// image.
Verdict qrtsysCheck(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(QRTSYS_CHECK), args);
    // Also false when the program could not be started. The text in angle brackets then shows up
    // in the failed comparison, and the QProcess destructor kills a program that is still running.
    if (!p.waitForFinished(TestWait::reply * 5))
        return {QStringLiteral("<did not finish>"), -1};
    if (p.exitStatus() != QProcess::NormalExit)
        return {QStringLiteral("<crashed>"), -1};
    return {QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0), p.exitCode()};
}

void setVersion(OfflineModeImage &img, qint32 version)
{
    // Writes block 0 alone, which is enough for the import to treat the file as that version.
    img.setS32(0, B::dataVersion, version);
}

} // namespace

// The system data file: export, the checks of both imports, the old-format
// conversion, and the test program that runs the offline import on a file.
class TestSystemFile : public QObject
{
    Q_OBJECT
    QTemporaryDir *dir = nullptr;

    // Usable only between init and cleanup, while the folder exists.
    QString path(const QString &name) const { return dir->filePath(name); }

private slots:
    void init()
    {
        // QtTest calls init before each data row as well, so rows can reuse names such as
        // "in.qrtsys" without meeting each other's files.
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
    }
    void cleanup()
    {
        // Deleting the object removes the folder with everything in it.
        delete dir;
        dir = nullptr;
    }

    // Right after the offline start: names from the preset list, the
    // pattern switches from the auxiliary model (not the factory 1-4), the
    // device and system names, and a valid checksum in every block.
    void exportAfterTheOfflineStart()
    {
        OfflineSession o;
        // Offline, each setter's value comes back as an echo and reaches its model, so the export
        // below finds it there. Preset 3 is block 2.
        o.preset.setPresetName(3, "Show A");
        o.aux.setPatternSwPatternA(9);
        o.aux.setPatternSwPatternB(10);
        o.aux.setPatternSwPatternC(11);
        o.aux.setPatternSwPatternD(16);
        o.system.setSystemName(QString::fromUtf8("ホール"));
        o.system.setDeviceName("Mixer 1");
        QVERIFY(o.exportTo(path("show.qrtsys")));
        const QByteArray file = readFile(path("show.qrtsys"));
        QCOMPARE(file.size(), 131072);
        OfflineModeImage img;
        QVERIFY(img.assign(file));
        for (int b = 0; b < 16; ++b) {
            QCOMPARE(img.s32(b, B::checksum), OfflineModeImage::blockChecksum(file, b));
            // A name belongs to its own block, so 15 blocks have an empty one. The pattern
            // switches and the system and device names below are the same in all 16.
            QCOMPARE(img.name(b, B::presetName), b == 2 ? QString("Show A") : QString());
            // The switches A to D are four consecutive bytes.
            QCOMPARE(QList<int>({img.u8(b, B::patternSw), img.u8(b, B::patternSw + 1), img.u8(b, B::patternSw + 2),
                                 img.u8(b, B::patternSw + 3)}),
                     QList<int>({9, 10, 11, 16}));
            QCOMPARE(img.name(b, B::systemName), QString::fromUtf8("ホール"));
            QCOMPARE(img.name(b, B::deviceName), QString("Mixer 1"));
        }
    }

    // Opening that file replays the system-wide fields in order and leaves
    // the image equal to the file; exporting it again gives the same bytes.
    void importReplaysTheSystemFields()
    {
        {
            // This session ends with the inner scope, so the file is the only thing the second
            // session can get its values from.
            OfflineSession o;
            o.preset.setPresetName(1, "First");
            o.aux.setPatternSwPatternC(7);
            o.system.setWallContPower(true);
            o.system.setSystemName("Hall");
            o.system.setDeviceName("Mixer 1");
            o.save(0);  // the power travels in the blocks; the import takes block 0's
            QVERIFY(o.exportTo(path("in.qrtsys")));
        }
        const QByteArray file = readFile(path("in.qrtsys"));
        OfflineSession o;
        QSignalSpy old(&o.preset, &PresetQRT2408::loadOldSystemData);
        QVERIFY(o.importFrom(path("in.qrtsys")));
        QCOMPARE(o.preset.importRefusal(), QString());
        // The image equals the file even after the replay, so the echoed tokens have not altered
        // it.
        QCOMPARE(o.preset.offlineImage().bytes(), file);
        QStringList expected;
        for (int i = 1; i <= 16; ++i)
            expected << QString("PRESET/%1/NAME:\"%2\"").arg(i).arg(i == 1 ? "First" : "");
        expected << "PATSW/A:1" << "PATSW/B:2" << "PATSW/C:7" << "PATSW/D:4" << "DEVICE/CONTROL/PWR:ON"
                 << "DEVICE/SYSNAME:\"Hall\"" << "DEVICE/MODELNAME:\"Mixer 1\"";
        QCOMPARE(o.echo, expected);
        QCOMPARE(old.count(), 0);
        QCOMPARE(o.preset.presetName().at(0), QString("First"));
        QCOMPARE(o.aux.patternSwPatternC(), 7);
        QVERIFY(o.system.wallContPower());
        QCOMPARE(o.system.deviceName(), QString("Mixer 1"));

        // With two paths the program imports the first file and saves to the second. Identical
        // bytes show that import and export lose nothing.
        const Verdict v = qrtsysCheck({path("in.qrtsys"), path("out.qrtsys")});
        QCOMPARE(v.line, QString("accepted"));
        QCOMPARE(v.exitCode, 0);
        QCOMPARE(readFile(path("out.qrtsys")), file);
    }

    // Each check, through the program's import and through the test program.
    void checks_data()
    {
        QTest::addColumn<ImageEdit>("edit");
        QTest::addColumn<int>("sizeChange");
        QTest::addColumn<int>("corruptAt");  ///< a byte changed after the checksums were made, or -1
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("oldVersion");
        QTest::newRow("factoryImageAccepted") << ImageEdit() << 0 << -1 << "accepted" << "";
        // The size is compared before anything else in the file counts: one byte less than 131072
        // is enough for a refusal.
        QTest::newRow("oneByteShorterRefused") << ImageEdit() << -1 << -1 << "refused: size is 131071 bytes, not 131072" << "";
        QTest::newRow("oneByteLongerRefused") << ImageEdit() << 1 << -1 << "refused: size is 131073 bytes, not 131072" << "";
        QTest::newRow("emptyFileRefused") << ImageEdit() << -131072 << -1 << "refused: size is 0 bytes, not 131072" << "";
        // Offset 100 inside the last block. The message gives both numberings, block 15 counted
        // from 0 and preset 16 counted from 1.
        QTest::newRow("changedByteInBlock15Refused") << ImageEdit() << 0 << 15 * B::size + 100
                                                    << "refused: checksum of block 15 (preset 16) is wrong" << "";
        QTest::newRow("markOtherThan36Refused") << ImageEdit([](OfflineModeImage &i) { i.setS32(0, B::formatMark, 35); })
                                               << 0 << -1 << "refused: format mark is 35, not 36" << "";
        // Block 4 has a mark of 0 here and the file still passes.
        QTest::newRow("markOnlyCheckedInBlock0") << ImageEdit([](OfflineModeImage &i) { i.setS32(4, B::formatMark, 0); })
                                                << 0 << -1 << "accepted" << "";
        QTest::newRow("version4RefusedWithoutASignal") << ImageEdit([](OfflineModeImage &i) { setVersion(i, 4); })
                                                      << 0 << -1 << "refused: data version 4 is newer than 3" << "";
        // The version is read as an unsigned number, so -1 becomes 4294967295 and fails as too new
        // rather than passing as older than 3.
        QTest::newRow("negativeVersionIsAHugeOne") << ImageEdit([](OfflineModeImage &i) { setVersion(i, -1); })
                                                  << 0 << -1 << "refused: data version 4294967295 is newer than 3" << "";
        // Version 1 is reported as "1.00"; 2 and 0 are both reported as "1.10". All three are
        // accepted and converted.
        QTest::newRow("version1Converted") << ImageEdit([](OfflineModeImage &i) { setVersion(i, 1); }) << 0 << -1 << "accepted" << "1.00";
        QTest::newRow("version2Converted") << ImageEdit([](OfflineModeImage &i) { setVersion(i, 2); }) << 0 << -1 << "accepted" << "1.10";
        QTest::newRow("version0Converted") << ImageEdit([](OfflineModeImage &i) { setVersion(i, 0); }) << 0 << -1 << "accepted" << "1.10";
    }
    void checks()
    {
        QFETCH(ImageEdit, edit);
        QFETCH(int, sizeChange);
        QFETCH(int, corruptAt);
        QFETCH(QString, verdict);
        QFETCH(QString, oldVersion);
        QByteArray bytes = editedImage(edit);
        // Changed after editedImage has finished, so the stored checksum no longer fits the block.
        if (corruptAt >= 0)
            bytes[corruptAt] = char(bytes.at(corruptAt) + 1);
        // A negative change cuts bytes off the end. Otherwise zeros are appended, and a change of
        // 0 appends nothing.
        if (sizeChange < 0)
            bytes.chop(-sizeChange);
        else
            bytes.append(QByteArray(sizeChange, '\0'));
        QVERIFY(writeFile(path("in.qrtsys"), bytes));

        const Verdict v = qrtsysCheck({path("in.qrtsys")});
        QCOMPARE(v.line, verdict);
        QCOMPARE(v.exitCode, verdict == "accepted" ? 0 : 1);

        OfflineSession o;
        o.preset.setPresetName(1, "Before");
        // Without a difference from the files, an import that wrongly replaced the image could go
        // unnoticed in the comparison below.
        o.save(3);  // an image that differs from any file
        o.echo.clear();
        const QByteArray imageBefore = o.preset.offlineImage().bytes();
        QSignalSpy old(&o.preset, &PresetQRT2408::loadOldSystemData);
        const bool accepted = verdict == "accepted";
        QCOMPARE(o.importFrom(path("in.qrtsys")), accepted);
        QCOMPARE(old.count(), oldVersion.isEmpty() ? 0 : 1);
        if (!oldVersion.isEmpty())
            QCOMPARE(old.at(0).at(0).toString(), oldVersion);
        if (accepted) {
            QCOMPARE(o.preset.importRefusal(), QString());
            QCOMPARE(o.preset.offlineImage().s32(0, B::dataVersion), 3);
            // 16 preset names, four pattern switches and three device fields.
            QCOMPARE(o.echo.size(), 16 + 4 + 3);
        } else {
            // importRefusal() gives the bare reason, and the test program prints the same reason
            // behind "refused: ".
            QCOMPARE("refused: " + o.preset.importRefusal(), verdict);
            QCOMPARE(o.preset.offlineImage().bytes(), imageBefore);
            QCOMPARE(o.echo, QStringList());
            QCOMPARE(o.preset.presetName().at(0), QString("Before"));
        }
        // Only a file of the right size is read at all.
        QCOMPARE(o.preset.importedFileBytes().isEmpty(), bytes.size() != 131072);
    }

    // Data versions 1 and 2 kept the controller fields in record A, the
    // bytes of 6450-6457 at 1776 and the wall-controller power only in
    // block 0 at 7169.
    void oldVersionConversion()
    {
        const QByteArray file = editedImage([](OfflineModeImage &i) {
            setVersion(i, 2);
            // The old power is set in block 0 alone, and the new field is cleared in all blocks
            // below. A set flag after the import can therefore come only from the conversion.
            i.setU8(0, B::oldWallContPower, 1);
            for (int b = 0; b < 16; ++b) {
                i.setS32(b, B::dataVersion, 2);
                i.setU8(b, B::wallContPower, 0);
                for (int c = 0; c < 8; ++c) {
                    const int ra = B::controllerAAt(c);
                    // Gives 1 to 6 and then starts again: controller 5 gets 6, controller 6 gets
                    // 1.
                    i.setU8(b, ra + B::ControllerA::oldMode, quint8(c % 6 + 1));
                    i.setU8(b, ra + B::ControllerA::oldMoved, quint8(0x40 + b));
                    // Block, controller and source each shift the value, so a copy that is off by
                    // one in any of them shows. The largest sum is 15 + 7 + 7 = 29.
                    for (int s = 0; s < 8; ++s)
                        i.setU8(b, ra + B::ControllerA::oldSources + s, quint8(b + c + s));
                }
                // The values stay within a byte: the largest is 0xA0 + 7 + 15 = 0xB6.
                for (int k = 0; k < 8; ++k)
                    i.setU8(b, B::oldFormatMoveFrom + k, quint8(0xA0 + k + b));
            }
        });
        QVERIFY(writeFile(path("old.qrtsys"), file));
        OfflineSession o;
        QSignalSpy old(&o.preset, &PresetQRT2408::loadOldSystemData);
        QVERIFY(o.importFrom(path("old.qrtsys")));
        QCOMPARE(old.count(), 1);
        QCOMPARE(old.at(0).at(0).toString(), QString("1.10"));
        const OfflineModeImage &img = o.preset.offlineImage();
        // A second image loaded from the same file without conversion, as the reference for what
        // each old position held.
        OfflineModeImage source;
        source.assign(file);
        for (int b = 0; b < 16; ++b) {
            QCOMPARE(img.s32(b, B::dataVersion), 3);
            QVERIFY(img.flag(b, B::wallContPower));
            for (int c = 0; c < 8; ++c) {
                const int ra = B::controllerAAt(c);
                const int rb = B::controllerBAt(c);
                // The mode, the moved byte and the eight sources go from record A to record B of
                // the same controller in the same block.
                QCOMPARE(img.u8(b, rb + B::ControllerB::mode), source.u8(b, ra + B::ControllerA::oldMode));
                QCOMPARE(img.u8(b, rb + B::ControllerB::moved), source.u8(b, ra + B::ControllerA::oldMoved));
                for (int s = 0; s < 8; ++s)
                    QCOMPARE(img.u8(b, rb + B::ControllerB::sources + s), source.u8(b, ra + B::ControllerA::oldSources + s));
                QCOMPARE(img.u8(b, ra + B::ControllerA::oldMode), source.u8(b, ra + B::ControllerA::oldMode));  // left in place
            }
            // Eight bytes move together to their new position, again within each block.
            for (int k = 0; k < 8; ++k)
                QCOMPARE(img.u8(b, B::oldFormatMoveTo + k), source.u8(b, B::oldFormatMoveFrom + k));
        }
        QVERIFY(o.echo.contains("DEVICE/CONTROL/PWR:ON"));

        // Saved again, the file is of the current version with right checksums.
        const Verdict v = qrtsysCheck({path("old.qrtsys"), path("new.qrtsys")});
        QCOMPARE(v.line, QString("accepted"));
        const QByteArray converted = readFile(path("new.qrtsys"));
        QCOMPARE(qrtsysCheck({path("new.qrtsys")}).line, QString("accepted"));
        QCOMPARE(OfflineModeImage::readS32(converted, B::dataVersion), 3);
    }

    // A file far too large is refused by its size alone: nothing of it is read.
    void hugeSparseFileIsNotRead()
    {
        QFile f(path("huge.qrtsys"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sets the length without writing any data: 200 * 1024 * 1024 = 209715200 bytes, the
        // number in the message below.
        QVERIFY(f.resize(200LL * 1024 * 1024));
        f.close();
        OfflineSession o;
        QVERIFY(!o.importFrom(path("huge.qrtsys")));
        // Empty bytes show that the size was judged before any content was loaded.
        QVERIFY(o.preset.importedFileBytes().isEmpty());
        QCOMPARE(o.preset.importRefusal(), QString("size is 209715200 bytes, not 131072"));
        const Verdict v = qrtsysCheck({path("huge.qrtsys")});
        QCOMPARE(v.line, QString("refused: size is 209715200 bytes, not 131072"));
        QCOMPARE(v.exitCode, 1);
    }

    void filesThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("missingFile") << "missing.qrtsys" << "refused: no such file";
        QTest::newRow("folder") << "folder.qrtsys" << "refused: not a plain file";
        QTest::newRow("pipe") << "pipe.qrtsys" << "refused: not a plain file";
    }
    void filesThatCannotBeRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, verdict);
        // Folder and pipe are created for every row, whichever name the row uses. The missing file
        // is simply one that is not made.
        QVERIFY(QDir(dir->path()).mkdir("folder.qrtsys"));
        QVERIFY(QProcess::execute("mkfifo", {path("pipe.qrtsys")}) == 0);
        OfflineSession o;
        QVERIFY(!o.importFrom(path(name)));  // a pipe must not be opened: that would wait for a writer
        QCOMPARE("refused: " + o.preset.importRefusal(), verdict);
        QCOMPARE(qrtsysCheck({path(name)}).line, verdict);
    }

    // A write that really fails (the file size limit holds for root as well)
    // returns false and leaves the old file as it was.
    void failedExportKeepsTheOldFile()
    {
        // Recognisable content that is shorter than the limit set below, while the 131072 bytes of
        // an export are far beyond it.
        const QByteArray old(4000, 'o');
        QVERIFY(writeFile(path("old.qrtsys"), old));
        OfflineSession o;
        bool written = true;
        {
            rlimit saved;
            getrlimit(RLIMIT_FSIZE, &saved);
            // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets
            // the write fail with an error that the export can report.
            const sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // Only the soft limit is lowered. The hard limit stays, so the process may raise the
            // soft one again without special rights.
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
            written = o.exportTo(path("old.qrtsys"));
            // Limit and handler are restored before the first check, because a failing QVERIFY
            // returns at once and would leave both in force for the following tests.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, handler);
        }
        QVERIFY(!written);
        QCOMPARE(readFile(path("old.qrtsys")), old);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"old.qrtsys"});  // no stray temporary file
        QVERIFY(o.exportTo(path("old.qrtsys")));  // the same export with room to write
        QCOMPARE(readFile(path("old.qrtsys")).size(), 131072);
    }

    // Online the file goes to the unit as it is, but only after the same
    // checks: a refused file sends nothing and ends as a failed import.
    void onlineImport_data()
    {
        QTest::addColumn<ImageEdit>("edit");
        QTest::addColumn<bool>("badChecksum");
        QTest::addColumn<bool>("sent");
        QTest::newRow("currentVersionSent") << ImageEdit() << false << true;
        // Nothing is converted on the way to the unit: the comparison below expects the bytes of
        // version 1 exactly as they are in the file.
        QTest::newRow("oldVersionSentUnchanged") << ImageEdit([](OfflineModeImage &i) { setVersion(i, 1); }) << false << true;
        QTest::newRow("badChecksumSendsNothing") << ImageEdit() << true << false;
        QTest::newRow("version4SendsNothing") << ImageEdit([](OfflineModeImage &i) { setVersion(i, 4); }) << false << false;
    }
    void onlineImport()
    {
        QFETCH(ImageEdit, edit);
        QFETCH(bool, badChecksum);
        QFETCH(bool, sent);
        QByteArray bytes = editedImage(edit);
        // Flipping one bit is sure to change the byte, here byte 7 of block 8, and the checksum
        // stored there no longer fits.
        if (badChecksum)
            bytes[8 * B::size + 7] = char(bytes.at(8 * B::size + 7) ^ 1);
        QVERIFY(writeFile(path("in.qrtsys"), bytes));

        FakeUnitSession s;
        QVERIFY(s.start());
        PresetQRT2408 preset;
        preset.m_protocol = s.protocol;
        QSignalSpy ended(s.protocol, &MixerProtocol::notify_import_end);
        QSignalSpy failed(s.protocol, &MixerProtocol::notify_import_failed);
        // Remembers how many lines the unit has received so far, so that those from connecting are
        // not blamed on the import.
        const int received = s.unit->received().size();
        preset.importPreset(QUrl::fromLocalFile(path("in.qrtsys")));
        if (sent) {
            // The signal may have come before wait() is reached, and wait() notices only new ones,
            // hence the look at the count first.
            QVERIFY(ended.count() > 0 || ended.wait(TestWait::reply));
            QCOMPARE(s.unit->transfer.imported, bytes);
            QCOMPARE(failed.count(), 0);
        } else {
            // Counted without waiting: a refusal is signalled during the call to importPreset
            // itself.
            QCOMPARE(failed.count(), 1);
            // Gives a line sent by mistake time to reach the unit before the absence of traffic is
            // checked.
            QTest::qWait(TestWait::quiet);
            QCOMPARE(s.unit->received().mid(received), QStringList());
            // -1 means that no import was announced to the unit, not even its size.
            QCOMPARE(s.unit->transfer.importAnnounced, qint64(-1));
            QCOMPARE(ended.count(), 0);
        }
        s.stop();
    }
};

PRIVATE_HOME_GUILESS_MAIN(TestSystemFile)
#include "tst_systemfile.moc"
