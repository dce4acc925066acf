#pragma once

#include <QString>
#include <QStringList>

// The test-tone generator, "TESTTONE/..." (no channel number).
struct TestToneKeywords {
    const QString block = QStringLiteral("TESTTONE");
    const QString enable = QStringLiteral("ENABLE");
    const QString enableOn = QStringLiteral("ON");
    const QString enableOff = QStringLiteral("OFF");
    const QString patt = QStringLiteral("PATT");
    const QString freq = QStringLiteral("FREQ");
    const QString gain = QStringLiteral("GAIN");
};
extern const TestToneKeywords testToneKeywords;

QStringList testToneParameterKeys();  ///< ENABLE, PATT, FREQ, GAIN
