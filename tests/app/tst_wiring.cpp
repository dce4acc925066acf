/*
 * Checks the helpers that set the program up around its documents: the context properties handed
 * to QML, the pointers the objects share, the failure on a broken document, the environment
 * prepared for Qt Quick, and the fonts. The property tests publish a fresh MixdeskObjects into an
 * engine that loads no document and read the names back. The environment tests call prepareProcess
 * in this one process, so variables that they or it set carry over to the next test unless they
 * are removed.
 */
#include "app/wiring.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QResource>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QtTest>

// What the program hands to its documents, and its answer to a document that
// does not load.
class TestWiring : public QObject
{
    Q_OBJECT
private slots:
    void contextProperties_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QVariant>("flag");
        // Each pair is the name a document uses and the class expected behind it. The two differ,
        // as in auxQRT2408 for AuxSettingsQRT2408, so neither can be derived from the other.
        const char *objects[][2] = {
            {"comm", "Communication"}, {"inputQRT2408", "InputQRT2408"}, {"mixQRT2408", "MixQRT2408"},
            {"outputQRT2408", "OutputQRT2408"}, {"systemQRT2408", "SystemQRT2408"}, {"presetQRT2408", "PresetQRT2408"},
            {"auxQRT2408", "AuxSettingsQRT2408"}, {"remoteioQRT2408", "RemoteIOQRT2408"}, {"extQRT2408", "ExtQRT2408"},
            {"udpmachine", "UdpMachineList"}, {"ver", "Version"}, {"protocol", "MixerProtocol"},
            {"osslicenselist", "OssLicenseList"},
        };
        for (const auto &o : objects)
            QTest::newRow(o[0]) << QString::fromLatin1(o[0]) << QString::fromLatin1(o[1]) << QVariant();
        // An empty class name sends the row down the plain-value branch, where flag is compared.
        // The expected values are constants with no platform condition, so isWindows is true on
        // each platform the test runs on.
        QTest::newRow("isAndroid") << "isAndroid" << QString() << QVariant(false);
        QTest::newRow("isIos") << "isIos" << QString() << QVariant(false);
        QTest::newRow("isWindows") << "isWindows" << QString() << QVariant(true);
        QTest::newRow("isMac") << "isMac" << QString() << QVariant(false);
        QTest::newRow("applicationTitle") << "applicationTitle" << QString() << QVariant(QStringLiteral("VORTAN QR-T STATION"));
        QTest::newRow("isEnabledSplash") << "isEnabledSplash" << QString() << QVariant(false);
    }
    void contextProperties()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QVariant, flag);
        QQmlEngine engine;
        MixdeskObjects objects;
        publishContext(engine.rootContext(), objects);
        const QVariant v = engine.rootContext()->contextProperty(name);
        // An unknown name gives an invalid QVariant, so a missing property is reported by name
        // before its value or type is looked at.
        QVERIFY2(v.isValid(), qPrintable(name));
        if (className.isEmpty()) {
            QCOMPARE(v, flag);
        } else {
            QObject *o = v.value<QObject *>();
            QVERIFY(o);
            QCOMPARE(QString::fromLatin1(o->metaObject()->className()), className);
        }
    }

    void exactlyNineteenProperties()
    {
        // Names differ from their neighbours only in case: a misspelt one
        // would be a second, unread property, so count them too.
        QQmlEngine engine;
        MixdeskObjects objects;
        // The leading :: is needed: inside the class the plain name finds the test slot
        // contextProperties, which hides the function.
        const QVector<QQmlContext::PropertyPair> published = ::contextProperties(objects);
        QStringList names;
        for (const QQmlContext::PropertyPair &p : published)
            names << p.name;
        // Comparing whole lists fixes the order as well as the count, 13 objects followed by 6
        // plain values.
        QCOMPARE(names, (QStringList{"comm", "inputQRT2408", "mixQRT2408", "outputQRT2408", "systemQRT2408",
                                     "presetQRT2408", "auxQRT2408", "remoteioQRT2408", "extQRT2408", "udpmachine", "ver",
                                     "protocol", "osslicenselist", "isAndroid", "isIos", "isWindows", "isMac",
                                     "applicationTitle", "isEnabledSplash"}));
        publishContext(engine.rootContext(), objects);
        for (const QQmlContext::PropertyPair &p : published)
            QCOMPARE(engine.rootContext()->contextProperty(p.name), p.value);
        // Lookup respects case, so these near misses of remoteioQRT2408, auxQRT2408 and isWindows
        // must find nothing.
        for (const char *wrong : {"remoteIOQRT2408", "auxSettingsQRT2408", "IsWindows"})
            QVERIFY(!engine.rootContext()->contextProperty(QString::fromLatin1(wrong)).isValid());
    }

    void modelsShareTheProtocolAndControllerPointers()
    {
        MixdeskObjects o;
        // Addresses are compared, not contents: a model holding another protocol object would talk
        // past the connection that comm opens.
        QCOMPARE(o.input.m_protocol, &o.protocol);
        QCOMPARE(o.remoteio.m_protocol, &o.protocol);
        QCOMPARE(o.comm.m_protocol, &o.protocol);
        QCOMPARE(o.comm.m_dataSettings, &o.dataSettings);
        QCOMPARE(o.comm.m_remoteio, &o.remoteio);
    }

    void brokenDocumentFailsToStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Broken.qml"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("import QtQuick 2.15\nItem { this is not QML }\n");
        f.close();
        QQmlApplicationEngine engine;
        MixdeskObjects objects;
        QVERIFY(!loadDocuments(engine, objects, QUrl::fromLocalFile(path)));
    }

    void envLeavesRenderingAloneOffWindows()
    {
        // Removed first, since a value inherited from the shell would be taken for one that
        // prepareProcess set.
        qunsetenv("QSG_RHI_BACKEND");
        qputenv("QSG_INFO", "0");
        prepareProcess();
#ifndef Q_OS_WIN
        QVERIFY(!qEnvironmentVariableIsSet("QSG_RHI_BACKEND"));
#endif
        QCOMPARE(qgetenv("QSG_INFO"), QByteArray("0"));  // the user's choice stays
    }

    // Off Windows the program draws with the software renderer unless the
    // user chose a back end or the rendering hardware interface.
    void sceneGraphBackendOffWindows_data()
    {
        QTest::addColumn<QByteArray>("name");     // what the user set, if anything
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("softwareChosen");
        QTest::newRow("nothingChosen") << QByteArray() << QByteArray() << true;
        QTest::newRow("backendChosen") << QByteArray("QT_QUICK_BACKEND") << QByteArray("openvg") << false;
        // A variable set to an empty string still counts as the user's choice, so testing the
        // value for emptiness instead of testing whether it is set would fail this row.
        QTest::newRow("emptyBackendMeansOpenGl") << QByteArray("QT_QUICK_BACKEND") << QByteArray("") << false;
        QTest::newRow("olderDeviceVariable") << QByteArray("QMLSCENE_DEVICE") << QByteArray("openvg") << false;
        QTest::newRow("rhiOn") << QByteArray("QSG_RHI") << QByteArray("1") << false;
        QTest::newRow("rhiBackendOnly") << QByteArray("QSG_RHI_BACKEND") << QByteArray("opengl") << false;
        QTest::newRow("rhiSoftwareAdapter") << QByteArray("QSG_RHI_PREFER_SOFTWARE_RENDERER") << QByteArray("1") << false;
    }
    void sceneGraphBackendOffWindows()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps its Direct3D 11 back end");
