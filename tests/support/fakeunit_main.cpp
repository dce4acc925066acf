// The fake unit as a program, for running mixdesk against it by hand:
//   fakeunit [--port N] [--password TEXT] [--ssdp ADDRESS] [--meter-interval MS]
// --ssdp also answers SSDP searches on the interface holding ADDRESS; that
// joins a multicast group, so only inside scripts/netns-run.sh.
// --meter-interval streams METER lines with changing levels every MS ms once
// the program has asked for meters.
#include "fakessdp.h"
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
    QCommandLineOption ssdpOpt(QStringLiteral("ssdp"), QStringLiteral("answer SSDP searches on the interface holding this address"), QStringLiteral("address"));
    parser.addOption(ssdpOpt);
    QCommandLineOption meterOpt(QStringLiteral("meter-interval"), QStringLiteral("stream METER lines every MS ms after the meter request"), QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOption(meterOpt);
    parser.process(app);

    FakeUnit unit;
    unit.password = parser.value(passOpt);
    unit.loadUnitState();
    unit.meterInterval = parser.value(meterOpt).toInt();
    // With --ssdp the unit answers on the address it announces.
    const QHostAddress host = parser.isSet(ssdpOpt) ? QHostAddress(parser.value(ssdpOpt)) : QHostAddress(QHostAddress::LocalHost);
    if (!unit.listen(host, parser.value(portOpt).toUShort())) {
        QTextStream(stderr) << "fakeunit: cannot listen on " << host.toString() << ":" << parser.value(portOpt) << "\n";
        return 1;
    }
    QTextStream(stdout) << "fakeunit: listening on " << unit.address() << "\n";
    FakeSsdpResponder ssdp;
    if (parser.isSet(ssdpOpt)) {
        if (!ssdp.start(QHostAddress(parser.value(ssdpOpt)))) {
            QTextStream(stderr) << "fakeunit: " << ssdp.errorString() << "\n";
            return 1;
        }
        QTextStream(stdout) << "fakeunit: answering SSDP searches on " << ssdp.address().toString() << "\n";
    }
    return app.exec();
}
