#pragma once

#include <QString>
#include <QStringList>

// The 8 wall controllers, "CTRL/<1-8>/...", and "CTRL/RESTART:ALL".
struct CtrlKeywords {
    const QString block = QStringLiteral("CTRL");
    const QString restart = QStringLiteral("RESTART");
    const QString connectSts = QStringLiteral("CONNECTSTS");
    const QString connect = QStringLiteral("CONNECT");
    const QString disconnect = QStringLiteral("DISCONNECT");
    const QString modelName = QStringLiteral("MODELNAME");
    const QString version = QStringLiteral("VERSION");
    const QString enable = QStringLiteral("ENABLE");
    const QString enableOn = QStringLiteral("ON");
    const QString enableOff = QStringLiteral("OFF");
    const QString target = QStringLiteral("TARGET");
    const QString volume = QStringLiteral("VOLUME");
    const QString volumeEnable = QStringLiteral("ENABLE");
    const QString volumeDisable = QStringLiteral("DISABLE");
    const QString mute = QStringLiteral("MUTE");
    const QString muteEnable = QStringLiteral("ENABLE");
    const QString muteDisable = QStringLiteral("DISABLE");
    const QString mode = QStringLiteral("MODE");
    const QString srcSelectSrc = QStringLiteral("SRCSELECT/SRC");
    const QString lcdOffTimer = QStringLiteral("LCD/OFFTIMER");
    // Source entry 1 of the pattern modes (5, 6): the pattern name.
    const QString patternName = QStringLiteral("PATTNAME");
};
extern const CtrlKeywords ctrlKeywords;

// Asked for after the controllers were saved; its reply tells the controller
// that the unit has taken every setting sent before it.
extern const QString ctrlSendedMarker;

// CONNECTSTS, ENABLE, TARGET, VOLUME, MUTE, MODE, LCD/OFFTIMER,
// SRCSELECT/SRC1..8 (15 keys).
QStringList ctrlParameterKeys();
