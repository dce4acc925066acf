/*
 * Pins the names, types and order that the output model exposes to QML, so that a renamed, retyped
 * or moved member fails a test. Two hand-written tables, expectedProperties and
 * expectedInvokables, hold the expected surface; the first three tests compare them, or the rule
 * that ties signals to properties, with the static meta-object and need no model instance. The
 * last test creates a model without a protocol, hands it to a script engine and walks the property
 * table again to check what a script receives. A deliberate change to the model's surface
 * therefore has to be made in these tables as well.
 */
#include "metasurface.h"
#include "models/output/outputqrt2408.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QtTest>

// The output model's QML surface as the meta-object shows it: property,
// signal and invokable order, types, argument names and list lengths. The
// screens and the offline loader reach every member by these names.
class TestOutputSurface : public QObject
{
    Q_OBJECT

    // "type name" of every property, in declaration order.
    static QStringList expectedProperties()
    {
        QStringList out;
        const auto list = [&out](const char *type, const QString &name) {
            // The template arguments have to match the meta-object's spelling exactly, as the
            // result is compared as text: list("bool", "anlgoutAb") gives QList<bool> anlgoutAb.
            out << QStringLiteral("QList<%1> %2").arg(QLatin1String(type), name);
        };
        list("QString", "anlgoutName");
        list("QString", "usboutName");
        list("QString", "recoutName");
        list("QString", "anlgoutRouting");
        list("QString", "usboutRouting");
        list("bool", "anlgoutEqAEnable");
        list("bool", "anlgoutEqBEnable");
        list("bool", "anlgoutAb");
        // The nesting fixes the order: band, then field, then side, so anlgoutEqA1Gain is followed
        // by anlgoutEqB1Gain and then anlgoutEqA1Freq. Swapping the loops would keep the count and
        // still fail the comparison.
        for (int k = 1; k <= 6; ++k) {
            for (const char *field : {"Gain", "Freq", "Q", "Type"}) {
                // Q is the one int among the four fields because the property holds an index,
                // although its setter takes text.
                for (const char *side : {"A", "B"})
                    list(QByteArray(field) == "Q" ? "int" : "QString", QStringLiteral("anlgoutEq%1%2%3").arg(side).arg(k).arg(field));
            }
        }
        list("bool", "anlgoutDelayEnable");
        list("QString", "anlgoutDelayTime");
        list("bool", "anlgoutMeter");
        list("bool", "usboutMeter");
        for (const char *p : {"anlgoutMeterDataA", "anlgoutMeterDataB", "usboutMeterDataA", "usboutMeterDataB"})
            list("double", p);
        list("QString", "anlgoutFader");
        list("QString", "usboutFader");
        for (const char *p : {"anlgoutMute", "anlgoutTestToneAEnable", "anlgoutTestToneBEnable", "anlgoutMonoEnable"})
            list("bool", p);
        // These three are single values, not lists; the script test tells them apart by the
        // missing QList prefix.
        out << "QString testToneMode" << "int testToneSample" << "QString testToneVolume";
        for (const char *p : {"anlgoutFlock", "usboutFlock", "anlgoutFlink", "usboutFlink"})
            list("bool", p);
        list("int", "anlgoutBalance");
        list("bool", "anlgoutCompAEnable");
        list("bool", "anlgoutCompBEnable");
        list("int", "anlgoutCompAThreshold");
        list("int", "anlgoutCompBThreshold");
        for (const char *p : {"anlgoutCompARatio", "anlgoutCompBRatio", "anlgoutCompAAttack", "anlgoutCompBAttack",
                              "anlgoutCompARelease", "anlgoutCompBRelease"})
            list("QString", p);
        list("double", "anlgoutCompAGrMeterData");
        list("double", "anlgoutCompBGrMeterData");
        list("bool", "anlgoutCompAb");
        for (const char *p : {"anlgoutPanelFaderPos", "anlgoutPresetFaderPos", "usboutPanelFaderPos", "usboutPresetFaderPos"})
            list("QString", p);
        list("bool", "usboutMute");
        return out;
    }

