#pragma once

#include <QByteArray>
#include <QString>

// The firmware image the tool carries. Only its first 12 bytes mean anything
// to the tool:
//   0-7   model name, 8 ASCII characters ("QR-T2408"), no terminator
//   8-9   firmware version, unsigned big-endian
//   10-11 build number, unsigned big-endian
// Everything behind them is opaque payload, sent as it is.
struct FirmwareHeader {
    bool isQrt2408 = false;  ///< starts with exactly "QR-T2408" (case counts)
    int version = 0;         ///< bytes past the end of a short image count as 0
    int build = 0;

    static FirmwareHeader parse(const QByteArray &image);
};

// 100 gives "1.00", 1234 "12.34", 10 ".10"; one digit stays as it is.
QString firmVersionText(int version);

// Where the build puts the image: a resource tree of its own, uncompressed.
extern const char *const defaultImagePath;  ///< "://Resource/binfile"

// Reads the whole file; a missing or unreadable one gives an empty image.
QByteArray loadFirmwareImage(const QString &path);

// Whether the carried image is a QR-T2408 image. One flag for the whole
// process: the list sets it when it loads the image, and the SSDP reply
// parser reads it (units answering in the maker's body form are listed only
// while it is set).
bool carriedImageIsQrt2408();
void setCarriedImageIsQrt2408(bool on);
