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
        QTest::addColumn<int>("size");
        QTest::newRow("ascii100Gives96") << QByteArray(100, 'a') << 96;
        QTest::newRow("twoByteCharAcross96And97Gives95") << (QByteArray(95, 'a') + QByteArray("\xc3\xa4") + "bbb") << 95;
        QTest::newRow("threeByteCharEndingAt96Kept") << (QByteArray(93, 'a') + QByteArray("\xe3\x81\x82") + "bb") << 96;
        QTest::newRow("fourByteCharAcrossCutGives94") << (QByteArray(94, 'a') + QByteArray("\xf0\x9f\x8e\xb5") + "b") << 94;
        QTest::newRow("exactly96Untouched") << QByteArray(96, 'a') << 96;
    }
    void truncate()
    {
        QFETCH(QByteArray, in);
        QFETCH(int, size);
        QByteArray b = in;
        truncateUtf8(b);
        QCOMPARE(b.size(), size);
        QCOMPARE(b, in.left(size));
        QVERIFY(QTextCodec::codecForName("UTF-8")->toUnicode(b).toUtf8() == b);
    }

    void quotedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << QStringLiteral("Mic 1") << QStringLiteral("\"Mic 1\"");
        QTest::newRow("quotesRemoved") << QStringLiteral("a\"b\"") << QStringLiteral("\"ab\"");
        QTest::newRow("lineBreaksAndTabsRemoved") << QStringLiteral("a\r\nb\tc\x01") << QStringLiteral("\"abc\"");
        QTest::newRow("japaneseKept") << QStringLiteral("マイク") << QStringLiteral("\"マイク\"");
        QTest::newRow("longCutTo96Bytes") << QString(100, QLatin1Char('x')) << (QLatin1Char('"') + QString(96, QLatin1Char('x')) + QLatin1Char('"'));
    }
    void quotedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, sent);
        QCOMPARE(quotedNameValue(QTextCodec::codecForName("UTF-8"), name), sent);
    }
};

QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
