#include "firmimage.h"
#include "fwlog.h"

#include <QFile>

namespace {

const char *const logName = "udpmm";
bool g_isQrt2408 = false;

int byteAt(const QByteArray &image, int index)
{
    return index < image.size() ? quint8(image.at(index)) : 0;
}

} // namespace

const char *const defaultImagePath = "://Resource/binfile";

FirmwareHeader FirmwareHeader::parse(const QByteArray &image)
{
    FirmwareHeader h;
    h.isQrt2408 = image.startsWith("QR-T2408");
    h.version = byteAt(image, 8) * 256 + byteAt(image, 9);
    h.build = byteAt(image, 10) * 256 + byteAt(image, 11);
    return h;
}

QString firmVersionText(int version)
{
    QString text = QString::number(version);
    if (text.size() >= 2)
        text.insert(text.size() - 2, QLatin1Char('.'));
    return text;
}

QByteArray loadFirmwareImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FWLOG(logName) << "ぶーびー: " << file.errorString();
        return QByteArray();
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return bytes;
}

bool carriedImageIsQrt2408() { return g_isQrt2408; }

void setCarriedImageIsQrt2408(bool on) { g_isQrt2408 = on; }
