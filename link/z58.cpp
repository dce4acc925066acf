/*
 * Cuts a line into tokens in one pass, with a quote flag deciding whether a blank ends a token.
 */
#include "link/z58.h"

QList<QString> Z58::tokenize(QString &line)
{
    QList<QString> tokens;
    bool inQuotes = false;
    int start = 0;
    const int n = line.size();
    auto take = [&](int end) {
        const QString t = line.mid(start, end - start).trimmed();
        if (!t.isEmpty())
            tokens.append(t);
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
        } else if (inQuotes) {
            continue;
        } else if (c == QLatin1Char(' ')) {
            // After "a" and three blanks, the blank at 2 equals start and is passed; the one at 3
            // takes " ", which trims to nothing.
            if (i != start) {
                take(i);
                start = i + 1;
            }
        } else {
            line[i] = c.toUpper();
        }
    }
    if (start < n)
        take(n);
    return tokens;
}
