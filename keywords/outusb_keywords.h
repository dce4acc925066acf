/*
 * Declares the words for the USB output's paths and switch values as one constant table, with no
 * key-list function beside it.
 */
#pragma once

#include <QString>

// The USB output, "OUTUSB/1/...".
struct OutusbKeywords {
    const QString block = QStringLiteral("OUTUSB");
    const QString name = QStringLiteral("NAME");
    const QString routing = QStringLiteral("ROUTING");
    const QString testTone = QStringLiteral("TESTTONE");
    // The ON and OFF texts repeat for each switch, so a value has to be read together with its
    // key.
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
    const QString balance = QStringLiteral("BALANCE");
    const QString pnlFader = QStringLiteral("PNLFADER");
    const QString pstFader = QStringLiteral("PSTFADER");
};
// The extern declaration gives the const object external linkage; without it, the definition would
// be local to its own source file.
extern const OutusbKeywords outusbKeywords;
