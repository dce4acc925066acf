#pragma once

#include <QLatin1String>

// Vocabulary of the mix matrix blocks "MIX/<n>", "USBOUT/1" and "RECOUT/<n>".
// The entries keep the order in which the unit's documentation of the blocks
// lists them; the repeated "ON"/"OFF" texts are named after the key they answer.

struct MixKeywordTable {
    QLatin1String mix;   ///< "MIX": block of the four mix buses
    QLatin1String name;  ///< "NAME": bus name, sent in double quotes
};

// Per-send keys and values, below "<bus>/<n>/<source>/<k>/".
struct SendKeywordTable {
    QLatin1String mute;
    QLatin1String muteOn;
    QLatin1String muteOff;
    QLatin1String fader;
    QLatin1String group;
    QLatin1String groupOff;  ///< the value of a send in no fader group
    QLatin1String link;
    QLatin1String linkOn;
    QLatin1String balance;
    QLatin1String pan;
};

// Bus-level keys of both bus kinds ("MIX/<n>/..." and "USBOUT/1/...").
struct UsbOutKeywordTable {
    QLatin1String usbOut;  ///< "USBOUT": block of the USB-out bus
    QLatin1String mute;
    QLatin1String muteOn;
    QLatin1String muteOff;
    QLatin1String fader;
    QLatin1String meter;
    QLatin1String meterOn;
    QLatin1String meterOff;
    QLatin1String link;
    QLatin1String linkOn;
};

struct RecOutKeywordTable {
    QLatin1String recOut;  ///< "RECOUT": block of the two rec-out selectors
    QLatin1String name;
    QLatin1String mute;
    QLatin1String on;
    QLatin1String off;
};

// The sources that feed a bus, and the sources a rec-out selector switches.
struct MixSourceKeywordTable {
    QLatin1String anlgin;  ///< "ANLGIN": analog input sends 1-13
    QLatin1String usbin;   ///< "USBIN": USB input sends 1-2
    QLatin1String mix;     ///< "MIX": the buses a rec-out selector switches
};

extern const MixKeywordTable mixKeywords;
extern const SendKeywordTable sendKeywords;
extern const UsbOutKeywordTable usbOutKeywords;
extern const RecOutKeywordTable recOutKeywords;
extern const MixSourceKeywordTable mixSourceKeywords;
