#pragma once

#include <QString>
#include <QStringList>

// The 8 areas, "AREA/<1-8>/...".
struct AreaKeywords {
    const QString block = QStringLiteral("AREA");
    const QString name = QStringLiteral("NAME");
    const QString password = QStringLiteral("PASSWORD");
    const QString srcSelectTarget = QStringLiteral("SRCSELECT/TARGET");
    const QString srcSelectVolume = QStringLiteral("SRCSELECT/VOLUME");
    const QString visible = QStringLiteral("VISIBLE");
    const QString invisible = QStringLiteral("INVISIBLE");
    const QString srcSelectSrc = QStringLiteral("SRCSELECT/SRC");
    const QString volume = QStringLiteral("VOLUME");
    // Source and volume values with a meaning of their own: "OFF" is an empty
    // slot; the stereo USB source and a single USB channel exclude each other.
    const QString off = QStringLiteral("OFF");
    const QString usb = QStringLiteral("USB");
    const QString usbStereo = QStringLiteral("USBLR");
    const QString usbLeft = QStringLiteral("USBL");
    const QString usbRight = QStringLiteral("USBR");
};
extern const AreaKeywords areaKeywords;

// NAME, PASSWORD, SRCSELECT/TARGET, SRCSELECT/VOLUME, SRCSELECT/SRC1..8,
// VOLUME1..4 (16 keys).
QStringList areaParameterKeys();
