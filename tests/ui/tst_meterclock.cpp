#include "ui/meterclock.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

// A model's meter list as the models publish theirs.
class MeterList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<double> levels READ levels NOTIFY levelsChanged)

public:
    QList<double> levels() const { return m_levels; }
    void setLevels(const QList<double> &dB)
    {
        m_levels = dB;
        emit levelsChanged();
    }

signals:
    void levelsChanged();

private:
    QList<double> m_levels;
};

// The meters' shared tick and their hold and decay.
class TestMeterClock : public QObject
{
    Q_OBJECT

    // The application's shared timers that are running now.
    static int runningTimers()
    {
        int n = 0;
        for (QTimer *t : QCoreApplication::instance()->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            n += t->isActive() ? 1 : 0;
        return n;
    }

    static std::unique_ptr<MeterClock> clock(int ms)
    {
        auto c = std::make_unique<MeterClock>();
        c->setInterval(ms);
        c->setRunning(true);
        return c;
    }

private slots:
    // Clocks of one interval tick in the same turn of the event loop, so the
    // meters' changes meet in one frame; the timer stops with the last clock.
    void clocksOfOneIntervalShareOneTimer()
    {
        auto a = clock(15), b = clock(15);
        QCOMPARE(runningTimers(), 1);
        QSignalSpy ta(a.get(), &MeterClock::triggered), tb(b.get(), &MeterClock::triggered);
        QVERIFY(ta.wait(1000));
        QCOMPARE(tb.count(), ta.count());

        b->setRunning(false);
        const int before = tb.count();
        QVERIFY(ta.wait(1000));
        QCOMPARE(tb.count(), before);
        QCOMPARE(runningTimers(), 1);

        b.reset();  // a stopped clock that goes takes nothing with it
        QVERIFY(ta.wait(1000));
        a.reset();  // the last running clock stops the timer
        QCOMPARE(runningTimers(), 0);
    }

    void otherIntervalsRunApart()
    {
        auto a = clock(15), b = clock(40);
        QCOMPARE(runningTimers(), 2);
        b->setInterval(15);
        QCOMPARE(runningTimers(), 1);
        b->stop();
        a->stop();
        QCOMPARE(runningTimers(), 0);
        a->start();
        QCOMPARE(runningTimers(), 1);
    }

    // Ticks by hand (as a test of a screen does) with the inputs each tick
    // finds: the shown level and how many of the thresholds it reaches.
    void ballistics_data()
    {
        QTest::addColumn<double>("decaySpeed");
        QTest::addColumn<QList<double>>("inputs");
        QTest::addColumn<QList<double>>("shown");
        QTest::addColumn<QList<int>>("reached");
        const double nan = std::nan("");
        // Thresholds -3 and -30; interval 50 ms, so 30 dB/s falls 1.5 dB a tick.
        QTest::newRow("holds then falls") << 30.0 << QList<double>{-2.0, -99.9, -99.9, -99.9}
                                          << QList<double>{-2.0, -3.5, -5.0, -6.5} << QList<int>{2, 1, 1, 1};
        QTest::newRow("a new peak wins over the decay") << 30.0 << QList<double>{-20.0, -99.9, -1.0}
                                                        << QList<double>{-20.0, -21.5, -1.0} << QList<int>{1, 1, 2};
        QTest::newRow("never below the floor") << 600.0 << QList<double>{-40.0, -99.9, -99.9}
                                               << QList<double>{-40.0, -60.1, -60.1} << QList<int>{0, 0, 0};
        QTest::newRow("no number reads as silence") << 30.0 << QList<double>{nan, -10.0, nan}
                                                    << QList<double>{-60.1, -10.0, -11.5} << QList<int>{0, 1, 1};
        // Held as the level reads: a lamp lights where its text says it should.
        QTest::newRow("to a tenth of a dB") << 600.0 << QList<double>{-3.04, -3.06, -29.96, -30.06}
                                            << QList<double>{-3.0, -3.1, -30.0, -30.1} << QList<int>{2, 1, 1, 0};
        QTest::newRow("over full scale held at 0 dB") << 30.0 << QList<double>{6.0, -99.9}
                                                      << QList<double>{0.0, -1.5} << QList<int>{2, 2};
    }
    void ballistics()
    {
        QFETCH(double, decaySpeed);
        QFETCH(QList<double>, inputs);
        QFETCH(QList<double>, shown);
        QFETCH(QList<int>, reached);
        MeterBallistics m;
        m.setInterval(50);
        m.setFloor(-60.1);
        m.setDecaySpeed(decaySpeed);
        m.setThresholds({-3.0, -30.0});
        QCOMPARE(m.shown(), -60.1);
        QCOMPARE(m.reached(), 0);
        for (int i = 0; i < inputs.size(); ++i) {
            const double before = m.shown();
            m.setInput(inputs.at(i));
            QCOMPARE(m.shown(), before);  // nothing moves before the tick
            emit m.triggered();
            QVERIFY2(qFuzzyCompare(m.shown(), shown.at(i)), qPrintable(QStringLiteral("tick %1: %2").arg(i + 1).arg(m.shown())));
            QCOMPARE(m.reached(), reached.at(i));
        }
    }

    // A lamp's bindings hear of the level only when a threshold is crossed.
    void reachedSignalsOnlyOnCrossings()
    {
        MeterBallistics m;
        m.setInterval(50);
        m.setDecaySpeed(10.0);
        m.setThresholds({-3.0});
        QSignalSpy reached(&m, &MeterBallistics::reachedChanged), shown(&m, &MeterBallistics::shownChanged);
        m.setInput(-2.0);
        emit m.triggered();
        m.setInput(-99.9);
        for (int i = 0; i < 4; ++i)
            emit m.triggered();  // -2.5, -3.0, -3.5, -4.0
        QCOMPARE(shown.count(), 5);
        QCOMPARE(reached.count(), 2);  // up at -2.0, down at -3.5
        QCOMPARE(m.reached(), 0);
    }

    // Taken straight from a model's list: its channel's entry, held as any
    // input is, read again whenever the list changes or the channel moves.
    void followsAModelList()
    {
        MeterList model;
        model.setLevels({-40.0, -12.34, 3.0});
        MeterBallistics m;
        m.setChannel(1);
        m.setSource(&model);
        m.setList(QStringLiteral("levels"));
        QCOMPARE(m.input(), -12.3);  // read as soon as the list is known
        model.setLevels({-40.0, -20.0, 3.0});
        QCOMPARE(m.input(), -20.0);
        m.setChannel(2);
        QCOMPARE(m.input(), 0.0);
        m.setChannel(5);  // no such entry: the input stays
        QCOMPARE(m.input(), 0.0);
        model.setLevels({});
        QCOMPARE(m.input(), 0.0);
    }

    // A list the model does not have, or a model that goes, leaves the
    // meter as it was instead of reading from nothing.
    void missingListOrGoneModel()
    {
        auto model = std::make_unique<MeterList>();
        model->setLevels({-10.0});
        MeterBallistics m;
        m.setSource(model.get());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("has no list nolist")));
        m.setList(QStringLiteral("nolist"));
        QCOMPARE(m.input(), -99.9);
        m.setList(QStringLiteral("levels"));
        QCOMPARE(m.input(), -10.0);
        model.reset();
        QCOMPARE(m.source(), nullptr);
        m.setChannel(1);
        emit m.triggered();
        QCOMPARE(m.shown(), -10.0);
    }
};

QTEST_GUILESS_MAIN(TestMeterClock)
#include "tst_meterclock.moc"
