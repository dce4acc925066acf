#include "fakessdp.h"
#include "fixture.h"
#include "login/udpmm.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

// Discovery for real: the list multicasts its searches and the fake unit's
// SSDP responder answers by unicast. This sends on every non-loopback
// interface, so it runs only inside the private namespace that
// scripts/netns-run.sh makes (veth0 192.0.2.1, veth1 192.0.2.2 = the unit).
class TestDiscoveryNetns : public QObject
{
    Q_OBJECT
    FakeSsdpResponder unit;
    QHostAddress unitAddress;

    static QJsonObject json(const QSignalSpy &spy, int i) { return QJsonDocument::fromJson(spy.at(i).at(0).toString().toUtf8()).object(); }

private slots:
    void initTestCase()
    {
        if (qgetenv("MIXDESK_NETNS") != "1")
            QSKIP("discovery multicasts on every interface: run this test only through scripts/netns-run.sh (MIXDESK_NETNS=1)");
        unitAddress = QHostAddress(QString::fromLatin1(qgetenv("MIXDESK_NETNS_UNIT")));
        QVERIFY2(!unitAddress.isNull(), "MIXDESK_NETNS_UNIT holds no address");
    }

    void init()
    {
        unit.nickname = QString::fromUtf8("会議室 A");
        unit.modelName = QStringLiteral("QR-T2408");
        QVERIFY2(unit.start(unitAddress), qPrintable(unit.errorString()));
    }
    void cleanup()
    {
        unit.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void findsTheFakeUnit()
    {
        UdpMachineList list;
        QSignalSpy added(&list, SIGNAL(toUiAddNode(QString)));
        QSignalSpy cleared(&list, SIGNAL(clearUdp()));
        list.loginScreenEnabled();
        list.udpStartStop(true);
        QTRY_VERIFY_WITH_TIMEOUT(added.count() >= 1, TestWait::reply);
        const QJsonObject o = json(added, 0);
        QCOMPARE(o.value("action").toString(), QStringLiteral("add"));
        QCOMPARE(o.value("m_nickname").toString(), unit.nickname);
        QCOMPARE(o.value("m_ipaddr").toString(), unitAddress.toString());
        QCOMPARE(o.value("m_modelname").toString(), unit.modelName);
        QCOMPARE(o.value("m_uuid").toString(), unit.uuid);
        QCOMPARE(o.value("m_version").toString(), unit.version);

        // The search on the other interface is answered as well: still one unit.
        QTest::qWait(TestWait::quiet + 2 * UdpMachineList::fastSearchMs);
        QCOMPARE(added.count(), 1);
        QCOMPARE(list.nodes().size(), 1);

        // Stopped and started again: the list empties and the unit comes back.
        list.udpStartStop(false);
        QCOMPARE(cleared.count(), 1);
        list.udpStartStop(true);
        QTRY_VERIFY_WITH_TIMEOUT(added.count() >= 2, TestWait::reply);
        QCOMPARE(json(added, 1).value("m_ipaddr").toString(), unitAddress.toString());
    }

    void otherModelIsNotListed()
    {
        unit.modelName = QStringLiteral("QR-T1204");
        UdpMachineList list;
        QSignalSpy added(&list, SIGNAL(toUiAddNode(QString)));
        list.loginScreenEnabled();
        list.udpStartStop(true);
        QTRY_VERIFY_WITH_TIMEOUT(unit.searchesAnswered() >= 1, TestWait::reply);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(added.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDiscoveryNetns)
#include "tst_discovery_netns.moc"