    // Invokables as "name(type argname,...)", in the order QML sees them.
    static QStringList expectedInvokables()
    {
        QStringList out;
        const auto one = [&out](const QString &name, const char *args) { out << name + '(' + QLatin1String(args) + ')'; };
        // sw and numbered have the same types and differ in the name of the first argument. The
        // names are part of the compared text, so a setter listed with the wrong one of the two
        // fails.
        const char *text = "int n,QString s", *sw = "int n,bool b", *numbered = "int number,bool b";
        one("setAnlgoutName", text);
        one("setUsboutName", text);
        one("setRecoutName", text);
        one("setAnlgoutRouting", text);
        one("setUsboutRouting", text);
        one("setAnlgoutEqAEnable", sw);
        one("setAnlgoutEqBEnable", sw);
        one("setAnlgoutAb", sw);
        for (int k = 1; k <= 6; ++k) {
            for (const char *field : {"Gain", "Freq", "Q", "Type"}) {
                for (const char *side : {"A", "B"})
                    one(QStringLiteral("setAnlgoutEq%1%2%3").arg(side).arg(k).arg(field), text);
            }
        }
        one("setAnlgoutDelayEnable", sw);
        one("setAnlgoutDelayTime", text);
        one("setAnlgoutMeter", numbered);
        one("setUsboutMeter", numbered);
        one("setAnlgoutFader", text);
        one("setUsboutFader", text);
        one("setAnlgoutMute", numbered);
        one("setAnlgoutTestToneAEnable", numbered);
        one("setAnlgoutTestToneBEnable", numbered);
        one("setAnlgoutMonoEnable", numbered);
        // The test-tone setters act on the one generator and take no index, unlike their
        // neighbours.
        one("setTestToneMode", "QString s");
        one("setTestToneSample", "int i");
        one("setTestToneVolume", "QString s");
        one("setAnlgoutFlock", sw);
        one("setUsboutFlock", sw);
        one("setAnlgoutFlink", sw);
        one("setUsboutFlink", sw);
        one("setAnlgoutBalance", "int n,int v");
        for (const char *side : {"A", "B"})
            one(QStringLiteral("setAnlgoutComp%1Enable").arg(side), sw);
        for (const char *side : {"A", "B"})
            one(QStringLiteral("setAnlgoutComp%1Threshold").arg(side), "int n,int s");
        for (const char *side : {"A", "B"})
            one(QStringLiteral("setAnlgoutComp%1Ratio").arg(side), text);
        // Attack and Release take an unsigned index, while the other compressor setters take int.
        for (const char *side : {"A", "B"})
            one(QStringLiteral("setAnlgoutComp%1Attack").arg(side), "uint n,QString s");
        for (const char *side : {"A", "B"})
            one(QStringLiteral("setAnlgoutComp%1Release").arg(side), "uint n,QString s");
        for (const char *side : {"A", "B"})
            one(QStringLiteral("setAnlgoutComp%1Meter").arg(side), sw);
        one("setAnlgoutCompAb", sw);
        // The analog setter's name lacks the word Panel that its property anlgoutPanelFaderPos
        // has; the USB setter below keeps it.
        one("setAnlgoutFaderPos", text);
        one("setAnlgoutPresetFaderPos", text);
        one("setUsboutPanelFaderPos", text);
        one("setUsboutPresetFaderPos", text);
        // Stands apart from the analog mute setter, just as usboutMute comes last among the
        // properties.
        one("setUsboutMute", numbered);
        one("setMeterEnable", "bool enable");
        one("setCompGrMeterEnable", "bool enable");
        return out;
    }

private slots:
    void propertiesInOrderWithTypes()
    {
        const QMetaObject &mo = OutputQRT2408::staticMetaObject;
        const QStringList expected = expectedProperties();
        // Guards the table itself: 6 bands, 4 fields and 2 sides give 48 equalizer entries, and
        // the remaining properties add another 48.
        QCOMPARE(expected.size(), 96);
        QStringList got;
        // Starting at propertyOffset skips what the base class declares, such as objectName.
        for (int j = mo.propertyOffset(); j < mo.propertyCount(); ++j) {
            const QMetaProperty p = mo.property(j);
            got << QString::fromLatin1(p.typeName()) + QLatin1Char(' ') + QLatin1String(p.name());
            // Not writable means that QML cannot assign to a property and has to go through the
            // invokables. Final keeps a derived type from overriding it. The property's name is
            // the failure message, since the loop would not otherwise show which one failed.
            QVERIFY2(p.isReadable() && !p.isWritable() && p.isFinal() && p.isScriptable(), p.name());
        }
        QCOMPARE(got, expected);
    }

