#include "app/wiring.h"
#include "fakessdp.h"
#include "fakeunit.h"
#include "fixture.h"
#include "link/appstrings.h"
#include "validimage.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The login screen end to end: the program's own objects and wiring, the
// screen in a window, discovery multicasting for real and the fake unit
// answering its search and its login. Discovery sends on every non-loopback
// interface, so this runs only inside the private namespace that
// scripts/netns-run.sh makes (veth0 192.0.2.1, veth1 192.0.2.2 = the unit).
//
// MIXDESK_LOGIN_SCREENSHOT=<file.png> saves the screen as soon as it shows
// the unit's tile.
namespace {

constexpr quint16 unitPort = 54726;
constexpr int fullLoadMs = 15000;  ///< a whole initial load, about 80 commands 10 ms apart

// Stands in for the main window: the members the screen reads and writes;
// discovery is told about the screen and started as the program does it.
const char *const hostQml = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/"

Window {
    id: window
    width: 1184
    height: 666
    color: "black"
    property real ptNoWide: width * 748 < height * 1024 ? width / 1024 : height / 748
    property string isBeta: ""
    property string currentPresetName: ""
    property bool g_tab_isComp: false
    property bool g_tab_isEq: false
    property bool loginTransfer: false

    LoginScreen {
        objectName: "loginScreen"
        anchors.fill: parent
        Component.onCompleted: udpmachine.loginScreenEnabled()
    }

    Component.onCompleted: udpmachine.udpStartStop(true)
}
)";

} // namespace

class TestLoginNetns : public QObject
{
    Q_OBJECT
    QHostAddress unitAddress;
    FakeUnit *unit = nullptr;
    FakeSsdpResponder *ssdp = nullptr;
    MixdeskObjects *objects = nullptr;
    QQmlEngine *engine = nullptr;
    QQuickWindow *window = nullptr;

    QObject *screenChild(const char *name) const { return window->findChild<QObject *>(QLatin1String(name)); }

    int tileCount() const { return screenChild("udpListView")->property("count").toInt(); }

    QObject *tile(int index) const
    {
        QVariant item;
        QMetaObject::invokeMethod(screenChild("udpListView"), "tile", Q_RETURN_ARG(QVariant, item), Q_ARG(QVariant, index));
        return item.value<QObject *>();
    }

    static QString shownText(QObject *tile, const char *name)
    {
        QObject *o = tile ? tile->findChild<QObject *>(QLatin1String(name)) : nullptr;
        return o ? o->property("text").toString() : QString();
    }

    // True once the first tile shows the unit's nickname and address.
    bool unitShown() const
    {
        if (tileCount() < 1)
            return false;
        QObject *t = tile(0);
        return shownText(t, "nicknameText") == ssdp->nickname && shownText(t, "ipText") == unitAddress.toString();
    }

