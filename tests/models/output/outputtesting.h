#pragma once

#include "models/output/outputqrt2408.h"
#include "modelprobe.h"
#include "replyroute.h"
#include "signalrecorder.h"

#include <QString>

// Helpers shared by the output model tests.

// Routes a full reply token as the connection controller does: the block
// prefix, compared without regard to case, is removed; other blocks are dropped.
inline void feed(OutputQRT2408 &model, const QString &token)
{
    static const ReplyRoute<OutputQRT2408> routes[] = {
        {"ANLGOUT/", &OutputQRT2408::recievedAnlgoutData},
        {"OUTUSB/", &OutputQRT2408::recievedUsboutData},
        {"OUTREC/", &OutputQRT2408::recievedRecoutData},
        {"TESTTONE/", &OutputQRT2408::recievedTestToneData},
    };
    routeReply(model, token, routes);
}
