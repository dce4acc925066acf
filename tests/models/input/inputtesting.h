#pragma once

#include "models/input/inputqrt2408.h"
#include "modelprobe.h"
#include "replyroute.h"
#include "signalrecorder.h"

#include <QString>

// Helpers shared by the input model tests.

// Routes a full reply token as the connection controller does: the block
// prefix, compared without regard to case, is removed; other blocks are dropped.
inline void feed(InputQRT2408 &model, const QString &token)
{
    static const ReplyRoute<InputQRT2408> routes[] = {
        {"ANLGIN/", &InputQRT2408::recievedAnlginData},
        {"USBIN/", &InputQRT2408::recievedUsbinData},
    };
    routeReply(model, token, routes);
}
