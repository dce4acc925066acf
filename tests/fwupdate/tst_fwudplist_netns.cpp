/*
 * Tests the discovery list by feeding it datagrams and search ticks by hand and reading its
 * answers from four signals, three of which carry JSON text. Rig builds the list with factories
 * that return a recording socket and a timer that never fires, so no search leaves the process and
 * no time passes by itself. A reply must be handed in first, because fwUpdateStart acts only on an
 * address the list already holds. Update tests give the loopback address as sender, so the node's
 * real TCP connection ends at the fake unit.
 */
#include "firmimage.h"
#include "fwfakeunit.h"
#include "fwfixture.h"
#include "udpmm.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// The tool's discovery list with a recording socket in place of the UDP
// socket, made-up interfaces and a tick fired by hand; updates go to the fake
// unit on 127.0.0.1 (the sender address of the replies handed in). The list
// is built here, and the rule for every test that builds it is the private
// network namespace, so this runs through scripts/netns-run.sh.
namespace {

// Takes the place of the UDP socket: it claims to be bound, keeps what it is asked to send and
// never has anything to read. Replies reach the list only through handleDatagram.
class RecordingSocket : public UdpSearchSocket
{
public:
    using UdpSearchSocket::UdpSearchSocket;

    bool isBound() const override { return true; }
    quint16 localPort() const override { return 0; }
    QString errorString() const override { return QString(); }
    // Keeps just the names, in the order of the calls, so a test can see both which interface was
    // picked and how often.
    void setMulticastInterface(const UdpSearchInterface &iface) override { chosen.append(iface.name); }
    qint64 sendDatagram(const QByteArray &bytes, const QHostAddress &, quint16) override
    {
        sent.append(bytes);
        // Returning the full length reports a complete send. Address and port are not recorded, so
        // the tests say nothing about them.
        return bytes.size();
    }
    bool hasPendingDatagrams() const override { return false; }
    QByteArray readDatagram(QHostAddress *) override { return QByteArray(); }

    QStringList chosen;
    QList<QByteArray> sent;
};

// start() only notes the interval, so ticks happen solely when a test calls Rig::tick and miss
// counts are exact.
class ManualTimer : public UdpSearchTimer
{
public:
    using UdpSearchTimer::UdpSearchTimer;
    void start(int intervalMs) override { interval = intervalMs; }
    int interval = 0;
};

// An empty broadcast text leaves the entry without a broadcast address, as on a point-to-point
// link. The QNetworkInterface itself is an invalid default one; only name and addresses are filled
// in.
UdpSearchInterface makeInterface(const QString &name, const QString &ip, const QString &broadcast)
{
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(ip));
    if (!broadcast.isEmpty())
        entry.setBroadcast(QHostAddress(broadcast));
    return UdpSearchInterface{QNetworkInterface(), name, {entry}};
}

QList<UdpSearchInterface> usableInterfaces(int count)
{
    QList<UdpSearchInterface> list;
    for (int i = 0; i < count; ++i)
        list.append(makeInterface(QStringLiteral("if%1").arg(i), QStringLiteral("192.0.%1.1").arg(i + 10), QStringLiteral("192.0.%1.255").arg(i + 10)));
    return list;
}

// The unit's data stands after the blank line, as one line of key="value" pairs. The defaults form
// a reply that is accepted with the carried image, so each test changes only what it is about. The
// nickname is put in as given, so a caller writes a space as %20.
QByteArray bodyReply(const QByteArray &model = "QR-T2408", const QByteArray &nickname = "Hall", const QByteArray &version = "1.10",
                     const QByteArray &uuid = "u-1", const QByteArray &host = "VORTAN")
{
    return "HTTP/1.1 200 OK\r\nST: upnp:rootdevice\r\n\r\n" + host + ": model=\"" + model + "\", version=\"" + version + "\", name=\""
        + nickname + "\", uuid=\"" + uuid + "\"\r\n";
}

// Here the data stands in the header lines themselves. Both are passed whole, with their names, so
// a row can also hand in a broken one.
QByteArray headerReply(const QByteArray &server, const QByteArray &usn = "USN: uuid:u-9::upnp:rootdevice")
{
    return "HTTP/1.1 200 OK\r\n" + server + "\r\nST: upnp:rootdevice\r\n" + usn + "\r\n\r\n";
}

