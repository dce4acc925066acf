/*
 * Turns the options into the settings of one FwFakeUnit, adds an FwSsdpResponder on the same
 * address when asked, and then stays in the event loop. Settings go in before listen(), so the
 * first client already meets them. If the unit cannot listen or the responder cannot start, the
 * reason goes to stderr and the program returns 1.
 */
#include "fwfakeunit.h"
#include "fwssdp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// The tool's fake unit as a program of its own, to try fwupdate by hand
// inside scripts/netns-run.sh:
//   fwfakeunit --address 192.0.2.2 --ssdp --reply-delay 200
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption address("address", "Address to listen on.", "ip", "127.0.0.1");
    const QCommandLineOption port("port", "Control port.", "port", "54726");
    const QCommandLineOption password("password", "Login password.", "text", "pass");
    const QCommandLineOption ssdp("ssdp", "Answer SSDP searches on the address (namespace only).");
    const QCommandLineOption headerForm("header-form", "Answer in the header form instead of the body form.");
    const QCommandLineOption nickname("nickname", "Nickname in the SSDP reply.", "text", "QR-T2408 Fake");
    const QCommandLineOption delay("reply-delay", "Milliseconds before each chunk is answered.", "ms", "0");
    const QCommandLineOption closeAt("close-at", "Close the connection at the chunk of this offset.", "offset");
    parser.addOptions({address, port, password, ssdp, headerForm, nickname, delay, closeAt});
    parser.process(app);

    QTextStream err(stderr);
    FwFakeUnit unit;
    unit.password = parser.value(password);
    // Text that is no number gives 0 here, which means no delay.
    unit.replyDelayMs = parser.value(delay).toInt();
    // The option's presence arms the fault, not its value, because 0 is a valid chunk offset.
    if (parser.isSet(closeAt)) {
        unit.setFault(FwFakeUnit::Fault::CloseMidWrite);
        unit.closeAtOffset = parser.value(closeAt).toInt();
    }
    if (!unit.listen(QHostAddress(parser.value(address)), parser.value(port).toUShort())) {
        err << "fwfakeunit: cannot listen on " << parser.value(address) << ":" << parser.value(port) << "\n";
        return 1;
    }
    // Declared outside the branch so that it lives as long as app.exec() runs; without start() it
    // holds no sockets.
    FwSsdpResponder responder;
    if (parser.isSet(ssdp)) {
        responder.form = parser.isSet(headerForm) ? FwSsdpResponder::Form::Header : FwSsdpResponder::Form::Body;
        responder.nickname = parser.value(nickname);
        if (!responder.start(QHostAddress(parser.value(address)))) {
            err << "fwfakeunit: " << responder.errorString() << "\n";
            return 1;
        }
    }
    QObject::connect(&unit, &FwFakeUnit::clientDisconnected, [&] {
        err << "fwfakeunit: update " << (unit.updateEnded() ? "ended" : "not ended") << ", " << unit.image().size()
            << " bytes received\n";
        // The stream buffers and the program keeps running, so without the flush the report could
        // stay unseen.
        err.flush();
    });
    err << "fwfakeunit: listening on " << unit.address() << "\n";
    err.flush();
    return app.exec();
}
