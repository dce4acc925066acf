#include "app/wiring.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QStyleHints>

int main(int argc, char *argv[])
{
    prepareProcess();
    registerQmlTypes();
    QApplication app(argc, argv);
    QGuiApplication::styleHints()->setStartDragDistance(1);
    QQmlApplicationEngine engine;
    MixdeskObjects objects;
    publishContext(engine.rootContext(), objects);
    addApplicationFonts();
    engine.load(QUrl(QStringLiteral("qrc:/MainWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
