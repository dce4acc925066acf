#include "keywords/area_keywords.h"

const AreaKeywords areaKeywords;

QStringList areaParameterKeys()
{
    const AreaKeywords &k = areaKeywords;
    QStringList keys{k.name, k.password, k.srcSelectTarget, k.srcSelectVolume};
    for (int i = 1; i <= 8; ++i)
        keys << k.srcSelectSrc + QString::number(i);
    for (int i = 1; i <= 4; ++i)
        keys << k.volume + QString::number(i);
    return keys;
}
