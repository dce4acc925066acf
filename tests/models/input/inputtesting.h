#pragma once

#include "models/input/inputqrt2408.h"
#include "signalrecorder.h"

#include <QMap>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>
#include <QStringList>
#include <QVariant>

// Helpers shared by the input model tests.

// Every list property as text, entry by entry: a model can be compared before
// and after an action, and the one entry that should change named exactly.
using Snapshot = QMap<QString, QStringList>;

inline QString entryText(const QVariant &v)
{
    if (v.userType() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.userType() == QMetaType::Double)
        return QString::number(v.toDouble());
    return v.toString();
}

inline QStringList entries(const QObject &model, const char *property)
{
    QStringList out;
    const QVariant list = model.property(property);
    for (const QVariant &v : list.value<QSequentialIterable>())
        out << entryText(v);
    return out;
}

inline Snapshot snapshot(const QObject &model)
{
    Snapshot s;
    const QMetaObject *mo = model.metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        s.insert(QString::fromLatin1(mo->property(i).name()), entries(model, mo->property(i).name()));
    return s;
}

// The properties whose entries differ, as "name[index]=value" texts.
inline QStringList differences(const Snapshot &before, const Snapshot &after)
{
    QStringList out;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        const QStringList old = before.value(it.key());
        for (int i = 0; i < it.value().size(); ++i) {
            if (i >= old.size() || old.at(i) != it.value().at(i))
                out << QStringLiteral("%1[%2]=%3").arg(it.key()).arg(i).arg(it.value().at(i));
        }
    }
    return out;
}

// Routes a full reply token as the connection controller does: the block
// prefix, compared without regard to case, is removed.
inline void feed(InputQRT2408 &model, const QString &token)
{
    if (token.startsWith(QLatin1String("ANLGIN/"), Qt::CaseInsensitive))
        model.recievedAnlginData(token.mid(7));
    else if (token.startsWith(QLatin1String("USBIN/"), Qt::CaseInsensitive))
        model.recievedUsbinData(token.mid(6));
}

// Calls an invokable by name the way QML does, with the record index and
// (for the two-argument setters) a value converted to the declared type.
inline bool invokeSetter(QObject *model, const QByteArray &name, qint64 n, const QVariant &value)
{
    const QMetaObject *mo = model->metaObject();
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() != name)
            continue;
        if (m.parameterCount() == 1) {
            const bool b = value.toBool();
            return m.invoke(model, Qt::DirectConnection, Q_ARG(bool, b));
        }
        int ni = int(n);
        uint nu = uint(n);
        bool b = value.toBool();
        int iv = value.toInt();
        QString s = value.toString();
        const QGenericArgument index = m.parameterType(0) == QMetaType::UInt ? QGenericArgument("uint", &nu)
                                                                        : QGenericArgument("int", &ni);
        switch (m.parameterType(1)) {
        case QMetaType::Bool:
            return m.invoke(model, Qt::DirectConnection, index, Q_ARG(bool, b));
        case QMetaType::Int:
            return m.invoke(model, Qt::DirectConnection, index, Q_ARG(int, iv));
        default:
            return m.invoke(model, Qt::DirectConnection, index, Q_ARG(QString, s));
        }
    }
    return false;
}
