/*
 * Builds the output EQ key list once, from a table that must be constructed before the first call.
 */
#include "keywords/output_keywords.h"

const OutputKeywords outputKeywords;
const OutputEqKeywords outputEqKeywords;

QStringList outputEqParameterKeys()
{
    static const QStringList keys = [] {
        const OutputEqKeywords &k = outputEqKeywords;
        QStringList l{k.eq + QLatin1Char('/') + k.enable};
        for (const OutputEqKeywords::Band &band : k.bands) {
            // Four keys per band follow the enable key: 1 + 6 * 4 = 25, ending with EQ/6/TYPE.
            for (const QString *key : {&band.gain, &band.freq, &band.q, &band.type})
                l << k.eq + QLatin1Char('/') + *key;
        }
        return l;
    }();
    return keys;
}
