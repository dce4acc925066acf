/*
 * Compares the static meta-object of MixQRT2408 with hand-written tables, then reads each listed
 * property through a script engine. expectedProperties() is the master table: element types,
 * notify signals and list lengths are all derived from a property's name by its suffix or prefix,
 * so a new member needs both an entry here and a name that fits those rules. expectedInvokables()
 * is a second, independent table built from name patterns. Only the last test creates a model
 * object; the others work on the meta-object alone. The tests share no state, so their order does
 * not matter.
 */
#include "metasurface.h"
#include "models/mix/mixqrt2408.h"

#include <QMetaMethod>
#include <QJSEngine>
#include <QQmlEngine>
#include <QtTest>

// The mix model's QML surface as the meta-object shows it: property, signal
// and invokable order, types, argument names and list lengths. Screens and the
// preset loader reach every member by these names and this order.
class TestMixSurface : public QObject
{
    Q_OBJECT

    static QStringList expectedProperties()
    {
        // Position matters as much as spelling: entry j is compared with the j-th property and
        // also with the j-th signal of the class. Inserting a name in the middle therefore demands
        // the same place in both declarations, and the literal count 140 in the two tests below
        // has to move with it.
        return {
        "mixName", "mixMute", "mixFader", "mixMeter", "mixMeterData", "mixMasterLink", "usbOutMasterLink",
        "mixAnlgin1Fader", "mixAnlgin2Fader", "mixAnlgin3Fader", "mixAnlgin4Fader", "mixAnlgin5Fader",
        "mixAnlgin6Fader", "mixAnlgin7Fader", "mixAnlgin8Fader", "mixUsbin1Fader", "mixUsbin2Fader", "mixAnlgin1Mute",
        "mixAnlgin2Mute", "mixAnlgin3Mute", "mixAnlgin4Mute", "mixAnlgin5Mute", "mixAnlgin6Mute", "mixAnlgin7Mute",
        "mixAnlgin8Mute", "mixAnlgin9Mute", "mixAnlgin10Mute", "mixAnlgin11Mute", "mixAnlgin12Mute", "mixUsbin1Mute",
        "mixUsbin2Mute", "usbOutAnlgin1Fader", "usbOutAnlgin2Fader", "usbOutAnlgin3Fader", "usbOutAnlgin4Fader",
        "usbOutAnlgin5Fader", "usbOutAnlgin6Fader", "usbOutAnlgin7Fader", "usbOutAnlgin8Fader", "usbOutUsbin1Fader",
        "usbOutUsbin2Fader", "usbOutAnlgin1Mute", "usbOutAnlgin2Mute", "usbOutAnlgin3Mute", "usbOutAnlgin4Mute",
        "usbOutAnlgin5Mute", "usbOutAnlgin6Mute", "usbOutAnlgin7Mute", "usbOutAnlgin8Mute", "usbOutUsbin1Mute",
        "usbOutUsbin2Mute", "usbOutMute", "usbOutFader", "usbOutMeter", "usbOutMeterData", "mixAnlgin1Link",
        "mixAnlgin2Link", "mixAnlgin3Link", "mixAnlgin4Link", "mixAnlgin5Link", "mixAnlgin6Link", "mixAnlgin7Link",
        "mixAnlgin8Link", "usbOutAnlgin1Link", "usbOutAnlgin2Link", "usbOutAnlgin3Link", "usbOutAnlgin4Link",
        "usbOutAnlgin5Link", "usbOutAnlgin6Link", "usbOutAnlgin7Link", "usbOutAnlgin8Link", "mixAnlgin1Group",
        "mixAnlgin2Group", "mixAnlgin3Group", "mixAnlgin4Group", "mixAnlgin5Group", "mixAnlgin6Group",
        "mixAnlgin7Group", "mixAnlgin8Group", "usbOutAnlgin1Group", "usbOutAnlgin2Group", "usbOutAnlgin3Group",
        "usbOutAnlgin4Group", "usbOutAnlgin5Group", "usbOutAnlgin6Group", "usbOutAnlgin7Group", "usbOutAnlgin8Group",
        "mixAnlgin1Balance", "mixAnlgin2Balance", "mixAnlgin3Balance", "mixAnlgin4Balance", "mixAnlgin5Balance",
        "mixAnlgin6Balance", "mixAnlgin7Balance", "mixAnlgin8Balance", "usbOutAnlgin1Balance", "usbOutAnlgin2Balance",
        "usbOutAnlgin3Balance", "usbOutAnlgin4Balance", "usbOutAnlgin5Balance", "usbOutAnlgin6Balance",
        "usbOutAnlgin7Balance", "usbOutAnlgin8Balance", "mixAnlgin1Pan", "mixAnlgin2Pan", "mixAnlgin3Pan",
        "mixAnlgin4Pan", "mixAnlgin5Pan", "mixAnlgin6Pan", "mixAnlgin7Pan", "mixAnlgin8Pan", "usbOutAnlgin1Pan",
        "usbOutAnlgin2Pan", "usbOutAnlgin3Pan", "usbOutAnlgin4Pan", "usbOutAnlgin5Pan", "usbOutAnlgin6Pan",
        "usbOutAnlgin7Pan", "usbOutAnlgin8Pan", "mixUsbin1Group", "mixUsbin2Group", "usbOutUsbin1Group",
        "usbOutUsbin2Group", "mixUsbin1Link", "mixUsbin2Link", "usbOutUsbin1Link", "usbOutUsbin2Link",
        "mixUsbin1Balance", "mixUsbin2Balance", "usbOutUsbin1Balance", "usbOutUsbin2Balance", "mixUsbin1Pan",
        "mixUsbin2Pan", "usbOutUsbin1Pan", "usbOutUsbin2Pan", "recOutMix1Mute", "recOutMix2Mute", "recOutMix3Mute",
        "recOutMix4Mute", "recOutName",
        };
    }

