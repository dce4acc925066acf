#pragma once

#include <QGenericArgument>
#include <QMap>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMetaType>
#include <QObject>
#include <QSequentialIterable>
#include <QString>
#include <QStringList>
#include <QVariant>

// Looking at a model from outside as QML does: its properties as text, and
// its invokables called by name.

// Every property as text, entry by entry (a scalar as one entry), so a model
// can be compared before and after an action and the entries that changed
// named exactly.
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
    const QVariant value = model.property(property);
    if (value.userType() == QMetaType::QString || value.userType() == QMetaType::Int)
        return {entryText(value)};
    QStringList out;
    for (const QVariant &v : value.value<QSequentialIterable>())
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

// The entries that differ, as "name[index]=value" texts, by property name
// and then index.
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

// Calls an invokable by name the way QML does: the index (when the method
// takes one) converted to the declared int or uint, then the value converted
// to the declared bool, int or QString.
inline bool invokeSetter(QObject *model, const QByteArray &name, qint64 n, const QVariant &value)
{
    const QMetaObject *mo = model->metaObject();
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Method || m.name() != name)
            continue;
        int ni = int(n);
        uint nu = uint(n);
        bool b = value.toBool();
        int iv = value.toInt();
        QString s = value.toString();
        const auto valueArg = [&](int type) {
            switch (type) {
            case QMetaType::Bool:
                return QGenericArgument("bool", &b);
            case QMetaType::Int:
                return QGenericArgument("int", &iv);
            default:
                return QGenericArgument("QString", &s);
            }
        };
        if (m.parameterCount() == 1)
            return m.invoke(model, Qt::DirectConnection, valueArg(m.parameterType(0)));
        const QGenericArgument index = m.parameterType(0) == QMetaType::UInt ? QGenericArgument("uint", &nu)
                                                                             : QGenericArgument("int", &ni);
        return m.invoke(model, Qt::DirectConnection, index, valueArg(m.parameterType(1)));
    }
    return false;
}
