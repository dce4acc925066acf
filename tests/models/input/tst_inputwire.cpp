/*
 * Compares the commands that reach a fake unit with the exact text expected from each call on the
 * input model. The session is started once and shared, while each case clears the unit's record
 * and builds a new model on the session's protocol. A test calls the model, then sends a marker
 * request through the same protocol and reads what the unit recorded ahead of it. Report texts
 * needed beforehand are fed straight into the model, so they leave no trace in that record.
 */
#include "fixture.h"
#include "inputtesting.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// What the input model puts on the wire, as the fake unit receives it: the
// request for all data, every setter's path and value (and the calls that send
// nothing), the meter switches and the name rule.
class TestInputWire : public QObject
{
    Q_OBJECT
    FakeUnitSession s;
    // Points to the protocol of the session, which outlives each model.
    std::unique_ptr<InputQRT2408> model;

    // Builds the single line a meter switch sends, with its paths parted by spaces. For
    // "METER/PRE", "ON" and true it runs from "set ANLGIN/1/METER/PRE:ON" through channel 13 to
    // "USBIN/1/METER/PRE:ON", 14 paths in one command; without USB it has 13.
    static QString meterText(const QString &key, const QString &value, bool withUsb)
    {
        QStringList paths;
        for (int n = 1; n <= 13; ++n)
            paths << QStringLiteral("ANLGIN/%1/%2:%3").arg(n).arg(key, value);
        if (withUsb)
            paths << QStringLiteral("USBIN/1/%1:%2").arg(key, value);
        return QStringLiteral("set ") + paths.join(QLatin1Char(' '));
    }

    // The commands the unit received before a marker sent now. The queue keeps
    // its order, so "nothing was sent" needs no waiting for silence.
    QStringList commandsBeforeMarker()
    {
        const QString marker = QStringLiteral("get DEVICE/NAME");
        // The spy exists before the marker is sent, so a line that arrives is counted from the
        // start. The loop looks at the record before it waits, and again after each line, because
        // earlier commands may come in first.
        QSignalSpy lines(s.unit, &FakeUnit::lineReceived);
        s.protocol->get(QStringLiteral("DEVICE/NAME"));
        while (!s.unit->commands().contains(marker)) {
            if (!lines.wait(TestWait::reply))
                return {QStringLiteral("<marker never arrived>")};
        }
        QStringList out = s.unit->commands();
        // The marker was queued last, so it is the last entry; what stays is what the model sent.
        out.removeLast();
        return out;
    }

private slots:
    // One logged-in session for the whole class; each case gets a fresh model.
    void initTestCase()
    {
        // If this fails, Qt Test runs none of the test functions.
        QVERIFY(s.start());
        s.unit->notifyAfterSet = false;  // the model is not listening; keeps one reply per command
    }
    void cleanupTestCase() { s.stop(); }
    void init()
    {
        // Also drops the marker of the previous case. Left in place, it would end the wait in
        // commandsBeforeMarker at once, before the new commands had arrived.
        s.unit->clearReceived();
        model.reset(new InputQRT2408);
        model->m_protocol = s.protocol;
    }
    void cleanup() { model.reset(); }

