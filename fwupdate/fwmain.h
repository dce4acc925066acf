#pragma once

#include <QUrl>

// The whole program: application, engine, the one UdpMachineList, the
// window document. Returns the event loop's exit code, or -1 when the
// document gives no root object.
int fwupdateMain(int argc, char *argv[], const QUrl &document);
