/*
 * Fills the word tables for the mix, USB-out and rec-out blocks by position, so the order of
 * entries must match the order of members in the header. The members all have one type, so a
 * swapped pair would still compile and put a word under the wrong name.
 */
#include "keywords/mix_keywords.h"

// Constant-initialised (QLatin1String is a literal type), so the tables are
// ready before any other static object could use them.

const MixKeywordTable mixKeywords = {
    QLatin1String("MIX"),
    QLatin1String("NAME"),
};

// By position, the sixth entry, OFF, is groupOff and the eighth, ON, is linkOn.
const SendKeywordTable sendKeywords = {
    QLatin1String("MUTE"),  QLatin1String("ON"),   QLatin1String("OFF"),     QLatin1String("FADER"), QLatin1String("GROUP"),
    QLatin1String("OFF"),   QLatin1String("LINK"), QLatin1String("ON"),      QLatin1String("BALANCE"), QLatin1String("PAN"),
};

const UsbOutKeywordTable usbOutKeywords = {
    QLatin1String("USBOUT"), QLatin1String("MUTE"),  QLatin1String("ON"), QLatin1String("OFF"), QLatin1String("FADER"),
    QLatin1String("METER"),  QLatin1String("ON"),    QLatin1String("OFF"), QLatin1String("LINK"), QLatin1String("ON"),
};

const RecOutKeywordTable recOutKeywords = {
    QLatin1String("RECOUT"), QLatin1String("NAME"), QLatin1String("MUTE"), QLatin1String("ON"), QLatin1String("OFF"),
};

const MixSourceKeywordTable mixSourceKeywords = {
    QLatin1String("ANLGIN"),
    QLatin1String("USBIN"),
    QLatin1String("MIX"),
};