    // 12 channels of 35 paths, then the USB input's 7; channel 13 never.
    void requestAllData()
    {
        // The order matters as well as the content, since the received paths are compared as one
        // ordered list.
        const QStringList analogKeys{
            "FADER", "METER/PRE", "NAME", "SEL", "PAD", "PHANT", "GAIN", "TRIM", "AMUTING", "MMUTING", "HSUP",
            "FLINK", "FLOCK", "STLINK", "PNLFADER", "PSTFADER", "COMP/ENABLE", "COMP/THRE", "COMP/RATIO",
            "COMP/GAIN", "COMP/ATK", "COMP/REL", "COMP/METER", "EQ/ENABLE", "EQ/LO/GAIN", "EQ/LO/FREQ",
            "EQ/LOWCUT", "EQ/1/GAIN", "EQ/1/FREQ", "EQ/1/Q", "EQ/2/GAIN", "EQ/2/FREQ", "EQ/2/Q", "EQ/HI/GAIN",
            "EQ/HI/FREQ"};
        const QStringList usbKeys{"FADER", "METER/PRE", "NAME", "FLINK", "FLOCK", "PNLFADER", "PSTFADER"};
        QStringList expected;
        for (int n = 1; n <= 12; ++n) {
            for (const QString &k : analogKeys)
                expected << QStringLiteral("ANLGIN/%1/%2").arg(n).arg(k);
        }
        for (const QString &k : usbKeys)
            expected << QStringLiteral("USBIN/1/") + k;
        // Guards the hand-written lists: 12 * 35 + 7 = 427.
        QCOMPARE(expected.size(), 427);

        model->requestAllData();
        const QStringList lines = commandsBeforeMarker();

        // The protocol may cut a long line in two, but never joins two
        // channels' requests: every line asks for one channel only.
        QStringList paths;
        for (const QString &line : lines) {
            // A double space would turn into an empty path in the split below.
            QVERIFY2(line.startsWith("get ") && !line.contains("  "), qPrintable(line));
            // Drops the four characters of "get ".
            const QStringList linePaths = line.mid(4).split(' ');
            // The first two sections name the channel: "ANLGIN/1/METER/PRE" gives "ANLGIN/1".
            const QString channel = linePaths.first().section('/', 0, 1);
            for (const QString &p : linePaths)
                QCOMPARE(p.section('/', 0, 1), channel);
            // Collecting the paths in order of arrival makes the result independent of where a
            // long line was cut.
            paths += linePaths;
        }
        QCOMPARE(paths, expected);
        // Shows that the first paths share one line, which the joined list cannot tell. With no
        // lines at all the comparison above has already ended the test, so first() has an entry to
        // read.
        QCOMPARE(lines.first().left(44), QStringLiteral("get ANLGIN/1/FADER ANLGIN/1/METER/PRE ANLGIN"));
    }

    // The answers to the request fill the model through the reply parser.
    void requestAnswersFillModel()
    {
        // The values are placed in the unit before the request, so its answers carry them.
        s.unit->setParameter("ANLGIN/3/FADER", "-12.0");
        s.unit->setParameter("ANLGIN/3/NAME", "\"Guitar Amp\"");
        s.unit->setParameter("ANLGIN/12/EQ/2/Q", "4.0");
        s.unit->setParameter("ANLGIN/13/FADER", "-30.0");  // never asked for
        s.unit->setParameter("USBIN/1/FLINK", "ON");
        // Only this case listens to the answers; the connection ends when cleanup destroys the
        // model.
        connect(s.protocol, &MixerProtocol::readyRead, model.get(), [this](const QString &t) { feed(*model, t); });
        model->requestAllData();
        // The USB paths are requested last and the order is kept, so once this flag is true the
        // analog answers have been handled and can be checked without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(model->usbinFlink(), QList<bool>{true}, TestWait::reply);
        QCOMPARE(model->anlginFader().at(2), QStringLiteral("-12.0"));
        QCOMPARE(model->anlginName().at(2), QStringLiteral("Guitar Amp"));
        // Channel 12 is index 11, and the text "4.0" of band 2 is stored as step 15.
        QCOMPARE(model->anlginEqHighMidQ().at(11), 15);
        // The unit holds -30.0 for channel 13, but the model still shows its initial value because
        // that path was not requested.
        QCOMPARE(model->anlginFader().at(12), QStringLiteral("0.0"));
    }

