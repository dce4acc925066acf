#pragma once

#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QString>
#include <QStringList>

// Reading a class's QML surface off its meta-object.

// The methods of one kind (signal, slot, invokable) the class declares
// itself, in the order QML sees them.
inline QList<QMetaMethod> methodsOfType(const QMetaObject &mo, QMetaMethod::MethodType type)
{
    QList<QMetaMethod> out;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        if (mo.method(i).methodType() == type)
            out << mo.method(i);
    }
    return out;
}

// "name(type argname,...)": the argument names count too, since a QML signal
// handler reaches the arguments by them.
inline QString withArgumentNames(const QMetaMethod &m)
{
    QStringList args;
    for (int i = 0; i < m.parameterCount(); ++i)
        args << QString::fromLatin1(m.parameterTypes().at(i) + ' ' + m.parameterNames().at(i));
    return QString::fromLatin1(m.name()) + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
}