// Text that is no JSON object gives an empty object, whose values read as empty strings, so a bad
// message fails a comparison instead of crashing the test.
QJsonObject json(const QVariant &message)
{
    return QJsonDocument::fromJson(message.toString().toUtf8()).object();
}

QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

// unitA lies in a range reserved for documentation and is used where no connection is to be made.
// Tests that run an update use local, where the fake unit listens.
const QHostAddress unitA(QStringLiteral("192.0.2.2"));
const QHostAddress local(QHostAddress::LocalHost);

// A list on the stand-ins, with spies on its four signals.
struct Rig {
    // Both pointers must stay above list. The timer factory already runs while list is being
    // constructed and writes its pointer here; a member declared later would be set back to null
    // afterwards.
    RecordingSocket *socket = nullptr;
    ManualTimer *timer = nullptr;
    UdpMachineList list;
    // Declared after list, the spies are constructed once it exists and destroyed before it.
    // Anything emitted during its construction is not recorded.
    QSignalSpy added{&list, &UdpMachineList::toUiAddNode};
    QSignalSpy removed{&list, &UdpMachineList::toUiRemoveNode};
    QSignalSpy updated{&list, &UdpMachineList::toUiUpdateNode};
    QSignalSpy progress{&list, &UdpMachineList::toui_fwup_progress};

    explicit Rig(QList<UdpSearchInterface> ifaces = usableInterfaces(1), const QString &imagePath = QLatin1String(defaultImagePath),
                 const QString &hostName = QStringLiteral("VORTAN"))
        : list(nullptr, setupFor(ifaces, imagePath, hostName))
    {
    }

    // Called from the initialiser list, before list and the spies exist, so it may touch nothing
    // of Rig except the two pointers its factories fill.
    UdpListSetup setupFor(const QList<UdpSearchInterface> &ifaces, const QString &imagePath, const QString &hostName)
    {
        UdpListSetup s;
        s.imagePath = imagePath;
        s.upnpHostName = hostName;
        // Captured by value, because the function lives on in the list after the constructor's
        // argument is gone.
        s.interfaceSource = [ifaces] { return ifaces; };
        // The assignment both remembers the object and returns it. The parent passed in owns it,
        // so Rig must not delete it.
        s.socketFactory = [this](QObject *parent) { return socket = new RecordingSocket(parent); };
        s.timerFactory = [this](QObject *parent) { return timer = new ManualTimer(parent); };
        return s;
    }

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            list.searchTick();
    }

    // Null if there is no such node. The pointer is looked up anew on each call, since the list
    // drops nodes on its own.
    UdpMachineNode *node(int i = 0) const { return list.machines().value(i); }

    // Looks for the exact text among all those since the last clear, so waiting for a second
    // fwup_completed needs progress.clear() first.
    bool waitForProgress(const QString &text, int ms = FwWait::update) const
    {
        return QTest::qWaitFor([&] { return texts(progress).contains(text); }, ms);
    }
};

} // namespace

// Needed for the QList<UdpSearchInterface> column in searchInterfaces_data. The macro has to stand
// at global scope, before the type is first used in a QVariant.
Q_DECLARE_METATYPE(UdpSearchInterface)

class TestFwUdpListNetns : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Path of an image for another model, written once in initTestCase; with it, body replies of
    // the usual model must be turned down.
    QString otherModelImage;

