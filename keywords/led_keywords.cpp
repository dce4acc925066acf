/*
 * Defines the LED words and caches a one-key list on first call.
 */
#include "keywords/led_keywords.h"

const LedKeywords ledKeywords;

QStringList ledParameterKeys()
{
    static const QStringList keys{ledKeywords.bright};
    return keys;
}
