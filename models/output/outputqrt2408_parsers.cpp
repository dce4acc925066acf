// Reply and meter parsers of the output model: value tokens of "OK GET",
// "NOTIFY" and "METER" lines (offline: the protocol's echo of the setters'
// text), with the block prefix already removed. Every piece of the token is
// unit input: each index is checked, and a token that lacks a piece changes
// nothing.

#include "models/output/outputqrt2408.h"

#include "keywords/anlgout_keywords.h"
#include "keywords/comp_keywords.h"
#include "keywords/output_keywords.h"
#include "keywords/outrec_keywords.h"
#include "keywords/outusb_keywords.h"
#include "models/common/meter.h"
#include "models/common/replytoken.h"

namespace {

// Stores and signals only on change.
template <typename T, typename Emit>
void update(T &field, const T &value, Emit emitChanged)
{
    if (field == value)
        return;
    field = value;
    emitChanged();
}

} // namespace

void OutputQRT2408::recievedAnlgoutData(const QString &text)
{
    const ReplyToken t(text);
    const uint n = t.number();
    if (!t.hasValue() || n < 1 || n > uint(anlgoutCount))
        return;
    const uint i = n - 1;
    OutputAnalog &r = m_anlgout[i];
    const AnlgoutKeywords &k = anlgoutKeywords;
    const OutputKeywords &o = outputKeywords;
    const QString key = t.section(1);
    const QString sub = t.section(2);
    const bool sideKey = t.sectionStartsWith(1, k.a) || t.sectionStartsWith(1, k.b);

    // The order matters: "AB" and "BALANCE" begin with a side letter but have
    // no sub-key, so they fall through to their own rows.
    if (t.sectionStartsWith(1, k.name)) {
        update(r.name, ReplyToken::unquoted(t.value()), [this] { emit anlgoutNameChanged(); });
    } else if (t.sectionStartsWith(1, k.routing)) {
        // not held yet
    } else if (sideKey && t.sectionStartsWith(2, outputEqKeywords.eq)) {
        recievedEqData(i, t.sectionsFrom(3), key);
    } else if (sideKey && t.sectionStartsWith(2, compKeywords.comp)) {
        recievedCompData(i, t.sectionsFrom(3), key);
    } else if (t.sectionStartsWith(1, k.delay)) {
        // not held yet
    } else if (t.sectionStartsWith(1, o.mute)) {
        update(r.mute, ReplyToken::isOn(key), [this, i] { emit anlgoutMuteChanged(int(i)); });
    } else if (t.sectionStartsWith(1, o.meter)) {
        r.meter = ReplyToken::isOn(key);
    } else if (t.sectionStartsWith(1, o.fader)) {
        update(r.fader, t.value(), [this, i] { emit anlgoutFaderChanged(i); });
    } else if (sideKey && t.sectionStartsWith(2, k.testTone)) {
        if (key == k.a)
            update(r.testToneAEnable, ReplyToken::isOn(sub), [this] { emit anlgoutTestToneAEnableChanged(); });
        else
            update(r.testToneBEnable, ReplyToken::isOn(sub), [this] { emit anlgoutTestToneBEnableChanged(); });
    } else if (t.sectionStartsWith(1, k.mono)) {
        update(r.monoEnable, ReplyToken::isOn(key), [this] { emit anlgoutMonoEnableChanged(); });
    } else if (t.sectionStartsWith(1, k.flink)) {
        update(r.flink, ReplyToken::isOn(key), [this] { emit anlgoutFlinkChanged(); });
    } else if (t.sectionStartsWith(1, k.flock)) {
        update(r.flock, ReplyToken::isOn(key), [this] { emit anlgoutFlockChanged(); });
    } else if (t.sectionStartsWith(1, k.balance) || t.sectionStartsWith(1, k.ab)) {
        // not held yet
    } else if (t.sectionStartsWith(1, k.compAb)) {
        r.compAb = ReplyToken::isOn(key);
    } else if (t.sectionStartsWith(1, k.pnlFader)) {
        update(r.panelFaderPos, ReplyToken::unquoted(t.value()), [this] { emit anlgoutPanelFaderPosChanged(); });
    } else if (t.sectionStartsWith(1, k.pstFader)) {
        update(r.presetFaderPos, t.value(), [this] { emit anlgoutPresetFaderPosChanged(); });
    }
}

void OutputQRT2408::recievedEqData(uint index, const QString &rest, const QString &side)
{
    if (index >= uint(anlgoutCount))
        return;
    const bool a = side == anlgoutKeywords.a;
    OutputEq &eq = a ? m_anlgout[index].eqA : m_anlgout[index].eqB;
    if (rest.startsWith(outputEqKeywords.enable, Qt::CaseInsensitive)) {
        update(eq.enable, ReplyToken::isOn(rest), [this, a] {
            if (a)
                emit anlgoutEqAEnableChanged();
            else
                emit anlgoutEqBEnableChanged();
        });
    }
}

