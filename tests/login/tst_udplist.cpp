#include "login/udpmm.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The discovery list with no network: a recording socket in place of the
// UDP socket, a timer fired by hand and made-up interfaces. Covers the
// search rotation and timer periods, the node list with its NodeMessages,
// ageing, deleteIp, stop and the restart after a socket error.

namespace {

// Records what would have gone out; datagrams are handed in by deliver().
class RecordingSocket : public UdpSearchSocket
{
public:
    using UdpSearchSocket::UdpSearchSocket;

    // One send as the list asked for it, together with the interface in force at that moment.
    struct Sent {
        QString interfaceName;
        QByteArray bytes;
        QHostAddress to;
        quint16 port;
    };

    // Choosing an interface and sending are separate calls. The choice is remembered here because
    // sendDatagram() is not told the interface.
    void setMulticastInterface(const UdpSearchInterface &iface) override
    {
        m_current = iface.name;
        chosen.append(iface.name);
    }
    void sendDatagram(const QByteArray &bytes, const QHostAddress &to, quint16 port) override
    {
        // The interface is the last one chosen, so a list that chooses if0 once and sends three
        // times is recorded as three sends on if0.
        sent.append(Sent{m_current, bytes, to, port});
        if (failOnSend) {
            // The signal is emitted inside the send, so the list's restart runs to its end before
            // this function continues.
            emit failed();
            // Writing a member after the signal makes this object's survival part of the test: the
            // socket must outlive the handler that replaces it.
            touchedAfterFailure = true;  // a socket deleted in its own signal would not get here alive
        }
    }
    bool hasPendingDatagrams() const override { return !inbox.isEmpty(); }
    // Needs a waiting datagram, since takeFirst() must not be called on an empty list. Callers ask
    // hasPendingDatagrams() first. Datagrams leave in the order they were queued.
    QByteArray readDatagram(QHostAddress *sender) override
    {
        const auto next = inbox.takeFirst();
        *sender = next.second;
        return next.first;
    }

    void deliver(const QByteArray &bytes, const QHostAddress &from)
    {
        // Queued before the signal, because the list reads the inbox from within readyRead.
        inbox.append({bytes, from});
        emit readyRead();
    }
    QStringList sentInterfaces() const
    {
        QStringList names;
        for (const Sent &s : sent)
            names.append(s.interfaceName);
        return names;
    }

    // Holds each call to setMulticastInterface(), while sent holds each datagram. Comparing the
    // two shows whether the list chooses an interface again when it has not changed.
    QStringList chosen;
    QList<Sent> sent;
    QList<QPair<QByteArray, QHostAddress>> inbox;
    bool failOnSend = false;
    bool touchedAfterFailure = false;

private:
    QString m_current;
};

// Time passes only when a test calls fire(), so no test waits for a real period.
class ManualTimer : public UdpSearchTimer
{
public:
    void start(int intervalMs) override
    {
        // Each start is appended, restarts included, so the list of periods shows when the search
        // changed from fast to slow and when it began afresh.
        starts.append(intervalMs);
        active = true;
    }
    void stop() override { active = false; }
    // Emits whether or not the timer is active; the active flag is only there to be checked after
    // a stop.
    void fire() { emit timeout(); }

    QList<int> starts;
    bool active = false;
};

UdpSearchInterface makeInterface(const QString &name, const QString &ip, const QString &broadcast)
{
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(ip));
    // An empty broadcast text leaves the entry without a broadcast address, which is how the
    // unusable interfaces are made.
    if (!broadcast.isEmpty())
        entry.setBroadcast(QHostAddress(broadcast));
    // The default QNetworkInterface is invalid and carries no flags, so a list that asked for up
    // or multicast would reject these interfaces.
    return UdpSearchInterface{QNetworkInterface(), name, {entry}};
}

// Names run from if0 and each interface has its own network: the third octet is i + 10, so if0
// gets 10 and if2 gets 12. A count of 0 gives an empty list.
QList<UdpSearchInterface> usableInterfaces(int count)
{
    QList<UdpSearchInterface> list;
    for (int i = 0; i < count; ++i)
        list.append(makeInterface(QStringLiteral("if%1").arg(i), QStringLiteral("192.0.%1.1").arg(i + 10), QStringLiteral("192.0.%1.255").arg(i + 10)));
    return list;
}

