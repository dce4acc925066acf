#pragma once

#include "app/wiring.h"
#include "fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

// Base of the tests that run the program's whole core, every model wired to
// the connection controller as main wires them, against a fresh fake unit
// that holds a QR-T2408's state. A test calls startWired() from init() and
// stopWired() from cleanup(), and logs in when and as it needs to.
class WiredTest : public QObject
{
protected:
    FakeUnit *unit = nullptr;
    MixdeskObjects *o = nullptr;

    // The unit listening, the objects on short time-outs and without the
    // sleep check, which a test drives itself where it wants it. False when
    // the unit cannot listen.
    bool startWired()
    {
        unit = new FakeUnit;
        unit->loadUnitState();
        if (!unit->listen())
            return false;
        o = new MixdeskObjects;
        o->protocol.setTimeouts(fastTimeouts());
        o->comm.stopSleepTimer();
        return true;
    }

    // Also after a failed start. The deferred deletes are drained so that no
    // object of this case is still alive when the next one starts.
    void stopWired()
    {
        if (o)
            o->protocol.logout();
        delete o;
        delete unit;
        o = nullptr;
        unit = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Asks for a login and waits until it is decided, either way.
    bool login(const QString &password = QStringLiteral("pass"), const QString &uuid = QStringLiteral("uuid-1"))
    {
        o->comm.loginRequest(unit->address(), password, uuid);
        return TestWait::until(&o->comm, SIGNAL(loginStateChanged()), [&] {
            return o->comm.loginState() == LoggedIn || o->comm.loginState() == LoginFailed;
        }, TestWait::reply * 3);
    }

    // Waits until the unit has received this command (without its tag).
    static bool received(FakeUnit &u, const QString &command)
    {
        return TestWait::until(&u, SIGNAL(lineReceived(QString)), [&] { return u.commands().contains(command); });
    }

    // The last command of a login: once the unit has it, every model is loaded.
    static const QString &meterRequest()
    {
        static const QString line = QStringLiteral("set METER/TOTAL:10000 METER/INTERVAL:100");
        return line;
    }
};
