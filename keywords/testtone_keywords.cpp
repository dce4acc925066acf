/*
 * Caches the generator's four keys, read from testToneKeywords on the first call.
 */
#include "keywords/testtone_keywords.h"

const TestToneKeywords testToneKeywords;

QStringList testToneParameterKeys()
{
    static const QStringList keys{testToneKeywords.enable, testToneKeywords.patt, testToneKeywords.freq, testToneKeywords.gain};
    return keys;
}