// Builds an answer the list accepts with its default host name. Every field has a default, so a
// test names just the one it changes. Two calls with different nicknames still share the uuid
// "u-1".
QByteArray reply(const QByteArray &nickname = "Hall", const QByteArray &uuid = "u-1", const QByteArray &version = "1.10",
                 const QByteArray &model = "QR-T2408")
{
    return "HTTP/1.1 200 OK\r\nST: upnp:rootdevice\r\n\r\nVORTAN: model=\"" + model + "\", version=\"" + version + "\", name=\"" + nickname
        + "\", uuid=\"" + uuid + "\"\r\n";
}

// Units are told apart by sender address, so two addresses are enough to stand for two units.
const QHostAddress unitA(QStringLiteral("192.0.2.2"));
const QHostAddress unitB(QStringLiteral("192.0.2.3"));

// Text that is not a JSON object gives an empty object, so later comparisons fail on missing
// values instead of crashing.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Used to check the exact set of keys, so that a message with an extra field fails too. Sorting
// makes the comparison independent of key order.
QStringList keysOf(const QVariant &message)
{
    QStringList keys = json(message.toString()).keys();
    keys.sort();
    return keys;
}

// A list wired to the stand-ins, searching, with spies on its four signals.
struct Rig {
    // Declared before the list, and so destroyed after it, because the interface source given to
    // the list reads this member.
    QList<UdpSearchInterface> interfaces;
    UdpMachineList list;
    ManualTimer *timer = new ManualTimer;
    // QPointers turn null when a socket is deleted, so the rig can keep sockets that the list has
    // already released. The newest is last.
    QList<QPointer<RecordingSocket>> sockets;
    // The spies are members initialised before the constructor body runs, so they also catch what
    // the list emits while it is being started.
    QSignalSpy added{&list, SIGNAL(toUiAddNode(QString))};
    QSignalSpy removed{&list, SIGNAL(toUiRemoveNode(QString))};
    QSignalSpy updated{&list, SIGNAL(toUiUpdateNode(QString))};
    QSignalSpy cleared{&list, SIGNAL(clearUdp())};

    // With enable false the search is started but the login screen is not announced, which leaves
    // ticks without effect.
    explicit Rig(QList<UdpSearchInterface> ifaces, bool enable = true) : interfaces(std::move(ifaces))
    {
        list.setSearchTimer(timer);
        list.setInterfaceSource([this] { return interfaces; });
        list.setSocketFactory([this](QObject *parent) {
            auto *s = new RecordingSocket(parent);
            sockets.append(s);
            return s;
        });
        if (enable)
            list.loginScreenEnabled();
        list.udpStartStop(true);
    }
    // The socket in use now. After a restart this is the new one, so a test that needs the old one
    // must keep its own pointer beforehand.
    RecordingSocket *socket() const { return sockets.last(); }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            timer->fire();
    }
    int count(const QHostAddress &unit) const
    {
        for (const UdpMachineNode *n : list.nodes()) {
            if (n->m_ipaddr == unit.toString())
                return n->m_count;
        }
        // -1 means not listed, which keeps a missing unit apart from a listed one with no misses
        // (0).
        return -1;
    }
};

} // namespace

