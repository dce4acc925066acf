#include "ui/meterclock.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

struct SharedTimer {
    QPointer<QTimer> timer;
    int users = 0;
};

// One timer for each interval in use, owned by the application so that it
// goes before the event loop does.
QHash<int, SharedTimer> &sharedTimers()
{
    static QHash<int, SharedTimer> timers;
    return timers;
}

}  // namespace

MeterClock::MeterClock(QObject *parent) : QObject(parent) {}

MeterClock::~MeterClock()
{
    detach();
}

void MeterClock::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    detach();
    m_interval = ms;
    attach();
    emit intervalChanged();
}

void MeterClock::setRunning(bool on)
{
    if (on == m_running)
        return;
    m_running = on;
    if (on)
        attach();
    else
        detach();
    emit runningChanged();
}

void MeterClock::attach()
{
    if (!m_running || m_shared || m_interval <= 0)
        return;
    SharedTimer &shared = sharedTimers()[m_interval];
    if (!shared.timer) {
        shared.timer = new QTimer(QCoreApplication::instance());
        shared.timer->setInterval(m_interval);
        // A coarse timer may move each tick by up to a twentieth of the
        // interval to share wake-ups; against a unit streaming levels
        // every 100 ms the home tab then drew half as many frames again.
        shared.timer->setTimerType(Qt::PreciseTimer);
        shared.users = 0;
    }
    m_shared = shared.timer;
    connect(m_shared, &QTimer::timeout, this, &MeterClock::triggered);
    if (shared.users++ == 0)
        m_shared->start();
}

void MeterClock::detach()
{
    if (!m_shared)
        return;  // not running, or the application has already gone
    disconnect(m_shared, &QTimer::timeout, this, &MeterClock::triggered);
    SharedTimer &shared = sharedTimers()[m_interval];
    if (shared.timer == m_shared && --shared.users == 0)
        m_shared->stop();
    m_shared = nullptr;
}

MeterBallistics::MeterBallistics(QObject *parent) : MeterClock(parent)
{
    connect(this, &MeterClock::triggered, this, &MeterBallistics::tick);
}

void MeterBallistics::setInput(double dB)
{
    // Rounded as the level's text would be ("%.1f"), so that a lamp lights
    // exactly where the level it shows reads as its threshold.
    if (dB > 0)
        dB = 0.0;
    else if (std::isfinite(dB))
        dB = QString::number(dB, 'f', 1).toDouble();
    if (dB == m_input || (std::isnan(dB) && std::isnan(m_input)))
        return;
    m_input = dB;
    emit inputChanged();
}

void MeterBallistics::setFloor(double dB)
{
    if (dB == m_floor)
        return;
    m_floor = dB;
    emit floorChanged();
    if (!m_ticked) {
        // Before the first tick the meter rests at its floor.
        m_decayed = dB;
        show(dB);
    }
}

void MeterBallistics::setDecaySpeed(double dBPerSecond)
{
    if (dBPerSecond == m_decaySpeed)
        return;
    m_decaySpeed = dBPerSecond;
    emit decaySpeedChanged();
}

void MeterBallistics::tick()
{
    m_ticked = true;
    // A level that is no number reads as silence.
    const double in = std::isnan(m_input) ? m_floor : m_input;
    const double shown = std::max({m_decayed, in, m_floor});
    m_decayed = shown - m_decaySpeed * interval() / 1000.0;
    show(shown);
}

void MeterBallistics::setThresholds(const QList<double> &dB)
{
    if (dB == m_thresholds)
        return;
    m_thresholds = dB;
    emit thresholdsChanged();
    show(m_shown);
}

void MeterBallistics::show(double dB)
{
    if (dB != m_shown) {
        m_shown = dB;
        emit shownChanged();
    }
    const int reached = int(std::count_if(m_thresholds.cbegin(), m_thresholds.cend(), [dB](double t) { return dB >= t; }));
    if (reached != m_reached) {
        m_reached = reached;
        emit reachedChanged();
    }
}

void MeterBallistics::setSource(QObject *model)
{
    if (model == m_source)
        return;
    m_source = model;
    follow();
    emit sourceChanged();
}

void MeterBallistics::setList(const QString &name)
{
    if (name == m_list)
        return;
    m_list = name;
    follow();
    emit listChanged();
}

void MeterBallistics::setChannel(int index)
{
    if (index == m_channel)
        return;
    m_channel = index;
    readSource();
    emit channelChanged();
}

void MeterBallistics::follow()
{
    disconnect(m_following);
    m_listProperty = QMetaProperty();
    if (!m_source || m_list.isEmpty())
        return;
    const QMetaObject *meta = m_source->metaObject();
    const int index = meta->indexOfProperty(m_list.toLatin1().constData());
    if (index < 0) {
        qWarning("MeterBallistics: %s has no list %s", meta->className(), qPrintable(m_list));
        return;
    }
    m_listProperty = meta->property(index);
    if (m_listProperty.hasNotifySignal()) {
        const int slot = staticMetaObject.indexOfSlot("readSource()");
        m_following = QMetaObject::connect(m_source, m_listProperty.notifySignalIndex(), this, slot);
    }
    readSource();
}

void MeterBallistics::readSource()
{
    if (!m_source || !m_listProperty.isValid())
        return;
    const QList<double> levels = m_listProperty.read(m_source).value<QList<double>>();
    // A channel the list does not hold leaves the input as it was.
    if (m_channel >= 0 && m_channel < levels.size())
        setInput(levels.at(m_channel));
}
