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
#include "keywords/testtone_keywords.h"
#include "models/common/meter.h"
#include "models/common/replytoken.h"

namespace {

// Builds the address of one analog output value for store. A target without side and band stands
// for a value of the whole output; anlgout(OutputField::EqGain, OutputSide::A, 3) gives the same
// target as the surface row anlgoutEqA3Gain.
OutputTarget anlgout(OutputField field, OutputSide side = OutputSide::None, int band = 0)
{
    return {OutputRecords::Anlgout, side, band, field};
}

// The values stored from USB replies have neither side nor band, so only the field varies. The USB
// level readings do have sides, but the meter parser writes them straight into the record.
OutputTarget usbout(OutputField field)
{
    return {OutputRecords::Usbout, OutputSide::None, 0, field};
}

} // namespace

void OutputQRT2408::recievedAnlgoutData(const QString &text)
{
    const ReplyToken t(text);
    const uint n = t.number();
    // Zero has to be refused before the subtraction below: n is unsigned, so 0 - 1 would wrap to
    // the largest uint. "3/FADER:-10.0" passes with n = 3 and becomes entry 2.
    if (!t.hasValue() || n < 1 || n > uint(anlgoutCount))
        return;
    const int i = int(n - 1);
    const AnlgoutKeywords &k = anlgoutKeywords;
    const OutputKeywords &o = outputKeywords;
    const QString key = t.section(1);
    const QString sub = t.section(2);
    const bool sideKey = t.sectionStartsWith(1, k.a) || t.sectionStartsWith(1, k.b);
    const auto sub2 = [&t](const QString &keyword) { return t.sectionStartsWith(2, keyword); };

    // The order matters: "AB" and "BALANCE" begin with a side letter but have
    // no sub-key, so they fall through to their own rows; "COMPAB" is tested
    // after "AB", which it does not start with.
    if (t.sectionStartsWith(1, k.name)) {
        store(anlgout(OutputField::Name), i, ReplyToken::unquoted(t.value()));
    } else if (t.sectionStartsWith(1, k.routing)) {
        store(anlgout(OutputField::Routing), i, t.value());
    } else if (sideKey && sub2(outputEqKeywords.eq)) {
        // The sub-parser gets a 0-based index and the text after the EQ piece: "2/A/EQ/ENABLE:ON"
        // is handed on as 1, "ENABLE:ON" and "A".
        recievedEqData(n - 1, t.sectionsFrom(3), key);
    } else if (sideKey && sub2(compKeywords.comp)) {
        recievedCompData(n - 1, t.sectionsFrom(3), key);
    } else if (t.sectionStartsWith(1, k.delay)) {
        // An unknown key under DELAY ends in this branch; it is not tried against the rows below.
        if (sub2(k.delayEnable))
            store(anlgout(OutputField::DelayEnable), i, ReplyToken::isOn(sub));
        else if (sub2(k.delayTime))
            store(anlgout(OutputField::DelayTime), i, t.value());
    } else if (t.sectionStartsWith(1, o.mute)) {
        // isOn is given the whole piece, key and value together, where text and number fields pass
        // only t.value().
        store(anlgout(OutputField::Mute), i, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, o.meter)) {
        store(anlgout(OutputField::Meter), i, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, o.fader)) {
        // The level stays text, so store compares spelling, not size: "-10" after "-10.0" counts
        // as a change and is signalled.
        store(anlgout(OutputField::Fader), i, t.value());
    } else if (sideKey && sub2(k.testTone)) {
        const OutputSide side = key == k.a ? OutputSide::A : OutputSide::B;
        store(anlgout(OutputField::TestTone, side), i, ReplyToken::isOn(sub));
    } else if (t.sectionStartsWith(1, k.mono)) {
        store(anlgout(OutputField::Mono), i, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, k.flink)) {
        store(anlgout(OutputField::Flink), i, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, k.flock)) {
        store(anlgout(OutputField::Flock), i, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, k.balance)) {
        store(anlgout(OutputField::Balance), i, ReplyToken::toInt(t.value()));
    } else if (t.sectionStartsWith(1, k.ab)) {
        store(anlgout(OutputField::Ab), i, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, k.compAb)) {
        store(anlgout(OutputField::CompAb), i, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, k.pnlFader)) {
        store(anlgout(OutputField::PanelFaderPos), i, ReplyToken::unquoted(t.value()));
    } else if (t.sectionStartsWith(1, k.pstFader)) {
        store(anlgout(OutputField::PresetFaderPos), i, t.value());
    }
}

