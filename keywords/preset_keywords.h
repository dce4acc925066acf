#pragma once

#include <QString>
#include <QStringList>

// The 16 presets, "PRESET/...". DIFF is part of the vocabulary but no path uses it.
struct PresetKeywords {
    const QString block = QStringLiteral("PRESET");
    const QString cur = QStringLiteral("CUR");
    const QString cmp = QStringLiteral("CMP");
    const QString cmpSame = QStringLiteral("SAME");
    const QString cmpDiff = QStringLiteral("DIFF");
    const QString currentName = QStringLiteral("NAME");
    const QString load = QStringLiteral("LOAD");
    const QString save = QStringLiteral("SAVE");
    const QString copy = QStringLiteral("COPY");
    const QString clear = QStringLiteral("CLEAR");
    const QString clearDefault = QStringLiteral("DEFAULT");  ///< the only value CLEAR takes
    const QString name = QStringLiteral("NAME");
    const QString lock = QStringLiteral("LOCK");
    const QString lockOn = QStringLiteral("ON");
    const QString lockOff = QStringLiteral("OFF");
};
extern const PresetKeywords presetKeywords;

// CUR, CMP, NAME, then 1/LOCK .. 16/LOCK (19 keys).
QStringList presetParameterKeys();
