#include "fwmain.h"

int main(int argc, char *argv[])
{
    return fwupdateMain(argc, argv, QUrl(QStringLiteral("qrc:/main.qml")));
}
