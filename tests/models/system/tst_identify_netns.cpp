#include "fixture.h"
#include "models/system/systemqrt2408.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

// Identify to an address that nobody holds: the attempt gets no answer, so
// only the model's own time-out ends it. That needs a network where such an
// address exists, so this runs inside the private namespace of
// scripts/netns-run.sh (192.0.2.1 us, 192.0.2.2 the unit, 192.0.2.3 nobody).
class TestIdentifyNetns : public QObject
{
    Q_OBJECT
    QHostAddress unitAddress;
    const QString nobody = QStringLiteral("192.0.2.3");
    static constexpr int timeoutMs = 200;  ///< injected
    // Only the time-out can release the socket this early: the kernel gives
    // up on an address nobody answers for only after about 3 s.
    static constexpr int releasedWithinMs = 10 * timeoutMs;

    static int sockets(const SystemQRT2408 &m) { return m.findChildren<QTcpSocket *>().size(); }

private slots:
    void initTestCase()
    {
        if (qgetenv("MIXDESK_NETNS") != "1")
            QSKIP("needs the private network of scripts/netns-run.sh (MIXDESK_NETNS=1)");
        unitAddress = QHostAddress(QString::fromLatin1(qgetenv("MIXDESK_NETNS_UNIT")));
        QVERIFY2(!unitAddress.isNull(), "MIXDESK_NETNS_UNIT holds no address");
    }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void unansweredAttemptIsGivenUpAndTheNextStartsAfresh()
    {
        FakeUnit unit;
        QVERIFY(unit.listen(unitAddress, SystemQRT2408::identifyPort));
        QSignalSpy connected(&unit, &FakeUnit::clientConnected);
        SystemQRT2408 m;
        m.setIdentifyTimeout(timeoutMs);

        m.execIdentify(nobody);
        QCOMPARE(sockets(m), 1);
        // Meanwhile a request for the real unit is dropped, not queued.
        m.execIdentify(unitAddress.toString());
        QTest::qWait(timeoutMs / 2);
        QCOMPARE(sockets(m), 1);
        QVERIFY(QTest::qWaitFor([&] { return sockets(m) == 0; }, releasedWithinMs));
        QCOMPARE(connected.count(), 0);

        // Released: the next call dials again and the unit gets its line.
        m.execIdentify(unitAddress.toString());
        QVERIFY(QTest::qWaitFor([&] { return connected.count() == 1 && !unit.hasClient(); }, TestWait::reply));
        QCOMPARE(unit.receivedBytes(), QByteArray("set DEVICE/IDENTIFY:EXE\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestIdentifyNetns)
#include "tst_identify_netns.moc"
