#include "keywords/ctrl_keywords.h"

const CtrlKeywords ctrlKeywords;
const QString ctrlSendedMarker = QStringLiteral("APPINTERNAL2/DUMMY/CTRLSENDED");

QStringList ctrlParameterKeys()
{
    const CtrlKeywords &k = ctrlKeywords;
    QStringList keys{k.connectSts, k.enable, k.target, k.volume, k.mute, k.mode, k.lcdOffTimer};
    for (int i = 1; i <= 8; ++i)
        keys << k.srcSelectSrc + QString::number(i);
    return keys;
}
