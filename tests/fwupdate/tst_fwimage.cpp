#include "firmimage.h"

#include <QResource>
#include <QtTest>

// The carried image's 12-byte header and the resource the build puts it in.
class TestFwImage : public QObject
{
    Q_OBJECT

private slots:
    void header_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("isQrt2408");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("build");

        const QByteArray model("QR-T2408");
        QTest::newRow("highByteOfVersion") << model + QByteArray::fromHex("0100002a") + "payload" << true << "2.56" << 42;
        QTest::newRow("versionOneHundred") << model + QByteArray::fromHex("00640001") << true << "1.00" << 1;
        QTest::newRow("fourDigitVersion") << model + QByteArray::fromHex("04d2ffff") << true << "12.34" << 65535;
        QTest::newRow("twoDigitsGetThePointInFront") << model + QByteArray::fromHex("000a0000") << true << ".10" << 0;
        QTest::newRow("oneDigitStaysAsItIs") << model + QByteArray::fromHex("00050000") << true << "5" << 0;
        // Bytes past the end of a short image count as zero.
        QTest::newRow("nineBytes") << model + QByteArray::fromHex("01") << true << "2.56" << 0;
        QTest::newRow("elevenBytes") << model + QByteArray::fromHex("000003") << true << "0" << 768;
        QTest::newRow("modelCaseCounts") << QByteArray("qR-T2408") + QByteArray::fromHex("00640001") << false << "1.00" << 1;
        QTest::newRow("otherModel") << QByteArray("QR-T1204") + QByteArray::fromHex("00640001") << false << "1.00" << 1;
        QTest::newRow("shorterThanTheModel") << QByteArray("QR-T240") << false << "0" << 0;
        QTest::newRow("empty") << QByteArray() << false << "0" << 0;
    }

    void header()
    {
        QFETCH(QByteArray, image);
        const FirmwareHeader h = FirmwareHeader::parse(image);
        QTEST(h.isQrt2408, "isQrt2408");
        QTEST(firmVersionText(h.version), "version");
        QTEST(h.build, "build");
    }

    void missingImageIsEmpty()
    {
        QVERIFY(loadFirmwareImage(QStringLiteral(":/Resource/no-such-file")).isEmpty());
    }

    // Our own test image, made at build time: a QR-T2408 header with version
    // and build 0, a payload that says it is no firmware, every byte value
    // in it (so a transfer that mangles CR, LF or zero shows), and a size
    // that leaves a short last chunk.
    void carriedTestImage()
    {
        const QByteArray image = loadFirmwareImage(QLatin1String(defaultImagePath));
        QVERIFY(!image.isEmpty());
        if (!image.contains("TEST IMAGE, NOT FIRMWARE"))
            QSKIP("this build carries an image other than the test image");
        const FirmwareHeader h = FirmwareHeader::parse(image);
        QVERIFY(h.isQrt2408);
        QCOMPARE(h.version, 0);
        QCOMPARE(h.build, 0);
        QVERIFY(image.size() > 2048 && image.size() < 8192);
        QVERIFY(image.size() % 512 != 0);
        for (const char c : {'\0', '\r', '\n'})
            QVERIFY(image.mid(12).contains(c));
        // Stored as it is, not compressed.
        const QResource resource{QString::fromLatin1(defaultImagePath)};
        QVERIFY(resource.isValid());
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    }
};

QTEST_GUILESS_MAIN(TestFwImage)
#include "tst_fwimage.moc"
