/*
 * Calls the output model's setters against a protocol object in demo mode and checks which
 * properties move. QTest runs init before and cleanup after each data row, so a row starts with a
 * fresh protocol and model, joined through readyRead. setterEchoes_data fills the table;
 * setterEchoes feeds the row's preparatory messages, takes a snapshot, calls one setter by name
 * and compares the difference with the row. The compressor meter switches are checked directly in
 * the model's records, because a snapshot cannot show them.
 */
#include "outputtesting.h"

#include "link/mixerprotocol.h"

#include <QtTest>

#include <memory>

// Offline editing: the protocol in its demo state echoes every set text back
// through readyRead, routed as the connection controller routes it, so each
// setter changes exactly the property it edits, as the unit's report would.
class TestOutputRoundTrip : public QObject
{
    Q_OBJECT
    std::unique_ptr<MixerProtocol> protocol;
    // Declared after protocol and so destroyed before it: the model holds a plain pointer to the
    // protocol and must not outlive it.
    std::unique_ptr<OutputQRT2408> model;

    // Expected entries for a list whose elements all take one value: all("anlgoutMeter", 4,
    // "true") gives anlgoutMeter[0]=true up to anlgoutMeter[3]=true.
    static QStringList all(const char *property, int count, const char *value)
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QStringLiteral("%1[%2]=%3").arg(QLatin1String(property)).arg(i).arg(QLatin1String(value));
        return out;
    }

