#pragma once

#include "fixture.h"
#include "link/z58.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <functional>

// Helpers of the model tests.

// What a model action puts on the wire, as the fake unit receives it: every
// command from the action on, up to a marker "get" queued behind it. Works
// with one logged-in session shared by many cases.
inline QStringList wireOf(FakeUnitSession &s, const std::function<void()> &action)
{
    static int markers = 0;
    const QString marker = QStringLiteral("TEST/END/%1").arg(++markers);
    const int before = s.unit->commands().size();
    action();
    s.protocol->get(marker);
    if (!QTest::qWaitFor([&] { return s.unit->commands().contains(QStringLiteral("get ") + marker); }, TestWait::reply))
        return {QStringLiteral("<no marker>")};
    QStringList sent = s.unit->commands().mid(before);
    sent.removeLast();
    return sent;
}

// The paths of the lines of one verb ("set", "get"), in order, whichever way
// the protocol merged or cut the lines; a quoted name keeps its blanks.
inline QStringList pathsOf(const QStringList &commands, const QString &verb)
{
    QStringList paths;
    for (QString c : commands) {
        QList<QString> tokens = Z58::tokenize(c);
        if (!tokens.isEmpty() && tokens.takeFirst() == verb.toUpper())
            paths += tokens;
    }
    return paths;
}

// The "path:value" pairs of the lines of one verb ("set", "get"), in order,
// split as the unit splits them: unlike pathsOf(), letter case is kept.
inline QStringList rawPathsOf(const QStringList &commands, const QString &verb)
{
    QStringList paths;
    for (const QString &c : commands) {
        QStringList tokens = FakeUnit::splitTokens(c);
        if (!tokens.isEmpty() && tokens.takeFirst() == verb)
            paths += tokens;
    }
    return paths;
}

// The list property `name` of a model as variants.
inline QVariantList listProperty(const QObject &o, const char *name)
{
    return o.property(name).value<QVariantList>();
}

// A spy on the signal of that name ("anlgoutFaderChanged"), whatever its
// arguments; null when the object has no such signal. The caller owns it.
inline QSignalSpy *spyOn(QObject *o, const QString &name)
{
    const QMetaObject *mo = o->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == name.toLatin1())
            return new QSignalSpy(o, QByteArray("2" + m.methodSignature()).constData());
    }
    return nullptr;
}
