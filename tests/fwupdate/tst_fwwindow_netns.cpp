/*
 * Drives the real window document like a user and judges the result on both sides, from item
 * properties looked up by object name and from what the fake unit received. init() starts the unit
 * and its search responder, then the list and the QML engine, and returns once the unit's card is
 * showing. The helpers reach items through the shared window pointer, so they need init() to have
 * loaded the document. cleanup() undoes all this in a fixed order and clears the pointers, so that
 * no state passes from one case to the next.
 */
#include "fwfakeunit.h"
#include "fwfixture.h"
#include "fwssdp.h"
#include "udpmm.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// The tool end to end: its list searching for real, its window document, and
// the fake unit answering the search (SSDP responder) and taking the update
// on the window's fixed port. Discovery multicasts on every interface, so
// this runs only inside the private namespace of scripts/netns-run.sh
// (veth0 192.0.2.1, veth1 192.0.2.2 = the unit).
//
// FWUPDATE_SHOTS=<folder> saves the screens of a whole update there as PNGs.
namespace {

constexpr quint16 unitPort = 54726;
constexpr int listedMs = 5000;  ///< a few search ticks of 1111 ms

} // namespace

class TestFwWindowNetns : public QObject
{
    Q_OBJECT
    QHostAddress unitAddress;
    FwFakeUnit *unit = nullptr;
    FwSsdpResponder *ssdp = nullptr;
    QQmlApplicationEngine *engine = nullptr;
    UdpMachineList *list = nullptr;
    QQuickWindow *window = nullptr;

    // Gives null when no child has that objectName. text(), visible() and rate() use the result
    // without a check, so the names passed to them must exist in the loaded document.
    QObject *item(const char *name) const { return window->findChild<QObject *>(QLatin1String(name)); }

    QString text(const char *name) const { return item(name)->property("text").toString(); }

    bool visible(const char *name) const { return item(name)->property("visible").toBool(); }

