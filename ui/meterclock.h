#pragma once

#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>


// The tick of the meters' hold and decay. A QML Timer runs on the animation
// driver, which then wakes the program every frame interval for as long as
// any timer runs, and each of a screen's meters had one of its own. A
// MeterClock has a Timer's properties, start() and stop(), but every clock of one interval shares
// one QTimer, so all meters tick together and their changes meet in one frame.
// It always repeats; emitting triggered() by hand ticks it as the clock does.
// Registered for QML as MeterClock 1.0.
class MeterClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool repeat READ repeat CONSTANT)

public:
    explicit MeterClock(QObject *parent = nullptr);
    ~MeterClock() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool running() const { return m_running; }
    void setRunning(bool on);
    bool repeat() const { return true; }

    Q_INVOKABLE void start() { setRunning(true); }
    Q_INVOKABLE void stop() { setRunning(false); }

signals:
    void intervalChanged();
    void runningChanged();
    void triggered();

private:
    void attach();
    void detach();

    int m_interval = 1000;
    bool m_running = false;
    QPointer<QTimer> m_shared;  ///< the interval's shared timer while running
};

// A meter's shown level on each tick: the higher of the input and the last
// shown level less decaySpeed dB per second, never below the floor. The
// input is held as the meters show it, above 0 dB as 0.0 and to a tenth of
// a dB, and taken as it stands at the tick, so a peak between two ticks that
// has already gone is not shown. A lamp or segment binds to reached, the
// number of thresholds the shown level stands at or above, which changes
// far less often than the level itself.
class MeterBallistics : public MeterClock
{
    Q_OBJECT
    Q_PROPERTY(double input READ input WRITE setInput NOTIFY inputChanged)
    Q_PROPERTY(double floor READ floor WRITE setFloor NOTIFY floorChanged)
    Q_PROPERTY(double decaySpeed READ decaySpeed WRITE setDecaySpeed NOTIFY decaySpeedChanged)
    Q_PROPERTY(double shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QList<double> thresholds READ thresholds WRITE setThresholds NOTIFY thresholdsChanged)
    Q_PROPERTY(int reached READ reached NOTIFY reachedChanged)
    // The input can also come straight from a model: entry `channel` of its
    // list property named `list` (a list of dB levels), read whenever the
    // list changes. A meter line then reaches the lamps with no script run
    // for each of them.
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)

public:
    explicit MeterBallistics(QObject *parent = nullptr);

    double input() const { return m_input; }
    void setInput(double dB);
    double floor() const { return m_floor; }
    void setFloor(double dB);
    double decaySpeed() const { return m_decaySpeed; }
    void setDecaySpeed(double dBPerSecond);
    double shown() const { return m_shown; }
    QList<double> thresholds() const { return m_thresholds; }
    void setThresholds(const QList<double> &dB);
    int reached() const { return m_reached; }
    QObject *source() const { return m_source; }
    void setSource(QObject *model);
    QString list() const { return m_list; }
    void setList(const QString &name);
    int channel() const { return m_channel; }
    void setChannel(int index);

signals:
    void inputChanged();
    void floorChanged();
    void decaySpeedChanged();
    void shownChanged();
    void thresholdsChanged();
    void reachedChanged();
    void sourceChanged();
    void listChanged();
    void channelChanged();

private slots:
    void readSource();

private:
    void tick();
    void show(double dB);
    void follow();

    double m_input = -99.9;
    double m_floor = -60.1;
    double m_decaySpeed = 15.0;
    double m_shown = -60.1;
    double m_decayed = -60.1;  ///< the lowest the next tick may show
    bool m_ticked = false;
    QList<double> m_thresholds;
    int m_reached = 0;
    QPointer<QObject> m_source;
    QString m_list;
    int m_channel = 0;
    QMetaProperty m_listProperty;  ///< the source's list, while both are set and it has one
    QMetaObject::Connection m_following;
};
