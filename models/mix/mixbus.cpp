/*
 * Builds the sends of a bus and the key strings, relative to a bus or selector, that the model
 * uses to ask for values. MixBus walks its sends through send() in flat order, and each
 * ChannelSend turns its source word and index into keys. Callers put the bus word and number in
 * front.
 */
#include "models/mix/mixbus.h"

#include "keywords/mix_keywords.h"

namespace {

// The index is 0-based but the path number starts at 1: source "ANLGIN", index 2 and the fader key
// give "ANLGIN/3/FADER".
QString sendPath(const ChannelSend &s, QLatin1String key)
{
    return s.source + QLatin1Char('/') + QString::number(s.index + 1) + QLatin1Char('/') + key;
}

std::vector<ChannelSend> makeSends(QLatin1String source, int count)
{
    std::vector<ChannelSend> sends(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        sends[static_cast<size_t>(i)].source = source;
        sends[static_cast<size_t>(i)].index = i;
    }
    return sends;
}

} // namespace

QStringList ChannelSend::parameterKeys() const
{
    return {sendPath(*this, sendKeywords.mute), sendPath(*this, sendKeywords.fader)};
}

QStringList ChannelSend::linkParameterKeys() const
{
    return {sendPath(*this, sendKeywords.link), sendPath(*this, sendKeywords.balance), sendPath(*this, sendKeywords.pan)};
}

QString ChannelSend::groupParameterKey() const
{
    return sendPath(*this, sendKeywords.group);
}

// Each count must equal the size of its vector, because send() uses the counts to choose the array
// and does no range check. The const counts also make a MixBus impossible to assign as a whole.
MixBus::MixBus(QLatin1String firstSource, int firstCount, QLatin1String secondSource, int secondCount)
    : anlginSends(makeSends(firstSource, firstCount)), usbinSends(makeSends(secondSource, secondCount)),
      anlginCount(firstCount), usbinCount(secondCount)
{
}

QStringList MixBus::parameterKeys() const
{
    QStringList keys{usbOutKeywords.mute, usbOutKeywords.fader, usbOutKeywords.meter};
    for (int i = 0; i < sendCount(); ++i)
        keys += send(i).parameterKeys();
    return keys;
}

QStringList MixBus::mixParameterKeys() const
{
    QStringList keys = parameterKeys();
    keys << mixKeywords.name;
    return keys;
}

QStringList MixBus::linkParameterKeys() const
{
    QStringList keys{usbOutKeywords.link};
    for (int i = 0; i < sendCount(); ++i)
        keys += send(i).linkParameterKeys();
    return keys;
}

QStringList MixBus::groupParameterKeys() const
{
    QStringList keys;
    for (int i = 0; i < sendCount(); ++i)
        keys << send(i).groupParameterKey();
    return keys;
}

QStringList RecOut::parameterKeys() const
{
    QStringList keys;
    for (int k = 1; k <= count; ++k)
        keys << source + QLatin1Char('/') + QString::number(k) + QLatin1Char('/') + recOutKeywords.mute;
    return keys;
}