    // Calls the list view's own QML function card(). Arguments and results of untyped QML
    // functions travel as QVariant; if the call fails, the result stays invalid and the caller
    // gets null.
    QObject *card(int index) const
    {
        QVariant result;
        QMetaObject::invokeMethod(item("udpListView"), "card", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, index));
        return result.value<QObject *>();
    }

    // A missing card or label reads as an empty string, so a comparison fails with a readable
    // difference instead of a crash.
    static QString cardText(QObject *card, const char *name)
    {
        QObject *o = card ? card->findChild<QObject *>(QLatin1String(name)) : nullptr;
        return o ? o->property("text").toString() : QString();
    }

    // Filled share of the bar, from 0 to 1, taken from the widths on screen so that it doesn't
    // depend on the window size: 120 of 400 pixels give 0.3. The track must already have a width.
    double rate() const
    {
        return item("progressFill")->property("width").toDouble() / item("progressTrack")->property("width").toDouble();
    }

    void click(QObject *target)
    {
        auto *q = qobject_cast<QQuickItem *>(target);
        QVERIFY(q);
        // mouseClick() takes window coordinates, so the item's centre is mapped from its own
        // coordinate system to the scene first.
        const QPointF centre = q->mapToScene(QPointF(q->width() / 2, q->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    void typeText(const QString &text)
    {
        // Characters outside Latin-1 turn into a zero here, so passwords typed this way must stay
        // within Latin-1.
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    void shot(const char *name)
    {
        const QString folder = qEnvironmentVariable("FWUPDATE_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QVERIFY(window->grabWindow().save(QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png"))));
    }

    bool waitForListed()
    {
        // The card is fetched anew on each poll, since it doesn't exist until an answer to the
        // search has arrived.
        return QTest::qWaitFor([&] {
            QObject *c = card(0);
            return c && cardText(c, "ipText") == QStringLiteral("IP address: ") + unitAddress.toString();
        }, listedMs);
    }

    // From the list to Write, with this password typed in.
    void write(const QString &password)
    {
        // Skips selecting the card and pressing Next when the password screen is already open.
        if (!visible("passwordScreen")) {
            click(card(0));
            click(item("nextButton"));
        }
        QVERIFY(visible("passwordScreen"));
        // Keys go to the item that has the focus; typing before the field has it would lose the
        // first characters.
        QTRY_VERIFY_WITH_TIMEOUT(item("passwordInput")->property("activeFocus").toBool(), FwWait::reply);
        // Select all and delete, so that text left in the field from an earlier try isn't joined
        // with the new password.
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Backspace);
        typeText(password);
        QCOMPARE(item("passwordInput")->property("text").toString(), password);
        click(item("writeButton"));
    }

    // The unit's confirmation starts the last run of the bar; it is brought to
    // its end here instead of waiting for it.
    void finishTheBar()
    {
        QObject *finish = item("progressScreen")->findChild<QObject *>(QStringLiteral("finishRun"));
        QVERIFY(finish);
        // complete() takes a running animation to its end values but does nothing to a stopped
        // one, so the start has to be awaited.
        QTRY_VERIFY_WITH_TIMEOUT(finish->property("running").toBool(), FwWait::update);
        QMetaObject::invokeMethod(finish, "complete");
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips all the cases, so outside the namespace init() is not
        // reached and no search goes out.
        if (!insidePrivateNetwork())
            QSKIP("the tool multicasts on every interface: run this test only through scripts/netns-run.sh (MIXDESK_NETNS=1)");
        unitAddress = QHostAddress(QString::fromLatin1(qgetenv("MIXDESK_NETNS_UNIT")));
        // An unset variable yields an empty string, which makes a null address and stops the run
        // here.
        QVERIFY2(!unitAddress.isNull(), "MIXDESK_NETNS_UNIT holds no address");
    }

    void init()
    {
        // The unit and its responder are listening before the list exists, so that the first
        // search can already find them. The port is fixed, so the unit of the previous case must
        // have been deleted by now.
        unit = new FwFakeUnit;
        QVERIFY(unit->listen(unitAddress, unitPort));
        ssdp = new FwSsdpResponder;
        ssdp->nickname = QString::fromUtf8("会議室 A");
        QVERIFY2(ssdp->start(unitAddress), qPrintable(ssdp->errorString()));
        engine = new QQmlApplicationEngine;
        list = new UdpMachineList(engine->rootContext());
        // Set before load(), because the document's bindings look up udpmachine while it is being
        // created.
        engine->rootContext()->setContextProperty(QStringLiteral("udpmachine"), list);
        engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->requestActivate();  // the password field takes the keyboard only in the active window
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY2(waitForListed(), "the fake unit was not listed");
    }

    void cleanup()
    {
        delete engine;  // the window first: it refers to the list
        delete list;
        delete ssdp;
        delete unit;
        // init() can stop at a failed check with just some of these objects made. Deleting null is
        // harmless, so cleared pointers keep the next cleanup() from deleting an object twice.
        engine = nullptr;
        list = nullptr;
        ssdp = nullptr;
        unit = nullptr;
        window = nullptr;
        drainDeferredDeletes();
    }

    void listsTheUnit()
    {
        QObject *c = card(0);
        QCOMPARE(cardText(c, "modelText"), QStringLiteral("Model: QR-T2408"));
        QCOMPARE(cardText(c, "nicknameText"), QString::fromUtf8("Nickname: 会議室 A"));
        QCOMPARE(cardText(c, "ipText"), QStringLiteral("IP address: 192.0.2.2"));
        // The text ends with a blank because the search answer supplies no second part of the
        // version; writesTheWholeImage() finds 0012 there after the update.
        QCOMPARE(cardText(c, "versionText"), QStringLiteral("Now firmware version: V1.00 "));
        // A unit that answers several searches must still have one card.
        QCOMPARE(item("udpListView")->property("count").toInt(), 1);
    }

    void writesTheWholeImage()
    {
        unit->replyDelayMs = 60;  // long enough to see the bar move
        click(card(0));
        shot("fwupdate-list-selected");
        click(item("nextButton"));
        QTRY_VERIFY_WITH_TIMEOUT(item("passwordInput")->property("activeFocus").toBool(), FwWait::reply);
        typeText(unit->password);
        shot("fwupdate-password");
        click(item("writeButton"));

        // Above 0.15 the bar has visibly moved, and below 0.45 it is still well short of the end,
        // so the checks that follow see the middle of the writing.
        QTRY_VERIFY_WITH_TIMEOUT(visible("progressScreen") && rate() > 0.15 && rate() < 0.45, FwWait::update);
        QCOMPARE(text("statusText"), QStringLiteral("Writing"));
        QVERIFY(!visible("progressBackButton"));
        shot("fwupdate-writing");

        finishTheBar();
        QCOMPARE(text("statusText"), QStringLiteral("Update completed."));
        QVERIFY(visible("exitButton"));
        QVERIFY(unit->updateEnded());
        QCOMPARE(unit->image(), list->firmwareImage());
        // The unit's own identity replaced what the search said.
        QCOMPARE(cardText(card(0), "versionText"), QStringLiteral("Now firmware version: V1.00 0012"));
        shot("fwupdate-completed");
    }

    void wrongPasswordThenTheRightOne()
    {
        write(QStringLiteral("wrong"));
        QTRY_COMPARE_WITH_TIMEOUT(text("statusText"), QStringLiteral("The password is incorrect."), FwWait::reply);
        QVERIFY(visible("progressBackButton"));
        // The refusal is on screen before the connection has necessarily ended. Waiting for the
        // unit to lose its client keeps the second try from meeting the first connection.
        QTRY_VERIFY_WITH_TIMEOUT(!unit->hasClient(), FwWait::reply);
        click(item("progressBackButton"));
        QVERIFY(!visible("progressScreen"));
        QVERIFY(!visible("passwordScreen"));

        write(unit->password);
        finishTheBar();
        QCOMPARE(text("statusText"), QStringLiteral("Update completed."));
        QCOMPARE(unit->image(), list->firmwareImage());
        // One connection for each try: the refused one was not used again.
        QCOMPARE(unit->connections(), 2);
    }

    void lostConnectionOffersBack()
    {
        unit->setFault(FwFakeUnit::Fault::CloseMidWrite);
        // The unit hangs up at byte 1024 of the image, so the loss falls in the middle of the
        // writing.
        unit->closeAtOffset = 1024;
        write(unit->password);
        QTRY_COMPARE_WITH_TIMEOUT(text("statusText"), QStringLiteral("Connection lost."), FwWait::update);
        QVERIFY(visible("progressBackButton"));
        QVERIFY(!visible("exitButton"));
        // A lost connection must leave the bar where it was, not run it on to the end as a
        // confirmation does.
        QVERIFY(rate() < 0.5);
    }
};

QTEST_MAIN(TestFwWindowNetns)
#include "tst_fwwindow_netns.moc"
