#include "keywords/clock_keywords.h"

const ClockKeywords clockKeywords;

QStringList clockParameterKeys()
{
    static const QStringList keys = [] {
        const ClockKeywords &k = clockKeywords;
        return QStringList{k.timeZone,      k.ntpEnable,    k.ntpServer,    k.ntpPolling,    k.ntpLast,
                           k.ntpNext,       k.currentLocal, k.dstEnable,    k.dstStatus,     k.dstStartMonth,
                           k.dstStartWeek,  k.dstStartDay,  k.dstStartTime, k.dstEndMonth,   k.dstEndWeek,
                           k.dstEndDay,     k.dstEndTime,   k.dstTimeDiff};
    }();
    return keys;
}
