#include "firmimage.h"
#include "fwfixture.h"

#include <QProcess>
#include <QtTest>

// The program's entry as a process of its own. Its list starts discovery,
// which multicasts on every interface, so this runs only inside the private
// network namespace of scripts/netns-run.sh.
class TestFwMainNetns : public QObject
{
    Q_OBJECT

    static QString probeDocument(const char *name)
    {
        return QStringLiteral(FWTEST_SOURCE_DIR "/") + QLatin1String(name);
    }

private slots:
    void initTestCase()
    {
        if (!insidePrivateNetwork())
            QSKIP("the tool multicasts on every interface: run this test only through scripts/netns-run.sh (MIXDESK_NETNS=1)");
    }

    void publishesTheCarriedImage()
    {
        const QByteArray image = loadFirmwareImage(QLatin1String(defaultImagePath));
        const FirmwareHeader h = FirmwareHeader::parse(image);
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(FWPROBE_PATH), {probeDocument("probe_context.qml")});
        QVERIFY(probe.waitForFinished(FwWait::reply));
        const QString out = QString::fromUtf8(probe.readAll());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 3, qPrintable(out));
        const QString expected = QStringLiteral("probe: udpmachine=true firmVersion=%1 firmBuild=%2 isQrt2408=%3")
                                     .arg(firmVersionText(h.version)).arg(h.build).arg(h.isQrt2408 ? "true" : "false");
        QVERIFY2(out.contains(expected), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("bin file: %1 %2 %3").arg(h.isQrt2408 ? "true" : "false").arg(h.version).arg(h.build)),
                 qPrintable(out));
    }

    void documentWithoutRootReturnsMinusOne()
    {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(FWPROBE_PATH), {probeDocument("probe_broken.qml")});
        QVERIFY(probe.waitForFinished(FwWait::reply));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 255);
    }

    // The program itself with its own window document: it loads it and keeps
    // running (a document without a root object would end it at once).
    void programStartsOffscreen()
    {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStringLiteral(FWUPDATE_PATH), QStringList());
        QString out;
        const bool started = QTest::qWaitFor([&] {
            out += QString::fromUtf8(tool.readAll());
            return out.contains(QLatin1String("bin file:")) || tool.state() == QProcess::NotRunning;
        }, FwWait::reply);
        QVERIFY2(started, qPrintable(out));
        QTest::qWait(FwWait::quiet);
        out += QString::fromUtf8(tool.readAll());
        QVERIFY2(tool.state() == QProcess::Running, qPrintable(out));
        QVERIFY2(!out.contains(QLatin1String("qrc:/")), qPrintable(out));  // no document errors
        tool.kill();
        tool.waitForFinished(FwWait::reply);
    }
};

QTEST_GUILESS_MAIN(TestFwMainNetns)
#include "tst_fwmain_netns.moc"