private slots:
    void init()
    {
        protocol.reset(new MixerProtocol);
        protocol->enterDemoMode();
        model.reset(new OutputQRT2408);
        model->m_protocol = protocol.get();
        // Resets the gain-reduction readings before the first snapshot, so a setter that resets
        // them again produces no difference.
        model->resetCompGrMeterData();
        // Both objects live in the test's thread, so the default connection calls feed inside the
        // emission. The tests rely on this: they read the model right after a setter returns,
        // without running an event loop.
        connect(protocol.get(), &MixerProtocol::readyRead, model.get(), [this](const QString &t) { feed(*model, t); });
    }
    void cleanup()
    {
        // The model goes first, while the protocol it points to still exists. As the connection's
        // context object it takes the connection with it.
        model.reset();
        protocol.reset();
    }

    void setterEchoes_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QByteArray>("method");
        // A 0-based index. One qint64 column serves setters that take int and those that take
        // uint; rows for setters without an index, such as setTestToneMode, carry 0.
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QVariant>("value");
        // Entries read property[index]=value, and plain values such as testToneMode use index 0.
        // The list must be complete: a property that moves without being listed fails the row too.
        QTest::addColumn<QStringList>("changes");
        const QStringList none;
        const auto row = [](const QByteArray &name, const QStringList &before, const QByteArray &method, qint64 n,
                            const QVariant &v, const QStringList &changes) {
            QTest::newRow(name.constData()) << before << method << n << v << changes;
        };
        // The double quotes do not survive the round trip: Lead "L" comes back as Lead L.
        row("name", none, "setAnlgoutName", 2, "Lead \"L\"", {"anlgoutName[2]=Lead L"});
        row("nameKeepsCaseAndBlanks", none, "setAnlgoutName", 0, "main l", {"anlgoutName[0]=main l"});
        row("usbName", none, "setUsboutName", 0, "PC", {"usboutName[0]=PC"});
        row("recName", none, "setRecoutName", 0, "Rec 2", {"recoutName[0]=Rec 2"});
        row("routing", none, "setAnlgoutRouting", 1, "MIX3", {"anlgoutRouting[1]=MIX3"});
        row("usbRouting", none, "setUsboutRouting", 0, "MIX2", {"usboutRouting[0]=MIX2"});
        row("eqAEnable", none, "setAnlgoutEqAEnable", 0, true, {"anlgoutEqAEnable[0]=true"});
        row("eqBEnable", none, "setAnlgoutEqBEnable", 3, true, {"anlgoutEqBEnable[3]=true"});
        // Uses false because a difference is expected, which needs a starting value of true;
        // compAb below does the same.
        row("ab", none, "setAnlgoutAb", 1, false, {"anlgoutAb[1]=false"});
        // Every band of both sides: the Q is sent as text and kept as its index.
        for (int k = 1; k <= 6; ++k) {
            for (const char *side : {"A", "B"}) {
                const QByteArray band = QByteArray(side) + QByteArray::number(k);
                // Builds the left half of an entry: for band A1, prop("Gain") is
                // anlgoutEqA1Gain[1]= and the row appends the value.
                const auto prop = [&band](const char *field) { return "anlgoutEq" + band + field + "[1]="; };
                row("eq" + band + "Gain", none, "setAnlgoutEq" + band + "Gain", 1, "-4.5", {prop("Gain") + "-4.5"});
                row("eq" + band + "Freq", none, "setAnlgoutEq" + band + "Freq", 1, "2500", {prop("Freq") + "2500"});
                row("eq" + band + "Q", none, "setAnlgoutEq" + band + "Q", 1, "2.0", {prop("Q") + "11"});
                row("eq" + band + "Type", none, "setAnlgoutEq" + band + "Type", 1, "SHVL", {prop("Type") + "SHVL"});
            }
        }
        row("delayEnable", none, "setAnlgoutDelayEnable", 2, true, {"anlgoutDelayEnable[2]=true"});
        row("delayTime", none, "setAnlgoutDelayTime", 2, "2.50", {"anlgoutDelayTime[2]=2.50"});
        row("meter", none, "setAnlgoutMeter", 3, true, {"anlgoutMeter[3]=true"});
        row("usbMeter", none, "setUsboutMeter", 0, true, {"usboutMeter[0]=true"});
        row("fader", none, "setAnlgoutFader", 2, "-10.0", {"anlgoutFader[2]=-10.0"});
        // Messages count outputs from 1 and setters from 0, so ANLGOUT/3 is index 2. The message
        // puts the fader at -10.0 before the snapshot, and setting the same value must then leave
        // no difference.
        row("faderEqualChangesNothing", {"ANLGOUT/3/FADER:-10.0"}, "setAnlgoutFader", 2, "-10.0", {});
        row("usbFader", none, "setUsboutFader", 0, "-INF", {"usboutFader[0]=-INF"});
        row("mute", none, "setAnlgoutMute", 1, true, {"anlgoutMute[1]=true"});
        row("usbMute", none, "setUsboutMute", 0, true, {"usboutMute[0]=true"});
        row("testToneToSideA", none, "setAnlgoutTestToneAEnable", 0, true, {"anlgoutTestToneAEnable[0]=true"});
        row("testToneToSideB", none, "setAnlgoutTestToneBEnable", 1, true, {"anlgoutTestToneBEnable[1]=true"});
        row("mono", none, "setAnlgoutMonoEnable", 1, true, {"anlgoutMonoEnable[1]=true"});
        row("testTonePattern", none, "setTestToneMode", 0, "PINK", {"testToneMode[0]=PINK"});
        // The tone is first switched on with a pattern, so that going to OFF is a visible change.
        row("testToneOff", {"TESTTONE/PATT:WHITE", "TESTTONE/ENABLE:ON"}, "setTestToneMode", 0, "OFF", {"testToneMode[0]=OFF"});
        row("testToneSample", none, "setTestToneSample", 0, 18000, {"testToneSample[0]=18000"});
        row("testToneVolume", none, "setTestToneVolume", 0, "-20", {"testToneVolume[0]=-20"});
        row("flock", none, "setAnlgoutFlock", 3, true, {"anlgoutFlock[3]=true"});
        row("usbFlock", none, "setUsboutFlock", 0, true, {"usboutFlock[0]=true"});
        row("flink", none, "setAnlgoutFlink", 3, true, {"anlgoutFlink[3]=true"});
        row("usbFlink", none, "setUsboutFlink", 0, true, {"usboutFlink[0]=true"});
        row("balance", none, "setAnlgoutBalance", 0, -25, {"anlgoutBalance[0]=-25"});
        for (const char *side : {"A", "B"}) {
            const QByteArray comp = QByteArray("Comp") + side;
            const auto prop = [&comp](const char *field) { return "anlgout" + comp + field + "[2]="; };
            row(comp + "Enable", none, "setAnlgout" + comp + "Enable", 2, true, {prop("Enable") + "true"});
            row(comp + "Threshold", none, "setAnlgout" + comp + "Threshold", 2, -12, {prop("Threshold") + "-12"});
            row(comp + "Ratio", none, "setAnlgout" + comp + "Ratio", 2, "2.5", {prop("Ratio") + "2.5"});
            row(comp + "Attack", none, "setAnlgout" + comp + "Attack", 2, "30", {prop("Attack") + "30"});
            // No message prepares this row, so it also pins the initial attack time: a fresh model
            // must already hold 2.
            row(comp + "AttackEqualChangesNothing", none, "setAnlgout" + comp + "Attack", 2, "2", {});
            row(comp + "Release", none, "setAnlgout" + comp + "Release", 2, "230", {prop("Release") + "230"});
            row(comp + "MeterHasNoProperty", none, "setAnlgout" + comp + "Meter", 2, true, {});
        }
        row("compAb", none, "setAnlgoutCompAb", 0, false, {"anlgoutCompAb[0]=false"});
        row("panelFaderPos", none, "setAnlgoutFaderPos", 0, "64", {"anlgoutPanelFaderPos[0]=64"});
        row("presetFaderPos", none, "setAnlgoutPresetFaderPos", 1, "-6.0", {"anlgoutPresetFaderPos[1]=-6.0"});
        row("usbPanelFaderPos", none, "setUsboutPanelFaderPos", 0, "12", {"usboutPanelFaderPos[0]=12"});
        row("usbPresetFaderPos", none, "setUsboutPresetFaderPos", 0, "0.0", {"usboutPresetFaderPos[0]=0.0"});
        // The analog outputs have indexes 0 to 3, so 4 is the first one past the end.
        row("outOfRangeChangesNothing", none, "setAnlgoutMute", 4, true, {});
        row("meterSwitchSetsEveryChannelSwitch", none, "setMeterEnable", 0, true,
            all("anlgoutMeter", 4, "true") + QStringList{"usboutMeter[0]=true"});
        row("gainReductionSwitchClearsReadings", {}, "setCompGrMeterEnable", 0, true, {});
    }
    void setterEchoes()
    {
        QFETCH(QStringList, before);
        QFETCH(QByteArray, method);
        QFETCH(qint64, n);
        QFETCH(QVariant, value);
        QFETCH(QStringList, changes);
        for (const QString &t : before)
            feed(*model, t);
        // Taken after the preparatory messages, so their effects do not count as changes made by
        // the setter.
        const Snapshot old = snapshot(*model);
        // Stops the row when the call is reported as failed; otherwise a row that expects no
        // changes could pass without its setter having run.
        QVERIFY(invokeSetter(model.get(), method, n, value));
        QStringList got = differences(old, snapshot(*model));
        // Both lists are sorted, so a row may name its changes in whatever order reads best.
        got.sort();
        changes.sort();
        QCOMPARE(got, changes);
    }

    // The compressors' meter switches have no property; the echo sets the
    // switch of the side it names, and the gain-reduction switch all eight.
    void compressorMeterEchoSetsSwitches()
    {
        // Switches one side of one output, so an echo applied to side A by mistake fails the
        // second check.
        model->setAnlgoutCompBMeter(2, true);
        QVERIFY(model->anlgoutRecords()[2].compB.meterOn);
        QVERIFY(!model->anlgoutRecords()[2].compA.meterOn);
        model->setCompGrMeterEnable(true);
        for (const OutputAnalog &r : model->anlgoutRecords())
            QVERIFY(r.compA.meterOn && r.compB.meterOn);
        // The step before left the switches on, so this pass shows that they are really cleared
        // and not just still at their initial value.
        model->setCompGrMeterEnable(false);
        for (const OutputAnalog &r : model->anlgoutRecords())
            QVERIFY(!r.compA.meterOn && !r.compB.meterOn);
    }
};

QTEST_GUILESS_MAIN(TestOutputRoundTrip)
#include "tst_outputroundtrip.moc"
