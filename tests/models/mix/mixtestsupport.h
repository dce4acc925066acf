#pragma once

#include "link/mixerprotocol.h"
#include "models/mix/mixqrt2408.h"
#include "replyroute.h"
#include "signalrecorder.h"

#include <QObject>
#include <QSequentialIterable>
#include <QStringList>
#include <QVariant>

// Hands each reply token to the mix parsers the way the connection controller
// does: the block prefix (any case) is removed, other blocks are dropped.
inline void deliverToMix(MixQRT2408 &mix, const QString &token)
{
    static const ReplyRoute<MixQRT2408> routes[] = {
        {"MIX/", &MixQRT2408::recievedMixData},
        {"USBOUT/", &MixQRT2408::recievedUsbOutData},
        {"RECOUT/", &MixQRT2408::recievedRecOutData},
    };
    routeReply(mix, token, routes);
}

inline void routeToMix(MixerProtocol &protocol, MixQRT2408 &mix)
{
    QObject::connect(&protocol, &MixerProtocol::readyRead, &mix, [&mix](const QString &t) { deliverToMix(mix, t); });
}

// A list property as a QVariantList (QVariant::toList knows only QVariantList
// and QStringList; the bool, int and double lists go through the iterable).
inline QVariantList listOf(const QObject &o, const char *property)
{
    QVariantList out;
    const QVariant v = o.property(property);
    if (!v.canConvert<QVariantList>())
        return out;
    const QSequentialIterable items = v.value<QSequentialIterable>();
    for (const QVariant &item : items)
        out << item;
    return out;
}

inline QVariant entryOf(const QObject &o, const char *property, int entry)
{
    return listOf(o, property).value(entry);
}