void OutputQRT2408::recievedCompData(uint index, const QString &rest, const QString &side)
{
    if (index >= uint(anlgoutCount))
        return;
    const bool a = side == anlgoutKeywords.a;
    Compressor &c = a ? m_anlgout[index].compA : m_anlgout[index].compB;
    const CompKeywords &k = compKeywords;
    if (rest.startsWith(k.enable, Qt::CaseInsensitive)) {
        update(c.enable, ReplyToken::isOn(rest), [this, a] {
            if (a)
                emit anlgoutCompAEnableChanged();
            else
                emit anlgoutCompBEnableChanged();
        });
    } else if (rest.startsWith(k.meter, Qt::CaseInsensitive)) {
        c.meterOn = ReplyToken::isOn(rest);
    }
}

void OutputQRT2408::recievedUsboutData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue() || t.number() != 1)
        return;
    OutputUsb &u = m_usbout;
    const OutusbKeywords &k = outusbKeywords;
    const OutputKeywords &o = outputKeywords;
    const QString key = t.section(1);
    if (t.sectionStartsWith(1, k.name)) {
        update(u.name, ReplyToken::unquoted(t.value()), [this] { emit usboutNameChanged(); });
    } else if (t.sectionStartsWith(1, k.routing)) {
        // not held yet
    } else if (t.sectionStartsWith(1, o.meter)) {
        u.meter = ReplyToken::isOn(key);
    } else if (t.sectionStartsWith(1, o.fader)) {
        update(u.fader, t.value(), [this] { emit usboutFaderChanged(0); });
    } else if (t.sectionStartsWith(1, k.flink)) {
        update(u.flink, ReplyToken::isOn(key), [this] { emit usboutFlinkChanged(); });
    } else if (t.sectionStartsWith(1, k.flock)) {
        update(u.flock, ReplyToken::isOn(key), [this] { emit usboutFlockChanged(); });
    } else if (t.sectionStartsWith(1, k.pnlFader)) {
        update(u.panelFaderPos, ReplyToken::unquoted(t.value()), [this] { emit usboutPanelFaderPosChanged(); });
    } else if (t.sectionStartsWith(1, k.pstFader)) {
        update(u.presetFaderPos, t.value(), [this] { emit usboutPresetFaderPosChanged(); });
    } else if (t.sectionStartsWith(1, o.mute)) {
        update(u.mute, ReplyToken::isOn(key), [this] { emit usboutMuteChanged(0); });
    }
    // TESTTONE, MONO and BALANCE of the USB output are asked for but not kept.
}

void OutputQRT2408::recievedRecoutData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue() || t.number() != 1 || !t.sectionStartsWith(1, outrecKeywords.name))
        return;
    update(m_recout.name, ReplyToken::unquoted(t.value()), [this] { emit recoutNameChanged(); });
}

void OutputQRT2408::recievedTestToneData(const QString &)
{
    // The generator's state (ENABLE, PATT, FREQ, GAIN) is not held yet.
}

void OutputQRT2408::recievedAnlgoutMeter(const QString &text)
{
    const ReplyToken t(text);
    const uint n = t.number();
    if (!t.hasValue() || n < 1 || n > uint(anlgoutCount))
        return;
    OutputAnalog &r = m_anlgout[n - 1];
    const QString &a = outputKeywords.a;
    const QString &b = outputKeywords.b;
    if (t.sectionStartsWith(2, outputKeywords.meter)) {
        if (t.sectionStartsWith(1, a))
            r.meterDataA = meterToDb(t.value());
        else if (t.sectionStartsWith(1, b))
            r.meterDataB = meterToDb(t.value());
    } else if (t.sectionStartsWith(2, compKeywords.comp) && t.sectionStartsWith(3, compKeywords.meter)) {
        if (t.sectionStartsWith(1, a))
            r.compA.grLevel = meterToDb(t.value());
        else if (t.sectionStartsWith(1, b))
            r.compB.grLevel = meterToDb(t.value());
    }
}

// The USB output carries its side after METER ("1/METER/A"), the analog
// outputs before it ("1/A/METER").
void OutputQRT2408::recievedUsboutMeter(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue() || t.number() != 1 || !t.sectionStartsWith(1, outputKeywords.meter))
        return;
    const double db = meterToDb(t.value());
    if (t.sectionStartsWith(2, outputKeywords.a)) {
        m_usbout.meterDataA = db;
    } else if (t.sectionStartsWith(2, outputKeywords.b)) {
        m_usbout.meterDataB = db;
    } else {
        m_usbout.meterDataA = db;
        m_usbout.meterDataB = db;
    }
}

void OutputQRT2408::resetMeterData()
{
    for (OutputAnalog &r : m_anlgout) {
        r.meterDataA = -99.9;
        r.meterDataB = -99.9;
    }
    m_usbout.meterDataA = -99.9;
    m_usbout.meterDataB = -99.9;
    emit anlgoutMeterDataAChanged();
    emit anlgoutMeterDataBChanged();
    emit usboutMeterDataAChanged();
    emit usboutMeterDataBChanged();
}

void OutputQRT2408::resetCompGrMeterData()
{
    for (OutputAnalog &r : m_anlgout) {
        r.compA.grLevel = -60.0;
        r.compB.grLevel = -60.0;
    }
    emit anlgoutCompAGrMeterDataChanged();
    emit anlgoutCompBGrMeterDataChanged();
}
