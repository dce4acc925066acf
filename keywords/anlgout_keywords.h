#pragma once

#include <QString>

// The analog outputs, "ANLGOUT/<1-4>/...".
struct AnlgoutKeywords {
    const QString block = QStringLiteral("ANLGOUT");
    const QString name = QStringLiteral("NAME");
    const QString routing = QStringLiteral("ROUTING");
    const QString delay = QStringLiteral("DELAY");
    const QString delayEnable = QStringLiteral("ENABLE");
    const QString delayEnableOn = QStringLiteral("ON");
    const QString delayEnableOff = QStringLiteral("OFF");
    const QString delayTime = QStringLiteral("TIME");
    const QString testTone = QStringLiteral("TESTTONE");
    const QString testToneOn = QStringLiteral("ON");
    const QString testToneOff = QStringLiteral("OFF");
    const QString flink = QStringLiteral("FLINK");
    const QString flinkOn = QStringLiteral("ON");
    const QString flinkOff = QStringLiteral("OFF");
    const QString flock = QStringLiteral("FLOCK");
    const QString flockOn = QStringLiteral("ON");
    const QString flockOff = QStringLiteral("OFF");
    const QString mono = QStringLiteral("MONO");
    const QString monoOn = QStringLiteral("ON");
    const QString monoOff = QStringLiteral("OFF");
    const QString compAb = QStringLiteral("COMPAB");
    const QString ab = QStringLiteral("AB");
    const QString abOn = QStringLiteral("ON");
    const QString abOff = QStringLiteral("OFF");
    const QString balance = QStringLiteral("BALANCE");
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    const QString pnlFader = QStringLiteral("PNLFADER");
    const QString pstFader = QStringLiteral("PSTFADER");
};
extern const AnlgoutKeywords anlgoutKeywords;
