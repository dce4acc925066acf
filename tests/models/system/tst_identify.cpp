/*
 * Drives execIdentify() against a FakeUnit listener and judges the outcome from both ends: the
 * connections and bytes the listener saw, and the QTcpSocket children the model still holds. Most
 * cases listen first, attach a signal spy, call the model and then wait with the event loop
 * running, because connecting, sending and closing all need it. Cases that expect silence wait a
 * quiet period before they count, since an unwanted connection would show up only then.
 */
#include "fixture.h"
#include "models/system/systemqrt2408.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

// Identify over the short connection of its own, against our listener on
// 127.0.0.2 at the unit's control port (the model always dials that port, so
// CTest runs this test alone on it).
class TestIdentify : public QObject
{
    Q_OBJECT
    const QHostAddress unitAddress{QStringLiteral("127.0.0.2")};
    const QByteArray identifyLine = "set DEVICE/IDENTIFY:EXE\r\n";

    // The model is the parent of its socket, so its QTcpSocket children are the connections it has
    // not released yet.
    static int sockets(const SystemQRT2408 &m) { return m.findChildren<QTcpSocket *>().size(); }
    // Polls while events run, so a socket that goes through deleteLater() can disappear during the
    // wait; the result is false once TestWait::reply has passed.
    static bool released(const SystemQRT2408 &m)
    {
        return QTest::qWaitFor([&] { return sockets(m) == 0; }, TestWait::reply);
    }
    // Waits until the unit has seen a client come and go again.
    static bool servedAndClosed(FakeUnit &unit, const QSignalSpy &connected)
    {
        // hasClient() is also false before the client arrives, so the count must have risen before
        // its absence means closed.
        return QTest::qWaitFor([&] { return connected.count() > 0 && !unit.hasClient(); }, TestWait::reply);
    }

private slots:
    // Runs after each test function and each data row, and deletes what still waits on
    // deleteLater(), so that no old object reaches into the next case.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void sendsOneBareLineThenCloses()
    {
        FakeUnit unit;
        QVERIFY(unit.listen(unitAddress, SystemQRT2408::identifyPort));
        QSignalSpy connected(&unit, &FakeUnit::clientConnected);
        SystemQRT2408 m;
        m.execIdentify(unitAddress.toString());
        QCOMPARE(sockets(m), 1);  // the model owns it while it runs
        QVERIFY(servedAndClosed(unit, connected));
        // No CID, no password, nothing before it; then the client closed.
        QCOMPARE(unit.receivedBytes(), identifyLine);
        // The unit seeing the close is not enough: the model must also have given up its socket
        // object.
        QVERIFY(released(m));
    }

    void secondCallWhileRunningIsDropped()
    {
        FakeUnit unit;
        QVERIFY(unit.listen(unitAddress, SystemQRT2408::identifyPort));
        QSignalSpy connected(&unit, &FakeUnit::clientConnected);
        SystemQRT2408 m;
        m.execIdentify(unitAddress.toString());
        // No event has been processed since the first call, so that attempt is still under way.
        m.execIdentify(unitAddress.toString());
        QVERIFY(servedAndClosed(unit, connected));
        // A queued second attempt would start only after the first has ended, hence the further
        // wait before counting.
        QTest::qWait(TestWait::quiet);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(unit.receivedBytes(), identifyLine);
    }

    void refusedAttemptLeavesTheNextFree()
    {
        SystemQRT2408 m;
        m.execIdentify(unitAddress.toString());  // nobody listens yet
        // The refusal itself has to free the socket; otherwise the second call would be dropped as
        // one made during a running attempt.
        QVERIFY(released(m));
        FakeUnit unit;
        QVERIFY(unit.listen(unitAddress, SystemQRT2408::identifyPort));
        QSignalSpy connected(&unit, &FakeUnit::clientConnected);
        m.execIdentify(unitAddress.toString());
        QVERIFY(servedAndClosed(unit, connected));
        QCOMPARE(unit.receivedBytes(), identifyLine);
    }

    void anythingButAnIpv4AddressOpensNothing_data()
    {
        QTest::addColumn<QString>("adr");
        QTest::newRow("notAnAddress") << "not an address";
        QTest::newRow("empty") << "";
        QTest::newRow("ipv6Loopback") << "::1";
        QTest::newRow("hostName") << "localhost";
        // The address part is valid, but the port suffix makes the text as a whole no IPv4
        // address.
        QTest::newRow("withPort") << "127.0.0.2:54726";
    }
    void anythingButAnIpv4AddressOpensNothing()
    {
        QFETCH(QString, adr);
        // Listeners wherever these texts could lead, if they were dialled.
        FakeUnit v4, loopback, v6;
        QVERIFY(v4.listen(unitAddress, SystemQRT2408::identifyPort));
        QVERIFY(loopback.listen(QHostAddress::LocalHost, SystemQRT2408::identifyPort));
        const bool haveV6 = v6.listen(QHostAddress::LocalHostIPv6, SystemQRT2408::identifyPort);
        QSignalSpy a(&v4, &FakeUnit::clientConnected), b(&loopback, &FakeUnit::clientConnected),
            c(&v6, &FakeUnit::clientConnected);
        SystemQRT2408 m;
        m.execIdentify(adr);
        QCOMPARE(sockets(m), 0);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(a.count() + b.count() + c.count(), 0);
        if (!haveV6)
            qInfo("no IPv6 loopback here: only that no socket was opened is checked for ::1");
    }

    void identifyWithoutLoginSendsNothing()
    {
        FakeUnit unit;
        QVERIFY(unit.listen(unitAddress, SystemQRT2408::identifyPort));
        QSignalSpy connected(&unit, &FakeUnit::clientConnected);
        // Declared before the model so that it outlives it, as the model holds its address.
        MixerProtocol loggedOut;
        SystemQRT2408 m;
        m.m_protocol = &loggedOut;
        m.execIdentify();  // goes through the protocol only, which drops it
        QCOMPARE(sockets(m), 0);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(connected.count(), 0);
        // The dropped request must not have moved the protocol out of idle either.
        QCOMPARE(loggedOut.state(), int(ProtocolIdle));
    }

    void destroyingTheModelMidConnectionIsSafe()
    {
        FakeUnit unit;
        QVERIFY(unit.listen(unitAddress, SystemQRT2408::identifyPort));
        auto m = std::make_unique<SystemQRT2408>();
        // Becomes null by itself when the socket is destroyed, so the check after the reset
        // touches no freed memory.
        QPointer<QTcpSocket> socket;
        m->execIdentify(unitAddress.toString());
        QCOMPARE(sockets(*m), 1);
        socket = m->findChild<QTcpSocket *>();
        m.reset();
        QVERIFY(socket.isNull());  // went with its owner
        // Gives events left over from the broken connection time to run after both objects are
        // gone.
        QTest::qWait(TestWait::quiet);
    }
};

QTEST_GUILESS_MAIN(TestIdentify)
#include "tst_identify.moc"
