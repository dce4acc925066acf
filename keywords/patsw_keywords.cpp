/*
 * Builds a new list of the four switch keys on each call.
 */
#include "keywords/patsw_keywords.h"

const PatternSwKeywords patternSwKeywords;

QStringList patternSwParameterKeys()
{
    const PatternSwKeywords &k = patternSwKeywords;
    return {k.a, k.b, k.c, k.d};
}