    // One call; `sent` is the one command the unit receives, "" for none.
    void setters_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("sent");
        const QStringList none;
        // -1 read as an unsigned 32-bit number is 2^32 - 1 = 4294967295. It does not fit a signed
        // 32-bit int, so the "n" column is qint64.
        const qint64 qmlMinusOne = 4294967295LL;
        auto row = [](const char *name, const QStringList &before, const char *method, qint64 n, const QVariant &v,
                      const QString &sent) {
            QTest::newRow(name) << before << QByteArray(method) << n << v << sent;
        };
        row("faderSent", none, "setAnlginFader", 2, "-10.0", "set ANLGIN/3/FADER:-10.0");
        row("faderEmptySendsNothing", none, "setAnlginFader", 2, "", "");
        row("faderEqualSendsNothing", none, "setAnlginFader", 2, "0.0", "");
        // The comparison is with the last reported value, not with the initial one.
        row("faderEqualToReportSendsNothing", {"ANLGIN/3/FADER:-10.0"}, "setAnlginFader", 2, "-10.0", "");
        // Index 12 is channel 13, which requestAllData leaves out but the setters still reach.
        row("faderChannel13Sent", none, "setAnlginFader", 12, "-INF", "set ANLGIN/13/FADER:-INF");
        row("faderIndex13SendsNothing", none, "setAnlginFader", 13, "-10.0", "");
        row("faderQmlMinusOneSendsNothing", none, "setAnlginFader", qmlMinusOne, "-10.0", "");
        // "0" and "0.0" are the same number but different text, so the command goes out.
        row("trimComparedAsText", none, "setAnlginTrim", 0, "0", "set ANLGIN/1/TRIM:0");
        row("trimEqualSendsNothing", none, "setAnlginTrim", 0, "0.0", "");
        row("trimQmlMinusOneSendsNothing", none, "setAnlginTrim", qmlMinusOne, "3.0", "");
        // This switch is sent as MIC or LINE, not as ON or OFF.
        row("selTrueIsMic", none, "setAnlginSel", 7, true, "set ANLGIN/8/SEL:MIC");
        row("selFalseIsLine", none, "setAnlginSel", 7, false, "set ANLGIN/8/SEL:LINE");
        row("padOn", none, "setAnlginPad", 0, true, "set ANLGIN/1/PAD:ON");
        // Unlike the faders, the switch is not compared with the stored state, so a repeated value
        // is sent again.
        row("padOffSentThoughStored", {"ANLGIN/1/PAD:OFF"}, "setAnlginPad", 0, false, "set ANLGIN/1/PAD:OFF");
        row("padMinusOneSendsNothing", none, "setAnlginPad", -1, true, "");
        row("padIndex13SendsNothing", none, "setAnlginPad", 13, true, "");
        row("phantomOn", none, "setAnlginPhantom", 4, true, "set ANLGIN/5/PHANT:ON");
        row("compEnableOff", none, "setAnlginCompEnable", 1, false, "set ANLGIN/2/COMP/ENABLE:OFF");
        row("compThresholdDecimal", none, "setAnlginCompThreshold", 3, -20, "set ANLGIN/4/COMP/THRE:-20");
        // The ratio goes out as passed; 1000 is not turned into INF.
        row("compRatioAsGiven", none, "setAnlginCompRatio", 0, "1000", "set ANLGIN/1/COMP/RATIO:1000");
        row("compAttackSent", none, "setAnlginCompAttack", 0, "30", "set ANLGIN/1/COMP/ATK:30");
        // "2" is the attack a new model holds, as "10" is the release further down.
        row("compAttackEqualSendsNothing", none, "setAnlginCompAttack", 0, "2", "");
        row("compAttackEqualToReportSendsNothing", {"ANLGIN/1/COMP/ATK:30"}, "setAnlginCompAttack", 0, "30", "");
        row("compAttackQmlMinusOneSendsNothing", none, "setAnlginCompAttack", qmlMinusOne, "30", "");
        row("compReleaseSent", none, "setAnlginCompRelease", 11, "230", "set ANLGIN/12/COMP/REL:230");
        row("compReleaseEqualSendsNothing", none, "setAnlginCompRelease", 11, "10", "");
        row("eqEnableOn", none, "setAnlginEqEnable", 0, true, "set ANLGIN/1/EQ/ENABLE:ON");
        row("eqLowGain", none, "setAnlginEqLowGain", 0, "-3", "set ANLGIN/1/EQ/LO/GAIN:-3");
        row("eqLowFreq", none, "setAnlginEqLowFreq", 0, "125", "set ANLGIN/1/EQ/LO/FREQ:125");
        row("eqLowMidGain", none, "setAnlginEqLowMidGain", 0, "2", "set ANLGIN/1/EQ/1/GAIN:2");
        row("eqLowMidFreq", none, "setAnlginEqLowMidFreq", 0, "500", "set ANLGIN/1/EQ/1/FREQ:500");
        // The wire carries the Q text itself, although the model stores a step index once it is
        // reported.
        row("eqLowMidQText", none, "setAnlginEqLowMidQ", 0, "2.0", "set ANLGIN/1/EQ/1/Q:2.0");
        row("eqHighMidGain", none, "setAnlginEqHighMidGain", 0, "4", "set ANLGIN/1/EQ/2/GAIN:4");
        row("eqHighMidFreq", none, "setAnlginEqHighMidFreq", 0, "2500", "set ANLGIN/1/EQ/2/FREQ:2500");
        row("eqHighMidQText", none, "setAnlginEqHighMidQ", 0, "10.0", "set ANLGIN/1/EQ/2/Q:10.0");
        row("eqHighGain", none, "setAnlginEqHighGain", 0, "-6", "set ANLGIN/1/EQ/HI/GAIN:-6");
        row("eqHighFreq", none, "setAnlginEqHighFreq", 12, "8000", "set ANLGIN/13/EQ/HI/FREQ:8000");
        row("eqHighFreqMinusOneSendsNothing", none, "setAnlginEqHighFreq", -1, "8000", "");
        row("usbFaderMinusInf", none, "setUsbinFader", 0, "-INF", "set USBIN/1/FADER:-INF");
        row("usbFaderEqualSendsNothing", none, "setUsbinFader", 0, "0.0", "");
        row("usbFaderEmptySendsNothing", none, "setUsbinFader", 0, "", "");
        row("usbFaderIndex1SendsNothing", none, "setUsbinFader", 1, "-10.0", "");
        row("flinkOn", none, "setAnlginFlink", 2, true, "set ANLGIN/3/FLINK:ON");
        row("flockOff", none, "setAnlginFlock", 2, false, "set ANLGIN/3/FLOCK:OFF");
        row("usbFlinkOn", none, "setUsbinFlink", 0, true, "set USBIN/1/FLINK:ON");
        row("usbFlockOn", none, "setUsbinFlock", 0, true, "set USBIN/1/FLOCK:ON");
        row("usbFlockIndex1SendsNothing", none, "setUsbinFlock", 1, true, "");
        row("hsupOn", none, "setAnlginHsup", 9, true, "set ANLGIN/10/HSUP:ON");
        row("amutingOn", none, "setAnlginAmuting", 0, true, "set ANLGIN/1/AMUTING:ON");
        row("mmutingOff", none, "setAnlginMmuting", 0, false, "set ANLGIN/1/MMUTING:OFF");
        row("stlinkOn", none, "setAnlginStlink", 6, true, "set ANLGIN/7/STLINK:ON");
        row("nameQuoted", none, "setAnlginName", 0, "Vocal", "set ANLGIN/1/NAME:\"Vocal\"");
        // Quotes frame the name on the wire, so those inside it are taken out.
        row("nameQuotesRemoved", none, "setAnlginName", 0, "a\"b\"c", "set ANLGIN/1/NAME:\"abc\"");
        // Carriage return, line feed and tab are dropped and the rest closes up. A line break kept
        // in the name would split the command into two lines for the unit.
        row("nameLineBreaksRemoved", none, "setAnlginName", 0, "a\r\nset X:1\tb", "set ANLGIN/1/NAME:\"aset X:1b\"");
        // Names are sent without a comparison, even when the model already holds the same text.
        row("nameSentThoughEqual", none, "setAnlginName", 0, "Input1", "set ANLGIN/1/NAME:\"Input1\"");
        row("nameJapanese", none, "setAnlginName", 2, "マイク", "set ANLGIN/3/NAME:\"マイク\"");
        // The limit is 96 bytes of UTF-8, not 96 characters; for ASCII the two are equal.
        row("name100AsciiGives96", none, "setAnlginName", 0, QString(100, 'a'),
            "set ANLGIN/1/NAME:\"" + QString(96, 'a') + "\"");
        // 95 bytes and the two of "ä" make 97, so the letter is left out whole instead of being
        // cut in half. The "b" after it is not moved up into the free byte, which leaves 95.
        row("nameTwoByteAcross96Gives95", none, "setAnlginName", 0, QString(95, 'a') + QString::fromUtf8("äbbb"),
            "set ANLGIN/1/NAME:\"" + QString(95, 'a') + "\"");
        // Each character takes three bytes, so 32 of them fill the 96 exactly and the 33rd is
        // dropped.
        row("name33ThreeByteGives32", none, "setAnlginName", 0, QString(33, QChar(0x3042)),
            "set ANLGIN/1/NAME:\"" + QString(32, QChar(0x3042)) + "\"");
        row("nameMinusOneSendsNothing", none, "setAnlginName", -1, "X", "");
        row("usbName", none, "setUsbinName", 0, "PC \"Audio\"", "set USBIN/1/NAME:\"PC Audio\"");
        row("usbNameIndex1SendsNothing", none, "setUsbinName", 1, "PC", "");
        row("preMeterOn", none, "setPreMeterEnable", 0, true, meterText("METER/PRE", "ON", true));
        row("preMeterOff", none, "setPreMeterEnable", 0, false, meterText("METER/PRE", "OFF", true));
        row("postMeterOn", none, "setPostMeterEnable", 0, true, meterText("METER/POST", "ON", true));
        row("postMeterOff", none, "setPostMeterEnable", 0, false, meterText("METER/POST", "OFF", true));
        // The compressor meter switch has no USB path, so 13 paths are expected instead of 14.
        row("compGrMeterOnNoUsb", none, "setCompGrMeterEnable", 0, true, meterText("COMP/METER", "ON", false));
        row("compGrMeterOffNoUsb", none, "setCompGrMeterEnable", 0, false, meterText("COMP/METER", "OFF", false));
    }
    void setters()
    {
        QFETCH(QStringList, before);
        QFETCH(QByteArray, method);
        QFETCH(qint64, n);
        QFETCH(QVariant, value);
        QFETCH(QString, sent);
        // Fed before the snapshot, so these reports are not taken for changes made by the setter.
        for (const QString &t : before)
            feed(*model, t);
        const Snapshot old = snapshot(*model);
        QVERIFY(invokeSetter(model.get(), method, n, value));
        // An empty "sent" means an empty list; otherwise exactly one command must have arrived, so
        // a second one would fail too.
        QCOMPARE(commandsBeforeMarker(), sent.isEmpty() ? QStringList() : QStringList{sent});
        // A setter changes nothing locally; only meter levels are reset by the switches.
        QStringList changed = differences(old, snapshot(*model));
        // The lookahead drops entries such as "usbinPreMeterData[0]=-120" and keeps
        // "usbinPreMeter[0]=true", so a flag switched without a report would still fail.
        changed = changed.filter(QRegularExpression("^(?!\\w+MeterData\\[)"));
        QCOMPARE(changed, QStringList());
    }

    void notLoggedInSendsNothing()
    {
        // Detaches only the model. The marker goes through the session's own pointer, so the unit
        // can still confirm that nothing came before it.
        model->m_protocol = nullptr;
        model->setAnlginFader(0, QStringLiteral("-5.0"));
        model->setAnlginName(0, QStringLiteral("X"));
        model->requestAllData();
        model->setPreMeterEnable(true);  // still resets the levels
        QCOMPARE(model->usbinPreMeterData(), QList<double>{-120.0});
        QCOMPARE(commandsBeforeMarker(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestInputWire)
#include "tst_inputwire.moc"
