/*
 * Reads the model's list properties by name and compares whole lists, so a misspelt property gives
 * an empty list and fails the test, not the build. One table of defaults serves both a fresh model
 * and one with the demo defaults loaded, with a flag for the rows that differ. The other tests
 * feed reply tokens to the model first, or record its signals and compare them in order with a
 * list built from name patterns. Tokens number buses and sends from 1, while list entries and
 * records count from 0.
 */
#include "mixtestsupport.h"

#include <QtTest>

// Records and defaults of the mix model: what a fresh model shows, what the
// offline (demo) defaults load, and the signals they emit.
class TestMixModel : public QObject
{
    Q_OBJECT

    static QVariantList repeated(const QVariant &v, int n)
    {
        QVariantList out;
        for (int i = 0; i < n; ++i)
            out << v;
        return out;
    }

    // The demo flag changes only the values of the last two rows. The row names stay the same, so
    // a failure in one mode can be looked up in the other.
    static void defaultRows(bool demo)
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariantList>("expected");
        const QVariant f(false), t(true);
        QTest::newRow("busNames") << "mixName" << QVariantList{"Mix1", "Mix2", "Mix3", "Mix4"};
        QTest::newRow("selectorNames") << "recOutName" << QVariantList{"Usbout", "Recout"};
        // Levels are kept as text, so the expected entry is the string "0.0" with its decimal;
        // groups are ints and meter readings are doubles.
        QTest::newRow("busLevels") << "mixFader" << repeated("0.0", 4);
        QTest::newRow("usbOutLevel") << "usbOutFader" << QVariantList{"0.0"};
        QTest::newRow("sendLevel") << "mixAnlgin8Fader" << repeated("0.0", 4);
        QTest::newRow("usbOutSendLevel") << "usbOutUsbin2Fader" << QVariantList{"0.0"};
        QTest::newRow("pan") << "mixAnlgin1Pan" << repeated("C", 4);
        QTest::newRow("balance") << "usbOutUsbin2Balance" << QVariantList{"C"};
        QTest::newRow("group") << "mixAnlgin5Group" << repeated(0, 4);
        QTest::newRow("meterReadings") << "mixMeterData" << repeated(-99.9, 4);
        QTest::newRow("usbOutMeterReading") << "usbOutMeterData" << QVariantList{-99.9};
        QTest::newRow("sendMute") << "mixAnlgin12Mute" << repeated(f, 4);
        QTest::newRow("masterLink") << "mixMasterLink" << repeated(f, 4);
        // The selectors start with every switch false; the demo defaults let
        // only MIX/1 through to each selector.
        QTest::newRow("selectorMix1") << "recOutMix1Mute" << QVariantList{f, f};
        QTest::newRow("selectorMix2") << "recOutMix2Mute" << (demo ? QVariantList{t, t} : QVariantList{f, f});
        QTest::newRow("selectorMix4") << "recOutMix4Mute" << (demo ? QVariantList{t, t} : QVariantList{f, f});
    }

    // Moves one property of many kinds away from its default. A new token here proves something
    // only if secondDemoRestoresDefaultsButSelectorNames also checks the property it changes.
    static void changeEverything(MixQRT2408 &mix)
    {
        for (const char *token :
             {"MIX/2/NAME:\"Stage\"", "MIX/1/MUTE:ON", "MIX/3/FADER:-6.0", "MIX/4/LINK:ON", "MIX/1/ANLGIN/8/FADER:-3.0",
              "MIX/2/ANLGIN/12/MUTE:ON", "MIX/1/ANLGIN/5/GROUP:2", "MIX/1/ANLGIN/1/PAN:L10", "USBOUT/1/USBIN/2/BALANCE:R5",
              "USBOUT/1/FADER:-1.0", "RECOUT/1/NAME:\"Rec\"", "RECOUT/2/MIX/1/MUTE:ON"})
            deliverToMix(mix, QString::fromLatin1(token));
        // Meter tokens have their own parser and start at the bus number, without "MIX/", so
        // deliverToMix cannot carry them. This one sets bus 1 to 0 dB, which differs from the
        // default -99.9.
        mix.recievedMixMeter(QStringLiteral("1/METER:7FFFFFFF"));
    }