class TestUdpList : public QObject
{
    Q_OBJECT

private slots:
    void addMessageCarriesTheUnit()
    {
        Rig r(usableInterfaces(1));
        // The nickname arrives percent-encoded and is expected decoded: "Hall%20A" becomes "Hall
        // A".
        r.list.handleDatagram(reply("Hall%20A"), unitA);
        QCOMPARE(r.added.count(), 1);
        const QString text = r.added.at(0).at(0).toString();
        const QJsonObject o = json(text);
        QCOMPARE(keysOf(text), (QStringList{"action", "m_count", "m_ipaddr", "m_modelname", "m_nickname", "m_state", "m_uuid", "m_version"}));
        QCOMPARE(o.value("action").toString(), QStringLiteral("add"));
        QCOMPARE(o.value("m_nickname").toString(), QStringLiteral("Hall A"));
        QCOMPARE(o.value("m_ipaddr").toString(), QStringLiteral("192.0.2.2"));
        QCOMPARE(o.value("m_modelname").toString(), QStringLiteral("QR-T2408"));
        QCOMPARE(o.value("m_uuid").toString(), QStringLiteral("u-1"));
        QCOMPARE(o.value("m_version").toString(), QStringLiteral("1.10"));
        // Compared as QJsonValue so that the type counts: a JSON number 0 would not equal the text
        // "0".
        QCOMPARE(o.value("m_state"), QJsonValue(QStringLiteral("0")));  // numbers go out as text
        QCOMPARE(o.value("m_count"), QJsonValue(QStringLiteral("0")));
        // Pins the layout as well as the content: the text must be the indented form that
        // QJsonDocument writes.
        QCOMPARE(text, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)));
        QCOMPARE(r.list.nodes().size(), 1);
        // The cast gives both sides the same base class pointer type for the comparison.
        QCOMPARE(r.list.nodes().first()->owner, static_cast<UdpCB *>(&r.list));
    }

    void nothingListed_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("sender");
        QTest::newRow("emptyDatagram") << QByteArray() << "192.0.2.2";
        // Names an accepted model after the right host name, yet a datagram of a single line lists
        // nothing.
        QTest::newRow("oneLineDatagram") << QByteArray("VORTAN: model=\"QR-T2408\", name=\"Hall\"\r\n") << "192.0.2.2";
        QTest::newRow("otherModel") << reply("Hall", "u-1", "1.10", "QR-T1204") << "192.0.2.2";
        QTest::newRow("notTheMaker") << QByteArray("HTTP/1.1 200 OK\r\nSERVER: Linux/4.14 UPnP/1.0\r\n") << "192.0.2.2";
        // An empty text makes a null QHostAddress. The datagram itself is a good one, so the
        // sender alone decides this case.
        QTest::newRow("senderWithoutAddress") << reply() << "";
    }
    void nothingListed()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, sender);
        Rig r(usableInterfaces(1));
        r.list.handleDatagram(datagram, QHostAddress(sender));
        QCOMPARE(r.added.count(), 0);
        QCOMPARE(r.updated.count(), 0);
        QVERIFY(r.list.nodes().isEmpty());
    }

    void hostNameComesFromTheSetting()
    {
        // No rig and no start here: handleDatagram() works on a list that is not searching.
        UdpMachineList list(nullptr, QStringLiteral("ACME"));
        QCOMPARE(list.upnpHostName(), QStringLiteral("ACME"));
        QSignalSpy added(&list, SIGNAL(toUiAddNode(QString)));
        list.handleDatagram(reply(), unitA);
        QCOMPARE(added.count(), 0);
        // The values here have no quotes, and uuid and version are absent. The unit is listed all
        // the same.
        list.handleDatagram("HTTP/1.1 200 OK\r\nACME: model=QR-T2408, name=X\r\n", unitA);
        QCOMPARE(added.count(), 1);
        QCOMPARE(UdpMachineList().upnpHostName(), QStringLiteral("VORTAN"));
    }

    // A known address: the miss count is reset and each changed field sends
    // one update with only that field and the address, in the order uuid,
    // model, nickname, version.
    void knownUnitReplies_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QStringList>("changedKeys");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("sameFieldsSendNothing") << reply() << QStringList() << QStringList();
        QTest::newRow("changedNickname") << reply("Stage") << QStringList{"m_nickname"} << QStringList{"Stage"};
        QTest::newRow("changedVersionAndUuid") << reply("Hall", "u-2", "1.20") << QStringList{"m_uuid", "m_version"} << QStringList{"u-2", "1.20"};
        // The longer name QR-T2408B still passes the model check, so this is an update of a listed
        // unit and not a datagram to ignore.
        QTest::newRow("changedModelWithinFamily") << reply("Hall", "u-1", "1.10", "QR-T2408B") << QStringList{"m_modelname"} << QStringList{"QR-T2408B"};
    }
    void knownUnitReplies()
    {
        QFETCH(QByteArray, second);
        QFETCH(QStringList, changedKeys);
        QFETCH(QStringList, values);
        Rig r(usableInterfaces(1));
        r.list.handleDatagram(reply(), unitA);
        // With one interface each tick is a whole round, so two ticks give two misses. The reply
        // that follows must bring the count back to 0 even when no field has changed.
        r.tick(2);
        QCOMPARE(r.count(unitA), 2);
        r.list.handleDatagram(second, unitA);
        QCOMPARE(r.count(unitA), 0);
        QCOMPARE(r.added.count(), 1);
        QCOMPARE(r.list.nodes().size(), 1);
        QCOMPARE(r.updated.count(), changedKeys.size());
        // The index pairs each update with its expected key, so the order is checked too: for a
        // new uuid and version, m_uuid must be the first message and m_version the second.
        for (int i = 0; i < changedKeys.size(); ++i) {
            const QString key = changedKeys.at(i);
            QStringList expected{"action", "m_ipaddr", key};
            expected.sort();
            QCOMPARE(keysOf(r.updated.at(i).at(0)), expected);
            const QJsonObject o = json(r.updated.at(i).at(0).toString());
            QCOMPARE(o.value("action").toString(), QStringLiteral("update"));
            QCOMPARE(o.value("m_ipaddr").toString(), unitA.toString());
            QCOMPARE(o.value(key).toString(), values.at(i));
        }
    }

    void unitsListedPerAddress()
    {
        Rig r(usableInterfaces(1));
        r.list.handleDatagram(reply("A"), unitA);
        r.list.handleDatagram(reply("B"), unitB);
        // A repeated reply from a known address adds nothing. Both units carry the same uuid, so
        // the two entries show that the address is the key.
        r.list.handleDatagram(reply("A"), unitA);
        QCOMPARE(r.added.count(), 2);
        QCOMPARE(r.list.nodes().size(), 2);
        QCOMPARE(r.list.nodes().at(0)->m_ipaddr, unitA.toString());
        QCOMPARE(r.list.nodes().at(1)->m_ipaddr, unitB.toString());
    }

    // A silent unit misses one search a round and goes on the fourth.
    void silentUnitDroppedOnFourthRound_data()
    {
        QTest::addColumn<int>("interfaces");
        QTest::newRow("oneInterface") << 1;
        QTest::newRow("threeInterfaces") << 3;
        QTest::newRow("noUsableInterface") << 0;
    }
    void silentUnitDroppedOnFourthRound()
    {
        QFETCH(int, interfaces);
        // Without a usable interface each tick still counts as a round, so silent units age there
        // as well.
        const int round = qMax(1, interfaces);
        Rig r(usableInterfaces(interfaces));
        r.list.handleDatagram(reply(), unitA);
        // Stops one tick short of the drop. With three interfaces that is tick 11: rounds ended on
        // ticks 3, 6 and 9, which makes 3 misses, and tick 12 removes the unit.
        r.tick(4 * round - 1);
        QCOMPARE(r.removed.count(), 0);
        QCOMPARE(r.count(unitA), 3);
        r.tick();
        QCOMPARE(r.removed.count(), 1);
        const QString text = r.removed.at(0).at(0).toString();
        QCOMPARE(keysOf(text), (QStringList{"action", "m_ipaddr"}));
        QCOMPARE(json(text).value("action").toString(), QStringLiteral("delete"));
        QCOMPARE(json(text).value("m_ipaddr").toString(), unitA.toString());
        QVERIFY(r.list.nodes().isEmpty());
    }

    // With many interfaces a unit hears a search only every few ticks; as
    // long as it answers each of those it stays listed.
    void answeringUnitKeptWithManyInterfaces()
    {
        Rig r(usableInterfaces(6));
        for (int round = 0; round < 8; ++round) {
            // One round is 6 ticks with the reply after the second, so one round end lies between
            // two replies: the count is 1 at tick 6 and back to 0 after tick 8. Counting a miss on
            // each tick would give 6 between replies and drop the unit.
            r.tick(2);  // the search on its interface
            r.list.handleDatagram(reply(), unitA);
            r.tick(4);
        }
        QCOMPARE(r.removed.count(), 0);
        QCOMPARE(r.list.nodes().size(), 1);
    }

    void searchRotation_data()
    {
        QTest::addColumn<int>("interfaces");
        QTest::addColumn<QStringList>("sentOn");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<int>("fastTicks");
        // The rotation moves on before it sends, so it begins with if1 and reaches if0 last. The
        // fast pass takes three ticks, one for each interface.
        QTest::newRow("threeInterfaces") << 3 << QStringList{"if1", "if2", "if0", "if1", "if2", "if0", "if1"}
                                         << QStringList{"if1", "if2", "if0", "if1", "if2", "if0", "if1"} << 3;
        // The interface stays the same between sends, so it is chosen only for the first of them.
        QTest::newRow("oneInterfaceChosenOnce") << 1 << QStringList{"if0", "if0", "if0"} << QStringList{"if0"} << 1;
        QTest::newRow("noUsableInterfaceSendsNothing") << 0 << QStringList() << QStringList() << 1;
    }
    void searchRotation()
    {
        QFETCH(int, interfaces);
        QFETCH(QStringList, sentOn);
        QFETCH(QStringList, chosen);
        QFETCH(int, fastTicks);
        Rig r(usableInterfaces(interfaces));
        QCOMPARE(r.timer->starts, QList<int>{107});
        // One tick before the end of the fast pass the period must still be 107 ms. The next tick
        // completes the pass and restarts the timer once with 8009 ms.
        r.tick(fastTicks - 1);
        QCOMPARE(r.timer->starts, QList<int>{107});
        r.tick();
        QCOMPARE(r.timer->starts, (QList<int>{107, 8009}));
        // Runs the rest of the expected sends, 7 - 3 = 4 ticks for three interfaces, with no
        // further timer restart. qMax covers the empty list, where the difference is -1.
        r.tick(qMax(0, sentOn.size() - fastTicks));
        QCOMPARE(r.timer->starts, (QList<int>{107, 8009}));
        QCOMPARE(r.socket()->sentInterfaces(), sentOn);
        QCOMPARE(r.socket()->chosen, chosen);
        for (const RecordingSocket::Sent &s : qAsConst(r.socket()->sent)) {
            QCOMPARE(s.bytes, UdpMachineList::searchRequest());
            QCOMPARE(s.to, QHostAddress(QStringLiteral("239.255.255.250")));
            QCOMPARE(s.port, quint16(1900));
        }
    }

    void searchRequestBytes()
    {
        const QByteArray request = UdpMachineList::searchRequest();
        // The lines with their CR LF come to 21 + 27 + 20 + 21 + 6 bytes, and the closing empty
        // line adds 2, which makes 97.
        QCOMPARE(request.size(), 97);
        QCOMPARE(request, QByteArray("M-SEARCH * HTTP/1.1\r\nHost:239.255.255.250:1900\r\nST:upnp:rootdevice\r\nMan:\"ssdp:discover\"\r\nMX:3\r\n\r\n"));
    }

    // Usable: an IPv4 broadcast address outside 127; an interface stays when
    // one of its entries does. Up and multicast flags are not looked at.
    void interfaceFilter()
    {
        UdpSearchInterface mixed = makeInterface("mixed", "192.0.2.1", "192.0.2.255");
        QNetworkAddressEntry v6;
        v6.setIp(QHostAddress(QStringLiteral("fe80::1")));
        // The IPv6 entry comes first, so a filter that looked only at an interface's first entry
        // would lose this one.
        mixed.entries.prepend(v6);
        Rig r({makeInterface("lo", "127.0.0.1", "127.255.255.255"), makeInterface("v6only", "fe80::2", ""), mixed,
               makeInterface("noBroadcast", "10.0.0.1", ""), makeInterface("eth1", "198.51.100.7", "198.51.100.255")});
        QStringList names;
        for (const UdpSearchInterface &i : r.list.interfaces())
            names.append(i.name);
        QCOMPARE(names, (QStringList{"mixed", "eth1"}));
        // Filtering works on the entries too: the IPv6 entry is gone and the IPv4 one is left.
        QCOMPARE(r.list.interfaces().first().entries.size(), 1);
    }

    void ticksWaitForTheLoginScreen()
    {
        Rig r(usableInterfaces(3), false);
        r.list.handleDatagram(reply(), unitA);
        // Twenty ticks is well past the four rounds that would drop a silent unit, so a count of 0
        // shows that ageing waits as well.
        r.tick(20);
        QVERIFY(r.socket()->sent.isEmpty());
        QCOMPARE(r.count(unitA), 0);
        QCOMPARE(r.timer->starts, QList<int>{107});
        r.list.loginScreenEnabled();
        r.tick();
        // The rotation has not moved during the wait. Had the 20 idle ticks counted, this tick
        // would be the 21st and send on if0.
        QCOMPARE(r.socket()->sentInterfaces(), QStringList{"if1"});
    }

    // deleteIp counts a miss on every unit and drops the one at the address.
    void deleteIp_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("addressDropped") << "192.0.2.2" << QStringList{"192.0.2.3"};
        QTest::newRow("emptyAddressDropsNothing") << "" << QStringList{"192.0.2.2", "192.0.2.3"};
        QTest::newRow("unknownAddressDropsNothing") << "192.0.2.9" << QStringList{"192.0.2.2", "192.0.2.3"};
    }
    void deleteIp()
    {
        QFETCH(QString, ip);
        QFETCH(QStringList, left);
        Rig r(usableInterfaces(1));
        r.list.handleDatagram(reply("A"), unitA);
        r.list.handleDatagram(reply("B"), unitB);
        // Called by name through the meta-object, which fails if the method is not invokable.
        // Within one thread the call is direct, so its effect is there on return.
        QVERIFY(QMetaObject::invokeMethod(&r.list, "deleteIp", Q_ARG(QString, ip)));
        QStringList listed;
        for (const UdpMachineNode *n : r.list.nodes()) {
            listed.append(n->m_ipaddr);
            // The units that stay have each gained one miss, whether or not the address matched a
            // unit.
            QCOMPARE(n->m_count, 1);
        }
        QCOMPARE(listed, left);
        QCOMPARE(r.removed.count(), 2 - left.size());
        // The message is read only when there is one; at(0) on an empty spy is out of range.
        if (!r.removed.isEmpty())
            QCOMPARE(json(r.removed.at(0).at(0).toString()).value("m_ipaddr").toString(), ip);
    }

    // Misses counted by deleteIp can carry a unit past the limit; the next
    // round still drops it.
    void countPastLimitDroppedNextRound()
    {
        Rig r(usableInterfaces(1));
        r.list.handleDatagram(reply(), unitA);
        r.tick(3);
        // An empty address matches no unit, so these two calls only add misses: 3 + 2 = 5.
        QVERIFY(QMetaObject::invokeMethod(&r.list, "deleteIp", Q_ARG(QString, QString())));
        QVERIFY(QMetaObject::invokeMethod(&r.list, "deleteIp", Q_ARG(QString, QString())));
        QCOMPARE(r.count(unitA), 5);
        QCOMPARE(r.removed.count(), 0);
        // The unit is already beyond the limit when the round ends, so a check for exactly the
        // limit would miss it and keep it listed for good.
        r.tick();
        QCOMPARE(r.removed.count(), 1);
    }

    void stopClearsWithoutDeleteMessages()
    {
        Rig r(usableInterfaces(3));
        r.list.handleDatagram(reply("A"), unitA);
        r.list.handleDatagram(reply("B"), unitB);
        // Goes one tick beyond the fast pass, so that both the slow period and the moved rotation
        // have something to be reset from.
        r.tick(4);
        QPointer<RecordingSocket> first = r.socket();
        r.list.udpStartStop(false);
        QCOMPARE(r.cleared.count(), 1);
        QCOMPARE(r.removed.count(), 0);
        QVERIFY(r.list.nodes().isEmpty());
        QVERIFY(!r.list.isSearching());
        QVERIFY(!r.timer->active);
        // A second stop finds nothing running and must not emit clearUdp again.
        r.list.udpStartStop(false);
        QCOMPARE(r.cleared.count(), 1);
        // The socket is released with a deferred delete, which does not run by itself inside a
        // test function, so it is asked for here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        // A new start is a new fast first pass on a new socket.
        r.list.udpStartStop(true);
        QCOMPARE(r.sockets.size(), 2);
        QCOMPARE(r.timer->starts, (QList<int>{107, 8009, 107}));
        r.tick(3);
        // Starting at if1 shows that the rotation was reset; carrying on after the four earlier
        // ticks would start at if2. The login screen is not announced again, so that setting
        // outlives a stop.
        QCOMPARE(r.socket()->sentInterfaces(), (QStringList{"if1", "if2", "if0"}));
        QCOMPARE(r.timer->starts, (QList<int>{107, 8009, 107, 8009}));
    }

    void startWhileSearchingKeepsTheSocket()
    {
        Rig r(usableInterfaces(1));
        r.list.handleDatagram(reply(), unitA);
        // A start during a search changes nothing: same socket, no new fast pass, and the listed
        // unit stays.
        r.list.udpStartStop(true);
        QCOMPARE(r.sockets.size(), 1);
        QCOMPARE(r.timer->starts, QList<int>{107});
        QCOMPARE(r.list.nodes().size(), 1);
        QCOMPARE(r.cleared.count(), 0);
    }

    // A socket error starts discovery afresh. The failing socket is cut off
    // and released only once control is back in the event loop, never
    // inside its own signal.
    void socketErrorRestarts_data()
    {
        QTest::addColumn<bool>("duringSend");
        QTest::newRow("sendFails") << true;
        QTest::newRow("errorFromTheEventLoop") << false;
    }
    void socketErrorRestarts()
    {
        QFETCH(bool, duringSend);
        Rig r(usableInterfaces(2));
        r.list.handleDatagram(reply(), unitA);
        // Gets past the two-tick fast pass, so the restart shows up as a new 107 after the 8009.
        r.tick(3);
        QPointer<RecordingSocket> old = r.socket();
        if (duringSend) {
            old->failOnSend = true;
            r.tick();
            QVERIFY(old->touchedAfterFailure);
        } else {
            // Here the error comes outside any tick, so no send is under way when the list
            // restarts.
            emit old->failed();
        }
        // Cut off but not yet deleted: destruction has to wait for the deferred delete that is run
        // further down.
        QVERIFY(!old.isNull());
        QCOMPARE(r.cleared.count(), 1);
        QCOMPARE(r.removed.count(), 0);
        QVERIFY(r.list.nodes().isEmpty());
        QCOMPARE(r.sockets.size(), 2);
        QVERIFY(r.socket() != old);
        QCOMPARE(r.timer->starts, (QList<int>{107, 8009, 107}));

        // The old socket no longer reaches the list.
        old->deliver(reply(), unitA);
        emit old->failed();
        QCOMPARE(r.added.count(), 1);
        QCOMPARE(r.cleared.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        // The new socket searches from the first pass again.
        r.tick(2);
        // Exactly two sends for two ticks: the tick interrupted by the error has not gone on to
        // send on the new socket.
        QCOMPARE(r.socket()->sentInterfaces(), (QStringList{"if1", "if0"}));
        r.socket()->deliver(reply(), unitA);
        QCOMPARE(r.added.count(), 2);
    }

    void everyPendingDatagramIsRead()
    {
        Rig r(usableInterfaces(1));
        // One signal stands for three datagrams, so the list has to read until none is pending.
        // The junk in the middle must be passed over without ending the loop.
        r.socket()->inbox = {{reply("A"), unitA}, {QByteArray("junk"), unitB}, {reply("B"), unitB}};
        emit r.socket()->readyRead();
        QCOMPARE(r.added.count(), 2);
        QVERIFY(r.socket()->inbox.isEmpty());
    }

    // Messages go out with the list unlocked: a receiver may call back.
    void receiverMayCallBackIntoTheList()
    {
        Rig r(usableInterfaces(1));
        // The calls nest inside handleDatagram(): the add message leads to deleteIp, its remove
        // message leads to a stop, and the stop clears the list. Each message must therefore be
        // sent without relying on the node still being there afterwards.
        connect(&r.list, &UdpMachineList::toUiAddNode, &r.list, [&] { QMetaObject::invokeMethod(&r.list, "deleteIp", Q_ARG(QString, unitA.toString())); });
        connect(&r.list, &UdpMachineList::toUiRemoveNode, &r.list, [&] { r.list.udpStartStop(false); });
        r.list.handleDatagram(reply(), unitA);
        QCOMPARE(r.removed.count(), 1);
        QCOMPARE(r.cleared.count(), 1);
        QVERIFY(r.list.nodes().isEmpty());
    }
};

// A QCoreApplication is enough, as the list is tested without windows, and it provides the event
// handling that the deferred deletes need.
QTEST_GUILESS_MAIN(TestUdpList)
#include "tst_udplist.moc"
