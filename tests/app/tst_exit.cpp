// Leaving the program: the screens must not read the objects as these go,
// and nothing goes to the unit on the way out. The program's whole run is
// made here as main makes it, with discovery pointed at no interface.
#include "app/wiring.h"
#include "fixture.h"
#include "quickfind.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTimer>
#include <QtTest>

namespace {

QStringList g_qmlWarnings;

void collectQmlWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/")))
        g_qmlWarnings << message;
}

// Makes tab current and shows the named popups of its document.
bool showPopups(QObject *window, int tab, const QStringList &popups)
{
    QQmlProperty::write(window, QStringLiteral("currentTab"), tab);
    for (const QString &name : popups) {
        QObject *popup = findNamed(window, name);
        if (!popup)
            return false;
        popup->setProperty("visible", true);
    }
    return true;
}

} // namespace

class TestExit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerQmlTypes(); }

    void screensGoQuietly_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("popups");
        QTest::newRow("loginScreen") << false << 0 << QStringList();
        QTest::newRow("offlineHomeTabWithPopups") << true << 0 << QStringList{"inputcomp", "faderpop", "delay"};
        QTest::newRow("offlineInputTabWithPopups") << true << 1 << QStringList{"comppop1", "eqpop1"};
        QTest::newRow("offlineMatrixTab") << true << 2 << QStringList();
    }
    void screensGoQuietly()
    {
        QFETCH(bool, offline);
        QFETCH(int, tab);
        QFETCH(QStringList, popups);
        g_qmlWarnings.clear();
        bool shown = false;
        qInstallMessageHandler(collectQmlWarnings);
        const int code = runProgram(QUrl(QStringLiteral("qrc:/MainWindow.qml")),
                                    [&](QQmlApplicationEngine &engine, MixdeskObjects &objects) {
            objects.udpmachine.setInterfaceSource([] { return QList<UdpSearchInterface>(); });
            QTimer::singleShot(0, &objects.comm, [&] {
                if (offline)
                    objects.comm.enableDemoMode();
                shown = showPopups(engine.rootObjects().value(0), tab, popups);
                QCoreApplication::exit(3);
            });
        });
        qInstallMessageHandler(nullptr);
        QCOMPARE(code, 3);
        QVERIFY(shown);
        QCOMPARE(g_qmlWarnings, QStringList());
    }

    // Logged in, with the compressor popup open: closing it on the way out
    // would switch the gain-reduction meters off, but nothing may be sent.
    void nothingReachesTheUnitOnTheWayOut()
    {
        FakeUnit unit;
        unit.loadUnitState();
        QVERIFY(unit.listen());
        int linesAtExit = -1;
        bool ready = false;
        g_qmlWarnings.clear();
        qInstallMessageHandler(collectQmlWarnings);
        runProgram(QUrl(QStringLiteral("qrc:/MainWindow.qml")), [&](QQmlApplicationEngine &engine, MixdeskObjects &objects) {
            objects.udpmachine.setInterfaceSource([] { return QList<UdpSearchInterface>(); });
            objects.protocol.setTimeouts(fastTimeouts());
            QTimer::singleShot(0, &objects.comm, [&] {
                objects.comm.loginRequest(unit.address(), unit.password, QStringLiteral("IPADDRESSLOGIN"));
                ready = QTest::qWaitFor([&] { return objects.comm.loginState() == 2; }, 4 * TestWait::reply);
                showPopups(engine.rootObjects().value(0), 1, {QStringLiteral("comppop1")});
                QTest::qWait(TestWait::quiet);  // the queue drains
                linesAtExit = unit.received().size();
                QCoreApplication::exit(0);
            });
        });
        qInstallMessageHandler(nullptr);
        QVERIFY(ready);
        QTest::qWait(TestWait::quiet);  // anything written would arrive now
        QCOMPARE(unit.received().mid(linesAtExit), QStringList());
        QCOMPARE(g_qmlWarnings, QStringList());
    }
};

QTEST_MAIN(TestExit)
#include "tst_exit.moc"