private slots:
    void constructorDefaults_data() { defaultRows(false); }
    void constructorDefaults()
    {
        QFETCH(QString, property);
        QFETCH(QVariantList, expected);
        MixQRT2408 mix;
        QCOMPARE(listOf(mix, qPrintable(property)), expected);
        QVERIFY(!mix.demoMode);
        // Group mutes are gathered in this line until setMuteGroup sends them, so a new model must
        // start with nothing waiting.
        QVERIFY(mix.pendingMuteGroupLine.isEmpty());
    }

    void demoDefaults_data() { defaultRows(true); }
    void demoDefaults()
    {
        QFETCH(QString, property);
        QFETCH(QVariantList, expected);
        MixQRT2408 mix;
        mix.setDemoModeData();
        QVERIFY(mix.demoMode);
        QCOMPARE(listOf(mix, qPrintable(property)), expected);
    }

    // After a logout the unit's values stay; entering offline mode again loads
    // the defaults over them, except the selector names.
    void secondDemoRestoresDefaultsButSelectorNames()
    {
        MixQRT2408 mix;
        mix.setDemoModeData();
        mix.demoMode = false;  // logout
        changeEverything(mix);
        // Shows that the tokens were taken in; without it the checks below would also pass on
        // defaults that had not been touched.
        QCOMPARE(entryOf(mix, "mixName", 1).toString(), QStringLiteral("Stage"));
        mix.setDemoModeData();
        // The parentheses keep the commas inside the braces from splitting the macro's arguments;
        // a list of one entry does not need them.
        QCOMPARE(listOf(mix, "mixName"), (QVariantList{"Mix1", "Mix2", "Mix3", "Mix4"}));
        QCOMPARE(listOf(mix, "mixMute"), repeated(false, 4));
        QCOMPARE(listOf(mix, "mixFader"), repeated("0.0", 4));
        QCOMPARE(listOf(mix, "mixMasterLink"), repeated(false, 4));
        QCOMPARE(listOf(mix, "mixAnlgin8Fader"), repeated("0.0", 4));
        QCOMPARE(listOf(mix, "mixAnlgin12Mute"), repeated(false, 4));
        QCOMPARE(listOf(mix, "mixAnlgin5Group"), repeated(0, 4));
        QCOMPARE(listOf(mix, "mixAnlgin1Pan"), repeated("C", 4));
        QCOMPARE(listOf(mix, "usbOutUsbin2Balance"), QVariantList{"C"});
        QCOMPARE(listOf(mix, "usbOutFader"), QVariantList{"0.0"});
        QCOMPARE(listOf(mix, "mixMeterData"), repeated(-99.9, 4));
        QCOMPARE(listOf(mix, "recOutMix1Mute"), (QVariantList{false, false}));
        // Only selector 1 was renamed, so "Rec" survives the reload and entry 1 still shows its
        // first name.
        QCOMPARE(listOf(mix, "recOutName"), (QVariantList{"Rec", "Recout"}));
    }

    // The exact signal sequence of the demo defaults: each mix bus's levels as
    // it is reset, then the mix lists, then the USB-out bus, then the selectors.
    void demoDefaultsSignalOrder()
    {
        QStringList expected;
        // Fills the number into the pattern, then appends the suffix: "mixUsbin%1FaderChanged"
        // from 1 to 2 with "(3)" gives mixUsbin1FaderChanged(3) and mixUsbin2FaderChanged(3).
        auto range = [&expected](const QString &pattern, int from, int to, const QString &suffix = QString()) {
            for (int k = from; k <= to; ++k)
                expected << pattern.arg(k) + suffix;
        };
        // The order matters: the Group signals of sends 1 to 8 come first, then their Link
        // signals, and so on, not send by send.
        const char *families[] = {"Group", "Link", "Balance", "Pan"};
        // Level signals carry the bus index, so they repeat per bus: 1 + 8 + 2 = 11 entries, 44
        // for the four buses. The list signals further down have no argument and come once.
        for (int n = 0; n < 4; ++n) {
            const QString bus = QStringLiteral("(%1)").arg(n);
            expected << QStringLiteral("mixFaderChanged") + bus;
            range(QStringLiteral("mixAnlgin%1FaderChanged"), 1, 8, bus);
            range(QStringLiteral("mixUsbin%1FaderChanged"), 1, 2, bus);
        }
        expected << "mixNameChanged" << "mixMuteChanged" << "mixMeterChanged" << "mixMeterDataChanged" << "mixMasterLinkChanged";
        // Mix bus mutes are exposed up to send 12, the other analog families only up to 8.
        range(QStringLiteral("mixAnlgin%1MuteChanged"), 1, 12);
        for (const char *f : families)
            range(QStringLiteral("mixAnlgin%1") + f + QStringLiteral("Changed"), 1, 8);
        range(QStringLiteral("mixUsbin%1MuteChanged"), 1, 2);
        for (const char *f : families)
            range(QStringLiteral("mixUsbin%1") + f + QStringLiteral("Changed"), 1, 2);

        expected << "usbOutFaderChanged(0)";
        range(QStringLiteral("usbOutAnlgin%1FaderChanged"), 1, 8, QStringLiteral("(0)"));
        range(QStringLiteral("usbOutUsbin%1FaderChanged"), 1, 2, QStringLiteral("(0)"));
        // There is no name signal here, since the USB-out bus has no name.
        expected << "usbOutMuteChanged" << "usbOutMeterChanged" << "usbOutMeterDataChanged" << "usbOutMasterLinkChanged";
        range(QStringLiteral("usbOutAnlgin%1MuteChanged"), 1, 8);
        for (const char *f : families)
            range(QStringLiteral("usbOutAnlgin%1") + f + QStringLiteral("Changed"), 1, 8);
        range(QStringLiteral("usbOutUsbin%1MuteChanged"), 1, 2);
        for (const char *f : families)
            range(QStringLiteral("usbOutUsbin%1") + f + QStringLiteral("Changed"), 1, 2);
        // No recOutNameChanged follows, in line with the selector names being left alone by the
        // defaults.
        range(QStringLiteral("recOutMix%1MuteChanged"), 1, 4);

        MixQRT2408 mix;
        SignalRecorder rec(&mix);
        // A fresh model already holds most of these values, yet the signals are expected: loading
        // the defaults signals without comparing, unlike the parsers.
        mix.setDemoModeData();
        QCOMPARE(rec.events, expected);
    }

    // Sends the lists do not expose are still held: ANLGIN 9-13 levels and
    // ANLGIN 13 mutes, parsed and stored without a signal.
    void hiddenSendsHeldWithoutSignal()
    {
        MixQRT2408 mix;
        SignalRecorder rec(&mix);
        deliverToMix(mix, QStringLiteral("MIX/2/ANLGIN/13/FADER:-4.0"));
        deliverToMix(mix, QStringLiteral("MIX/2/ANLGIN/13/MUTE:ON"));
        deliverToMix(mix, QStringLiteral("USBOUT/1/ANLGIN/9/MUTE:ON"));
        deliverToMix(mix, QStringLiteral("MIX/1/ANLGIN/10/PAN:L5"));
        // These sends have no property, so the records are read directly; ANLGIN/13 of MIX/2 is
        // index 12 of bus 1.
        QCOMPARE(mix.mixBus(1).anlginSends[12].fader, QStringLiteral("-4.0"));
        QVERIFY(mix.mixBus(1).anlginSends[12].mute);
        // Send 9 is hidden for mutes on this bus only; on a mix bus its mute is in a list.
        QVERIFY(mix.usbOutBus().anlginSends[8].mute);
        QCOMPARE(mix.mixBus(0).anlginSends[9].pan, QStringLiteral("L5"));
        QCOMPARE(rec.events, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestMixModel)
#include "tst_mixmodel.moc"
