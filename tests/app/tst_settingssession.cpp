// The settings tabs in a whole session: the program's objects log in to the
// fake unit, a tab document runs on them, its buttons are clicked with the
// mouse, and the unit's side of the wire is watched: what it receives, in
// which order, and what the screen shows once the unit has reported back.
#include "quickfind.h"
#include "wiredtest.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include <memory>

class TestSettingsSession : public WiredTest
{
    Q_OBJECT

    std::unique_ptr<QQmlPropertyMap> m_window;
    std::unique_ptr<QQuickView> m_view;
    int m_mark = 0;

    QObject *tab() const { return m_view->rootObject(); }

    QObject *named(const QString &name) const { return findNamed(tab(), name); }

    // The unit's commands since the mark, one entry a path: "set <path:value>"
    // or "get <path>", whether the queue merged them into one line or not.
    QStringList received() const
    {
        QStringList out;
        const QStringList lines = unit->commands().mid(m_mark);
        for (const QString &line : lines) {
            QStringList tokens = FakeUnit::splitTokens(line);
            if (tokens.isEmpty())
                continue;
            const QString verb = tokens.takeFirst();
            for (const QString &t : tokens)
                out << verb + QLatin1Char(' ') + t;
        }
        return out;
    }

    void mark() { m_mark = unit->commands().size(); }

    // A real click in the middle of a control of the tab (or of `within`).
    void click(const QString &name, QObject *within = nullptr)
    {
        auto *item = qobject_cast<QQuickItem *>(findNamed(within ? within : tab(), name));
        QVERIFY2(item, qPrintable(name));
        QVERIFY2(item->isVisible(), qPrintable(name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    void load(const char *document)
    {
        m_view.reset(new QQuickView);
        m_window.reset(new QQmlPropertyMap);
        // The main window's members the settings tabs read and write.
        m_window->insert(QStringLiteral("ptSize"), 1.0);
        m_window->insert(QStringLiteral("selPreset"), 0);
        m_window->insert(QStringLiteral("currentPresetName"), QString());
        m_window->insert(QStringLiteral("controllerCount"), 8);
        publishContext(m_view->rootContext(), *o);
        m_view->rootContext()->setContextProperty(QStringLiteral("window"), m_window.get());
        m_view->setSource(QUrl(QString::fromLatin1(document)));
        QVERIFY2(m_view->status() == QQuickView::Ready,
                 qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        mark();
    }

private slots:
    void initTestCase()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        registerQmlTypes();
    }

    void init()
    {
        QVERIFY(startWired());
        unit->setParameter(QStringLiteral("PRESET/NAME"), QStringLiteral("\"Evening\""));
        unit->setParameter(QStringLiteral("DEVICE/CONTROL/PWR"), QStringLiteral("ON"));
        QVERIFY(login(unit->password, QStringLiteral("settingssession")));
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        QTest::qWait(TestWait::release);
    }

    void cleanup()
    {
        m_view.reset();
        m_window.reset();
        stopWired();
    }

    // The selected memory is named after the unit's current settings before
    // the unit stores them, and its name is asked for again afterwards.
    void patternSaveNamesStoresAndAsks()
    {
        load("qrc:/PatternTab.qml");
        QCOMPARE(o->preset.presetCurrentName(), QStringLiteral("Evening"));
        m_window->insert(QStringLiteral("selPreset"), 2);
        click(QStringLiteral("saveButton"));
        const QStringList expected = {QStringLiteral("set PRESET/3/NAME:\"Evening\""), QStringLiteral("set PRESET/SAVE:3"),
                                      QStringLiteral("get PRESET/3/NAME")};
        QTRY_COMPARE_WITH_TIMEOUT(received(), expected, TestWait::reply);
        QTRY_COMPARE_WITH_TIMEOUT(o->preset.presetName().at(2), QStringLiteral("Evening"), TestWait::reply);
    }

    // The new name reaches the unit, and the screen shows it only once the
    // unit has reported it.
    void deviceNameShownAfterTheReport()
    {
        load("qrc:/TanshiTab.qml");
        QObject *shown = named(QStringLiteral("deviceNameText"));
        QVERIFY(shown);
        QCOMPARE(shown->property("text").toString(), QStringLiteral("QR-T2408"));
        unit->notifyAfterSet = false;

        click(QStringLiteral("deviceNameButton"));
        QObject *popup = named(QStringLiteral("deviceName"));
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QVERIFY(popup->setProperty("nameText", QStringLiteral("STAGE-2")));
        click(QStringLiteral("okButton"), popup);
        QTRY_COMPARE_WITH_TIMEOUT(received(), QStringList{QStringLiteral("set DEVICE/MODELNAME:\"STAGE-2\"")}, TestWait::reply);
        QTRY_VERIFY(!popup->property("visible").toBool());
        QTest::qWait(TestWait::quiet);
        QCOMPARE(shown->property("text").toString(), QStringLiteral("QR-T2408"));

        unit->sendNotify({QStringLiteral("DEVICE/MODELNAME:\"STAGE-2\"")});
        QTRY_COMPARE_WITH_TIMEOUT(shown->property("text").toString(), QStringLiteral("STAGE-2"), TestWait::reply);
    }

    // One edit, then "設定保存": every controller's 14 pairs, the marker, and
    // with the system powered the restart once the marker has come back.
    void controllerSaveSendsPairsMarkerThenRestart()
    {
        load("qrc:/ControllerTab.qml");
        QVERIFY(o->system.wallContPower());
        QVERIFY(o->ext.controllerSaveStatus());
        click(QStringLiteral("enableSwitch"));
        QVERIFY(!o->ext.controllerSaveStatus());
        QTest::qWait(TestWait::quiet);
        QCOMPARE(received(), QStringList());

        click(QStringLiteral("saveButton"));
        const QString marker = QStringLiteral("get APPINTERNAL2/DUMMY/CTRLSENDED");
        const QString restart = QStringLiteral("set CTRL/RESTART:ALL");
        QTRY_VERIFY_WITH_TIMEOUT(received().contains(restart), 2 * TestWait::reply);
        const QStringList wire = received();
        QCOMPARE(wire.size(), 112 + 2);
        QCOMPARE(wire.at(0), QStringLiteral("set CTRL/1/ENABLE:ON"));
        QCOMPARE(wire.at(14), QStringLiteral("set CTRL/2/ENABLE:OFF"));
        QCOMPARE(wire.at(111), QStringLiteral("set CTRL/8/SRCSELECT/SRC8:OFF"));
        QCOMPARE(wire.at(112), marker);
        QCOMPARE(wire.at(113), restart);
        // The unit's reports of the saved values bring both copies together.
        QTRY_VERIFY_WITH_TIMEOUT(o->ext.controllerSaveStatus(), TestWait::reply);
        QCOMPARE(named(QStringLiteral("saveButton"))->property("pending").toBool(), false);
    }
};

QTEST_MAIN(TestSettingsSession)

#include "tst_settingssession.moc"
