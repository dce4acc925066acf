#include "app/wiring.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QStyleHints>

int main(int argc, char *argv[])
{
    prepareProcess();
    registerQmlTypes();
    QApplication app(argc, argv);
    QGuiApplication::styleHints()->setStartDragDistance(1);
    QQmlApplicationEngine engine;
    MixdeskObjects objects;
    if (!loadDocuments(engine, objects, QUrl(QStringLiteral("qrc:/MainWindow.qml"))))
        return -1;
    return app.exec();
}