#endif
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(bool, softwareChosen);
        // Clears choices inherited from the shell or left by a row that failed half-way. The
        // QSG_RHI prefix covers QSG_RHI, QSG_RHI_BACKEND and QSG_RHI_PREFER_SOFTWARE_RENDERER, and
        // the list of keys is a copy, so unsetting inside the loop does not disturb it.
        for (const QString &n : QProcessEnvironment::systemEnvironment().keys()) {
            if (n.startsWith(QLatin1String("QSG_RHI")) || n == QLatin1String("QT_QUICK_BACKEND") || n == QLatin1String("QMLSCENE_DEVICE")
                || n == QLatin1String("QT_QPA_UPDATE_IDLE_TIME"))
                qunsetenv(n.toLatin1().constData());
        }
        if (!name.isEmpty())
            qputenv(name.constData(), value);
        prepareProcess();
        if (softwareChosen) {
            QCOMPARE(qgetenv("QT_QUICK_BACKEND"), QByteArray("software"));
            QCOMPARE(qgetenv("QT_QPA_UPDATE_IDLE_TIME"), QByteArray("0"));  // no wait before a frame
        } else {
            QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"));
            QCOMPARE(qgetenv(name.constData()), value);
            // In the rows that name QT_QUICK_BACKEND the user's own value stands there and was
            // compared above; in the others it must not have been filled in.
            if (name != "QT_QUICK_BACKEND")
                QVERIFY(!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"));
        }
        // Later tests share this process and its environment. In the nothingChosen row the name is
        // empty and this call removes nothing; the next two take away what prepareProcess set.
        qunsetenv(name.constData());
        qunsetenv("QT_QUICK_BACKEND");
        qunsetenv("QT_QPA_UPDATE_IDLE_TIME");
    }

    // A wait before frames that the user set stays.
    void updateIdleTimeOfTheUser()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps its Direct3D 11 back end");
#endif
        // Without a chosen back end prepareProcess takes the software path, the one that sets the
        // idle time to 0 when the user has not set it.
        qunsetenv("QT_QUICK_BACKEND");
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "16");
        prepareProcess();
        QCOMPARE(qgetenv("QT_QPA_UPDATE_IDLE_TIME"), QByteArray("16"));
        qunsetenv("QT_QPA_UPDATE_IDLE_TIME");
        qunsetenv("QT_QUICK_BACKEND");
    }

    // The fonts are registered from the resource's own bytes, which works
    // only while they are stored uncompressed; a compressed one would be
    // copied onto the heap again, 18 MB for the six.
    void fontsRegisteredInPlace()
    {
        for (const char *f : {":/fonts/NotoSans-Bold.ttf", ":/fonts/NotoSans-Medium.ttf", ":/fonts/NotoSans-Regular.ttf",
                              ":/fonts/NotoSansJP-Bold.otf", ":/fonts/NotoSansJP-Medium.otf", ":/fonts/NotoSansJP-Regular.otf"}) {
            const QResource r(QString::fromLatin1(f));
            QVERIFY2(r.isValid(), f);
            QCOMPARE(r.compressionAlgorithm(), QResource::NoCompression);
        }
        addApplicationFonts();
        const QStringList families = QFontDatabase().families();
        QVERIFY(families.contains(QStringLiteral("Noto Sans")));
        QVERIFY(families.contains(QStringLiteral("Noto Sans JP")));
        // The faces read from those bytes draw: Japanese and bold.
        QFont jp(QStringLiteral("Noto Sans JP"));
        jp.setBold(true);
        QVERIFY(QFontMetrics(jp).inFont(QChar(0x30ED)));  // katakana "ro"
        // QFontInfo gives the family really matched, so a silent fallback to another font would
        // show here.
        QCOMPARE(QFontInfo(jp).family(), QStringLiteral("Noto Sans JP"));
    }
};

// QTEST_MAIN creates a GUI application object, which the font database needs.
QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"
