#include "keywords/amuting_keywords.h"

const AutoMutingKeywords autoMutingKeywords;

QStringList autoMutingParameterKeys()
{
    const AutoMutingKeywords &k = autoMutingKeywords;
    return {k.annLevel, k.annRel, k.musRel};
}
