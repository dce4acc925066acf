#pragma once

#include "fakeunit.h"
#include "link/mixerprotocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

// Named waits, so no test sleeps a magic number.
namespace TestWait {
constexpr int reply = 3000;   ///< upper bound for an answer on loopback
constexpr int quiet = 150;    ///< how long "nothing more happens" is watched
constexpr int release = 60;   ///< an acknowledged command has released the queue

// Waits until done() holds, looking again each time sender emits signal
// (SIGNAL() form). Unlike QTest's polling waits it never sleeps between
// looks, so a long exchange of round trips is not stretched.
template <typename Done>
bool until(QObject *sender, const char *signal, Done done, int ms = reply)
{
    QSignalSpy spy(sender, signal);
    QElapsedTimer t;
    t.start();
    while (!done()) {
        const int left = ms - int(t.elapsed());
        if (left <= 0 || !spy.wait(left))
            return done();
    }
    return true;
}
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
