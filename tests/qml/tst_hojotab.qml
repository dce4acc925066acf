import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The auxiliary tab against the program's real models, offline unless a case
// says online: every setter comes back through the protocol's echo, which the
// spy on `protocol` records token by token.
TestWindow {
    id: window
    width: 1184
    height: 666

    property string currentPresetName: ""

    HojoTab {
        id: tab
    }

    Component {
        id: hojoComponent
        HojoTab {}
    }

    Component {
        id: onlineHost
        SettingsOnlineHost {
            tabSource: "qrc:/HojoTab.qml"
        }
    }

    SignalSpy {
        id: sent
        target: protocol
        signalName: "readyRead"
    }

    TestCase {
        name: "HojoTab"
        when: windowShown

        function sentTokens() {
            var tokens = []
            for (var i = 0; i < sent.count; ++i)
                tokens.push(sent.signalArguments[i][0])
            return tokens
        }

        function child(parentItem, name) {
            var item = findChild(parentItem, name)
            verify(item !== null, "no item " + name)
            return item
        }

        function report(tokens) {
            for (var i = 0; i < tokens.length; ++i)
                comm.recievedData(tokens[i])
        }

        function setPatterns(a, b, c, d) {
            report(["PATSW/A:" + a, "PATSW/B:" + b, "PATSW/C:" + c, "PATSW/D:" + d])
        }

        function init() {
            inputQRT2408.setAnlginStlink(6, false)
            for (var i = 1; i <= 12; ++i)
                report(["ANLGIN/" + i + "/AMUTING:OFF", "ANLGIN/" + i + "/MMUTING:OFF", "ANLGIN/" + i + "/HSUP:OFF"])
            report(["HSUP/MEASURE:OFF", "AMUTING/ANNLEVEL:-18", "AMUTING/ANNREL:2.0", "AMUTING/MUSREL:4.0"])
            tab.initialize()
            window.currentPresetName = ""
            sent.clear()
        }

        function cleanup() {
            child(tab, "amrelTimer").stop()
            child(tab, "mmrelTimer").stop()
            child(tab, "offlinetrigger").triggered()
            tab.localHsupMeasure = 0
            inputQRT2408.setAnlginStlink(6, false)
        }

        // ---- input rows ----

        function test_rowsFollowTheStereoLink_data() {
            return [
                { tag: "unlinkedEight", linked: false, mono: 8 },
                { tag: "linkedSix", linked: true, mono: 6 }
            ]
        }

        function test_rowsFollowTheStereoLink(data) {
            inputQRT2408.setAnlginStlink(6, data.linked)
            compare(child(tab, "announceRows").count, data.mono)
            compare(child(tab, "hsupRows").count, data.mono)
            compare(child(tab, "musicRows").count, 4)
        }

        function test_rowClickSendsTheOpposite_data() {
            return [
                { tag: "announceMono3", row: "announceRow3", token: "ANLGIN/3/AMUTING:ON" },
                { tag: "musicStereo2", row: "musicRow2", token: "ANLGIN/10/MMUTING:ON" },
                { tag: "hsupMono8", row: "hsupRow8", token: "ANLGIN/8/HSUP:ON" }
            ]
        }

        function test_rowClickSendsTheOpposite(data) {
            report(["ANLGIN/10/NAME:\"BGM <b>\""])
            var row = child(tab, data.row)
            compare(row.checked, false)
            mouseClick(row)
            compare(sentTokens(), [data.token])
            compare(row.checked, true, "checked once the echo is back")
            mouseClick(row)
            compare(sentTokens()[1], data.token.replace(":ON", ":OFF"))
            compare(child(tab, "musicRow2").chName, "BGM <b>")
        }

        // ---- level and hold times ----

        function test_levelArrows_data() {
            return [
                { tag: "upAtTheTopDoesNothing", reported: "-3", arrow: "upArrow", tokens: [] },
                { tag: "downAtTheBottomDoesNothing", reported: "\"-INF\"", arrow: "downArrow", tokens: [] },
                { tag: "upTowardsMinus3", reported: "-18", arrow: "upArrow", tokens: ["AMUTING/ANNLEVEL:-12"] },
                { tag: "downTowardsInf", reported: "-24", arrow: "downArrow", tokens: ["AMUTING/ANNLEVEL:-INF"] }
            ]
        }

        function test_levelArrows(data) {
            report(["AMUTING/ANNLEVEL:" + data.reported])
            sent.clear()
            mouseClick(child(child(tab, "levelControl"), data.arrow))
            compare(sentTokens(), data.tokens)
        }

        function test_holdTimeSteps_data() {
            var rows = []
            var steps = [
                { name: "upFromTheLowestIsHalf", from: "0.1", arrow: "upArrow", to: "0.5" },
                { name: "downFromHalfIsTheLowest", from: "0.5", arrow: "downArrow", to: "0.1" },
                { name: "upAtTheTopDoesNothing", from: "5.0", arrow: "upArrow", to: "" },
                { name: "downAtTheBottomDoesNothing", from: "0.1", arrow: "downArrow", to: "" },
                { name: "upNearTheTopStopsThere", from: "4.8", arrow: "upArrow", to: "5.0" },
                { name: "downNearTheBottomStopsThere", from: "0.3", arrow: "downArrow", to: "0.1" },
                { name: "upByHalf", from: "2", arrow: "upArrow", to: "2.5" },
                { name: "downByHalf", from: "2.0", arrow: "downArrow", to: "1.5" }
            ]
            var controls = [
                { name: "announce", control: "announceReleaseControl", key: "AMUTING/ANNREL" },
                { name: "music", control: "musicReleaseControl", key: "AMUTING/MUSREL" }
            ]
            for (var c = 0; c < controls.length; ++c) {
                for (var s = 0; s < steps.length; ++s) {
                    rows.push({ tag: controls[c].name + "_" + steps[s].name, control: controls[c].control,
                                key: controls[c].key, from: steps[s].from, arrow: steps[s].arrow, to: steps[s].to })
                }
            }
            return rows
        }

        function test_holdTimeSteps(data) {
            report([data.key + ":" + data.from])
            sent.clear()
            var control = child(tab, data.control)
            compare(child(control, "valueText").text, Number(data.from).toFixed(1))
            mouseClick(child(control, data.arrow))
            compare(sentTokens(), data.to === "" ? [] : [data.key + ":" + data.to])
        }

        // Holding repeats from the model's latest value, and never starts at a bound.
        function test_holdRepeats_data() {
            return [
                { tag: "announceUp", control: "announceReleaseControl", timer: "amrelTimer", key: "AMUTING/ANNREL",
                  from: "3.5", hold: "holdUp", running: true, ticks: ["4.0", "4.5", "5.0"] },
                { tag: "musicDown", control: "musicReleaseControl", timer: "mmrelTimer", key: "AMUTING/MUSREL",
                  from: "1.0", hold: "holdDown", running: true, ticks: ["0.5", "0.1"] },
                { tag: "notStartedAtTheTop", control: "announceReleaseControl", timer: "amrelTimer", key: "AMUTING/ANNREL",
                  from: "5.0", hold: "holdUp", running: false, ticks: [] }
            ]
        }

        function test_holdRepeats(data) {
            report([data.key + ":" + data.from])
            sent.clear()
            var control = child(tab, data.control)
            var timer = child(tab, data.timer)
            control[data.hold]()
            compare(timer.running, data.running)
            compare(timer.interval, 100)
            for (var i = 0; i < data.ticks.length + 1 && timer.running; ++i)
                timer.triggered()
            var expected = []
            for (var j = 0; j < data.ticks.length; ++j)
                expected.push(data.key + ":" + data.ticks[j])
            compare(sentTokens(), expected)
            verify(!timer.running, "stops at the bound")
            control.releasedArrow()
        }

        function test_releaseStopsTheRepeat() {
            report(["AMUTING/ANNREL:1.0"])
            var control = child(tab, "announceReleaseControl")
            control.holdUp()
            verify(child(tab, "amrelTimer").running)
            control.releasedArrow()
            verify(!child(tab, "amrelTimer").running)
        }

        // ---- howling suppressor ----

        function test_offlineMeasureShowsNoticeAndSendsNothing() {
            var button = child(tab, "measureButton")
            mouseClick(button)
            compare(sentTokens(), [])
            var notice = child(tab, "offlineNotice")
            verify(notice.visible)
            compare(child(notice, "messageText").text, "オフラインです")
            verify(child(tab, "mask").visible)
            var timer = child(tab, "offlinetrigger")
            verify(timer.running)
            compare(timer.interval, 1000)
            compare(timer.repeat, false)
            timer.triggered()
            verify(!notice.visible)
            verify(!child(tab, "mask").visible)
        }

        function test_onlineMeasureSendsStart() {
            var online = createTemporaryObject(onlineHost, window).tab
            mouseClick(child(online, "measureButton"))
            compare(sentTokens(), ["HSUP/MEASURE:ON"])
            verify(!child(online, "offlineNotice").visible)
        }

        function test_resultPopups_data() {
            return [
                { tag: "failure", progress: -1, popup: "failurePopup", other: "noPointPopup" },
                { tag: "noPoint", progress: -2, popup: "noPointPopup", other: "failurePopup" }
            ]
        }

        function test_resultPopups(data) {
            report(["HSUP/MEASURE:ON", "HSUP/PROGRESS:" + data.progress])
            var popup = child(tab, data.popup)
            verify(popup.visible)
            verify(!child(tab, data.other).visible)
            verify(!child(tab, "progressPopup").visible, "no \"MONO -1\" in progress")
            verify(child(tab, "mask").visible)
            report(["HSUP/MEASURE:OFF"])
            verify(popup.visible, "stays until OK")
            mouseClick(child(popup, "okButton"))
            verify(!popup.visible)
            verify(!child(tab, "mask").visible)
        }

        function test_resultBeforeOpeningShowsNothing() {
            report(["HSUP/PROGRESS:-1"])
            var fresh = createTemporaryObject(hojoComponent, window)
            fresh.initialize()
            verify(!child(fresh, "failurePopup").visible)
            verify(!child(fresh, "mask").visible)
        }

        function test_progressPopupFollowsTheMeasurement() {
            report(["HSUP/MEASURE:ON", "HSUP/PROGRESS:3"])
            var popup = child(tab, "progressPopup")
            verify(popup.visible)
            compare(child(popup, "messageText").text, "MONO 3 を計測しています\nしばらくお待ちください")
            verify(child(tab, "mask").visible)
            mouseClick(child(popup, "stopButton"))
            compare(sentTokens(), ["HSUP/MEASURE:OFF"])
            verify(!popup.visible, "closed once the measurement is reported over")
        }

        // ---- pattern switches ----

        function test_firstSwitchHoldingTheCurrentPresetLights() {
            setPatterns(2, 5, 5, 7)
            report(["PRESET/CUR:5"])
            compare(tab.selectedPreset, 1)
            verify(child(tab, "patternB").lit)
            verify(!child(tab, "patternC").lit)
            compare(String(child(child(tab, "patternB"), "letterButton").color), "#22a1ff")
        }

        function test_switchAtZeroDoesNothing() {
            setPatterns(2, 0, 3, 4)
            report(["PRESET/CUR:3"])
            compare(tab.selectedPreset, 2)
            window.currentPresetName = "kept"
            sent.clear()
            mouseClick(child(child(tab, "patternB"), "letterButton"))
            compare(sentTokens(), [])
            compare(presetQRT2408.currentPreset, 3)
            compare(tab.selectedPreset, 2)
            compare(window.currentPresetName, "kept")
        }

        function test_patternButtonRecalls_data() {
            return [
                { tag: "offlineLoadsTheBlock", online: false, row: "C", index: 2, preset: 9 },
                { tag: "onlineLoadsOnTheUnit", online: true, row: "D", index: 3, preset: 12 }
            ]
        }

        function test_patternButtonRecalls(data) {
            setPatterns(1, 4, 9, 12)
            report(["PRESET/" + data.preset + "/NAME:\"Scene " + data.preset + "\"", "PRESET/CUR:1"])
            var owner = data.online ? createTemporaryObject(onlineHost, window).tab : tab
            sent.clear()
            mouseClick(child(child(owner, "pattern" + data.row), "letterButton"))
            compare(window.currentPresetName, "Scene " + data.preset)
            if (data.online) {
                compare(sentTokens(), ["PRESET/LOAD:" + data.preset])
                // Lit once the unit reports the preset it has loaded.
                compare(child(owner, "pattern" + data.row).lit, false)
                report(["PRESET/CUR:" + data.preset])
            }
            compare(presetQRT2408.currentPreset, data.preset)
            compare(owner.selectedPreset, data.index)
            verify(child(owner, "pattern" + data.row).lit)
        }

        function test_selectorAssignsThePreset() {
            setPatterns(1, 2, 3, 4)
            report(["PRESET/6/NAME:\"Party\""])
            var selector = child(child(tab, "patternA"), "selector")
            compare(selector.currentIndex, 0)
            sent.clear()
            selector.activated(5)
            compare(sentTokens(), ["PATSW/A:6"])
            compare(auxQRT2408.patternSwPatternA, 6)
            compare(selector.currentIndex, 5)
            compare(child(selector, "shownText").text, "06:Party")
        }
    }
}
