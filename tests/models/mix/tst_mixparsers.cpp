/*
 * Tests the mix parsers in two setups. A bare model gets single tokens, and the tests compare the
 * stored value and the full list of signals. The Offline fixture joins a model to a protocol that
 * sends each set back as a reply, so a sequence of sets runs through the same parsers and shows
 * how grouped sends move together. Scenarios are table rows whose order of sets matters, because
 * distances between levels depend on who led the group and when. Tokens count buses and sends from
 * 1, list entries from 0.
 */
#include "mixtestsupport.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

// The mix reply parsers (values stored, signals only on change, tokens out of
// range dropped), the offline fader-group and mute follow driven through a
// real protocol's echo, and the mix meters.
class TestMixParsers : public QObject
{
    Q_OBJECT

    // An offline session: the protocol echoes every set to the model, as the
    // connection controller routes it.
    struct Offline {
        // Declared before the model, so it is destroyed after it: the model's pointer to it stays
        // valid, and the connection ends with the model while the protocol still exists.
        MixerProtocol protocol;
        MixQRT2408 mix;
        // With demoDefaults false the protocol still echoes but the model stays in its online
        // state, which is how onlineNoFollow separates the two.
        explicit Offline(bool demoDefaults = true)
        {
            mix.m_protocol = &protocol;
            // The route must exist before the first set, or its echo would not reach the model.
            routeToMix(protocol, mix);
            if (demoDefaults)
                mix.setDemoModeData();
            protocol.enterDemoMode();
        }
        // Nothing here runs an event loop, so an echo has to reach the model before set() returns;
        // the checks made right after run() rely on that.
        void run(const QStringList &sets)
        {
            for (const QString &s : sets) {
                // Compares the text, not the pointer. The marker has no block prefix, so it cannot
                // be mistaken for a real set.
                if (s == demoDefaultsStep)
                    mix.setDemoModeData();  // offline mode entered again
                else
                    protocol.set(s);
            }
        }
        static constexpr const char *demoDefaultsStep = "<demo defaults>";
    };

