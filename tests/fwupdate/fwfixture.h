#pragma once

#include <QCoreApplication>
#include <QEvent>

// Named waits, so no test sleeps a magic number.
namespace FwWait {
constexpr int reply = 3000;  ///< upper bound for an answer on loopback
constexpr int quiet = 150;   ///< how long "nothing more happens" is watched
constexpr int update = 10000;  ///< a whole update of a test image on loopback
}

inline void drainDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Inside scripts/netns-run.sh (MIXDESK_NETNS=1), where multicasting is safe.
inline bool insidePrivateNetwork()
{
    return qgetenv("MIXDESK_NETNS") == "1";
}
