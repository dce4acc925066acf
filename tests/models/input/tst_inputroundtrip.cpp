/*
 * Checks, one call at a time, which properties of the input model move when a set text comes back
 * from the demo protocol. Each case gets a fresh protocol and model, feeds its optional report
 * texts, takes a snapshot, calls the setter by name and compares the differences with the expected
 * list. The second snapshot follows the call at once, without an event loop in between, so the
 * echo has to arrive while the setter is still running.
 */
#include "inputtesting.h"

#include "link/mixerprotocol.h"

#include <QtTest>

#include <memory>

// Offline editing: the protocol in its demo state echoes every set text back
// through readyRead, routed as the connection controller routes it, so a
// setter changes exactly the property it edits, as the unit's report would.
class TestInputRoundTrip : public QObject
{
    Q_OBJECT
    std::unique_ptr<MixerProtocol> protocol;
    // Borrows the protocol through m_protocol, so it is declared after it and is destroyed before
    // it.
    std::unique_ptr<InputQRT2408> model;

    // Builds the expected differences for a switch that touches the 13 analog records, from
    // "anlginPreMeter[0]=true" to "anlginPreMeter[12]=true". Indexes count from 0, while the
    // channel numbers in protocol texts count from 1.
    static QStringList all13(const char *property, const char *value)
    {
        QStringList out;
        for (int i = 0; i < 13; ++i)
            out << QStringLiteral("%1[%2]=%3").arg(QLatin1String(property)).arg(i).arg(QLatin1String(value));
        return out;
    }

private slots:
    void init()
    {
        protocol.reset(new MixerProtocol);
        protocol->enterDemoMode();
        model.reset(new InputQRT2408);
        model->m_protocol = protocol.get();
        // The model is the context object, so the connection ends with it and the lambda never
        // runs after model has been emptied.
        connect(protocol.get(), &MixerProtocol::readyRead, model.get(), [this](const QString &t) { feed(*model, t); });
    }
    void cleanup()
    {
        // The model goes first because it still points to the protocol.
        model.reset();
        protocol.reset();
    }

