/*
 * Defines the OUTREC words and builds a new one-key list per call.
 */
#include "keywords/outrec_keywords.h"

const OutrecKeywords outrecKeywords;

QStringList recoutParameterKeys()
{
    return {outrecKeywords.name};
}
