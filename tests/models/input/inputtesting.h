#pragma once

#include "models/input/inputqrt2408.h"
#include "modelprobe.h"
#include "signalrecorder.h"

#include <QString>

// Helpers shared by the input model tests.

// Routes a full reply token as the connection controller does: the block
// prefix, compared without regard to case, is removed.
inline void feed(InputQRT2408 &model, const QString &token)
{
    if (token.startsWith(QLatin1String("ANLGIN/"), Qt::CaseInsensitive))
        model.recievedAnlginData(token.mid(7));
    else if (token.startsWith(QLatin1String("USBIN/"), Qt::CaseInsensitive))
        model.recievedUsbinData(token.mid(6));
}
