/*
 * Keeps the Q texts in one table whose positions serve as stored indexes, and maps a text back to
 * its position.
 */
#include "models/common/compressor.h"

const QStringList eqQTable = {
    QStringLiteral("0.5"), QStringLiteral("0.6"), QStringLiteral("0.7"), QStringLiteral("0.8"),
    QStringLiteral("0.9"), QStringLiteral("1.0"), QStringLiteral("1.1"), QStringLiteral("1.2"),
    QStringLiteral("1.3"), QStringLiteral("1.4"), QStringLiteral("1.5"), QStringLiteral("2.0"),
    QStringLiteral("2.5"), QStringLiteral("3.0"), QStringLiteral("3.5"), QStringLiteral("4.0"),
    QStringLiteral("4.5"), QStringLiteral("5.0"), QStringLiteral("6.0"), QStringLiteral("7.0"),
    QStringLiteral("8.0"), QStringLiteral("9.0"), QStringLiteral("10.0"), QStringLiteral("12.0"),
};

int eqQIndex(const QString &value, int fallback)
{
    for (int i = 0; i < eqQTable.size(); ++i) {
        // No entry is a prefix of another, so at most one matches: "1.25" gives 7, while "2" gives
        // the fallback.
        if (value.startsWith(eqQTable.at(i)))
            return i;
    }
    return fallback;
}