    // Signal j is the NOTIFY of property j; only the fader and mute signals
    // carry the 0-based index of the output that changed.
    void signalsFollowProperties()
    {
        const QMetaObject &mo = OutputQRT2408::staticMetaObject;
        const QList<QMetaMethod> signalList = methodsOfType(OutputQRT2408::staticMetaObject, QMetaMethod::Signal);
        QCOMPARE(signalList.size(), 96);
        for (int j = 0; j < signalList.size(); ++j) {
            // Pairs the two by position, which works only while signals are declared in the same
            // order as the properties; one signal inserted out of place shifts the pairs after it.
            const QMetaProperty p = mo.property(mo.propertyOffset() + j);
            QCOMPARE(p.notifySignal().methodSignature(), signalList.at(j).methodSignature());
            const QString name = QString::fromLatin1(p.name());
            // The index type differs: anlgoutFaderChanged(uint i) but anlgoutMuteChanged(int i).
            // The other signals have empty parentheses.
            const QString argument = name == "anlgoutFader" || name == "usboutFader" ? "uint i"
                : name == "anlgoutMute" || name == "usboutMute"                     ? "int i"
                                                                                    : "";
            QCOMPARE(withArgumentNames(signalList.at(j)), name + "Changed(" + argument + ')');
        }
        // Setters have to be plain invokable methods. One declared as a slot would be missing from
        // the list that invokablesInOrder reads, and is caught here too.
        QVERIFY(methodsOfType(OutputQRT2408::staticMetaObject, QMetaMethod::Slot).isEmpty());
    }

    void invokablesInOrder()
    {
        QStringList got;
        for (const QMetaMethod &m : methodsOfType(OutputQRT2408::staticMetaObject, QMetaMethod::Method)) {
            got << withArgumentNames(m);
            QCOMPARE(m.access(), QMetaMethod::Public);
            // returnType gives a plain int, and QCOMPARE wants the same type on both sides, hence
            // the cast of the enum value.
            QCOMPARE(m.returnType(), int(QMetaType::Void));
        }
        const QStringList expected = expectedInvokables();
        // 48 equalizer setters plus 46 others, 12 of which belong to the two compressor sides.
        QCOMPARE(expected.size(), 94);
        QCOMPARE(got, expected);
    }

    // QML receives each list as an array of 4 (analog) or 1 (USB, recording)
    // script values, and the test-tone values as plain values.
    void listsReachScriptWithTheirLength()
    {
        OutputQRT2408 model;
        // The model lives on the stack and has no parent, so the engine would otherwise treat it
        // as its own to collect. This has to come before newQObject wraps it. The engine is
        // declared after the model and is therefore destroyed first.
        QQmlEngine::setObjectOwnership(&model, QQmlEngine::CppOwnership);  // the engine must not delete it
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("outputQRT2408"), engine.newQObject(&model));
        for (const QString &typed : expectedProperties()) {
            const QString type = typed.section(' ', 0, 0);
            const QString name = typed.section(' ', 1);
            const bool list = type.startsWith("QList");
            // Strips the wrapper: for QList<QString>, mid(6) leaves QString> and chopped(1)
            // removes the closing bracket.
            const QString element = list ? type.mid(6).chopped(1) : type;
            // Reads the first element of a list, because typeof on the array itself would give
            // object whatever the elements are.
            const QString script = QStringLiteral("outputQRT2408.%1").arg(name) + (list ? "[0]" : "");
            if (list) {
                // Names that start with usbout or recout fall to length 1.
                const int length = name.startsWith("anlgout") ? 4 : 1;
                QCOMPARE(engine.evaluate(QStringLiteral("outputQRT2408.%1.length").arg(name)).toInt(), length);
                // Probes the first index past the end, 4 or 1, which must read as undefined.
                QVERIFY(engine.evaluate(QStringLiteral("outputQRT2408.%1[%2] === undefined").arg(name).arg(length)).toBool());
            }
            // Script has one numeric type, so int and double both come out as number;
            // propertiesInOrderWithTypes is what tells them apart.
            QCOMPARE(engine.evaluate("typeof " + script).toString(),
                     element == "QString" ? QStringLiteral("string") : element == "bool" ? QStringLiteral("boolean") : QStringLiteral("number"));
        }
    }
};

QTEST_GUILESS_MAIN(TestOutputSurface)
#include "tst_outputsurface.moc"
