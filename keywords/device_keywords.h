#pragma once

#include <QString>
#include <QStringList>

// The unit's identity, "DEVICE/...". "DEVICE/NAME" is the login's model check
// and never reaches the system model.
struct DeviceKeywords {
    const QString block = QStringLiteral("DEVICE");
    const QString modelName = QStringLiteral("MODELNAME");
    const QString sysName = QStringLiteral("SYSNAME");
    const QString refLevel = QStringLiteral("REFLEVEL");
    const QString verSystem = QStringLiteral("VER/SYSTEM");
    const QString verPanel = QStringLiteral("VER/PANEL");
    const QString verProtocol = QStringLiteral("VER/PROTOCOL");
    const QString sample = QStringLiteral("SAMPLE");
    const QString serial = QStringLiteral("SERIAL");
    const QString controlPwr = QStringLiteral("CONTROL/PWR");
    const QString controlPwrOn = QStringLiteral("ON");
    const QString controlPwrOff = QStringLiteral("OFF");
    const QString identify = QStringLiteral("IDENTIFY");
    const QString identifyExe = QStringLiteral("EXE");
};
extern const DeviceKeywords deviceKeywords;

// MODELNAME, REFLEVEL, VER/SYSTEM, VER/PANEL, VER/PROTOCOL, SAMPLE, SERIAL,
// CONTROL/PWR, SYSNAME. Built once; every call returns a copy.
QStringList deviceParameterKeys();