    void click(QObject *item)
    {
        auto *q = qobject_cast<QQuickItem *>(item);
        QVERIFY(q);
        const QPointF centre = q->mapToScene(QPointF(q->width() / 2, q->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    QObject *waitForUnitTile()
    {
        if (!QTest::qWaitFor([&] { return unitShown(); }, TestWait::reply))
            return nullptr;
        return tile(0);
    }

    static QFileDialog *shownFileDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
                return d;
        }
        return nullptr;
    }

    void saveScreenshotWhenAsked()
    {
        const QString path = qEnvironmentVariable("MIXDESK_LOGIN_SCREENSHOT");
        if (path.isEmpty())
            return;
        QTest::qWait(TestWait::quiet);  // a frame with the tile laid out
        // Through the item: the offscreen platform's window has nothing to grab.
        const QSharedPointer<QQuickItemGrabResult> grab = window->contentItem()->grabToImage();
        QVERIFY(grab);
        QSignalSpy ready(grab.data(), SIGNAL(ready()));
        QVERIFY(ready.wait(TestWait::reply));
        const QImage shot = grab->image();
        QVERIFY2(!shot.isNull(), "the window could not be grabbed");
        QVERIFY2(shot.save(path), qPrintable(path));
    }

private slots:
    void initTestCase()
    {
        if (qgetenv("MIXDESK_NETNS") != "1")
            QSKIP("discovery multicasts on every interface: run this test only through scripts/netns-run.sh (MIXDESK_NETNS=1)");
        unitAddress = QHostAddress(QString::fromLatin1(qgetenv("MIXDESK_NETNS_UNIT")));
        QVERIFY2(!unitAddress.isNull(), "MIXDESK_NETNS_UNIT holds no address");
        registerQmlTypes();
        addApplicationFonts();
    }

    void init()
    {
        // Every case meets the unit for the first time: no remembered password.
        QSettings(QSettings::IniFormat, QSettings::UserScope, appOrganization, appName).clear();

        unit = new FakeUnit;
        unit->loadUnitState();
        QVERIFY(unit->listen(unitAddress, unitPort));
        ssdp = new FakeSsdpResponder;
        ssdp->nickname = QString::fromUtf8("会議室 A");
        QVERIFY2(ssdp->start(unitAddress), qPrintable(ssdp->errorString()));

        objects = new MixdeskObjects;
        objects->comm.stopSleepTimer();
        engine = new QQmlEngine;
        publishContext(engine->rootContext(), *objects);
        QQmlComponent host(engine);
        host.setData(hostQml, QUrl(QStringLiteral("qrc:/tst_login_netns_host.qml")));
        window = qobject_cast<QQuickWindow *>(host.create());
        QVERIFY2(window, qPrintable(host.errorString()));
        window->show();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanup()
    {
        delete window;
        window = nullptr;
        delete engine;
        engine = nullptr;
        if (objects)
            objects->protocol.logout();
        delete objects;
        objects = nullptr;
        delete ssdp;
        ssdp = nullptr;
        delete unit;
        unit = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void loginFromTheDiscoveredTile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("popup");
        QTest::newRow("rightPasswordLogsIn") << QStringLiteral("pass") << int(LoggedIn) << QString();
        QTest::newRow("wrongPasswordShowsTheFailure") << QStringLiteral("nope") << int(LoginFailed)
                                                      << QString::fromUtf8("ログインに失敗しました");
    }

    void loginFromTheDiscoveredTile()
    {
        QFETCH(QString, typed);
        QFETCH(int, state);
        QFETCH(QString, popup);

        QObject *t = waitForUnitTile();
        QVERIFY2(t, "the login screen never showed the unit's tile");
        saveScreenshotWhenAsked();
        QCOMPARE(tileCount(), 1);
        QCOMPARE(t->property("m_uuid").toString(), ssdp->uuid);
        QCOMPARE(t->property("m_modelname").toString(), ssdp->modelName);
        QObject *field = t->findChild<QObject *>(QStringLiteral("passwordField"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QString());

        click(field);
        QTRY_VERIFY(field->property("activeFocus").toBool());
        for (const QChar c : typed)
            QTest::keyClick(window, c.toLatin1());
        QCOMPARE(field->property("text").toString(), typed);
        QSignalSpy states(&objects->comm, SIGNAL(loginStateChanged()));
        click(t->findChild<QObject *>(QStringLiteral("loginButton")));
        QVERIFY(!states.isEmpty());
        QVERIFY(window->property("g_tab_isComp").toBool());
        QVERIFY(window->property("g_tab_isEq").toBool());

        QTRY_COMPARE_WITH_TIMEOUT(objects->comm.loginState(), state, fullLoadMs);
        QVERIFY(unit->received().contains(typed));
        QObject *failure = screenChild("failurePopup");
        QTRY_COMPARE(failure->property("visible").toBool(), !popup.isEmpty());
        QCOMPARE(failure->property("message").toString(), popup);
        if (state != LoggedIn)
            return;

        // The password is remembered for the unit: found again, its tile
        // comes prefilled.
        QCOMPARE(objects->comm.requestPassword(ssdp->uuid), typed);
        objects->udpmachine.udpStartStop(false);
        QCOMPARE(tileCount(), 0);
        objects->udpmachine.udpStartStop(true);
        t = waitForUnitTile();
        QVERIFY(t);
        QCOMPARE(shownText(t, "passwordField"), typed);
    }

    // The tile's file-transfer button: a login made only to send the chosen
    // file, which the unit then receives unchanged.
    void transferLoginSendsTheChosenFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A file the import's checks accept, whose reserved bytes hold CR, LF
        // and text that looks like a reply, so it must travel byte for byte.
        OfflineModeImage valid;
        valid.assign(validImage());
        const QByteArray awkward = FakeTransfer::makeImage(634);
        for (int b = 0; b < OfflineModeImage::blockCount; ++b) {
            for (int i = 0; i < awkward.size(); ++i)
                valid.setU8(b, 6538 + i, quint8(awkward.at(i)));
        }
        const QByteArray image = withChecksums(valid.bytes());
        QFile file(dir.filePath(QStringLiteral("system.qrtsys")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(image), qint64(image.size()));
        file.close();

        QObject *t = waitForUnitTile();
        QVERIFY2(t, "the login screen never showed the unit's tile");
        t->findChild<QObject *>(QStringLiteral("passwordField"))->setProperty("text", unit->password);
        QSignalSpy importEnd(&objects->protocol, SIGNAL(notify_import_end()));
        click(t->findChild<QObject *>(QStringLiteral("transferButton")));
        // The platform's file dialog (Qt's own here); the file is chosen in it.
        QFileDialog *chooser = nullptr;
        QTRY_VERIFY((chooser = shownFileDialog()));
        QCOMPARE(chooser->windowTitle(), QString::fromUtf8("インポートする設定パラメータを選択"));
        QCOMPARE(chooser->nameFilters(), QStringList(QStringLiteral("Preset files (*.qrtsys)")));
        // Typed into its name field as a user would; selectFile() leaves a
        // focused field alone.
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(file.fileName());
        static_cast<QDialog *>(chooser)->accept();  // QFileDialog hides its override
        QCOMPARE(screenChild("loginScreen")->property("importUrl").toUrl(), QUrl::fromLocalFile(file.fileName()));
        QVERIFY(window->property("loginTransfer").toBool());
        QVERIFY(objects->comm.isTransferMode());

        QTRY_COMPARE_WITH_TIMEOUT(objects->comm.loginState(), int(LoggedIn), fullLoadMs);
        QTRY_VERIFY(screenChild("transferPopup")->property("opened").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(importEnd.count() == 1, fullLoadMs);
        QVERIFY(unit->transfer.importEnded);
        QCOMPARE(unit->transfer.imported, image);
    }
};

QTEST_MAIN(TestLoginNetns)
#include "tst_login_netns.moc"