    // Derives the list element type from the end of the name, so the table needs no type column.
    // For example mixMeterData gives double, while mixMeter matches no suffix and falls through to
    // bool.
    static QString elementType(const QString &property)
    {
        if (property.endsWith(QLatin1String("MeterData")))
            return QStringLiteral("double");
        if (property.endsWith(QLatin1String("Group")))
            return QStringLiteral("int");
        for (const char *text : {"Name", "Fader", "Balance", "Pan"}) {
            if (property.endsWith(QLatin1String(text)))
                return QStringLiteral("QString");
        }
        // Everything left over is a switch: the Mute, Link and Meter lists, and mixMute or
        // usbOutMute themselves. A new property with an unlisted suffix would silently be expected
        // as bool.
        return QStringLiteral("bool");
    }

    // Levels are singled out because their change signals carry an index argument, unlike the
    // signals of the other lists.
    static bool isLevel(const QString &property) { return property.endsWith(QLatin1String("Fader")); }

    // Invokables as "name(type argname,...)", in the order QML sees them.
    static QStringList expectedInvokables()
    {
        // The statements below append in declaration order, and the finished list is compared as a
        // whole, so moving a line here is the same as demanding a different order in the model.
        QStringList out;
        // Expands one numbered family with both ends included: "setMixUsbin%1Fader" from 1 to 2
        // gives setMixUsbin1Fader(uint n,QString s) and then setMixUsbin2Fader(uint n,QString s).
        // The arguments are appended after the number is filled in, so only the name may hold the
        // placeholder.
        auto each = [&out](const QString &pattern, int from, int to, const QString &args) {
            for (int k = from; k <= to; ++k)
                out << pattern.arg(k) + QLatin1Char('(') + args + QLatin1Char(')');
        };
        auto one = [&out](const QString &name, const QString &args) { out << name + QLatin1Char('(') + args + QLatin1Char(')'); };
        // Argument names are part of the comparison, so renaming a parameter in the model fails
        // the test even if its type stays. Level setters take an unsigned index, the other
        // families here a signed one.
        const QString level = QStringLiteral("uint n,QString s"), sw = QStringLiteral("int n,bool b"),
                      link = QStringLiteral("int n,bool arg"), group = QStringLiteral("int n,int grp"),
                      text = QStringLiteral("int n,QString arg");

        one("setMixName", "int n,QString s");
        one("setMixMute", sw);
        one("setMixFader", level);
        one("setMixMeter", "int number,bool b");
        one("setMixMasterLink", sw);
        one("setUsbOutMasterLink", sw);

        each("setMixAnlgin%1Fader", 1, 8, level);
        each("setMixUsbin%1Fader", 1, 2, level);
        // The mix buses have mute setters for twelve analog sends but level setters for only
        // eight, which is why the upper bound differs from the line for the faders.
        each("setMixAnlgin%1Mute", 1, 12, sw);
        each("setMixUsbin%1Mute", 1, 2, sw);
        each("setUsbOutAnlgin%1Fader", 1, 8, level);
        each("setUsbOutUsbin%1Fader", 1, 2, level);
        each("setUsbOutAnlgin%1Mute", 1, 8, sw);
        each("setUsbOutUsbin%1Mute", 1, 2, sw);
        one("setUsbOutMute", sw);
        one("setUsbOutFader", level);
        one("setUsbOutMeter", "int number,bool b");

        each("setMixAnlgin%1Link", 1, 8, link);
        each("setUsbOutAnlgin%1Link", 1, 8, link);
        each("setMixAnlgin%1Group", 1, 8, group);
        each("setUsbOutAnlgin%1Group", 1, 8, group);

        // Only the USB-out builders belong to the invokable surface. Marking their mix-bus
        // counterparts invokable as well would add entries to the model's list and break the
        // comparison.
        one("getUsbOutAnlginPanBalance", "uint mix_index,uint ch_index");
        one("getUsbOutUsbinPanBalance", "uint mix_index,uint ch_index");

        each("setMixAnlgin%1Balance", 1, 8, text);
        each("setUsbOutAnlgin%1Balance", 1, 8, text);
        each("setMixAnlgin%1Pan", 1, 8, text);
        each("setUsbOutAnlgin%1Pan", 1, 8, text);

        each("setMixUsbin%1Group", 1, 2, group);
        each("setUsbOutUsbin%1Group", 1, 2, group);
        each("setMixUsbin%1Link", 1, 2, link);
        each("setUsbOutUsbin%1Link", 1, 2, link);
        each("setMixUsbin%1Balance", 1, 2, text);
        each("setUsbOutUsbin%1Balance", 1, 2, text);
        each("setMixUsbin%1Pan", 1, 2, text);
        each("setUsbOutUsbin%1Pan", 1, 2, text);

        one("setMuteGroup", "");
        for (const char *name : {"setMixAnlginMuteGroup", "setMixUsbinMuteGroup", "setUsbOutAnlginMuteGroup", "setUsbOutUsbinMuteGroup"})
            one(name, "int mix,int n,bool b");

        each("setRecOutMix%1Mute", 1, 4, sw);
        one("setRecOutName", "int n,QString s");
        // The overloads count as two entries, the one-argument form first.
        one("setMeterEnable", "bool enable");
        one("setMeterEnable", "bool enable,uint i");
        return out;
    }

private slots:
    void propertiesInOrderWithTypesAndSignals()
    {
        const QMetaObject &mo = MixQRT2408::staticMetaObject;
        const QStringList expected = expectedProperties();
        // Checks the table itself first, so a slip in the list is told apart from a change in the
        // model.
        QCOMPARE(expected.size(), 140);
        // Subtracting the offset leaves out what is inherited, such as objectName of QObject. The
        // equal counts also keep the index in the loop below within the class's own properties.
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 140);
        for (int j = 0; j < expected.size(); ++j) {
            const QMetaProperty p = mo.property(mo.propertyOffset() + j);
            const QString name = expected.at(j);
            QCOMPARE(QString::fromLatin1(p.name()), name);
            QCOMPARE(QString::fromLatin1(p.typeName()), QStringLiteral("QList<%1>").arg(elementType(name)));
            // Script may read a list but not assign it; changes have to go through the setters.
            // Final means that no derived type can shadow the property.
            QVERIFY2(p.isReadable() && !p.isWritable() && p.isFinal(), p.name());
            QVERIFY2(p.hasNotifySignal(), p.name());
            QCOMPARE(QString::fromLatin1(p.notifySignal().name()), name + QStringLiteral("Changed"));
        }
    }

    void signalsFollowPropertiesAndLevelsCarryBusIndex()
    {
        const QStringList properties = expectedProperties();
        const QList<QMetaMethod> signalList = methodsOfType(MixQRT2408::staticMetaObject, QMetaMethod::Signal);
        QCOMPARE(signalList.size(), 140);
        int levels = 0;
        for (int j = 0; j < signalList.size(); ++j) {
            const QString name = properties.at(j);
            // A level signal tells which bus changed, for example mixFaderChanged(uint i), whereas
            // mixMuteChanged() leaves the reader to look at the whole list.
            const QString expected = isLevel(name) ? name + QStringLiteral("Changed(uint i)") : name + QStringLiteral("Changed()");
            QCOMPARE(withArgumentNames(signalList.at(j)), expected);
            levels += isLevel(name) ? 1 : 0;
        }
        // 22 is two master levels plus ten sends (eight analog, two USB) for each of the mix and
        // USB-out sides. It guards against the suffix rule matching too much or too little.
        QCOMPARE(levels, 22);
        // Callable members have to be invokables; one declared as a slot would be missing from the
        // list that invokablesInOrder() compares.
        QVERIFY(methodsOfType(MixQRT2408::staticMetaObject, QMetaMethod::Slot).isEmpty());
    }

    void invokablesInOrder()
    {
        const QList<QMetaMethod> methods = methodsOfType(MixQRT2408::staticMetaObject, QMetaMethod::Method);
        QStringList got;
        for (const QMetaMethod &m : methods) {
            got << withArgumentNames(m);
            QCOMPARE(m.access(), QMetaMethod::Public);
            // No invokable hands back a result, so callers learn the outcome from the properties
            // and their signals.
            QCOMPARE(m.returnType(), int(QMetaType::Void));
        }
        const QStringList expected = expectedInvokables();
        QCOMPARE(expected.size(), 147);
        QCOMPARE(got, expected);
    }

    // QML receives each list as an indexable sequence of the bus count (4 mix
    // buses, 1 USB-out bus, 2 rec-out selectors) holding script values.
    void listsReachScriptWithBusCount()
    {
        MixQRT2408 mix;
        QQmlEngine::setObjectOwnership(&mix, QQmlEngine::CppOwnership);  // the engine must not delete it
        // Declared after the model, so it is destroyed first and never outlives the object it
        // wraps.
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("mixQRT2408"), engine.newQObject(&mix));
        for (const QString &name : expectedProperties()) {
            // The prefix decides the length: mixMute has 4 entries, usbOutMute 1, and the
            // remaining names, all starting with recOut, have 2.
            const int count = name.startsWith(QLatin1String("mix")) ? 4 : name.startsWith(QLatin1String("usbOut")) ? 1 : 2;
            const QJSValue v = engine.evaluate(QStringLiteral("mixQRT2408.%1").arg(name));
            // A name that script cannot find evaluates to undefined, whose length converts to 0,
            // so a missing property fails here too.
            QCOMPARE(v.property(QStringLiteral("length")).toInt(), count);
            // Looks at the first element rather than the list, since a sequence of wrapped values
            // would have the right length but the wrong type. Script has a single number type, so
            // int and double lists both report "number".
            const QString type = engine.evaluate(QStringLiteral("typeof mixQRT2408.%1[0]").arg(name)).toString();
            const QString element = elementType(name);
            QCOMPARE(type, element == QLatin1String("QString") ? QStringLiteral("string")
                           : element == QLatin1String("bool")  ? QStringLiteral("boolean")
                                                               : QStringLiteral("number"));
        }
    }
};

// Runs on a core application without a GUI; the moc output is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestMixSurface)
#include "tst_mixsurface.moc"
