#include "wiredtest.h"

#include <QSignalSpy>
#include <QtTest>

// Saving the wall controllers with the whole program wired as it runs: what
// the unit receives, the restart that follows the marker's reply when the
// controllers are powered, the save status following the unit's reports, and
// the offline save.
class TestControllerSave : public WiredTest
{
    Q_OBJECT

    // Logged in and loaded.
    bool loginReady()
    {
        return login(QStringLiteral("pass"), QStringLiteral("uuid-ctrl")) && o->comm.loginState() == LoggedIn
            && received(*unit, meterRequest());
    }

    static QStringList defaultPairs()
    {
        QStringList pairs;
        for (int n = 1; n <= 8; ++n) {
            const QString c = QStringLiteral("CTRL/%1/").arg(n);
            pairs << c + "ENABLE:OFF" << c + "TARGET:MIX1" << c + "VOLUME:DISABLE" << c + "MUTE:DISABLE" << c + "MODE:1"
                  << c + "LCD/OFFTIMER:0";
            for (int k = 1; k <= 8; ++k)
                pairs << c + QStringLiteral("SRCSELECT/SRC%1:OFF").arg(k);
        }
        return pairs;
    }

private slots:
    void init() { QVERIFY(startWired()); }
    void cleanup() { stopWired(); }

    void savedControllersThenRestartWhenPowered_data()
    {
        QTest::addColumn<bool>("power");
        QTest::newRow("powerOnRestartsOnce") << true;
        QTest::newRow("powerOffNoRestart") << false;
    }
    void savedControllersThenRestartWhenPowered()
    {
        QFETCH(bool, power);
        unit->setParameter("DEVICE/CONTROL/PWR", power ? "ON" : "OFF");
        QVERIFY(loginReady());
        QCOMPARE(o->system.wallContPower(), power);
        unit->clearReceived();

        o->ext.saveController();
        const QString marker = QStringLiteral("get APPINTERNAL2/DUMMY/CTRLSENDED");
        const QString restart = QStringLiteral("set CTRL/RESTART:ALL");
        QVERIFY(QTest::qWaitFor([&] { return unit->commands().contains(power ? restart : marker); }, TestWait::reply));
        QTest::qWait(TestWait::quiet);  // nothing more may follow

        const QStringList commands = unit->commands();
        const int markerAt = commands.indexOf(marker);
        QVERIFY(markerAt > 0);
        QStringList pairs;
        for (int i = 0; i < markerAt; ++i) {
            const QString &line = commands.at(i);
            QVERIFY2(line.startsWith("set CTRL/"), qPrintable(line));
            QVERIFY2(line.size() <= 800, qPrintable(QString::number(line.size())));
            pairs += line.mid(4).split(QLatin1Char(' '));
        }
        QVERIFY(markerAt > 1);  // the 112 pairs do not fit one line
        QCOMPARE(pairs, defaultPairs());
        QCOMPARE(commands.count(restart), power ? 1 : 0);
        if (power)
            QVERIFY(commands.indexOf(restart) > markerAt);
        QVERIFY(o->ext.controllerSaveStatus());
    }

    // The save changes nothing by itself; the unit's reports of the saved
    // values bring the copy in effect up to the edits.
    void statusReturnsWithTheUnitsReport()
    {
        QVERIFY(loginReady());
        o->ext.setControllerTarget(2, "OUT4");
        o->ext.setControllerMode(2, 3);
        QVERIFY(!o->ext.controllerSaveStatus());
        QSignalSpy status(&o->ext, &ExtQRT2408::controllerSaveStatusChanged);
        o->ext.saveController();
        QVERIFY(!o->ext.controllerSaveStatus());
        QTRY_VERIFY_WITH_TIMEOUT(o->ext.controllerSaveStatus(), TestWait::reply);
        QCOMPARE(status.count(), 1);
        QCOMPARE(o->ext.realControllerRecords()[2].target, QString("OUT4"));
        QCOMPARE(o->ext.realControllerRecords()[2].mode, 3);
        QCOMPARE(unit->parameter("CTRL/3/TARGET"), QString("OUT4"));
    }

    void offlineSaveIsInEffectAtOnce()
    {
        o->comm.enableDemoMode();
        o->comm.recievedData("DEVICE/CONTROL/PWR:ON");
        QVERIFY(o->system.wallContPower());
        QSignalSpy echoed(&o->protocol, &MixerProtocol::readyRead);
        o->ext.setControllerTarget(0, "OUT2");
        o->ext.setControllerSrcSelectSrc(0, 1, "ANLGIN3");
        QVERIFY(!o->ext.controllerSaveStatus());
        o->ext.saveController();
        QVERIFY(o->ext.controllerSaveStatus());
        QCOMPARE(o->ext.realControllerRecords()[0].target, QString("OUT2"));
        QCOMPARE(o->ext.realControllerRecords()[0].srcSelectSrc[1], QString("ANLGIN3"));
        // Offline the marker is never answered, so no restart follows.
        QCOMPARE(echoed.count(), 112);
        for (const QList<QVariant> &token : echoed)
            QVERIFY(!token.at(0).toString().contains("RESTART"));
    }
};

QTEST_GUILESS_MAIN(TestControllerSave)
#include "tst_controllersave.moc"
