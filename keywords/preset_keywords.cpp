/*
 * Builds a new list of preset keys on each call.
 */
#include "keywords/preset_keywords.h"

const PresetKeywords presetKeywords;

QStringList presetParameterKeys()
{
    const PresetKeywords &k = presetKeywords;
    QStringList keys{k.cur, k.cmp, k.currentName};
    // Preset numbers start at 1, so the last key is 16/LOCK.
    for (int i = 1; i <= 16; ++i)
        keys << QString::number(i) + QLatin1Char('/') + k.lock;
    return keys;
}
