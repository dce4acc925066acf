#pragma once

#include <QString>
#include <QStringList>

// The unit's clock, NTP and daylight-saving time, "CLOCK/...". NTP/SYNC and
// CURRENT/UTC are write-only.
struct ClockKeywords {
    const QString block = QStringLiteral("CLOCK");
    const QString timeZone = QStringLiteral("TIMEZONE");
    const QString ntpEnable = QStringLiteral("NTP/ENABLE");
    const QString ntpEnableOn = QStringLiteral("ON");
    const QString ntpEnableOff = QStringLiteral("OFF");
    const QString ntpServer = QStringLiteral("NTP/SERVER");
    const QString ntpPolling = QStringLiteral("NTP/POLLING");
    const QString ntpPollingOn = QStringLiteral("ON");
    const QString ntpPollingOff = QStringLiteral("OFF");
    const QString ntpLast = QStringLiteral("NTP/LAST");
    const QString ntpNext = QStringLiteral("NTP/NEXT");
    const QString ntpSync = QStringLiteral("NTP/SYNC");
    const QString ntpSyncExe = QStringLiteral("EXE");
    const QString currentLocal = QStringLiteral("CURRENT/LOCAL");
    const QString currentUtc = QStringLiteral("CURRENT/UTC");
    const QString dstEnable = QStringLiteral("DST/ENABLE");
    const QString dstEnableOn = QStringLiteral("ON");
    const QString dstEnableOff = QStringLiteral("OFF");
    const QString dstStatus = QStringLiteral("DST/STATUS");
    const QString dstStatusDst = QStringLiteral("DST");
    const QString dstStatusStd = QStringLiteral("STD");
    const QString dstStartMonth = QStringLiteral("DST/START/MONTH");
    const QString dstStartWeek = QStringLiteral("DST/START/WEEK");
    const QString dstStartDay = QStringLiteral("DST/START/DAY");
    const QString dstStartTime = QStringLiteral("DST/START/TIME");
    const QString dstEndMonth = QStringLiteral("DST/END/MONTH");
    const QString dstEndWeek = QStringLiteral("DST/END/WEEK");
    const QString dstEndDay = QStringLiteral("DST/END/DAY");
    const QString dstEndTime = QStringLiteral("DST/END/TIME");
    const QString dstTimeDiff = QStringLiteral("DST/TIMEDIFF");
};
extern const ClockKeywords clockKeywords;

// The 18 clock keys a "get" asks for (TIMEZONE ... DST/TIMEDIFF). Built once.
QStringList clockParameterKeys();
