/*
 * Keeps meter data coming while it is wanted, clears the meters when it stops, and logs out after
 * the machine has slept. A 500 ms timer drives meterTick, which renews the request and counts
 * silent ticks, while recievedMeter resets that count and hands each token to its model. Models
 * are told to signal changes only when an empty token ends the line.
 */
#include "control/communication.h"

#include "link/mixerprotocol.h"
#include "models/input/inputqrt2408.h"
#include "models/mix/mixqrt2408.h"
#include "models/output/outputqrt2408.h"

#include <QTimerEvent>

// Meter supervision and the sleep check of the connection controller.

void Communication::requestMeter(bool enable)
{
    if (m_isDemoMode)
        return;
    // Passing false sends nothing to the unit; it only stops the renewals in meterTick.
    m_meterRequested = enable;
    if (enable) {
        // An earlier timer keeps running; only the newest one's ticks count.
        m_meterTimerId = startTimer(500, Qt::CoarseTimer);
        m_protocol->requestMeter(10000, 100);
    }
}

void Communication::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_meterTimerId)
        meterTick();
}

void Communication::meterTick()
{
    if (m_meterRequested) {
        // The count climbs from 0 to 12 in twelve ticks and the thirteenth renews, so a renewal
        // goes out about every 6.5 s.
        if (m_meterTickCount > 11) {
            m_protocol->requestMeter(10000, m_meterFreq);
            m_meterTickCount = 0;
        } else {
            ++m_meterTickCount;
        }
    } else {
        m_meterTickCount = 0;
    }

    // Six silent ticks raise the count to 6 and the seventh clears the meters, roughly 3.5 s after
    // the last token. The value -1 then parks the watchdog, so the reset runs once per silence,
    // until recievedMeter sets 0 again.
    if (m_meterWatchdog > 5) {
        m_input->resetPostMeterData();
        m_input->resetCompGrMeterData();
        m_mix->resetMeterData();
        m_output->resetMeterData();
        m_meterWatchdog = -1;
    } else if (m_meterWatchdog != -1) {
        ++m_meterWatchdog;
    }
}

void Communication::recievedMeter(QString token)
{
    m_meterWatchdog = 0;
    if (token.isEmpty()) {
        if (m_pendingAnlgin) {
            emit m_input->anlginPreMeterDataChanged();
            emit m_input->anlginPostMeterDataChanged();
            emit m_input->anlginCompGrMeterDataChanged();
        }
        if (m_pendingUsbin) {
            emit m_input->usbinPreMeterDataChanged();
            emit m_input->usbinPostMeterDataChanged();
        }
        if (m_pendingMix)
            emit m_mix->mixMeterDataChanged();
        if (m_pendingUsbout) {
            emit m_output->usboutMeterDataAChanged();
            emit m_output->usboutMeterDataBChanged();
        }
        if (m_pendingAnlgout) {
            emit m_output->anlgoutMeterDataAChanged();
            emit m_output->anlgoutMeterDataBChanged();
            emit m_output->anlgoutCompAGrMeterDataChanged();
            emit m_output->anlgoutCompBGrMeterDataChanged();
        }
        m_pendingAnlgin = m_pendingUsbin = m_pendingMix = m_pendingUsbout = m_pendingAnlgout = false;
        return;
    }

    // Marks the group as pending so its signals go out once at the end of the line, however many
    // tokens it had.
    auto route = [&token](const char *prefix, bool &pending, auto parse) {
        const QLatin1String p(prefix);
        if (!token.startsWith(p, Qt::CaseInsensitive))
            return false;
        parse(token.mid(p.size()));
        pending = true;
        return true;
    };
    // The || chain stops at the first match; an unknown prefix is dropped.
    route("ANLGIN/", m_pendingAnlgin, [this](const QString &r) { m_input->recievedAnlginMeter(r); })
        || route("USBIN/", m_pendingUsbin, [this](const QString &r) { m_input->recievedUsbinMeter(r); })
        || route("MIX/", m_pendingMix, [this](const QString &r) { m_mix->recievedMixMeter(r); })
        || route("ANLGOUT/", m_pendingAnlgout, [this](const QString &r) { m_output->recievedAnlgoutMeter(r); })
        || route("OUTUSB/", m_pendingUsbout, [this](const QString &r) { m_output->recievedUsboutMeter(r); });
}

void Communication::sleepCheck()
{
    const qint64 now = m_nowMs();
    // Ticks are due every 1000 ms, so a gap above 5000 means the event loop stood still: 6000 logs
    // out, exactly 5000 does not. The first tick has no earlier time to compare with and only
    // records its own.
    if (m_sleepChecked && now - m_lastSleepCheck > 5000 && !m_isDemoMode) {
        QTimer::singleShot(m_sleepLogoutDelayMs, this, [this] {
            if (m_isWindows10())
                logoutRequestWithWindows10();
            else
                logoutRequest();
        });
    }
    m_sleepChecked = true;
    m_lastSleepCheck = now;
}
