#include "link/names.h"

#include <QTextCodec>

void truncateUtf8(QByteArray &bytes)
{
    if (bytes.size() <= 96)
        return;
    bytes.truncate(97);
    while (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0xC0) == 0x80)
        bytes.chop(1);
    if (!bytes.isEmpty())
        bytes.chop(1);
}

QString quotedNameValue(QTextCodec *codec, const QString &name)
{
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('"') || c.category() == QChar::Other_Control)
            continue;
        clean.append(c);
    }
    QByteArray bytes = codec->fromUnicode(clean);
    if (bytes.size() > 96)
        truncateUtf8(bytes);
    return QLatin1Char('"') + codec->toUnicode(bytes) + QLatin1Char('"');
}