void OutputQRT2408::recievedEqData(uint index, const QString &rest, const QString &side)
{
    // These sub-parsers are public and take the index from their caller, so they check it again. A
    // negative number converted to uint becomes huge and is refused here too.
    if (index >= uint(anlgoutCount))
        return;
    const int i = int(index);
    const OutputSide s = side == anlgoutKeywords.a ? OutputSide::A : OutputSide::B;
    const OutputEqKeywords &e = outputEqKeywords;
    const ReplyToken t(rest);
    const auto startsWith = [&rest](const QString &keyword) { return rest.startsWith(keyword, Qt::CaseInsensitive); };
    if (startsWith(e.enable)) {
        store(anlgout(OutputField::EqEnable, s), i, ReplyToken::isOn(rest));
        return;
    }
    // Bands count from 1 in the target but from 0 in the keyword table: k = 3 reads e.bands[2] and
    // stores to band 3.
    for (int k = 1; k <= OutputEq::bandCount; ++k) {
        const OutputEqKeywords::Band &band = e.bands[k - 1];
        if (startsWith(band.gain)) {
            store(anlgout(OutputField::EqGain, s, k), i, t.value());
        } else if (startsWith(band.freq)) {
            store(anlgout(OutputField::EqFreq, s, k), i, t.value());
        } else if (startsWith(band.q)) {
            // A Q the table does not know reads as "1.0".
            store(anlgout(OutputField::EqQ, s, k), i, eqQIndex(t.value(), 5));
        } else if (startsWith(band.type)) {
            store(anlgout(OutputField::EqType, s, k), i, t.value());
        } else {
            // Reached only when no key of this band matched. A match falls through to the return
            // below, so one token stores at most one value; an unknown key runs out of bands and
            // stores nothing.
            continue;
        }
        return;
    }
}

void OutputQRT2408::recievedCompData(uint index, const QString &rest, const QString &side)
{
    if (index >= uint(anlgoutCount))
        return;
    const int i = int(index);
    const OutputSide s = side == anlgoutKeywords.a ? OutputSide::A : OutputSide::B;
    const CompKeywords &k = compKeywords;
    const ReplyToken t(rest);
    const auto startsWith = [&rest](const QString &keyword) { return rest.startsWith(keyword, Qt::CaseInsensitive); };
    if (startsWith(k.enable)) {
        store(anlgout(OutputField::CompEnable, s), i, ReplyToken::isOn(rest));
    } else if (startsWith(k.thre)) {
        // The threshold is held as a number, while ratio, attack and release stay text; the type
        // handed to store has to match the field's.
        store(anlgout(OutputField::CompThreshold, s), i, ReplyToken::toInt(t.value()));
    } else if (startsWith(k.ratio)) {
        // The unit reports an infinite ratio as a word; the screens count on "1000".
        const QString v = t.value();
        // "INF" becomes "1000" before store compares, so a repeated "INF" equals the value held
        // and raises no second signal. A finite ratio such as "4" passes through as received.
        store(anlgout(OutputField::CompRatio, s), i,
              v.startsWith(QLatin1String("INF"), Qt::CaseInsensitive) ? QStringLiteral("1000") : v);
    } else if (startsWith(k.atk)) {
        store(anlgout(OutputField::CompAttack, s), i, t.value());
    } else if (startsWith(k.rel)) {
        store(anlgout(OutputField::CompRelease, s), i, t.value());
    } else if (startsWith(k.meter)) {
        store(anlgout(OutputField::CompMeter, s), i, ReplyToken::isOn(rest));  // no property, no signal
    }
    // COMP/GAIN is asked for but not kept.
}

void OutputQRT2408::recievedUsboutData(const QString &text)
{
    const ReplyToken t(text);
    // There is one USB output, so the only number accepted is 1, and every store below uses entry
    // 0.
    if (!t.hasValue() || t.number() != 1)
        return;
    const OutusbKeywords &k = outusbKeywords;
    const OutputKeywords &o = outputKeywords;
    const QString key = t.section(1);
    if (t.sectionStartsWith(1, k.name)) {
        store(usbout(OutputField::Name), 0, ReplyToken::unquoted(t.value()));
    } else if (t.sectionStartsWith(1, k.routing)) {
        store(usbout(OutputField::Routing), 0, t.value());
    } else if (t.sectionStartsWith(1, o.meter)) {
        store(usbout(OutputField::Meter), 0, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, o.fader)) {
        store(usbout(OutputField::Fader), 0, t.value());
    } else if (t.sectionStartsWith(1, k.flink)) {
        store(usbout(OutputField::Flink), 0, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, k.flock)) {
        store(usbout(OutputField::Flock), 0, ReplyToken::isOn(key));
    } else if (t.sectionStartsWith(1, k.pnlFader)) {
        store(usbout(OutputField::PanelFaderPos), 0, ReplyToken::unquoted(t.value()));
    } else if (t.sectionStartsWith(1, k.pstFader)) {
        store(usbout(OutputField::PresetFaderPos), 0, t.value());
    } else if (t.sectionStartsWith(1, o.mute)) {
        store(usbout(OutputField::Mute), 0, ReplyToken::isOn(key));
    }
    // TESTTONE, MONO and BALANCE of the USB output are asked for but not kept.
}

