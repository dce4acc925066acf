/*
 * Checks the licence text against the font resource file, and a Quick item by its change signals
 * and by the pixels it paints into an image. A slot ending in _data fills the table over which Qt
 * Test runs the slot of the same base name, row by row. Each case builds its own objects, so no
 * state passes from one to the next.
 */
#include "ui/homebasestrip.h"
#include "ui/osslicenselist.h"

#include <QFile>
#include <QImage>
#include <QMetaMethod>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

// The painted strip item and the licence text of the bundled fonts.
class TestUi : public QObject
{
    Q_OBJECT

private slots:
    void licenceIsTheBundledOflText()
    {
        OssLicenseList list;
        const QString text = list.getOFLLicense();
        QVERIFY(text.contains("SIL OPEN FONT LICENSE", Qt::CaseInsensitive));
        QFile resource(":/fonts/OFL.txt");
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QCOMPARE(text, QString::fromUtf8(resource.readAll()));
        QCOMPARE(list.getOFLLicense(), text);  // the same on every call
    }

    // The program carries two font families; the text names each and holds
    // its copyright lines, then the licence they share.
    void licenceNamesBothFamilies_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("holder");
        QTest::newRow("notoSans") << "Noto Sans" << "The Noto Project Authors";
        QTest::newRow("notoSansJp") << "Noto Sans JP" << "Adobe";
    }
    void licenceNamesBothFamilies()
    {
        QFETCH(QString, family);
        QFETCH(QString, holder);
        const QStringList lines = OssLicenseList().getOFLLicense().split(QLatin1Char('\n'));
        // A whole line has to match, so the search for "Noto Sans" does not stop at the line "Noto
        // Sans JP".
        const int at = lines.indexOf(family);
        QVERIFY2(at >= 0, qPrintable(family));
        // value() gives an empty string past the last line, so a family name at the very end fails
        // the check below instead of an index assertion.
        const QString copyright = lines.value(at + 1);
        QVERIFY2(copyright.startsWith(QLatin1String("Copyright ")) && copyright.contains(holder), qPrintable(copyright));
        const int licence = lines.indexOf(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007"));
        QVERIFY(licence > at);
    }

    void triangleHeight_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("emitted");
        QTest::newRow("withinTheItem") << 10.0 << 10.0 << 1;
        QTest::newRow("tallerThanTheItemStopsAtItsHeight") << 100.0 << 40.0 << 1;
        // A new strip starts at 0, so the setter returns before it signals.
        QTest::newRow("equalValueDoesNothing") << 0.0 << 0.0 << 0;
    }
    void triangleHeight()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        QFETCH(int, emitted);
        HomeBaseStrip strip;
        // The size comes first because the setter caps the triangle at the item's height: at
        // height 0, both 10 and 100 would be stored as 0.
        strip.setSize(QSizeF(120, 40));
        QSignalSpy spy(&strip, &HomeBaseStrip::triangleHeightChanged);
        strip.setTriangleHeight(value);
        QCOMPARE(strip.triangleHeight(), stored);
        QCOMPARE(spy.count(), emitted);
    }

    void colorSignalsOnlyOnChange()
    {
        HomeBaseStrip strip;
        QVERIFY(!strip.color().isValid());
        QSignalSpy spy(&strip, &HomeBaseStrip::colorChanged);
        strip.setColor(Qt::red);
        strip.setColor(Qt::red);
        QCOMPARE(spy.count(), 1);
        const QMetaObject *mo = strip.metaObject();
        // moc numbers signals in the order of their declaration, so this pins that order in the
        // class.
        QVERIFY(mo->indexOfSignal("triangleHeightChanged()") < mo->indexOfSignal("colorChanged()"));
    }

    void paint_data()
    {
        QTest::addColumn<double>("triangle");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // 120 x 40: with no triangle the lower corners are filled; with a
        // full-height one only a triangle with its point at the bottom centre.
        QTest::newRow("noTriangleIsARectangle") << 0.0 << QPoint(2, 37) << QPoint(-1, -1);
        // At x 4 the slanted edge is at y 40 * 4 / 60, about 2.7, so y 37 lies outside.
        QTest::newRow("fullHeightPointsDown") << 40.0 << QPoint(60, 37) << QPoint(4, 37);
        // The sides end at y 20 and the edge at x 4 is near y 21.3, which puts 15 inside and 35
        // outside.
        QTest::newRow("halfHeight") << 20.0 << QPoint(4, 15) << QPoint(4, 35);
    }
    void paint()
    {
        QFETCH(double, triangle);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        HomeBaseStrip strip;
        strip.setSize(QSizeF(120, 40));
        strip.setColor(QColor("#336699"));
        strip.setTriangleHeight(triangle);
        QImage image(120, 40, QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels, and the alpha check below needs them clear.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        strip.paint(&painter);
        painter.end();
        QCOMPARE(image.pixelColor(inside), QColor("#336699"));
        QCOMPARE(image.pixelColor(60, 2), QColor("#336699"));
        // A negative x marks a row without an outside point.
        if (outside.x() >= 0)
            QCOMPARE(image.pixelColor(outside).alpha(), 0);
    }

    // No pixel is compared: the case passes when painting an empty shape with an invalid colour
    // returns.
    void paintsAtZeroSizeWithoutColor()
    {
        HomeBaseStrip strip;
        strip.setTriangleHeight(5);
        QImage image(4, 4, QImage::Format_ARGB32);
        QPainter painter(&image);
        strip.paint(&painter);
    }
};

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