    void setterEchoes_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("changes");
        const QStringList none;
        // The streamed values must match the columns in order and type; QByteArray(method) turns
        // the literal into the type the "method" column declares.
        auto row = [](const char *name, const QStringList &before, const char *method, qint64 n, const QVariant &v,
                      const QStringList &changes) {
            QTest::newRow(name) << before << QByteArray(method) << n << v << changes;
        };
        row("name", none, "setAnlginName", 2, "Lead \"Vox\"", {"anlginName[2]=Lead Vox"});
        row("nameKeepsCase", none, "setAnlginName", 0, "mic a", {"anlginName[0]=mic a"});
        row("usbName", none, "setUsbinName", 0, "PC", {"usbinName[0]=PC"});
        row("sel", none, "setAnlginSel", 3, true, {"anlginSel[3]=true"});
        row("pad", none, "setAnlginPad", 0, false, {"anlginPad[0]=false"});
        row("trim", none, "setAnlginTrim", 1, "-6.0", {"anlginTrim[1]=-6.0"});
        row("phantom", none, "setAnlginPhantom", 5, true, {"anlginPhantom[5]=true"});
        row("compEnable", none, "setAnlginCompEnable", 0, true, {"anlginCompEnable[0]=true"});
        row("compThreshold", none, "setAnlginCompThreshold", 0, -20, {"anlginCompThreshold[0]=-20"});
        row("compRatio", none, "setAnlginCompRatio", 0, "2.5", {"anlginCompRatio[0]=2.5"});
        // The text INF is stored as 1000, so the ratio property keeps a number.
        row("compRatioInfIs1000", none, "setAnlginCompRatio", 0, "INF", {"anlginCompRatio[0]=1000"});
        row("compAttack", none, "setAnlginCompAttack", 0, "30", {"anlginCompAttack[0]=30"});
        row("compRelease", none, "setAnlginCompRelease", 0, "230", {"anlginCompRelease[0]=230"});
        row("eqEnable", none, "setAnlginEqEnable", 4, true, {"anlginEqEnable[4]=true"});
        row("eqLowGain", none, "setAnlginEqLowGain", 4, "-3", {"anlginEqLowGain[4]=-3"});
        row("eqLowFreq", none, "setAnlginEqLowFreq", 4, "125", {"anlginEqLowFreq[4]=125"});
        row("eqLowMidGain", none, "setAnlginEqLowMidGain", 4, "2", {"anlginEqLowMidGain[4]=2"});
        row("eqLowMidFreq", none, "setAnlginEqLowMidFreq", 4, "500", {"anlginEqLowMidFreq[4]=500"});
        // The Q properties hold a position in a list of steps, not the text: "2.0" reads back as
        // 11, and "10.0" below as 22.
        row("eqLowMidQTextBecomesIndex", none, "setAnlginEqLowMidQ", 4, "2.0", {"anlginEqLowMidQ[4]=11"});
        row("eqHighMidGain", none, "setAnlginEqHighMidGain", 4, "4", {"anlginEqHighMidGain[4]=4"});
        row("eqHighMidFreq", none, "setAnlginEqHighMidFreq", 4, "2500", {"anlginEqHighMidFreq[4]=2500"});
        row("eqHighMidQTextBecomesIndex", none, "setAnlginEqHighMidQ", 4, "10.0", {"anlginEqHighMidQ[4]=22"});
        row("eqHighGain", none, "setAnlginEqHighGain", 4, "-6", {"anlginEqHighGain[4]=-6"});
        row("eqHighFreq", none, "setAnlginEqHighFreq", 4, "8000", {"anlginEqHighFreq[4]=8000"});
        // Channel 7 is linked before the snapshot. The edit addressed to index 6 must then change
        // index 12 and leave index 6 alone, because a change there would show up as an extra
        // difference.
        row("linkedMono7EqLandsInRecord12", {"ANLGIN/7/STLINK:ON"}, "setAnlginEqLowMidFreq", 6, "500",
            {"anlginEqLowMidFreq[12]=500"});
        row("fader", none, "setAnlginFader", 2, "-10.0", {"anlginFader[2]=-10.0"});
        // A new model already holds "0.0", so no difference may appear.
        row("faderEqualChangesNothing", none, "setAnlginFader", 2, "0.0", {});
        row("usbFader", none, "setUsbinFader", 0, "-INF", {"usbinFader[0]=-INF"});
        row("flink", none, "setAnlginFlink", 8, true, {"anlginFlink[8]=true"});
        row("flock", none, "setAnlginFlock", 8, true, {"anlginFlock[8]=true"});
        row("usbFlink", none, "setUsbinFlink", 0, true, {"usbinFlink[0]=true"});
        row("usbFlock", none, "setUsbinFlock", 0, true, {"usbinFlock[0]=true"});
        row("hsup", none, "setAnlginHsup", 11, true, {"anlginHsup[11]=true"});
        row("amuting", none, "setAnlginAmuting", 11, true, {"anlginAmuting[11]=true"});
        row("mmuting", none, "setAnlginMmuting", 11, true, {"anlginMmuting[11]=true"});
        row("stlink", none, "setAnlginStlink", 6, true, {"anlginStlink[6]=true"});
        // The records run from 0 to 12, so 13 is the first index past the end.
        row("outOfRangeChangesNothing", none, "setAnlginPad", 13, false, {});
        // The switch takes just the bool, so the 0 picks no channel. 15 differences are expected:
        // 13 analog flags, the USB flag and the USB level. An analog pre level that moved would
        // fail the row.
        row("preMeterSwitchesAll", none, "setPreMeterEnable", 0, true,
            all13("anlginPreMeter", "true") + QStringList{"usbinPreMeter[0]=true", "usbinPreMeterData[0]=-120"});
        // Here the analog levels move too, which gives 13 + 13 + 2 = 28 differences.
        row("postMeterSwitchesAll", none, "setPostMeterEnable", 0, true,
            all13("anlginPostMeter", "true") + all13("anlginPostMeterData", "-120")
                + QStringList{"usbinPostMeter[0]=true", "usbinPostMeterData[0]=-120"});
    }
    void setterEchoes()
    {
        QFETCH(QStringList, before);
        QFETCH(QByteArray, method);
        QFETCH(qint64, n);
        QFETCH(QVariant, value);
        QFETCH(QStringList, changes);
        // Fed ahead of the snapshot, so the effects of these texts do not count as changes made by
        // the setter.
        for (const QString &t : before)
            feed(*model, t);
        const Snapshot old = snapshot(*model);
        QVERIFY(invokeSetter(model.get(), method, n, value));
        QStringList got = differences(old, snapshot(*model));
        // Sorting both lists takes order out of the comparison. As text "[10]" sorts before "[2]",
        // so the order of the rows above could not be compared as written.
        got.sort();
        changes.sort();
        QCOMPARE(got, changes);
    }

    // The gain-reduction switches have no property; the echo sets every
    // analog compressor's meter flag.
    void compGrMeterEchoSetsFlags()
    {
        model->setCompGrMeterEnable(true);
        for (const InputAnalog &r : model->anlginRecords())
            QVERIFY(r.comp.meterOn);
        // Switching on first proves that the flags really go back, rather than having been off
        // from the start.
        model->setCompGrMeterEnable(false);
        for (const InputAnalog &r : model->anlginRecords())
            QVERIFY(!r.comp.meterOn);
    }
};

QTEST_GUILESS_MAIN(TestInputRoundTrip)
#include "tst_inputroundtrip.moc"
