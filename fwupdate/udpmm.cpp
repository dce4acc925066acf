#include "udpmm.h"
#include "firmimage.h"
#include "fwlog.h"

#include <QQmlContext>

namespace {
const char *const logName = "udpmm";
}

UdpMachineList::UdpMachineList(QQmlContext *context, const UdpListSetup &setup, QObject *parent) : QObject(parent)
{
    // The image's resource tree is linked into the program and registered
    // before main runs; a build without it reads an empty image.
    image = loadFirmwareImage(setup.imagePath);
    const FirmwareHeader header = FirmwareHeader::parse(image);
    setCarriedImageIsQrt2408(header.isQrt2408);
    if (context) {
        context->setContextProperty(QStringLiteral("isQrt2408"), header.isQrt2408);
        context->setContextProperty(QStringLiteral("firmVersion"), firmVersionText(header.version));
        context->setContextProperty(QStringLiteral("firmBuild"), header.build);
    }
    FWLOG(logName) << "bin file:" << (header.isQrt2408 ? "true" : "false") << header.version << header.build;
}
