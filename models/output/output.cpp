/*
 * Gives each output record its default name and routing and builds the list of keys that a channel
 * is asked for. The keys are relative, without block or channel number, so the caller has to put
 * that prefix in front of each one.
 */
#include "models/output/output.h"

#include "keywords/anlgout_keywords.h"
#include "keywords/comp_keywords.h"
#include "keywords/output_keywords.h"
#include "keywords/outusb_keywords.h"

Output::~Output() = default;

OutputAnalog::OutputAnalog(int number)
    : name(QStringLiteral("Output") + QString::number(number)), routing(QStringLiteral("MIX") + QString::number(number))
{
}

OutputAnalog::~OutputAnalog() = default;

QStringList OutputAnalog::parameterKeys() const
{
    const OutputKeywords &o = outputKeywords;
    const AnlgoutKeywords &k = anlgoutKeywords;
    const QChar slash = QLatin1Char('/');
    QStringList keys{o.mute,    o.fader,       o.meter,
                     k.name,    k.routing,     k.delay + slash + k.delayEnable,
                     k.delay + slash + k.delayTime,
                     k.flink,   k.flock,       k.balance,
                     k.mono,    k.a + slash + k.testTone,
                     k.b + slash + k.testTone,
                     k.pnlFader, k.pstFader,   k.ab,
                     k.compAb};
    // The compressor and EQ keys come without a side, so each list is added twice, once under each
    // side. The 17 keys above plus 32 per side make the 81 keys that the header states.
    for (const QString *side : {&k.a, &k.b}) {
        for (const QString &key : compParameterKeys())
            keys << *side + slash + key;
    }
    for (const QString *side : {&k.a, &k.b}) {
        for (const QString &key : outputEqParameterKeys())
            keys << *side + slash + key;
    }
    return keys;
}

QStringList OutputAnalog::versionParameterKeys() const
{
    // The empty list lets the caller's loop add nothing. A key put here must be relative, like
    // those of parameterKeys.
    static const QStringList keys;
    return keys;
}

OutputUsb::OutputUsb(int number)
    : name(QStringLiteral("Usb Out") + QString::number(number)), routing(QStringLiteral("MIX") + QString::number(number))
{
}

OutputUsb::~OutputUsb() = default;

QStringList OutputUsb::parameterKeys() const
{
    const OutputKeywords &o = outputKeywords;
    const OutusbKeywords &k = outusbKeywords;
    return {o.mute,  o.fader,   o.meter, k.name,     k.routing,  k.flink,
            k.flock, k.balance, k.mono,  k.testTone, k.pnlFader, k.pstFader};
}
