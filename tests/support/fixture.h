#pragma once

#include "fakeunit.h"
#include "link/mixerprotocol.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

// Named waits, so no test sleeps a magic number.
namespace TestWait {
constexpr int reply = 3000;   ///< upper bound for an answer on loopback
constexpr int quiet = 150;    ///< how long "nothing more happens" is watched
constexpr int release = 60;   ///< an acknowledged command has released the queue
}

// Time-outs short enough for tests: connect and acknowledgement in a fraction
// of a second, the 10 ms release gap kept as it is.
inline ProtocolTimeouts fastTimeouts()
{
    ProtocolTimeouts t;
    t.connectMs = 300;
    t.ackMs = 300;
    t.releaseMs = 10;
    return t;
}

// Connects a protocol to a fresh fake unit and logs in. Use it from init()
// and cleanup() of a test class.
struct FakeUnitSession {
    FakeUnit *unit = nullptr;
    MixerProtocol *protocol = nullptr;

    bool start(bool login = true)
    {
        unit = new FakeUnit;
        protocol = new MixerProtocol;
        protocol->setTimeouts(fastTimeouts());
        if (!unit->listen())
            return false;
        if (!login)
            return true;
        protocol->connectToServer(unit->address(), unit->password);
        // Logged in once the unit has the first command, "get device/name".
        const bool ok = QTest::qWaitFor([&] {
            return protocol->state() == ProtocolLoggedIn && unit->commands().contains(QStringLiteral("get device/name"));
        }, TestWait::reply);
        QTest::qWait(TestWait::release);  // its acknowledgement frees the queue
        return ok;
    }

    void stop()
    {
        if (protocol)
            protocol->logout();
        delete protocol;
        delete unit;
        protocol = nullptr;
        unit = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
