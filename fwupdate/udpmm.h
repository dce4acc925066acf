#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QQmlContext;

// What a list is built from; tests replace parts of it.
struct UdpListSetup {
    QString imagePath = QLatin1String("://Resource/binfile");
};

// The tool's list of units. It owns the firmware image for the whole run and
// publishes what the window shows of it.
class UdpMachineList : public QObject
{
    Q_OBJECT
public:
    // Loads the image and sets "firmVersion", "firmBuild" and "isQrt2408" on
    // the context (when one is given).
    explicit UdpMachineList(QQmlContext *context, const UdpListSetup &setup = UdpListSetup(), QObject *parent = nullptr);

    const QByteArray &firmwareImage() const { return image; }

private:
    QByteArray image;
};
