/*
 * Loads the licence text at construction for later calls.
 */
#include "ui/osslicenselist.h"

#include <QFile>

OssLicenseList::OssLicenseList(QObject *parent) : QObject(parent)
{
    QFile file(QStringLiteral(":/fonts/OFL.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Without a NUL byte this is -1 and everything is kept.
    const int nul = bytes.indexOf('\0');
    m_oflLicense = QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}
