#include "keywords/dsubout_keywords.h"

const RemoteOutNameKeywords remoteOutNameKeywords;
const DsuboutKeywords dsuboutKeywords;

QStringList remoteOutParameterKeys()
{
    return {remoteOutNameKeywords.name, dsuboutKeywords.enable};
}

QStringList remoteOutPowerParameterKeys()
{
    return {dsuboutKeywords.enable};
}
