// The input tab in a whole session: the program's objects log in to the fake
// unit, the tab document runs on them, its controls are worked through their
// QML members, and the unit's set lines and NOTIFY reports are watched on
// both ends of the wire.
#include "quickfind.h"
#include "wiredtest.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include <memory>

class TestInputSession : public WiredTest
{
    Q_OBJECT

    std::unique_ptr<QQmlPropertyMap> m_window;
    std::unique_ptr<QQuickView> m_view;
    int m_mark = 0;

    QObject *tab() const { return m_view->rootObject(); }

    QObject *control(const QString &strip, const QString &name) const
    {
        QObject *s = findNamed(tab(), strip);
        return s ? findNamed(s, name) : nullptr;
    }

    // The set tokens the unit has received since the last mark, in order,
    // whether the queue sent them one per line or merged.
    QStringList setTokens() const
    {
        QStringList out;
        const QStringList lines = unit->commands().mid(m_mark);
        for (const QString &line : lines) {
            if (!line.startsWith(QLatin1String("set ")))
                continue;
            out += line.mid(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        return out;
    }

    void mark() { m_mark = unit->commands().size(); }

    bool waitForTokens(const QStringList &expected)
    {
        return QTest::qWaitFor([&] { return setTokens() == expected; }, TestWait::reply);
    }

private slots:
    void initTestCase()
    {
        // Offscreen without OpenGL: the software scene graph draws the tab.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        registerQmlTypes();
    }

    void init()
    {
        QVERIFY(startWired());
        // A channel state the checks below start from.
        const QList<QPair<const char *, const char *>> state = {
            {"ANLGIN/3/SEL", "MIC"},         {"ANLGIN/3/TRIM", "12.0"},
            {"ANLGIN/4/FADER", "0.0"},       {"ANLGIN/4/FLINK", "OFF"},
            {"MIX/2/ANLGIN/5/MUTE", "OFF"},  {"MIX/3/USBIN/1/MUTE", "OFF"},
        };
        for (const auto &kv : state)
            unit->setParameter(QString::fromLatin1(kv.first), QString::fromLatin1(kv.second));
        o->comm.loginRequest(unit->address(), unit->password, QStringLiteral("inputsession"));
        QTRY_COMPARE_WITH_TIMEOUT(o->comm.loginState(), int(LoggedIn), 4 * TestWait::reply);
        QTest::qWait(TestWait::release);

        m_view.reset(new QQuickView);
        // The tab reads the main window's scale through the id `window`.
        m_window.reset(new QQmlPropertyMap);
        m_window->insert(QStringLiteral("ptSize"), 1.0);
        publishContext(m_view->rootContext(), *o);
        m_view->rootContext()->setContextProperty(QStringLiteral("window"), m_window.get());
        mark();
        m_view->setSource(QUrl(QStringLiteral("qrc:/InputTab.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().isEmpty()
                 ? QString() : m_view->errors().first().toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup()
    {
        m_view.reset();
        m_window.reset();
        stopWired();
    }

    void openingTheTabSendsNothing()
    {
        QTest::qWait(TestWait::quiet);
        QCOMPARE(setTokens(), QStringList());
        QObject *fader = control(QStringLiteral("strip3"), QStringLiteral("fader"));
        QVERIFY(fader);
        QCOMPARE(fader->property("text_dB").toString(), QStringLiteral("0.0"));
    }

    void faderMoveReachesTheUnitAndItsReportMovesTheFader()
    {
        QObject *fader = control(QStringLiteral("strip3"), QStringLiteral("fader"));
        QVERIFY(fader);
        // The knob held and moved to travel 0.4, where the slide law has -10 dB.
        QVERIFY(QQmlProperty::write(fader, QStringLiteral("faderPressed"), true));
        const double maxY = fader->property("shuttleMaxY").toDouble();
        QVERIFY(QQmlProperty::write(fader, QStringLiteral("shuttleY"), maxY * 0.4));
        QVERIFY(waitForTokens({QStringLiteral("ANLGIN/4/FADER:-10.0")}));
        QTRY_COMPARE_WITH_TIMEOUT(o->input.anlginFader().at(3), QStringLiteral("-10.0"), TestWait::reply);
        QVERIFY(QMetaObject::invokeMethod(tab(), "releaseFaders"));
        QCOMPARE(fader->property("faderPressed").toBool(), false);

        // Someone at the unit moves it: the screen follows and sends nothing back.
        mark();
        unit->sendNotify({QStringLiteral("ANLGIN/4/FADER:-20.0")});
        QTRY_COMPARE_WITH_TIMEOUT(fader->property("text_dB").toString(), QStringLiteral("-20.0"), TestWait::reply);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(setTokens(), QStringList());
    }

    void sendToggle_data()
    {
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("token");
        QTest::newRow("mono5IntoMix2") << "strip4" << "out2" << "MIX/2/ANLGIN/5/MUTE:ON";
        QTest::newRow("usbIntoMix3") << "usbStrip" << "out3" << "MIX/3/USBIN/1/MUTE:ON";
    }

    void sendToggle()
    {
        QFETCH(QString, strip);
        QFETCH(QString, button);
        QFETCH(QString, token);
        QObject *b = control(strip, button);
        QVERIFY(b);
        QCOMPARE(b->property("on").toBool(), true);
        QVERIFY(QMetaObject::invokeMethod(b, "clicked"));
        QVERIFY(waitForTokens({token}));
        // Lit no more once the unit's NOTIFY of the mute has been parsed.
        QTRY_COMPARE_WITH_TIMEOUT(b->property("on").toBool(), false, TestWait::reply);

        unit->sendNotify({QString(token).replace(QLatin1String(":ON"), QLatin1String(":OFF"))});
        QTRY_COMPARE_WITH_TIMEOUT(b->property("on").toBool(), true, TestWait::reply);
    }

    // Online the unit itself switches pad and phantom power with the select:
    // the strip sends only the trim reset and the select.
    void inputSelectOnlineSendsTrimResetThenSelect()
    {
        QObject *select = control(QStringLiteral("strip2"), QStringLiteral("select"));
        QVERIFY(select);
        QVERIFY(QMetaObject::invokeMethod(select, "clicked"));
        QVERIFY(waitForTokens({QStringLiteral("ANLGIN/3/TRIM:0"), QStringLiteral("ANLGIN/3/SEL:LINE")}));
        QTRY_COMPARE_WITH_TIMEOUT(select->property("stem").toString(), QStringLiteral("line"), TestWait::reply);
        QTest::qWait(TestWait::quiet);
        QCOMPARE(setTokens().size(), 2);
    }
};

QTEST_MAIN(TestInputSession)

#include "tst_inputsession.moc"
