#include "app/wiring.h"

#include "link/appstrings.h"
#include "ui/homebasestrip.h"
#include "ui/meterclock.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QProcessEnvironment>
#include <QResource>
#include <QTimer>
#include <QtQml>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Sets a variable unless the user has already chosen a value for it.
void setDefaultEnv(const char *name, const char *value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

#ifndef Q_OS_WIN
// True when the user chose a scene-graph back end or the rendering hardware
// interface in any of the ways Qt reads.
bool userChoseRendering()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QMLSCENE_DEVICE"))
        return true;
    const QStringList names = QProcessEnvironment::systemEnvironment().keys();
    return std::any_of(names.begin(), names.end(),
                       [](const QString &n) { return n.startsWith(QLatin1String("QSG_RHI")); });
}
#endif

} // namespace

MixdeskObjects::MixdeskObjects()
{
    input.m_protocol = &protocol;
    mix.m_protocol = &protocol;
    output.m_protocol = &protocol;
    system.m_protocol = &protocol;
    preset.m_protocol = &protocol;
    ext.m_protocol = &protocol;
    aux.m_protocol = &protocol;
    remoteio.m_protocol = &protocol;

    comm.m_protocol = &protocol;
    comm.m_input = &input;
    comm.m_mix = &mix;
    comm.m_output = &output;
    comm.m_system = &system;
    comm.m_preset = &preset;
    comm.m_ext = &ext;
    comm.m_dataSettings = &dataSettings;
    comm.m_aux = &aux;
    comm.m_remoteio = &remoteio;

    QObject::connect(&protocol, SIGNAL(readyRead(QString)), &comm, SLOT(recievedData(QString)));
    QObject::connect(&protocol, SIGNAL(readyReadMeter(QString)), &comm, SLOT(recievedMeter(QString)));
    QObject::connect(&protocol, SIGNAL(passwordFailed()), &comm, SLOT(passwordFailed()));
    QObject::connect(&protocol, SIGNAL(errorConnectedToServer(QString)), &comm, SLOT(passwordFailed()));
    QObject::connect(&system, SIGNAL(versionChanged()), &comm, SLOT(onVersionChanged()));
    QObject::connect(&protocol, SIGNAL(errorConnectedToServer(QString)), &udpmachine, SLOT(deleteIp(QString)));
#ifdef __GLIBC__
    // A load parses the unit's whole state through short-lived strings, and
    // the allocator keeps the memory they leave behind unless asked to give
    // it back; asked once the load is over, it stays off the login's path.
    QObject::connect(&comm, &Communication::loginStateChanged, &comm, [this] {
        if (comm.loginState() == LoggedIn)
            QTimer::singleShot(0, [] { malloc_trim(0); });
    });
#endif
}

void prepareProcess()
{
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans JP")));
    setDefaultEnv("QSG_INFO", "1");
#ifdef Q_OS_WIN
    // The screens were tuned on the Direct3D 11 back end; it exists only on Windows.
    setDefaultEnv("QSG_RHI", "1");
    setDefaultEnv("QSG_RHI_BACKEND", "d3d11");
#else
    // Without a GPU the OpenGL path rasterises the whole window on the CPU
    // for every frame, so live meters cost a core; the software renderer
    // repaints only what changed and leaves the GL libraries unloaded. No
    // document uses shader effects, so the screens look the same.
    if (!userChoseRendering()) {
        qputenv("QT_QUICK_BACKEND", "software");
        // A frame waits 5 ms after the change that asks for it by default,
        // which wakes the program once more for every frame the meters
        // draw; the software renderer has no vertical sync to wait for, so
        // it draws as soon as the change has been handled.
        setDefaultEnv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }
#endif
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
}

void registerQmlTypes()
{
    qmlRegisterType<HomeBaseStrip>("HomeBaseStrip", 1, 0, "HomeBaseStrip");
    qmlRegisterType<MeterClock>("MeterClock", 1, 0, "MeterClock");
    qmlRegisterType<MeterBallistics>("MeterClock", 1, 0, "MeterBallistics");
}

QVector<QQmlContext::PropertyPair> contextProperties(MixdeskObjects &o)
{
    auto object = [](QObject *obj) { return QVariant::fromValue(obj); };
    return {
        {QStringLiteral("comm"), object(&o.comm)},
        {QStringLiteral("inputQRT2408"), object(&o.input)},
        {QStringLiteral("mixQRT2408"), object(&o.mix)},
        {QStringLiteral("outputQRT2408"), object(&o.output)},
        {QStringLiteral("systemQRT2408"), object(&o.system)},
        {QStringLiteral("presetQRT2408"), object(&o.preset)},
        {QStringLiteral("auxQRT2408"), object(&o.aux)},
        {QStringLiteral("remoteioQRT2408"), object(&o.remoteio)},
        {QStringLiteral("extQRT2408"), object(&o.ext)},
        {QStringLiteral("udpmachine"), object(&o.udpmachine)},
        {QStringLiteral("ver"), object(&o.version)},
        {QStringLiteral("protocol"), object(&o.protocol)},
        {QStringLiteral("osslicenselist"), object(&o.osslicenselist)},
        {QStringLiteral("isAndroid"), false},
        {QStringLiteral("isIos"), false},
        // The screens were designed for the Windows branch; it stays on here.
        {QStringLiteral("isWindows"), true},
        {QStringLiteral("isMac"), false},
        {QStringLiteral("applicationTitle"), appTitle},
        {QStringLiteral("isEnabledSplash"), false},
    };
}

void publishContext(QQmlContext *context, MixdeskObjects &o)
{
    for (const QQmlContext::PropertyPair &p : contextProperties(o))
        context->setContextProperty(p.name, p.value);
}

void addApplicationFonts()
{
    for (const char *f : {":/fonts/NotoSans-Bold.ttf", ":/fonts/NotoSans-Medium.ttf", ":/fonts/NotoSans-Regular.ttf",
                          ":/fonts/NotoSansJP-Bold.otf", ":/fonts/NotoSansJP-Medium.otf", ":/fonts/NotoSansJP-Regular.otf"}) {
        const QString path = QString::fromLatin1(f);
        // The fonts are 18 MB. Registered by name, each would be read into
        // a heap copy kept for the whole run; an uncompressed resource is
        // used in place, from the program's own mapped bytes.
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size())));
        else
            QFontDatabase::addApplicationFont(path);
    }
}

bool loadDocuments(QQmlApplicationEngine &engine, MixdeskObjects &objects, const QUrl &document)
{
    publishContext(engine.rootContext(), objects);
    addApplicationFonts();
    engine.load(document);
    return !engine.rootObjects().isEmpty();
}

void closeDocuments(QQmlApplicationEngine &engine)
{
    // The engine forgets each root object as it is destroyed.
    qDeleteAll(engine.rootObjects());
}

int runProgram(const QUrl &document, const ProgramPrepare &prepare)
{
    QQmlApplicationEngine engine;
    MixdeskObjects objects;
    if (prepare)
        prepare(engine, objects);
    if (!loadDocuments(engine, objects, document))
        return -1;
    const int code = QCoreApplication::exec();
    // Nothing the screens do while they go reaches the unit: the event loop
    // has ended, so a line they queue is never written before the protocol
    // drops its socket.
    closeDocuments(engine);
    return code;
}
