#pragma once

#include "models/preset/offlineimage.h"
#include "validimage.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <functional>

// Helpers of the offline load, save and file tests.

using ImageEdit = std::function<void(OfflineModeImage &)>;

// The factory image with `edit` applied and every checksum made right again.
inline QByteArray editedImage(const ImageEdit &edit)
{
    OfflineModeImage image;
    image.assign(validImage());
    if (edit)
        edit(image);
    return withChecksums(image.bytes());
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The offsets (within a block) at which two blocks differ, for a readable
// failure instead of two 8 KiB arrays.
inline QList<int> differingOffsets(const QByteArray &a, const QByteArray &b)
{
    QList<int> out;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i))
            out << i;
    }
    if (a.size() != b.size())
        out << -1;
    return out;
}

inline QByteArray blockOf(const OfflineModeImage &image, int block)
{
    return image.bytes().mid(block * OfflineModePresetBlock::size, OfflineModePresetBlock::size);
}