void OutputQRT2408::recievedRecoutData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue() || t.number() != 1 || !t.sectionStartsWith(1, outrecKeywords.name))
        return;
    store(OutputTarget{OutputRecords::Recout, OutputSide::None, 0, OutputField::Name}, 0,
          ReplyToken::unquoted(t.value()));
}

// "ENABLE:ON", "PATT:PINK", "FREQ:1000", "GAIN:-20": no number.
void OutputQRT2408::recievedTestToneData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue())
        return;
    const TestToneKeywords &k = testToneKeywords;
    const auto tone = [](OutputField field) { return OutputTarget{OutputRecords::TestTone, OutputSide::None, 0, field}; };
    // Without a leading number the key is piece 0, not piece 1 as in the output parsers.
    if (t.sectionStartsWith(0, k.enable)) {
        storeTestTone(ReplyToken::isOn(text));
    } else if (t.sectionStartsWith(0, k.patt)) {
        // A new pattern shows only while the generator plays.
        const QString pattern = t.value();
        if (pattern == m_testTone.pattern)
            return;
        // The pattern has no OutputField, so it is compared and kept by hand. With the generator
        // off, "PATT:PINK" changes only this field and the mode stays as it is; a later
        // "ENABLE:ON" makes the mode "PINK" and signals it. With the generator on, the mode
        // follows at once.
        m_testTone.pattern = pattern;
        if (m_testTone.enable)
            store(tone(OutputField::ToneMode), 0, pattern);
    } else if (t.sectionStartsWith(0, k.freq)) {
        store(tone(OutputField::ToneSample), 0, ReplyToken::toInt(t.value()));
    } else if (t.sectionStartsWith(0, k.gain)) {
        store(tone(OutputField::ToneVolume), 0, t.value());
    }
}

// The switch has no signal of its own: the mode follows it, "OFF" while the
// generator is off, else the pattern.
void OutputQRT2408::storeTestTone(bool enable)
{
    // Set before the mode is stored, because store may emit: a directly connected slot that reads
    // testToneState then finds switch and mode in agreement. A repeated "ENABLE:ON" leaves the
    // mode equal and emits nothing.
    m_testTone.enable = enable;
    const QString mode = enable ? m_testTone.pattern : testToneKeywords.enableOff;
    store(OutputTarget{OutputRecords::TestTone, OutputSide::None, 0, OutputField::ToneMode}, 0, mode);
}

void OutputQRT2408::recievedAnlgoutMeter(const QString &text)
{
    const ReplyToken t(text);
    const uint n = t.number();
    if (!t.hasValue() || n < 1 || n > uint(anlgoutCount))
        return;
    // Readings are written through this reference instead of store, which would emit a signal for
    // each changed value.
    OutputAnalog &r = m_anlgout[n - 1];
    const QString &a = outputKeywords.a;
    const QString &b = outputKeywords.b;
    if (t.sectionStartsWith(2, outputKeywords.meter)) {
        if (t.sectionStartsWith(1, a))
            r.meterDataA = meterToDb(t.value());
        else if (t.sectionStartsWith(1, b))
            r.meterDataB = meterToDb(t.value());
    } else if (t.sectionStartsWith(2, compKeywords.comp) && t.sectionStartsWith(3, compKeywords.meter)) {
        // "3/B/COMP/METER:..." sets compB.grLevel of entry 2. A side piece that begins with
        // neither letter writes nothing, unlike the reply parsers, where a side other than A
        // counts as B.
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
        // No side named, as in "1/METER:...": the one reading is shown on both sides, so neither
        // keeps an older level.
        m_usbout.meterDataA = db;
        m_usbout.meterDataB = db;
    }
}
