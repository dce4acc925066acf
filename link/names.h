#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

// Cuts UTF-8 bytes to the longest run of whole characters that fits in 96
// bytes. Only called when the bytes are longer than 96.
void truncateUtf8(QByteArray &bytes);

// The value a name setter sends: double quotes and control characters
// (CR, LF, tab, ...) removed so the name can never break or split a command
// line, cut to 96 UTF-8 bytes, then wrapped in double quotes.
QString quotedNameValue(QTextCodec *codec, const QString &name);
