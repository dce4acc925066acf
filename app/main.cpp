/*
 * Prepares the process before the application object exists, then hands the main document to
 * runProgram for the exit code.
 */
#include "app/wiring.h"

#include <QApplication>
#include <QStyleHints>
#include <QUrl>

int main(int argc, char *argv[])
{
    prepareProcess();
    registerQmlTypes();
    QApplication app(argc, argv);
    QGuiApplication::styleHints()->setStartDragDistance(1);
    return runProgram(QUrl(QStringLiteral("qrc:/MainWindow.qml")));
}
