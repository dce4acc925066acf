#pragma once

#include "models/preset/offlineimage.h"

#include <QByteArray>
#include <QtEndian>

// System data files for tests, built in code: the factory content with right
// checksums, which a test then changes where its case needs.

// The bytes with every block checksum made right again after a test changed them.
inline QByteArray withChecksums(QByteArray image)
{
    for (int b = 0; b < OfflineModeImage::blockCount && (b + 1) * OfflineModePresetBlock::size <= image.size(); ++b) {
        const qint32 sum = OfflineModeImage::blockChecksum(image, b);
        qToLittleEndian<qint32>(sum, image.data() + b * OfflineModePresetBlock::size + OfflineModePresetBlock::checksum);
    }
    return image;
}

// A file that passes every check of the offline import: 16 factory blocks of
// the current data version with their checksums.
inline QByteArray validImage()
{
    OfflineModeImage image;
    image.setFactoryDefaults();
    return withChecksums(image.bytes());
}
