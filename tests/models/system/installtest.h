#pragma once

#include "link/mixerprotocol.h"
#include "replyroute.h"
#include "signalrecorder.h"

#include <QObject>
#include <QStringList>

#include <functional>

// Helpers of the installation-model tests (auxiliary settings, remote
// contacts, areas and wall controllers).

// n copies of one value (Qt 5's lists have no such constructor).
template <typename T>
QList<T> repeated(int n, const T &value)
{
    QList<T> out;
    for (int i = 0; i < n; ++i)
        out << value;
    return out;
}

// An offline protocol whose echo goes to `route` with each token, as the
// connection controller would pass it on.
struct EchoProtocol {
    MixerProtocol protocol;
    explicit EchoProtocol(std::function<void(const QString &)> route)
    {
        QObject::connect(&protocol, &MixerProtocol::readyRead, [route](const QString &t) { route(t); });
        protocol.enterDemoMode();
    }
};
