/*
 * Checks how names and passwords are fitted to a byte limit: truncateUtf8() cuts bytes without
 * splitting a character, and quotedNameValue() strips, cuts and quotes a text for sending. The
 * limits count UTF-8 bytes, not characters, and leave out the surrounding quotes.
 */
#include "link/names.h"

#include <QTextCodec>
#include <QtTest>

class TestNames : public QObject
{
    Q_OBJECT
private slots:
    void truncate_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("size");
        QTest::newRow("ascii100Gives96") << QByteArray(100, 'a') << 96 << 96;
        // The two-byte character takes bytes 96 and 97. A cut at 96 would keep half of it, so the
        // whole character goes and 95 remain.
        QTest::newRow("twoByteCharAcross96And97Gives95") << (QByteArray(95, 'a') + QByteArray("\xc3\xa4") + "bbb") << 96 << 95;
        QTest::newRow("threeByteCharEndingAt96Kept") << (QByteArray(93, 'a') + QByteArray("\xe3\x81\x82") + "bb") << 96 << 96;
        // The character takes bytes 95 to 98; the cut moves back past the two bytes that would
        // fit, to 94.
        QTest::newRow("fourByteCharAcrossCutGives94") << (QByteArray(94, 'a') + QByteArray("\xf0\x9f\x8e\xb5") + "b") << 96 << 94;
        QTest::newRow("exactly96Untouched") << QByteArray(96, 'a') << 96 << 96;
        QTest::newRow("password21AsciiGives20") << QByteArray(21, 'p') << 20 << 20;
        // Ten characters make 30 bytes. Six take 18 of the 20 allowed, and a seventh would need
        // 21.
        QTest::newRow("passwordTenThreeByteCharsGivesSix") << QString(10, QChar(0x3042)).toUtf8() << 20 << 18;
    }
    void truncate()
    {
        QFETCH(QByteArray, in);
        QFETCH(int, limit);
        QFETCH(int, size);
        QByteArray b = in;
        truncateUtf8(b, limit);
        QCOMPARE(b.size(), size);
        QCOMPARE(b, in.left(size));
        // Half a character would decode to a replacement character and encode back to other bytes,
        // so an unchanged round trip proves a clean cut.
        QVERIFY(QTextCodec::codecForName("UTF-8")->toUnicode(b).toUtf8() == b);
    }

    void quotedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << QStringLiteral("Mic 1") << 96 << QStringLiteral("\"Mic 1\"");
        QTest::newRow("quotesRemoved") << QStringLiteral("a\"b\"") << 96 << QStringLiteral("\"ab\"");
        QTest::newRow("lineBreaksAndTabsRemoved") << QStringLiteral("a\r\nb\tc\x01") << 96 << QStringLiteral("\"abc\"");
        QTest::newRow("japaneseKept") << QStringLiteral("マイク") << 96 << QStringLiteral("\"マイク\"");
        QTest::newRow("longCutTo96Bytes") << QString(100, QLatin1Char('x')) << 96 << (QLatin1Char('"') + QString(96, QLatin1Char('x')) + QLatin1Char('"'));
        QTest::newRow("emptyIsTwoQuotes") << QString() << 96 << QStringLiteral("\"\"");
        QTest::newRow("zeroByteRemovedLikeOtherControls") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << 96 << QStringLiteral("\"abcd\"");
        // The limit applies to the text between the quotes, so 22 characters are sent.
        QTest::newRow("passwordCutTo20") << QString(21, QLatin1Char('p')) << 20 << (QLatin1Char('"') + QString(20, QLatin1Char('p')) + QLatin1Char('"'));
        QTest::newRow("passwordOfThreeByteCharsKeepsSix") << QString(10, QChar(0x3042)) << 20 << (QLatin1Char('"') + QString(6, QChar(0x3042)) + QLatin1Char('"'));
    }
    void quotedName()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(QString, sent);
        QCOMPARE(quotedNameValue(QTextCodec::codecForName("UTF-8"), name, limit), sent);
    }
};

QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
