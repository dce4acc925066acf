// The fake unit as a program, for running mixdesk against it by hand:
//   fakeunit [--port N] [--password TEXT]
#include "fakeunit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("TCP port"), QStringLiteral("port"), QStringLiteral("54726"));
    QCommandLineOption passOpt(QStringLiteral("password"), QStringLiteral("login password"), QStringLiteral("text"), QStringLiteral("pass"));
    parser.addOption(portOpt);
    parser.addOption(passOpt);
    parser.process(app);

    FakeUnit unit;
    unit.password = parser.value(passOpt);
    if (!unit.listen(parser.value(portOpt).toUShort())) {
        QTextStream(stderr) << "fakeunit: cannot listen on 127.0.0.1:" << parser.value(portOpt) << "\n";
        return 1;
    }
    QTextStream(stdout) << "fakeunit: listening on " << unit.address() << "\n";
    return app.exec();
}