    // "property[entry]=value" checks of the follow scenarios.
    static void verifyChecks(const MixQRT2408 &mix, const QStringList &checks)
    {
        for (const QString &check : checks) {
            // For "mixAnlgin2Fader[0]=-9.0", open is 15 and close is 17, which gives the property
            // mixAnlgin2Fader, entry 0 and the expected text "-9.0". The entry is a list index, so
            // [1] means MIX/2.
            const int open = check.indexOf(QLatin1Char('['));
            const int close = check.indexOf(QLatin1String("]="));
            const QByteArray property = check.left(open).toLatin1();
            const int entry = check.mid(open + 1, close - open - 1).toInt();
            const QString expected = check.mid(close + 2);
            // Both sides carry the check itself, so a failure message names the scenario step.
            // Values are compared as text, switches as "true" or "false". The first mismatch
            // leaves this function and the remaining checks of the row are not made.
            QCOMPARE(entryOf(mix, property.constData(), entry).toString() + QStringLiteral(" <- ") + check,
                     expected + QStringLiteral(" <- ") + check);
        }
    }

private slots:
    // For an ignored token, value is the default of the entry most likely to be hit by mistake,
    // and the empty signal list shows that no exposed property reported a change.
    void parserRules_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("emitted");
        const QStringList none;
        // Mix bus keys
        QTest::newRow("nameStoredUnquoted") << "MIX/2/NAME:\"Stage\"" << "mixName" << 1 << QVariant("Stage") << QStringList{"mixNameChanged"};
        QTest::newRow("busMute") << "MIX/1/MUTE:ON" << "mixMute" << 0 << QVariant(true) << QStringList{"mixMuteChanged"};
        // Level signals carry the index of the bus, 1 for MIX/2; the mute, meter, link and name
        // signals have no argument.
        QTest::newRow("busLevelCarriesBusIndex") << "MIX/2/FADER:-10.0" << "mixFader" << 1 << QVariant("-10.0") << QStringList{"mixFaderChanged(1)"};
        QTest::newRow("busMeterSwitch") << "MIX/3/METER:ON" << "mixMeter" << 2 << QVariant(true) << QStringList{"mixMeterChanged"};
        QTest::newRow("busLinkOnUnitSide") << "MIX/4/LINK:ON" << "mixMasterLink" << 3 << QVariant(true) << QStringList{"mixMasterLinkChanged"};
        QTest::newRow("keysWithoutRegardToCase") << "mix/1/mute:on" << "mixMute" << 0 << QVariant(true) << QStringList{"mixMuteChanged"};
        // Reads the last bus, to show that 5 is dropped and not clamped to 4.
        QTest::newRow("busFiveIgnored") << "MIX/5/MUTE:ON" << "mixMute" << 3 << QVariant(false) << none;
        QTest::newRow("busZeroIgnored") << "MIX/0/MUTE:ON" << "mixMute" << 0 << QVariant(false) << none;
        QTest::newRow("busNotANumberIgnored") << "MIX/X/MUTE:ON" << "mixMute" << 0 << QVariant(false) << none;
        // Without a colon there is no value, and the stored level must not become empty text.
        QTest::newRow("tokenWithoutValueIgnored") << "MIX/1/FADER" << "mixFader" << 0 << QVariant("0.0") << none;
        QTest::newRow("keyWithoutItsValueIgnored") << "MIX/1/MUTE/X:ON" << "mixMute" << 0 << QVariant(false) << none;
        QTest::newRow("unknownKeyIgnored") << "MIX/1/FOO:ON" << "mixMute" << 0 << QVariant(false) << none;
        // Sends
        QTest::newRow("sendLevel") << "MIX/1/ANLGIN/3/FADER:-10.0" << "mixAnlgin3Fader" << 0 << QVariant("-10.0") << QStringList{"mixAnlgin3FaderChanged(0)"};
        QTest::newRow("sendLevelBus4") << "MIX/4/ANLGIN/8/FADER:-INF" << "mixAnlgin8Fader" << 3 << QVariant("-INF") << QStringList{"mixAnlgin8FaderChanged(3)"};
        // ERR1 depends on the kind of send: an analog level keeps its old value, while the USB
        // level in the next row takes the text as it came.
        QTest::newRow("analogErr1Ignored") << "MIX/1/ANLGIN/2/FADER:ERR1" << "mixAnlgin2Fader" << 0 << QVariant("0.0") << none;
        QTest::newRow("usbErr1Stored") << "MIX/1/USBIN/1/FADER:ERR1" << "mixUsbin1Fader" << 0 << QVariant("ERR1") << QStringList{"mixUsbin1FaderChanged(0)"};
        QTest::newRow("secondUsbSendOwnRecord") << "MIX/3/USBIN/2/FADER:-3.5" << "mixUsbin2Fader" << 2 << QVariant("-3.5") << QStringList{"mixUsbin2FaderChanged(2)"};
        // Same token as the row above, but read from the first USB send, to prove that the two do
        // not share a record.
        QTest::newRow("secondUsbSendLeavesFirst") << "MIX/3/USBIN/2/FADER:-3.5" << "mixUsbin1Fader" << 2 << QVariant("0.0") << QStringList{"mixUsbin2FaderChanged(2)"};
        QTest::newRow("sendMute12") << "MIX/4/ANLGIN/12/MUTE:ON" << "mixAnlgin12Mute" << 3 << QVariant(true) << QStringList{"mixAnlgin12MuteChanged"};
        QTest::newRow("sendGroup") << "MIX/2/ANLGIN/5/GROUP:3" << "mixAnlgin5Group" << 1 << QVariant(3) << QStringList{"mixAnlgin5GroupChanged"};
        // Groups run from 1 to 4, with 0 for none; a number outside is dropped, not clamped, so
        // the send keeps its group.
        QTest::newRow("groupAboveFourIgnored") << "MIX/1/ANLGIN/5/GROUP:7" << "mixAnlgin5Group" << 0 << QVariant(0) << none;
        QTest::newRow("negativeGroupIgnored") << "MIX/1/ANLGIN/5/GROUP:-1" << "mixAnlgin5Group" << 0 << QVariant(0) << none;
        // OFF is stored as group 0, which the send already has, so there is no change to signal.
        QTest::newRow("groupOffWhenNoneIsQuiet") << "MIX/1/ANLGIN/5/GROUP:OFF" << "mixAnlgin5Group" << 0 << QVariant(0) << none;
        QTest::newRow("balanceUnquoted") << "MIX/2/ANLGIN/5/BALANCE:\"L10\"" << "mixAnlgin5Balance" << 1 << QVariant("L10") << QStringList{"mixAnlgin5BalanceChanged"};
        QTest::newRow("pan") << "MIX/1/ANLGIN/8/PAN:R20" << "mixAnlgin8Pan" << 0 << QVariant("R20") << QStringList{"mixAnlgin8PanChanged"};
        QTest::newRow("sendLink") << "MIX/1/ANLGIN/7/LINK:ON" << "mixAnlgin7Link" << 0 << QVariant(true) << QStringList{"mixAnlgin7LinkChanged"};
        QTest::newRow("usbSendGroup") << "MIX/2/USBIN/2/GROUP:1" << "mixUsbin2Group" << 1 << QVariant(1) << QStringList{"mixUsbin2GroupChanged"};
        // The analog sends end at 13. Reading send 1 shows that 14 does not wrap round to the
        // start.
        QTest::newRow("analog14Ignored") << "MIX/1/ANLGIN/14/MUTE:ON" << "mixAnlgin1Mute" << 0 << QVariant(false) << none;
        QTest::newRow("usb3Ignored") << "MIX/1/USBIN/3/MUTE:ON" << "mixUsbin1Mute" << 0 << QVariant(false) << none;
        QTest::newRow("sendWithoutKeyIgnored") << "MIX/1/ANLGIN/3" << "mixAnlgin3Fader" << 0 << QVariant("0.0") << none;
        QTest::newRow("sendWithoutNumberIgnored") << "MIX/1/ANLGIN:ON" << "mixAnlgin1Mute" << 0 << QVariant(false) << none;
        // Send 9 is stored without a signal on this bus, and send 8, the last one listed, must not
        // take its value.
        QTest::newRow("analog9MuteHasNoSignalOnUsbOut") << "USBOUT/1/ANLGIN/9/MUTE:ON" << "usbOutAnlgin8Mute" << 0 << QVariant(false) << none;
        // USB-out bus
        QTest::newRow("usbOutLevelCarriesZero") << "USBOUT/1/FADER:-6.0" << "usbOutFader" << 0 << QVariant("-6.0") << QStringList{"usbOutFaderChanged(0)"};
        QTest::newRow("usbOutSendLevel") << "USBOUT/1/ANLGIN/4/FADER:-1.0" << "usbOutAnlgin4Fader" << 0 << QVariant("-1.0") << QStringList{"usbOutAnlgin4FaderChanged(0)"};
        QTest::newRow("usbOutSendMute") << "USBOUT/1/USBIN/2/MUTE:ON" << "usbOutUsbin2Mute" << 0 << QVariant(true) << QStringList{"usbOutUsbin2MuteChanged"};
        QTest::newRow("usbOutMeterSwitch") << "USBOUT/1/METER:ON" << "usbOutMeter" << 0 << QVariant(true) << QStringList{"usbOutMeterChanged"};
        QTest::newRow("usbOutLink") << "USBOUT/1/LINK:ON" << "usbOutMasterLink" << 0 << QVariant(true) << QStringList{"usbOutMasterLinkChanged"};
        QTest::newRow("usbOutBusTwoIgnored") << "USBOUT/2/MUTE:ON" << "usbOutMute" << 0 << QVariant(false) << none;
        // The name must not end up on the first mix bus either, which shares the number 1.
        QTest::newRow("usbOutHasNoName") << "USBOUT/1/NAME:\"X\"" << "mixName" << 0 << QVariant("Mix1") << none;
        // Rec-out selectors
        QTest::newRow("selectorSwitch") << "RECOUT/2/MIX/3/MUTE:ON" << "recOutMix3Mute" << 1 << QVariant(true) << QStringList{"recOutMix3MuteChanged"};
        QTest::newRow("selectorName") << "RECOUT/1/NAME:\"Rec\"" << "recOutName" << 0 << QVariant("Rec") << QStringList{"recOutNameChanged"};
        // Checks selector 2, the last one, for the same reason as the bus five row: out of range
        // means dropped.
        QTest::newRow("selectorThreeIgnored") << "RECOUT/3/MIX/1/MUTE:ON" << "recOutMix1Mute" << 1 << QVariant(false) << none;
        QTest::newRow("selectorMixFiveIgnored") << "RECOUT/1/MIX/5/MUTE:ON" << "recOutMix4Mute" << 0 << QVariant(false) << none;
        QTest::newRow("selectorWithoutKeyIgnored") << "RECOUT/1/MIX/1" << "recOutMix1Mute" << 0 << QVariant(false) << none;
    }
    void parserRules()
    {
        QFETCH(QString, token);
        QFETCH(QString, property);
        QFETCH(int, entry);
        QFETCH(QVariant, value);
        QFETCH(QStringList, emitted);
        MixQRT2408 mix;
        SignalRecorder rec(&mix);
        deliverToMix(mix, token);
        QCOMPARE(entryOf(mix, qPrintable(property), entry), value);
        // The whole list is compared, so an extra signal from another property fails the row as
        // well.
        QCOMPARE(rec.events, emitted);
        deliverToMix(mix, token);  // the same report again changes nothing
        QCOMPARE(rec.events, emitted);
    }

    void selectorSwitchesOff()
    {
        MixQRT2408 mix;
        // In a fresh model this switch is already false and OFF would change nothing; the demo
        // defaults set it to true for both selectors.
        mix.setDemoModeData();
        SignalRecorder rec(&mix);
        deliverToMix(mix, QStringLiteral("RECOUT/2/MIX/3/MUTE:OFF"));
        QCOMPARE(listOf(mix, "recOutMix3Mute"), (QVariantList{true, false}));
        QCOMPARE(rec.events, QStringList{"recOutMix3MuteChanged"});
    }

    void groupOffForLeaderClearsGroup()
    {
        MixQRT2408 mix;
        deliverToMix(mix, QStringLiteral("MIX/1/ANLGIN/5/GROUP:2"));
        // Attached after the send has joined group 2, so that only the signal for leaving is
        // counted.
        SignalRecorder rec(&mix);
        deliverToMix(mix, QStringLiteral("MIX/1/ANLGIN/5/GROUP:OFF"));
        QCOMPARE(entryOf(mix, "mixAnlgin5Group", 0), QVariant(0));
        QCOMPARE(rec.events, QStringList{"mixAnlgin5GroupChanged"});
    }

    // Offline, the protocol echoes each set through the parsers, which move
    // the other sends of a fader group as the unit would.
    void groupFollow_data()
    {
        // False in this column leaves the model online although the protocol echoes.
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QStringList>("checks");
        // Leaves send 1 at 0.0 and send 2 at -6.0 in the same group. The level is set before the
        // sends join, so it moves nothing else, and the distance between them is 6.
        const QStringList pairInGroup1{"MIX/1/ANLGIN/2/FADER:-6.0", "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/2/GROUP:1"};
        // The distance comes from the levels before the leader's report: 0.0 - (-6.0) = 6, so at
        // -3.0 the follower goes to -3.0 - 6 = -9.0.
        QTest::newRow("leaderTakesLeadAndMovesFollower") << true << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0"}
            << QStringList{"mixAnlgin1Fader[0]=-3.0", "mixAnlgin2Fader[0]=-9.0"};
        // The distance of 6 is kept over both moves: 10.0 - 6 = 4.0.
        QTest::newRow("leaderToTopKeepsDistance") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", "MIX/1/ANLGIN/1/FADER:10.0"}
            << QStringList{"mixAnlgin2Fader[0]=4.0"};
        // "-INF" counts as -127, so the follower would be at -133, which is below the floor and is
        // written as "-INF" too.
        QTest::newRow("leaderToMinusInfinity") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", "MIX/1/ANLGIN/1/FADER:-INF"}
            << QStringList{"mixAnlgin1Fader[0]=-INF", "mixAnlgin2Fader[0]=-INF"};
        // The distance is 0.0 - 3.0 = -3, so the follower would reach 13.0 and is held at 10.0. On
        // the way back it returns to 3.0, because the leader keeps the distance it took first; one
        // taken anew from the clamped level would be 0 and give 0.0.
        QTest::newRow("followerClampedAtTopReturns") << true
            << QStringList{"MIX/1/ANLGIN/2/FADER:3.0", "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/2/GROUP:1",
                           "MIX/1/ANLGIN/1/FADER:10.0", "MIX/1/ANLGIN/1/FADER:0.0"}
            << QStringList{"mixAnlgin2Fader[0]=3.0"};
        QTest::newRow("followerClampedAtTop") << true
            << QStringList{"MIX/1/ANLGIN/2/FADER:3.0", "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/1/FADER:10.0"}
            << QStringList{"mixAnlgin2Fader[0]=10.0"};
        // 0.2 - (0.3 - 0.1) is 2.8e-17 in binary arithmetic; it must land on 0.0.
        QTest::newRow("followerLandsOnZero") << true
            << QStringList{"MIX/1/ANLGIN/1/FADER:0.3", "MIX/1/ANLGIN/2/FADER:0.1", "MIX/1/ANLGIN/1/GROUP:1",
                           "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/1/FADER:0.2"}
            << QStringList{"mixAnlgin2Fader[0]=0.0"};
        // The distance is 1.0 - (-6.25) = 7.25, so the follower lands on -7.25. That value is
        // exact in binary, and the half is rounded away from zero, to -7.3.
        QTest::newRow("followerRoundedToOneDecimal") << true
            << QStringList{"MIX/1/ANLGIN/1/FADER:1.0", "MIX/1/ANLGIN/2/FADER:-6.25", "MIX/1/ANLGIN/1/GROUP:1",
                           "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/1/FADER:0.0"}
            << QStringList{"mixAnlgin2Fader[0]=-7.3"};
        // -6.0 - 6 is written "-12.0", not "-12"; levels are compared as text, so the form counts.
        QTest::newRow("wholeNumberWrittenWithDecimal") << true
            << QStringList{"MIX/1/ANLGIN/2/FADER:-6.0", "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/1/FADER:-6.0"}
            << QStringList{"mixAnlgin2Fader[0]=-12.0"};
        // The distance is 120, and -10.0 - 120 = -130 lies below the floor.
        QTest::newRow("followerBelowFloorIsMinusInfinity") << true
            << QStringList{"MIX/1/ANLGIN/2/FADER:-120.0", "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/1/FADER:-10.0"}
            << QStringList{"mixAnlgin2Fader[0]=-INF"};
        // Send 2 starts level with the leader and so takes the same -5.0. Send 3 is in another
        // group, and send 2 of MIX/2 has the same group number on another bus, so both stay at
        // 0.0.
        QTest::newRow("otherGroupAndOtherBusStay") << true
            << QStringList{"MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/3/GROUP:2", "MIX/2/ANLGIN/2/GROUP:1",
                           "MIX/1/ANLGIN/1/FADER:-5.0"}
            << QStringList{"mixAnlgin2Fader[0]=-5.0", "mixAnlgin3Fader[0]=0.0", "mixAnlgin2Fader[1]=0.0"};
        // A group spans analog and USB sends of one bus: the distance is 6, and -3.0 - 6 = -9.0.
        QTest::newRow("usbSendFollowsOnUsbOutBus") << true
            << QStringList{"USBOUT/1/USBIN/2/FADER:-6.0", "USBOUT/1/ANLGIN/1/GROUP:1", "USBOUT/1/USBIN/2/GROUP:1",
                           "USBOUT/1/ANLGIN/1/FADER:-3.0"}
            << QStringList{"usbOutUsbin2Fader[0]=-9.0"};
        // Leaving the group clears the lead, so rejoining takes fresh distances.
        QTest::newRow("leaderLeavingGivesUpLead") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", "MIX/1/ANLGIN/1/GROUP:OFF", "MIX/1/ANLGIN/1/FADER:0.0",
                                          "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/1/FADER:5.0"}
            << QStringList{"mixAnlgin2Fader[0]=-4.0"};
        // Send 3 joins at -10.0 while the leader is at -3.0, so its distance is 7; send 2 keeps
        // its own 6. With the leader at 0.0 they land on -7.0 and -6.0.
        QTest::newRow("joinerTakesDistanceToLeader") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", "MIX/1/ANLGIN/3/FADER:-10.0", "MIX/1/ANLGIN/3/GROUP:1",
                                          "MIX/1/ANLGIN/1/FADER:0.0"}
            << QStringList{"mixAnlgin2Fader[0]=-6.0", "mixAnlgin3Fader[0]=-7.0"};
        // Mutes need no leader: the report of send 3 switches send 1 and the USB send of MIX/2.
        // The same group number on MIX/1 is a separate group.
        QTest::newRow("muteFollowsGroupOnItsBus") << true
            << QStringList{"MIX/2/ANLGIN/1/GROUP:3", "MIX/2/ANLGIN/3/GROUP:3", "MIX/2/USBIN/1/GROUP:3", "MIX/1/ANLGIN/1/GROUP:3",
                           "MIX/2/ANLGIN/3/MUTE:ON"}
            << QStringList{"mixAnlgin1Mute[1]=true", "mixAnlgin3Mute[1]=true", "mixUsbin1Mute[1]=true", "mixAnlgin1Mute[0]=false"};
        // No mute is sent for send 2; joining alone makes it take the mute the group already has.
        QTest::newRow("joinerTakesGroupMute") << true
            << QStringList{"MIX/1/ANLGIN/1/GROUP:4", "MIX/1/ANLGIN/1/MUTE:ON", "MIX/1/ANLGIN/2/GROUP:4"}
            << QStringList{"mixAnlgin2Mute[0]=true"};
        // The second member to report takes the lead, with the distances of that moment.
        QTest::newRow("secondMemberTakesLead") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", "MIX/1/ANLGIN/2/FADER:-12.0"}
            << QStringList{"mixAnlgin1Fader[0]=-6.0", "mixAnlgin2Fader[0]=-12.0"};
        // When send 2 takes the lead it is at -9.0 and send 1 at -3.0, so its move to -12.0 takes
        // send 1 to -6.0. Send 1 then leads again with a distance of -6.0 - (-12.0) = 6, and at
        // 0.0 send 2 follows to -6.0.
        QTest::newRow("leadPassesBack") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", "MIX/1/ANLGIN/2/FADER:-12.0", "MIX/1/ANLGIN/1/FADER:0.0"}
            << QStringList{"mixAnlgin1Fader[0]=0.0", "mixAnlgin2Fader[0]=-6.0"};
        // A leader moving to another group gives up the old lead and leaves its members alone.
        QTest::newRow("leaderMovingToOtherGroupGivesUpLead") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", "MIX/1/ANLGIN/1/GROUP:2", "MIX/1/ANLGIN/1/FADER:0.0",
                                          "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/1/FADER:5.0"}
            << QStringList{"mixAnlgin2Fader[0]=-4.0"};
        // Send 2 went to -9.0 while send 1 still led it, and must stay there when send 1 drops to
        // -20.0 in group 2.
        QTest::newRow("movedLeaderLeavesOldGroup") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", "MIX/1/ANLGIN/1/GROUP:2", "MIX/1/ANLGIN/1/FADER:-20.0"}
            << QStringList{"mixAnlgin1Fader[0]=-20.0", "mixAnlgin2Fader[0]=-9.0"};
        // Send 1 enters group 2 at -3.0 with send 3 at -10.0, a distance of 7, so moving to 0.0
        // gives -7.0. Send 2 of the old group stays at -9.0.
        QTest::newRow("movedLeaderLeadsNewGroup") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/3/FADER:-10.0", "MIX/1/ANLGIN/3/GROUP:2", "MIX/1/ANLGIN/1/FADER:-3.0",
                                          "MIX/1/ANLGIN/1/GROUP:2", "MIX/1/ANLGIN/1/FADER:0.0"}
            << QStringList{"mixAnlgin3Fader[0]=-7.0", "mixAnlgin2Fader[0]=-9.0"};
        // The floor is -126.91 dB, not the -127 dB that "-INF" stands for.
        QTest::newRow("followerJustAboveFloor") << true
            << QStringList{"MIX/1/ANLGIN/2/FADER:-116.9", "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/1/FADER:-10.0"}
            << QStringList{"mixAnlgin2Fader[0]=-126.9"};
        // -10.0 - 116.95 = -126.95 is above -127 but below the floor of -126.91, so it becomes
        // "-INF".
        QTest::newRow("followerBetweenFloorAndMinus127") << true
            << QStringList{"MIX/1/ANLGIN/2/FADER:-116.95", "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/1/FADER:-10.0"}
            << QStringList{"mixAnlgin2Fader[0]=-INF"};
        // A follower at the bottom is not stuck there: the distance is 0.0 - (-127) = 127, and
        // 10.0 - 127 = -117.0.
        QTest::newRow("followerAtMinusInfCountsAsMinus127") << true
            << QStringList{"MIX/1/ANLGIN/2/FADER:-INF", "MIX/1/ANLGIN/1/GROUP:1", "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/1/FADER:10.0"}
            << QStringList{"mixAnlgin2Fader[0]=-117.0"};
        // Entering offline mode again forgets the leaders: the old leader
        // rejoining takes the lead afresh, with the distances of that moment.
        QTest::newRow("demoDefaultsClearLeaders") << true
            << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", Offline::demoDefaultsStep, "MIX/1/ANLGIN/2/FADER:-10.0",
                                          "MIX/1/ANLGIN/2/GROUP:1", "MIX/1/ANLGIN/1/FADER:-4.0", "MIX/1/ANLGIN/1/GROUP:1",
                                          "MIX/1/ANLGIN/1/FADER:0.0"}
            << QStringList{"mixAnlgin2Fader[0]=-6.0"};
        // Both sends are in group 1, but online the model only stores what is reported: send 2
        // keeps its level and its mute, since the unit itself would report them.
        QTest::newRow("onlineNoFollow") << false << pairInGroup1 + QStringList{"MIX/1/ANLGIN/1/FADER:-3.0", "MIX/1/ANLGIN/1/MUTE:ON"}
            << QStringList{"mixAnlgin2Fader[0]=-6.0", "mixAnlgin2Mute[0]=false"};
    }
    void groupFollow()
    {
        QFETCH(bool, demo);
        QFETCH(QStringList, sets);
        QFETCH(QStringList, checks);
        // A new pair for each row, so no leader or distance carries over from the row before.
        Offline o(demo);
        o.run(sets);
        verifyChecks(o.mix, checks);
    }

    void followSignalsFollowersThenLeader()
    {
        Offline o;
        o.run({"MIX/2/ANLGIN/1/GROUP:1", "MIX/2/ANLGIN/4/GROUP:1", "MIX/2/USBIN/2/GROUP:1"});
        SignalRecorder rec(&o.mix);
        o.protocol.set(QStringLiteral("MIX/2/ANLGIN/4/FADER:-2.0"));
        // Followers are signalled first, analog before USB, and the send that was set comes last,
        // so a handler of the leader's signal runs after the followers were reported.
        QCOMPARE(rec.events, (QStringList{"mixAnlgin1FaderChanged(1)", "mixUsbin2FaderChanged(1)", "mixAnlgin4FaderChanged(1)"}));
    }

    // A level setter compares with the echoed value, so a control the model
    // has just moved does not send it again.
    void offlineSetterEchoAndRepeat()
    {
        Offline o;
        // Offline a set comes back as one readyRead, so the count of echoes tells how many sets
        // the model made.
        QSignalSpy echo(&o.protocol, SIGNAL(readyRead(QString)));
        o.mix.setMixAnlgin3Fader(0, QStringLiteral("-10.0"));
        QCOMPARE(echo.count(), 1);
        QCOMPARE(entryOf(o.mix, "mixAnlgin3Fader", 0).toString(), QStringLiteral("-10.0"));
        o.mix.setMixAnlgin3Fader(0, QStringLiteral("-10.0"));
        QCOMPARE(echo.count(), 1);
    }

    void offlineMuteGroupLineUpdatesEachSend()
    {
        Offline o;
        // Bus and send count from 0 here: (0, 2) is ANLGIN/3 of MIX/1, and (0, 1) on the next line
        // is USBIN/2 of the USB-out bus.
        o.mix.setMixAnlginMuteGroup(0, 2, true);
        o.mix.setUsbOutUsbinMuteGroup(0, 1, true);
        QVERIFY(!entryOf(o.mix, "mixAnlgin3Mute", 0).toBool());  // nothing until sent
        // One call sends what was gathered for both buses. The pending line must be empty
        // afterwards, or the next group would send these mutes again.
        o.mix.setMuteGroup();
        QVERIFY(entryOf(o.mix, "mixAnlgin3Mute", 0).toBool());
        QVERIFY(entryOf(o.mix, "usbOutUsbin2Mute", 0).toBool());
        QVERIFY(o.mix.pendingMuteGroupLine.isEmpty());
    }

    void offlineRequestsSendNothing()
    {
        Offline o;
        // The spy is attached after the fixture is set up, so it counts only what the four
        // requests below cause.
        QSignalSpy echo(&o.protocol, SIGNAL(readyRead(QString)));
        o.mix.requestAllData();
        o.mix.requestLinkData();
        o.mix.requestGroupData();
        o.mix.getMixAnlginPanBalance(0, 0);
        QCOMPARE(echo.count(), 0);
    }

    void meterTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("bus");
        QTest::addColumn<double>("db");
        // Expected readings are 20 * log10(value / 7FFFFFFF), with the value read as hex. Zero
        // therefore gives minus infinity, which is not the same as -99.9, the reading a bus holds
        // before its first token.
        const double minusInf = -std::numeric_limits<double>::infinity();
        QTest::newRow("fullScaleIsZeroDb") << "2/METER:7FFFFFFF" << 1 << 0.0;
        // 40000000 is about half of full scale, so the reading is close to -6.02 dB.
        QTest::newRow("halfScale") << "1/METER:40000000" << 0 << 20.0 * std::log10(1073741824.0 / 2147483647.0);
        QTest::newRow("zeroIsMinusInfinity") << "2/METER:0" << 1 << minusInf;
        // Text that is not hex still replaces the reading, as a zero would.
        QTest::newRow("notHexIsMinusInfinity") << "4/METER:XYZ" << 3 << minusInf;
        // Dropped tokens leave -99.9 in place, which tells them apart from a value read as zero.
        QTest::newRow("busFiveIgnored") << "5/METER:7FFFFFFF" << 3 << -99.9;
        QTest::newRow("otherKeyIgnored") << "3/FADER:7FFFFFFF" << 2 << -99.9;
        QTest::newRow("missingValueIgnored") << "3/METER" << 2 << -99.9;
    }
    void meterTokens()
    {
        QFETCH(QString, token);
        QFETCH(int, bus);
        QFETCH(double, db);
        MixQRT2408 mix;
        SignalRecorder rec(&mix);
        mix.recievedMixMeter(token);
        const double got = entryOf(mix, "mixMeterData", bus).toDouble();
        // Infinity minus infinity is not a number and would fail the tolerance check below, so
        // this case is tested apart, sign included.
        if (std::isinf(db))
            QVERIFY(std::isinf(got) && got < 0);
        else
            QVERIFY2(std::abs(got - db) < 1e-9, qPrintable(QString::number(got)));
        QCOMPARE(rec.events, QStringList());  // the controller signals at the end of the line
    }

    void meterResetAndSwitches()
    {
        MixQRT2408 mix;
        // Puts the four mix buses at 0.0 so that a reset can be seen; the USB-out reading is not
        // touched.
        auto fill = [&mix] {
            for (int n = 1; n <= 4; ++n)
                mix.recievedMixMeter(QStringLiteral("%1/METER:7FFFFFFF").arg(n));
        };
        fill();
        SignalRecorder rec(&mix);
        mix.resetMeterData();
        QCOMPARE(listOf(mix, "mixMeterData"), (QVariantList{-99.9, -99.9, -99.9, -99.9}));
        // Both lists are signalled, although the USB-out reading was already at -99.9.
        QCOMPARE(rec.events, (QStringList{"mixMeterDataChanged", "usbOutMeterDataChanged"}));

        // The reset above cleared the readings, so they are filled again before the switches are
        // tried.
        fill();
        rec.events.clear();
        // Switching one bus resets that entry alone and signals the mix list only; the other three
        // buses keep 0.0.
        mix.setMeterEnable(false, 0);
        QCOMPARE(listOf(mix, "mixMeterData"), (QVariantList{-99.9, 0.0, 0.0, 0.0}));
        QCOMPARE(rec.events, QStringList{"mixMeterDataChanged"});
        rec.events.clear();
        // Bus indexes run from 0 to 3, so 4 must change no reading and emit no signal.
        mix.setMeterEnable(true, 4);  // no such bus
        QCOMPARE(listOf(mix, "mixMeterData"), (QVariantList{-99.9, 0.0, 0.0, 0.0}));
        QCOMPARE(rec.events, QStringList());
        // Without a bus index the call covers the four mix buses, and it resets the readings when
        // switching on as well as off.
        mix.setMeterEnable(true);
        QCOMPARE(listOf(mix, "mixMeterData"), (QVariantList{-99.9, -99.9, -99.9, -99.9}));
        QCOMPARE(listOf(mix, "usbOutMeterData"), QVariantList{-99.9});
    }
};

// The tests need no window system, so a core application is enough. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMixParsers)
#include "tst_mixparsers.moc"
