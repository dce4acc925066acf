#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>

// Records every signal an object declares itself, in the order emitted.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    explicit SignalRecorder(QObject *source)
    {
        const QMetaObject *mo = source->metaObject();
        const QMetaObject *me = metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            // An index argument is recorded; any other argument is left out.
            const int first = m.parameterCount() == 0 ? QMetaType::UnknownType : m.parameterType(0);
            const char *slot = first == QMetaType::UInt ? "onUint(uint)" : first == QMetaType::Int ? "onInt(int)" : "onPlain()";
            connect(source, m, this, me->method(me->indexOfSlot(slot)));
        }
    }

    QStringList names;   ///< the signals' names: "anlgoutFaderChanged"
    QStringList events;  ///< the same with the index argument where there is one: "anlgoutFaderChanged(2)"
    int count(const QString &name) const { return names.count(name); }

private slots:
    void onPlain() { record(QString()); }
    void onUint(uint i) { record(QStringLiteral("(%1)").arg(i)); }
    void onInt(int i) { record(QStringLiteral("(%1)").arg(i)); }

private:
    void record(const QString &argument)
    {
        const QString name = QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
        names << name;
        events << name + argument;
    }
};
