#include "keywords/device_keywords.h"

const DeviceKeywords deviceKeywords;

QStringList deviceParameterKeys()
{
    static const QStringList keys = [] {
        const DeviceKeywords &k = deviceKeywords;
        return QStringList{k.modelName, k.refLevel, k.verSystem, k.verPanel, k.verProtocol,
                           k.sample,    k.serial,   k.controlPwr, k.sysName};
    }();
    return keys;
}
