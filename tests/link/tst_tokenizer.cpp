/*
 * Checks how Z58::tokenize cuts a line into upper-cased tokens at blanks, while text inside double
 * quotes keeps its case and blanks. Each row pairs a line with the exact token list expected.
 */
#include "link/z58.h"

#include <QtTest>

class TestTokenizer : public QObject
{
    Q_OBJECT
private slots:
    void tokenize_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("quotedNameKeepsCaseAndBlanks")
            << QStringLiteral("ok get ANLGIN/1/NAME:\"My Mic\" cid:123")
            << QStringList{"OK", "GET", "ANLGIN/1/NAME:\"My Mic\"", "CID:123"};
        QTest::newRow("extraBlanksGiveNoEmptyTokens") << QStringLiteral(" a  b ") << QStringList{"A", "B"};
        QTest::newRow("emptyLine") << QString() << QStringList{};
        QTest::newRow("onlyBlanks") << QStringLiteral("    ") << QStringList{};
        QTest::newRow("tabDoesNotSplit") << QStringLiteral("a\tb") << QStringList{"A\tB"};
        QTest::newRow("unterminatedQuoteRunsToEnd") << QStringLiteral("name:\"x y") << QStringList{"NAME:\"x y"};
        QTest::newRow("umlautUpperCased") << QStringLiteral("\u00e4") << QStringList{"\u00c4"};
        // A full Unicode upper-casing would turn this one letter into two, SS; the token must keep
        // its length.
        QTest::newRow("sharpSStays") << QStringLiteral("\u00df") << QStringList{"\u00df"};
        // The quote after the backslash still opens a quoted part, so "b c" stays lower case and
        // in one token.
        QTest::newRow("backslashIsOrdinary") << QStringLiteral("a\\\"b c\"") << QStringList{"A\\\"b c\""};
    }
    void tokenize()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, tokens);
        QString copy = line;
        QCOMPARE(QStringList(Z58::tokenize(copy)), tokens);
    }
};

QTEST_GUILESS_MAIN(TestTokenizer)
#include "tst_tokenizer.moc"
