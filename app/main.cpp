#include "link/mixerprotocol.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    MixerProtocol protocol;
    engine.rootContext()->setContextProperty(QStringLiteral("protocol"), &protocol);
    engine.load(QUrl(QStringLiteral("qrc:/MainWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
