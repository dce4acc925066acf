/*
 * Builds the lists of parameter keys for one input channel out of constant word tables defined
 * here. The analog list appends the compressor and EQ lists to its own keys, while the USB list
 * stands alone. The EQ list is cached on its first call, so that call must come after
 * inputEqKeywords is constructed.
 */
#include "keywords/input_keywords.h"

#include "keywords/comp_keywords.h"

const AnlginKeywords anlginKeywords;
const UsbinKeywords usbinKeywords;
const MeterPostKeywords meterPostKeywords;
const InputEqKeywords inputEqKeywords;

namespace {
QString joined(const QString &a, const QString &b) { return a + QLatin1Char('/') + b; }
}

QStringList anlginParameterKeys()
{
    const AnlginKeywords &k = anlginKeywords;
    QStringList keys{k.fader, joined(meterPostKeywords.meter, k.pre), k.name, k.sel,
                     k.pad, k.phant, k.gain, k.trim, k.amuting, k.mmuting, k.hsup,
                     k.flink, k.flock, k.stlink, k.pnlfader, k.pstfader};
    keys += compParameterKeys();
    keys += inputEqParameterKeys();
    return keys;
}

QStringList usbinParameterKeys()
{
    const UsbinKeywords &k = usbinKeywords;
    return {k.fader, joined(meterPostKeywords.meter, k.pre), k.name, k.flink, k.flock, k.pnlfader, k.pstfader};
}

QStringList inputEqParameterKeys()
{
    static const QStringList keys = [] {
        const InputEqKeywords &k = inputEqKeywords;
        QStringList list;
        // The order here is the order of the result; LO/GAIN, for example, becomes EQ/LO/GAIN.
        for (const QString *key : {&k.enable, &k.loGain, &k.loFreq, &k.lowcut, &k.band1Gain, &k.band1Freq,
                                   &k.band1Q, &k.band2Gain, &k.band2Freq, &k.band2Q, &k.hiGain, &k.hiFreq})
            list << joined(k.eq, *key);
        return list;
    }();
    return keys;
}
