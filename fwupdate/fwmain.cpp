#include "fwmain.h"
#include "udpmm.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int fwupdateMain(int argc, char *argv[], const QUrl &document)
{
    // The Windows system font; it is not carried, so elsewhere the platform
    // picks its own fallback.
    QGuiApplication::setFont(QFont(QStringLiteral("Segoe UI")));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    UdpMachineList udpmachine(engine.rootContext());
    engine.rootContext()->setContextProperty(QStringLiteral("udpmachine"), &udpmachine);
    engine.load(document);
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
