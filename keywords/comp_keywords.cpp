#include "keywords/comp_keywords.h"

const CompKeywords compKeywords;

QStringList compParameterKeys()
{
    static const QStringList keys = [] {
        const CompKeywords &k = compKeywords;
        const QString base = k.comp + QLatin1Char('/');
        return QStringList{base + k.enable, base + k.thre, base + k.ratio, base + k.gain,
                           base + k.atk,    base + k.rel,  base + k.meter};
    }();
    return keys;
}
