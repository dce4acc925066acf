#pragma once

#include <QString>
#include <QStringList>

#include <cmath>

// One reply token of a block, with the block prefix already removed:
// "<n>/<KEY>/<SUB>...:<value>". Unit replies are untrusted, so every piece is
// looked up with a bounds check: a missing section reads as empty, a number
// that is no number reads as 0, and a token without ':' has no value (the
// parsers drop it, since a path without a value says nothing about the
// parameter).
class ReplyToken
{
public:
    explicit ReplyToken(const QString &text)
        : m_text(text), m_colon(text.indexOf(QLatin1Char(':'))), m_sections(text.split(QLatin1Char('/')))
    {
    }

    const QString &text() const { return m_text; }
    bool hasValue() const { return m_colon >= 0; }
    // Everything after the first ':' (a name value keeps any ':' or '/').
    QString value() const { return m_colon < 0 ? QString() : m_text.mid(m_colon + 1); }
    // Piece i of the text split at '/'; the last piece keeps ':' and the value.
    QString section(int i) const { return m_sections.value(i); }
    bool sectionStartsWith(int i, const QString &keyword) const
    {
        return section(i).startsWith(keyword, Qt::CaseInsensitive);
    }
    // The text after the i-th '/', "" when there are fewer.
    QString sectionsFrom(int i) const
    {
        int pos = 0;
        for (int k = 0; k < i; ++k) {
            pos = m_text.indexOf(QLatin1Char('/'), pos);
            if (pos < 0)
                return QString();
            ++pos;
        }
        return m_text.mid(pos);
    }
    // Section 0 as an unsigned decimal number; 0 when it is none.
    uint number() const { return toUnsigned(section(0)); }

    static uint toUnsigned(const QString &text)
    {
        bool ok = false;
        const uint n = text.toUInt(&ok, 10);
        return ok ? n : 0;
    }
    // A decimal int; 0 when the text is none (or out of range).
    static int toInt(const QString &text)
    {
        bool ok = false;
        const int n = text.toInt(&ok, 10);
        return ok ? n : 0;
    }
    // A floating-point number cut toward zero; 0 when unreadable or outside int.
    static int truncatedInt(const QString &text)
    {
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (!ok || !std::isfinite(d) || d >= 2147483648.0 || d <= -2147483649.0)
            return 0;
        return static_cast<int>(d);
    }
    // The switch test: on when the text ends with "ON", in any case.
    static bool isOn(const QString &text) { return text.endsWith(QLatin1String("ON"), Qt::CaseInsensitive); }
    static QString unquoted(QString text)
    {
        text.remove(QLatin1Char('"'));
        return text;
    }

private:
    QString m_text;
    int m_colon;
    QStringList m_sections;
};
