#include "keywords/dsubin_keywords.h"

const DsubinKeywords dsubinKeywords;

QStringList remoteInParameterKeys()
{
    return {dsubinKeywords.preset};
}
