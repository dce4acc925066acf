/*
 * Gives the records their starting names and supplies the key lists from which the model builds
 * its request for a whole channel.
 */
#include "models/input/inputchannels.h"

#include "keywords/input_keywords.h"

namespace {
int analogRecordsBuilt = 0;
}

InputAnalog::InputAnalog()
{
    name = QStringLiteral("Input") + QString::number(++analogRecordsBuilt);
}

QStringList InputAnalog::parameterKeys() const
{
    return anlginParameterKeys();
}

InputUsb::InputUsb()
{
    name = QStringLiteral("USB");
}

QStringList InputUsb::parameterKeys() const
{
    return usbinParameterKeys();
}