private slots:
    void initTestCase()
    {
        // Must come before any Rig is built. A skip in initTestCase leaves out every test of the
        // class, so outside the private network no list is created at all.
        if (!insidePrivateNetwork())
            QSKIP("the tool's list may multicast: run this test only through scripts/netns-run.sh (MIXDESK_NETNS=1)");
        QVERIFY(dir.isValid());
        otherModelImage = dir.filePath(QStringLiteral("other.bin"));
        QFile f(otherModelImage);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Eight bytes of model name, four more bytes and 600 bytes of filler make 612. The four go
        // through fromHex because the first is zero, which would end a plain string literal. The
        // file is closed when f goes out of scope, before any test reads it.
        f.write(QByteArray("QR-T1204") + QByteArray::fromHex("00640001") + QByteArray(600, 'x'));
    }

    // Runs after the test's Rig and unit are gone, so deletions they postponed are done before the
    // next row starts.
    void cleanup() { drainDeferredDeletes(); }

    void startsSearching()
    {
        Rig rig;
        // The interval is there right after construction, so the list starts its timer without
        // being told to.
        QCOMPARE(rig.timer->interval, UdpMachineList::searchIntervalMs);
        rig.tick();
        QCOMPARE(rig.socket->sent, QList<QByteArray>{UdpMachineList::searchRequest()});
        QVERIFY(UdpMachineList::searchRequest().startsWith("M-SEARCH * HTTP/1.1\r\nHost:239.255.255.250:1900\r\n"));
    }

    void replyParsing_data()
    {
        // The two forms follow different rules. The body form needs the configured host name and a
        // model that starts with the image's model name, upper and lower case counting. The header
        // form needs the brand in the server line, in any case, and is listed whatever image is
        // loaded. Fields that a reply lacks come out empty.
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("qrImage");
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("uuid");

        const QString vortan = QStringLiteral("VORTAN");
        // The nickname arrives as percent-encoded UTF-8: nine escaped bytes make three characters,
        // followed by a space and an A.
        QTest::newRow("bodyForm") << bodyReply("QR-T2408", "%E4%BC%9A%E8%AD%B0%E5%AE%A4%20A") << true << vortan << true << "QR-T2408"
                                  << QString::fromUtf8("会議室 A") << "1.10" << "u-1";
        QTest::newRow("bodyFormModelPrefix") << bodyReply("QR-T2408B") << true << vortan << true << "QR-T2408B" << "Hall" << "1.10" << "u-1";
        QTest::newRow("bodyFormOtherModel") << bodyReply("QR-T1204") << true << vortan << false << "" << "" << "" << "";
        QTest::newRow("bodyFormModelCaseCounts") << bodyReply("qr-t2408") << true << vortan << false << "" << "" << "" << "";
        QTest::newRow("bodyFormWithOtherImage") << bodyReply() << false << vortan << false << "" << "" << "" << "";
        QTest::newRow("bodyHostNameIsASetting") << bodyReply("QR-T2408", "Hall", "1.10", "u-1", "ACME") << true << "ACME" << true
                                                << "QR-T2408" << "Hall" << "1.10" << "u-1";
        QTest::newRow("otherHostNameIsNoBody") << bodyReply("QR-T2408", "Hall", "1.10", "u-1", "ACME") << true << vortan << false << "" << ""
                                               << "" << "";
        QTest::newRow("headerForm") << headerReply("SERVER: VORTAN model/\"QR-T2408\" version/1.02 nickname/Hall-B port/54726") << true
                                    << vortan << true << "QR-T2408" << "Hall-B" << "1.02" << "u-9";
        QTest::newRow("headerFormWithOtherImage") << headerReply("SERVER: vortan model/QR-T1204") << false << vortan << true << "QR-T1204"
                                                  << "" << "" << "u-9";
        QTest::newRow("headerFormOtherBrand") << headerReply("SERVER: Linux/5.10 UPnP/1.0 QR-T/1.0") << true << vortan << false << "" << ""
                                              << "" << "";
        QTest::newRow("oneLine") << QByteArray("VORTAN: model=\"QR-T2408\"") << true << vortan << false << "" << "" << "" << "";
        QTest::newRow("empty") << QByteArray() << true << vortan << false << "" << "" << "" << "";
        // The length is given because the constructor would otherwise stop at the zero itself: 17
        // bytes before it, the zero, and 16 after it make 34. The brand stands behind the zero and
        // so must not be found.
        QTest::newRow("textEndsAtZeroByte") << QByteArray("HTTP/1.1 200 OK\r\n\0SERVER: VORTAN\r\n", 34) << true << vortan << false << ""
                                            << "" << "" << "";
        // This row and the next have header names with no colon or with nothing after it. They
        // must be turned down without reading past the parts that are there.
        QTest::newRow("serverWithoutValue") << QByteArray("HTTP/1.1 200 OK\r\nSERVER\r\nUSN\r\n") << true << vortan << false << "" << ""
                                            << "" << "";
        QTest::newRow("serverEmpty") << QByteArray("HTTP/1.1 200 OK\r\nSERVER:\r\nUSN: uuid\r\n") << true << vortan << false << "" << ""
                                     << "" << "";
        // A token without a slash and a short USN cost only their own fields: the unit is still
        // listed, with its nickname but without model and uuid.
        QTest::newRow("shortUsnAndTokenWithoutSlash") << headerReply("SERVER: VORTAN model nickname/Hall", "USN: uuid") << true << vortan
                                                      << true << "" << "Hall" << "" << "";
    }

    void replyParsing()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, qrImage);
        QFETCH(QString, hostName);
        QFETCH(bool, accepted);
        Rig rig(usableInterfaces(1), qrImage ? QLatin1String(defaultImagePath) : otherModelImage, hostName);
        rig.list.handleDatagram(datagram, unitA);
        QCOMPARE(rig.added.count(), accepted ? 1 : 0);
        // A rejected reply emits no message, so there is nothing to read the remaining columns
        // against.
        if (!accepted)
            return;
        const QJsonObject o = json(rig.added.at(0).at(0));
        QCOMPARE(o.value("action").toString(), QStringLiteral("add"));
        QCOMPARE(o.value("m_ipaddr").toString(), unitA.toString());
        QTEST(o.value("m_modelname").toString(), "model");
        QTEST(o.value("m_nickname").toString(), "nickname");
        QTEST(o.value("m_version").toString(), "version");
        QTEST(o.value("m_uuid").toString(), "uuid");
        // State and count travel as strings; a JSON number would make toString() return an empty
        // text here.
        QCOMPARE(o.value("m_state").toString(), QStringLiteral("0"));
        QCOMPARE(o.value("m_count").toString(), QStringLiteral("0"));
        // Six checked fields besides action and m_count make eight, so a field added to the
        // message fails here.
        QCOMPARE(o.keys().size(), 8);
        // Fixes the layout too: the text is indented JSON over several lines, not the compact
        // form.
        QVERIFY(rig.added.at(0).at(0).toString().contains(QLatin1String("\n    \"action\": \"add\"")));
    }

    // A later reply of a known unit: its miss count starts again, and only a
    // changed uuid, model name or nickname is told, one message each.
    void knownUnitReplies()
    {
        Rig rig;
        rig.list.handleDatagram(bodyReply(), unitA);
        rig.tick(5);
        QCOMPARE(rig.node()->m_count, 5);
        rig.list.handleDatagram(bodyReply("QR-T2408", "Hall", "1.10", "u-1"), unitA);
        QCOMPARE(rig.node()->m_count, 0);
        QCOMPARE(rig.updated.count(), 0);

        rig.list.handleDatagram(bodyReply("QR-T2408", "Hall%20B", "2.00", "u-1"), unitA);
        QCOMPARE(rig.updated.count(), 1);
        const QJsonObject nickname = json(rig.updated.at(0).at(0));
        QCOMPARE(nickname.keys(), (QStringList{"action", "m_ipaddr", "m_nickname"}));
        QCOMPARE(nickname.value("m_nickname").toString(), QStringLiteral("Hall B"));
        // The reply said 2.00, but a known node keeps the version it was listed with, and no
        // message tells of the difference.
        QCOMPARE(rig.node()->m_version, QStringLiteral("1.10"));

        // Two changes in one reply give two messages, uuid first and model second, which brings
        // the total from 1 to 3.
        rig.list.handleDatagram(bodyReply("QR-T2408X", "Hall%20B", "2.00", "u-2"), unitA);
        QCOMPARE(rig.updated.count(), 3);
        QCOMPARE(json(rig.updated.at(1).at(0)).value("m_uuid").toString(), QStringLiteral("u-2"));
        QCOMPARE(json(rig.updated.at(2).at(0)).value("m_modelname").toString(), QStringLiteral("QR-T2408X"));
        QCOMPARE(rig.added.count(), 1);
        QCOMPARE(rig.list.machines().size(), 1);
    }

    void idleUnitIsDroppedOnThe31stTick()
    {
        Rig rig;
        rig.list.handleDatagram(bodyReply(), unitA);
        // Twenty misses and then a reply. Had the reply not cleared the count, the ticks below
        // would pass the limit and the node would be gone too early.
        rig.tick(20);
        rig.list.handleDatagram(bodyReply(), unitA);
        // A count equal to the limit still keeps the node; only the tick after that removes it.
        rig.tick(UdpMachineList::missedSearchLimit);
        QCOMPARE(rig.removed.count(), 0);
        rig.tick();
        QCOMPARE(rig.removed.count(), 1);
        const QJsonObject o = json(rig.removed.at(0).at(0));
        // The address alone names the node to be removed; no other field is sent.
        QCOMPARE(o.keys(), (QStringList{"action", "m_ipaddr"}));
        QCOMPARE(o.value("action").toString(), QStringLiteral("delete"));
        QCOMPARE(o.value("m_ipaddr").toString(), unitA.toString());
        QVERIFY(rig.list.machines().isEmpty());
    }

    void busyUnitIsNeverDropped_data()
    {
        QTest::addColumn<bool>("identified");
        QTest::newRow("connecting") << false;
        QTest::newRow("updating") << true;
    }

    void busyUnitIsNeverDropped()
    {
        QFETCH(bool, identified);
        FwFakeUnit unit;
        // The silent unit leaves the update standing wherever the script stops, so the ticks below
        // surely meet a busy node.
        unit.setFault(FwFakeUnit::Fault::Silence);
        QVERIFY(unit.listen());
        Rig rig;
        rig.list.handleDatagram(bodyReply(), local);
        rig.list.fwUpdateStart(local.toString(), QStringLiteral("pw"), QString::number(unit.port()));
        QTRY_COMPARE_WITH_TIMEOUT(unit.lines().size(), 1, FwWait::reply);
        if (identified) {
            unit.sendRaw("Enter Password\r\n");
            QTRY_COMPARE_WITH_TIMEOUT(unit.lines().size(), 2, FwWait::reply);
            unit.sendRaw("Login Successful\r\n");
            QTRY_COMPARE_WITH_TIMEOUT(unit.lines().size(), 3, FwWait::reply);
            // The name query stays unanswered on purpose of the shortcut: the version reply by
            // itself completes the identification and moves the node to Updating.
            unit.sendRaw("OK GET DEVICE/VER/SYSTEM:V1.00B0012\r\n");
            QTRY_COMPARE_WITH_TIMEOUT(rig.node()->phase, int(UdpMachineNode::Updating), FwWait::reply);
        } else {
            QCOMPARE(rig.node()->phase, int(UdpMachineNode::UpdateRequested));
        }
        // Three times the limit would remove an idle node. For a busy one the count does not even
        // rise, so it does not start with old misses once it is idle again.
        rig.tick(3 * UdpMachineList::missedSearchLimit);
        QCOMPARE(rig.removed.count(), 0);
        QCOMPARE(rig.node()->m_count, 0);
    }

    // One interface is chosen once; with several, every search goes out on
    // the next (tick modulo their number, the first tick being 1).
    void searchInterfaces_data()
    {
        // With three interfaces, ticks 1, 2, 3 and 4 give the indexes 1, 2, 0 and 1. An interface
        // counts as usable if it is not loopback and has a broadcast address; if none is left, a
        // tick sends nothing.
        QTest::addColumn<QList<UdpSearchInterface>>("interfaces");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<int>("sent");

        QTest::newRow("threeInterfacesStartOnTheSecond") << usableInterfaces(3) << 4 << QStringList{"if1", "if2", "if0", "if1"} << 4;
        QTest::newRow("oneInterfaceIsSetOnce") << usableInterfaces(1) << 3 << QStringList{"if0"} << 3;
        QTest::newRow("loopbackAndNoBroadcastAreNotSearched")
            << QList<UdpSearchInterface>{makeInterface("lo", "127.0.0.1", "127.255.255.255"), makeInterface("tun", "10.8.0.2", "")} << 3
            << QStringList{} << 0;
        QTest::newRow("onlyTheUsableOneIsSearched")
            << QList<UdpSearchInterface>{makeInterface("lo", "127.0.0.1", "127.255.255.255"), makeInterface("eth", "192.0.2.1", "192.0.2.255")}
            << 2 << QStringList{"eth"} << 2;
    }

    void searchInterfaces()
    {
        QFETCH(QList<UdpSearchInterface>, interfaces);
        QFETCH(int, ticks);
        Rig rig(interfaces);
        rig.tick(ticks);
        QTEST(rig.socket->chosen, "chosen");
        QTEST(int(rig.socket->sent.size()), "sent");
    }

    // A whole update through the list: the node's messages and progress
    // texts, a second Write while it runs, and a new Write after it.
    void writeThroughTheList()
    {
        FwFakeUnit unit;
        unit.password = QStringLiteral("Zq7#Wx9!");
        // The delay before each reply stretches the transfer, so that the second Write below falls
        // into it and not after its end.
        unit.replyDelayMs = 20;
        QVERIFY(unit.listen());
        Rig rig;
        rig.list.handleDatagram(bodyReply(), local);
        const QString port = QString::number(unit.port());
        rig.list.fwUpdateStart(local.toString(), unit.password, port);
        QTRY_COMPARE_WITH_TIMEOUT(unit.chunks().size(), 1, FwWait::reply);
        rig.list.fwUpdateStart(local.toString(), unit.password, port);  // while updating
        QVERIFY(rig.waitForProgress(QStringLiteral("fwup_completed")));
        // One connection for two calls: the second was dropped while the first was running, and
        // was not queued for later either.
        QCOMPARE(unit.connections(), 1);
        QCOMPARE(unit.image(), rig.list.firmwareImage());
        QCOMPARE(texts(rig.progress).first(), QStringLiteral("Connecting..."));
        QCOMPARE(texts(rig.progress).last(), QStringLiteral("fwup_completed"));
        QCOMPARE(texts(rig.progress).count(QStringLiteral("Connecting...")), 1);
        QCOMPARE(rig.node()->phase, int(UdpMachineNode::Idle));
        QTRY_VERIFY_WITH_TIMEOUT(!unit.hasClient(), FwWait::reply);

        // Identification told the window the unit's own model and version.
        QStringList keys;
        // Takes off the two keys each message has, which leaves the one that changed. The order
        // matters, since the check below reads the build from the third message.
        for (const QString &text : texts(rig.updated)) {
            QStringList k = json(text).keys();
            k.removeAll(QStringLiteral("action"));
            k.removeAll(QStringLiteral("m_ipaddr"));
            keys << k;
        }
        QCOMPARE(keys, (QStringList{"m_modelname", "m_version", "m_build"}));
        QCOMPARE(json(rig.updated.at(2).at(0)).value("m_build").toString(), QStringLiteral("0012"));

        unit.reset();
        // The first run's fwup_completed would otherwise end the next wait at once.
        rig.progress.clear();
        rig.list.fwUpdateStart(local.toString(), unit.password, port);
        QVERIFY(rig.waitForProgress(QStringLiteral("fwup_completed")));
        QCOMPARE(unit.connections(), 2);
        QCOMPARE(unit.image(), rig.list.firmwareImage());

        // The password goes into fwUpdateStart, but it must not come back in any text meant for
        // the window.
        const QStringList all = texts(rig.added) + texts(rig.updated) + texts(rig.removed) + texts(rig.progress);
        QVERIFY(all.filter(unit.password).isEmpty());
    }

    void attemptEndsIdle_data()
    {
        // The number picks the failure: 0 makes the unit reject the password, 1 breaks the
        // connection during the transfer, 2 leads to a port where nobody listens.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrongPassword") << 0 << "The password is incorrect.";
        QTest::newRow("closeMidWrite") << 1 << "Connection lost.";
        QTest::newRow("refused") << 2 << "Connection refused";
    }

    // Each failed attempt tells its message and leaves the node idle, and the
    // next Write on it works.
    void attemptEndsIdle()
    {
        QFETCH(int, fault);
        FwFakeUnit unit;
        QVERIFY(unit.listen());
        QString port = QString::number(unit.port());
        if (fault == 0)
            unit.outcome = FwFakeUnit::LoginOutcome::Fail;
        if (fault == 1) {
            unit.setFault(FwFakeUnit::Fault::CloseMidWrite);
            // Offset 1024 is the third chunk, so the loss comes well after the write has begun.
            unit.closeAtOffset = 1024;
        }
        if (fault == 2) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            // The number is read while the server still holds the port; leaving the block closes
            // it, and the connection is then refused.
            port = QString::number(closed.serverPort());
        }
        Rig rig;
        rig.list.handleDatagram(bodyReply(), local);
        rig.list.fwUpdateStart(local.toString(), unit.password, port);
        QFETCH(QString, message);
        QVERIFY(rig.waitForProgress(message));
        // The message has to be the last text, so nothing after it may cover the reason on the
        // screen.
        QCOMPARE(texts(rig.progress).last(), message);
        QCOMPARE(rig.node()->phase, int(UdpMachineNode::Idle));

        QTRY_VERIFY_WITH_TIMEOUT(!unit.hasClient(), FwWait::reply);  // the unit has seen the end
        unit.outcome = FwFakeUnit::LoginOutcome::Succeed;
        unit.setFault(FwFakeUnit::Fault::CloseMidWrite, false);
        unit.reset();
        // Asks the unit for its port again, because in the refused row the variable still names
        // the closed one.
        rig.list.fwUpdateStart(local.toString(), unit.password, QString::number(unit.port()));
        QVERIFY(rig.waitForProgress(QStringLiteral("fwup_completed")));
        QCOMPARE(unit.image(), rig.list.firmwareImage());
    }

    void writeForAnUnknownAddressDoesNothing()
    {
        Rig rig;
        rig.list.handleDatagram(bodyReply(), unitA);
        rig.list.fwUpdateStart(QStringLiteral("192.0.2.99"), QStringLiteral("pw"), QStringLiteral("54726"));
        // Not even the connecting text appears, and the node that is listed stays idle: the
        // address is looked up first.
        QCOMPARE(rig.progress.count(), 0);
        QCOMPARE(rig.node()->phase, int(UdpMachineNode::Idle));
    }

    // Without an image the login happens, but no update line goes out.
    void missingImageWritesNothing()
    {
        FwFakeUnit unit;
        QVERIFY(unit.listen());
        Rig rig(usableInterfaces(1), dir.filePath(QStringLiteral("missing.bin")));
        QVERIFY(rig.list.firmwareImage().isEmpty());
        rig.list.handleDatagram(bodyReply(), local);
        QCOMPARE(rig.added.count(), 0);  // no QR-T2408 image: the body form is not listed
        // The header form does not depend on the image, so it can list the node that this test
        // needs.
        rig.list.handleDatagram(headerReply("SERVER: VORTAN model/QR-T2408"), local);
        rig.list.fwUpdateStart(local.toString(), unit.password, QString::number(unit.port()));
        // The three messages are model, version and build, so the login is complete; the quiet
        // time after it would let a wrong start line show itself.
        QTRY_COMPARE_WITH_TIMEOUT(rig.updated.count(), 3, FwWait::reply);
        QTest::qWait(FwWait::quiet);
        QCOMPARE(unit.lines(), (QStringList{"", unit.password, "get device/name", "get DEVICE/VER/SYSTEM"}));
    }

    // The window may call back into the list from inside its signals: the
    // node list's lock is never held while they are emitted.
    void handlersMayCallBackIntoTheList()
    {
        FwFakeUnit unit;
        QVERIFY(unit.listen());
        Rig rig;
        const QString port = QString::number(unit.port());
        int nestedCalls = 0;
        // Starts an update from inside the add signal. This works only if the node is already in
        // the list when the signal goes out; otherwise the address would be unknown and the call
        // would do nothing.
        connect(&rig.list, &UdpMachineList::toUiAddNode, &rig.list, [&](const QString &text) {
            rig.list.fwUpdateStart(json(text).value("m_ipaddr").toString(), unit.password, port);
        });
        connect(&rig.list, &UdpMachineList::toui_fwup_progress, &rig.list, [&](const QString &text) {
            if (text == QLatin1String("Connecting...")) {
                // A nested call that was not refused would emit the connecting text again and so
                // raise this count above one.
                ++nestedCalls;
                rig.list.fwUpdateStart(local.toString(), unit.password, port);  // refused: already busy
            }
        });
        rig.list.handleDatagram(bodyReply(), local);
        // Checked with no wait in between: the add signal, the update request and the refused
        // second request all ran inside handleDatagram.
        QCOMPARE(nestedCalls, 1);
        QCOMPARE(rig.node()->phase, int(UdpMachineNode::UpdateRequested));
        QVERIFY(rig.waitForProgress(QStringLiteral("fwup_completed")));
        QCOMPARE(unit.connections(), 1);
    }

    void testTargetIsThisMachine()
    {
        Rig rig;
        // Lists a node without any datagram, and tells the window through the same add message as
        // a discovered unit.
        rig.list.addTestTarget();
        QCOMPARE(rig.added.count(), 1);
        const QJsonObject o = json(rig.added.at(0).at(0));
        QCOMPARE(o.value("m_ipaddr").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(o.value("m_modelname").toString(), QStringLiteral("QR-T2408"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFwUdpListNetns)
#include "tst_fwudplist_netns.moc"
