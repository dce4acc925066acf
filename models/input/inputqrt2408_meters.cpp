// Input meters: the switches that ask the unit to report levels, the resets
// to the idle readings, and the parsers of METER tokens.

#include "models/input/inputqrt2408.h"

#include "keywords/comp_keywords.h"
#include "keywords/input_keywords.h"
#include "link/mixerprotocol.h"
#include "models/common/meter.h"

namespace {

// A prefix test, because the last section of a token still carries its value: "PRE:1A2B3C4D" has
// to match PRE.
bool startsWith(const QString &text, const QString &keyword)
{
    return text.startsWith(keyword, Qt::CaseInsensitive);
}

// " <block>/<n>/<key>:<value>"; every path of a multi-path text begins with a blank.
QString meterPath(const QString &block, int n, const QString &key, const QString &value)
{
    return QLatin1Char(' ') + block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + key
           + QLatin1Char(':') + value;
}

QString joined(const QString &a, const QString &b) { return a + QLatin1Char('/') + b; }

// The reading of a meter token, false when the token carries no value.
bool levelOf(const QString &token, double *db)
{
    // The value is whatever follows the first colon: "3/METER/PRE:1A2B3C4D" hands "1A2B3C4D" to
    // meterToDb. Without a colon *db is not written.
    const int colon = token.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    *db = meterToDb(token.mid(colon + 1));
    return true;
}

// Channels count from 1, so 0 can stand for text that is empty, negative, too large or not
// decimal. The callers then drop it by their range checks.
uint channelOf(const QString &section)
{
    bool ok = false;
    const uint n = section.toUInt(&ok, 10);
    return ok ? n : 0;
}

} // namespace

// The enables cover the 13th channel too, though it is never asked for. The
// model's meter-on switches follow only when the report (or echo) is parsed.
void InputQRT2408::setPreMeterEnable(bool enable)
{
    // Runs before the protocol check, and for on and off alike, so the stored levels go idle even
    // when nothing can be sent.
    resetPreMeterData();
    if (!m_protocol)
        return;
    const QString key = joined(meterPostKeywords.meter, anlginKeywords.pre);
    const QString s = enable ? anlginKeywords.preOn : anlginKeywords.preOff;
    QString text;
    for (int n = 1; n <= anlginCount; ++n)
        text += meterPath(anlginKeywords.anlgin, n, key, s);
    // USB has its own pre keywords, so key and s are not reused. The text now holds 14 paths, 13
    // analog and one USB, and goes out in a single set.
    text += meterPath(usbinKeywords.usbin, 1, joined(meterPostKeywords.meter, usbinKeywords.pre),
                      enable ? usbinKeywords.preOn : usbinKeywords.preOff);
    m_protocol->set(text);
}

void InputQRT2408::setPostMeterEnable(bool enable)
{
    resetPostMeterData();
    if (!m_protocol)
        return;
    const QString key = joined(meterPostKeywords.meter, meterPostKeywords.post);
    const QString s = enable ? meterPostKeywords.on : meterPostKeywords.off;
    QString text;
    for (int n = 1; n <= anlginCount; ++n)
        text += meterPath(anlginKeywords.anlgin, n, key, s);
    text += meterPath(usbinKeywords.usbin, 1, key, s);
    m_protocol->set(text);
}

void InputQRT2408::setCompGrMeterEnable(bool enable)
{
    resetCompGrMeterData();
    if (!m_protocol)
        return;
    const QString key = joined(compKeywords.comp, compKeywords.meter);
    const QString s = enable ? compKeywords.meterOn : compKeywords.meterOff;
    QString text;
    // 13 paths and none for USB, whose record has no compressor.
    for (int n = 1; n <= anlginCount; ++n)
        text += meterPath(anlginKeywords.anlgin, n, key, s);
    m_protocol->set(text);
}

void InputQRT2408::resetPreMeterData()
{
    // All the records are written before the signals, so a slot that rereads the list finds no
    // stale level. The meter switches themselves stay as they are.
    for (InputAnalog &r : m_anlgin)
        r.preMeterData = -99.9;
    m_usbin.preMeterData = -120.0;
    emit usbinPreMeterDataChanged();
    emit anlginPreMeterDataChanged();
}

void InputQRT2408::resetPostMeterData()
{
    for (InputAnalog &r : m_anlgin)
        r.postMeterData = -120.0;
    m_usbin.postMeterData = -120.0;
    emit anlginPostMeterDataChanged();
    emit usbinPostMeterDataChanged();
}

void InputQRT2408::resetCompGrMeterData()
{
    // Zero is the idle reading here, not a low floor as for the other meters. -0.0 compares equal
    // to 0.0 but may be printed with its sign.
    for (InputAnalog &r : m_anlgin)
        r.comp.grLevel = -0.0;
    emit anlginCompGrMeterDataChanged();
}

// Meter parsers store every reading, changed or not, and signal nothing.
void InputQRT2408::recievedAnlginMeter(const QString &token)
{
    double db = 0.0;
    if (!levelOf(token, &db))
        return;
    const QStringList sections = token.split(QLatin1Char('/'));
    // value() returns an empty string for a section that is not there, so a short token matches
    // nothing instead of reading past the list.
    const uint n = channelOf(sections.value(0));
    if (n < 1 || n > uint(anlginCount))
        return;
    // The range check must come first: n is unsigned, and 0 - 1 would wrap to 4294967295.
    InputAnalog &record = m_anlgin[n - 1];
    const QString key = sections.value(1);
    const QString subKey = sections.value(2);
    if (startsWith(key, meterPostKeywords.meter)) {
        if (startsWith(subKey, anlginKeywords.pre))
            record.preMeterData = db;
        else if (startsWith(subKey, meterPostKeywords.post))
            record.postMeterData = db;
    } else if (startsWith(key, compKeywords.comp) && startsWith(subKey, compKeywords.meter)) {
        record.comp.grLevel = db;
    }
}

void InputQRT2408::recievedUsbinMeter(const QString &token)
{
    double db = 0.0;
    if (!levelOf(token, &db))
        return;
    const QStringList sections = token.split(QLatin1Char('/'));
    // A COMP token is dropped here, since USB takes only METER readings.
    if (channelOf(sections.value(0)) != 1 || !startsWith(sections.value(1), meterPostKeywords.meter))
        return;
    const QString subKey = sections.value(2);
    if (startsWith(subKey, meterPostKeywords.post))
        m_usbin.postMeterData = db;
    else if (startsWith(subKey, usbinKeywords.pre))
        m_usbin.preMeterData = db;
}
