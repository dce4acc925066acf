#include "link/names.h"

#include <QTextCodec>

void truncateUtf8(QByteArray &bytes, int limit)
{
    if (limit < 0 || bytes.size() <= limit)
        return;
    // Keep one byte more than fits, drop the continuation bytes of a split
    // character, then the byte that did not fit (a lead byte or the extra one).
    bytes.truncate(limit + 1);
    while (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0xC0) == 0x80)
        bytes.chop(1);
    if (!bytes.isEmpty())
        bytes.chop(1);
}

QString quotedNameValue(QTextCodec *codec, const QString &name, int limit)
{
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('"') || c.category() == QChar::Other_Control)
            continue;
        clean.append(c);
    }
    QByteArray bytes = codec->fromUnicode(clean);
    if (bytes.size() > limit)
        truncateUtf8(bytes, limit);
    return QLatin1Char('"') + codec->toUnicode(bytes) + QLatin1Char('"');
}
