#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

// Byte limits of a name value on the wire.
constexpr int kNameByteLimit = 96;      ///< every name the unit stores
constexpr int kPasswordByteLimit = 20;  ///< the unit's login password

// Cuts UTF-8 bytes to the longest run of whole characters that fits in
// `limit` bytes. Only called when the bytes are longer than the limit.
void truncateUtf8(QByteArray &bytes, int limit = kNameByteLimit);

// The value a name setter sends: double quotes and control characters
// (CR, LF, tab, ...) removed so the name can never break or split a command
// line, cut to `limit` UTF-8 bytes, then wrapped in double quotes.
QString quotedNameValue(QTextCodec *codec, const QString &name, int limit = kNameByteLimit);
