import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The matrix tab against the real models, offline: every setter comes back
// through the protocol's echo, so the tokens the spy records are exactly the
// set texts and the cells show the model once the echo has been parsed.
TestWindow {
    id: window
    width: 1184
    height: 666

    Component {
        id: tabComponent
        MatrixTab { anchors.fill: parent }
    }

    TestCase {
        id: test
        name: "MatrixTab"
        when: windowShown

        SignalSpy { id: sent; target: protocol; signalName: "readyRead" }

        property var tab: null

        // The models are shared by every QML test in the process: put back
        // the demo state this tab shows.
        function resetModels() {
            for (var m = 0; m < 4; ++m) {
                for (var k = 1; k <= 12; ++k)
                    mixQRT2408["setMixAnlgin" + k + "Mute"](m, false)
                for (k = 1; k <= 8; ++k) {
                    mixQRT2408["setMixAnlgin" + k + "Group"](m, 0)
                    mixQRT2408["setMixAnlgin" + k + "Fader"](m, "0.0")
                }
                mixQRT2408.setMixUsbin1Mute(m, false)
            }
            for (var sel = 0; sel < 2; ++sel) {
                mixQRT2408.setRecOutMix1Mute(sel, false)
                mixQRT2408.setRecOutMix2Mute(sel, true)
                mixQRT2408.setRecOutMix3Mute(sel, true)
                mixQRT2408.setRecOutMix4Mute(sel, true)
            }
            inputQRT2408.setAnlginStlink(6, false)
        }

        function init() {
            resetModels()
            tab = createTemporaryObject(tabComponent, window)
            verify(tab)
            sent.clear()
        }

        function cleanup() {
            mouseMove(window, 5, 5)
        }

        function cleanupTestCase() {
            resetModels()
        }

        function cell(kind, key, m) {
            var item = findChild(tab, kind + ":" + key + ":" + m)
            verify(item, kind + ":" + key + ":" + m)
            return item
        }

        function sentTokens() {
            var tokens = []
            for (var i = 0; i < sent.count; ++i)
                tokens.push(sent.signalArguments[i][0])
            return tokens
        }

        function faceColor(item) {
            return String(findChild(item, "face").color)
        }

        function test_muteToggle_data() {
            return [
                { tag: "mono 3 into OUT 2", key: "anlgin3", m: 1,
                  prop: "mixAnlgin3Mute", entry: 1, token: "MIX/2/ANLGIN/3/MUTE:ON", back: "MIX/2/ANLGIN/3/MUTE:OFF" },
                { tag: "mono 8 into OUT 4", key: "anlgin8", m: 3,
                  prop: "mixAnlgin8Mute", entry: 3, token: "MIX/4/ANLGIN/8/MUTE:ON", back: "MIX/4/ANLGIN/8/MUTE:OFF" },
                { tag: "stereo 2 into OUT 4", key: "anlgin10", m: 3,
                  prop: "mixAnlgin10Mute", entry: 3, token: "MIX/4/ANLGIN/10/MUTE:ON", back: "MIX/4/ANLGIN/10/MUTE:OFF" },
                { tag: "usb in into OUT 1", key: "usbin1", m: 0,
                  prop: "mixUsbin1Mute", entry: 0, token: "MIX/1/USBIN/1/MUTE:ON", back: "MIX/1/USBIN/1/MUTE:OFF" },
                { tag: "usb out cell of OUT 3 is mix 3 in selector 0", key: "usbout", m: 2,
                  prop: "recOutMix3Mute", entry: 0, token: "RECOUT/1/MIX/3/MUTE:OFF", back: "RECOUT/1/MIX/3/MUTE:ON" },
                { tag: "rec out cell of OUT 1 is mix 1 in selector 1", key: "recout", m: 0,
                  prop: "recOutMix1Mute", entry: 1, token: "RECOUT/2/MIX/1/MUTE:ON", back: "RECOUT/2/MIX/1/MUTE:OFF" },
            ]
        }

        function test_muteToggle(data) {
            var c = cell("mute", data.key, data.m)
            var before = mixQRT2408[data.prop][data.entry]
            compare(c.muted, before)

            mouseClick(c)
            compare(sentTokens(), [data.token])
            compare(mixQRT2408[data.prop][data.entry], !before)
            compare(c.muted, !before)

            mouseClick(c)
            compare(sentTokens(), [data.token, data.back])
            compare(c.muted, before)
        }

        // Only the addressed entry moves: the other selector and the other
        // mixes keep their switches.
        function test_selectorCellsAreIndependent() {
            mouseClick(cell("mute", "usbout", 2))
            compare(mixQRT2408.recOutMix3Mute, [false, true])
            compare(cell("mute", "recout", 2).muted, true)
            compare(cell("mute", "usbout", 1).muted, true)
            compare(cell("mute", "usbout", 0).muted, false)
        }

        function test_muteColours_data() {
            return [
                { tag: "unmuted", muted: false, idle: "#2271ac", hovered: "#3f96d6", pressed: "#0f446c" },
                { tag: "muted", muted: true, idle: "#454545", hovered: "#6a6a6a", pressed: "#2f2f2f" },
            ]
        }

        function test_muteColours(data) {
            mixQRT2408.setMixAnlgin2Mute(1, data.muted)
            sent.clear()
            var c = cell("mute", "anlgin2", 1)
            compare(c.width, 38)
            compare(c.height, 14)
            compare(faceColor(c), data.idle)
            mouseMove(c, 10, 7)
            tryCompare(c, "containsMouse", true)
            compare(faceColor(c), data.hovered)
            mousePress(c, 10, 7)
            compare(faceColor(c), data.pressed)
            // Drag off before releasing: no click, nothing sent.
            mouseMove(window, 5, 5)
            mouseRelease(window, 5, 5)
            compare(faceColor(c), data.idle)
            compare(sent.count, 0)
        }

        function test_levelDisplay_data() {
            return [
                { tag: "one decimal", stored: "-12", shown: "-12.0" },
                { tag: "rounded to one decimal", stored: "-0.06", shown: "-0.1" },
                { tag: "minus zero shown as 0.0", stored: "-0.04", shown: "0.0" },
                { tag: "-INF shown as -INF", stored: "-INF", shown: "-INF" },
                { tag: "other words shown as -INF", stored: "ERR", shown: "-INF" },
            ]
        }

        function test_levelDisplay(data) {
            mixQRT2408.setMixAnlgin4Fader(2, data.stored)
            compare(mixQRT2408.mixAnlgin4Fader[2], data.stored)
            compare(cell("level", "anlgin4", 2).text, data.shown)
        }

        function test_levelStep_data() {
            return [
                { tag: "up at 0.0 stays and sends nothing", k: 1, m: 0, stored: "0.0", up: true, after: "0.0", sends: false },
                { tag: "down at -20.0 stays and sends nothing", k: 1, m: 0, stored: "-20.0", up: false, after: "-20.0", sends: false },
                { tag: "down from 0.0", k: 2, m: 1, stored: "0.0", up: false, after: "-0.1", sends: true },
                { tag: "up from -20.0", k: 3, m: 2, stored: "-20.0", up: true, after: "-19.9", sends: true },
                { tag: "-0.06 rounds to -0.1, up gives 0.0", k: 5, m: 3, stored: "-0.06", up: true, after: "0.0", sends: true },
                { tag: "up from -0.1 gives 0.0, not -0.0", k: 6, m: 0, stored: "-0.1", up: true, after: "0.0", sends: true },
                { tag: "down from -19.9 stops at -20.0", k: 7, m: 1, stored: "-19.9", up: false, after: "-20.0", sends: true },
                { tag: "up from -12.5", k: 8, m: 2, stored: "-12.5", up: true, after: "-12.4", sends: true },
                { tag: "-INF up goes to 0.0", k: 4, m: 3, stored: "-INF", up: true, after: "0.0", sends: true },
                { tag: "-INF down goes to -20.0", k: 4, m: 0, stored: "-INF", up: false, after: "-20.0", sends: true },
                { tag: "below the range up", k: 2, m: 2, stored: "-30.0", up: true, after: "-29.9", sends: true },
            ]
        }

        function test_levelStep(data) {
            mixQRT2408["setMixAnlgin" + data.k + "Fader"](data.m, data.stored)
            sent.clear()
            var key = "anlgin" + data.k
            mouseClick(cell(data.up ? "up" : "down", key, data.m))
            compare(sentTokens(), data.sends
                    ? ["MIX/" + (data.m + 1) + "/ANLGIN/" + data.k + "/FADER:" + data.after] : [])
            compare(mixQRT2408["mixAnlgin" + data.k + "Fader"][data.m], data.after)
            compare(cell("level", key, data.m).text, data.after)
        }

        function test_mono78Link() {
            var mono8 = findChild(tab, "row:anlgin8")
            var mono7 = findChild(tab, "row:anlgin7")
            compare(findChild(mono7, "label").text, "MONO 7")
            verify(mono8.visible)

            inputQRT2408.setAnlginStlink(6, true)
            verify(!mono8.visible)
            compare(findChild(mono7, "label").text, "MONO 7-8")
            sent.clear()
            // Row seven keeps the MONO 7 sends.
            mouseClick(cell("mute", "anlgin7", 2))
            mouseClick(cell("down", "anlgin7", 2))
            compare(sentTokens(), ["MIX/3/ANLGIN/7/MUTE:ON", "MIX/3/ANLGIN/7/FADER:-0.1"])

            inputQRT2408.setAnlginStlink(6, false)
            verify(mono8.visible)
            compare(findChild(mono7, "label").text, "MONO 7")
        }

        function test_names() {
            inputQRT2408.setAnlginName(2, "<b>Vocal</b>")
            compare(findChild(findChild(tab, "row:anlgin3"), "nameText").text, "<b>Vocal</b>")
            compare(findChild(findChild(tab, "row:anlgin3"), "nameText").textFormat, Text.PlainText)
            inputQRT2408.setAnlginName(2, "Mono3")
            compare(findChild(findChild(tab, "row:anlgin11"), "nameText").text, inputQRT2408.anlginName[10])
            compare(findChild(findChild(tab, "row:usbin1"), "nameText").text, inputQRT2408.usbinName[0])
            compare(findChild(findChild(tab, "row:usbout"), "nameText").text, outputQRT2408.usboutName[0])
            compare(findChild(findChild(tab, "row:recout"), "nameText").text, outputQRT2408.recoutName[0])
            for (var m = 0; m < 4; ++m) {
                compare(findChild(tab, "outHeader:" + m).text, "OUT " + (m + 1))
                compare(findChild(findChild(tab, "outName:" + m), "nameText").text, outputQRT2408.anlgoutName[m])
            }
        }

        // Hold: the test drives the timer's handler itself, with the timer's
        // own ticks pushed out of the way, so nothing depends on real time
        // beyond the shortened press-and-hold delay.
        function holdTimer() {
            var t = findChild(tab, "holdTimer")
            verify(t)
            return t
        }

        function pressAndHold(button) {
            tab.pressAndHoldInterval = 1
            mousePress(button)
            wait(20)
        }

        function test_holdRepeatsUntilRelease_data() {
            return [
                { tag: "up", dir: "up", stored: "-10.0", after: ["-9.9", "-9.8", "-9.7"] },
                { tag: "down", dir: "down", stored: "-10.0", after: ["-10.1", "-10.2", "-10.3"] },
            ]
        }

        function test_holdRepeatsUntilRelease(data) {
            var t = holdTimer()
            compare(t.interval, 50)
            t.interval = 3600000
            mixQRT2408.setMixAnlgin2Fader(0, data.stored)
            var button = cell(data.dir, "anlgin2", 0)
            pressAndHold(button)
            verify(t.running)
            // The hold itself makes no step; each tick makes one.
            compare(mixQRT2408.mixAnlgin2Fader[0], data.stored)
            for (var i = 0; i < data.after.length; ++i) {
                t.triggered()
                compare(mixQRT2408.mixAnlgin2Fader[0], data.after[i])
            }
            mouseRelease(button)
            verify(!t.running)
            // A release after a hold is no click: no further step.
            compare(mixQRT2408.mixAnlgin2Fader[0], data.after[data.after.length - 1])
        }

        function test_holdNotStartedAtTheEnd_data() {
            return [
                { tag: "up at 0.0", dir: "up", stored: "0.0" },
                { tag: "down at -20.0", dir: "down", stored: "-20.0" },
                { tag: "up at -INF", dir: "up", stored: "-INF" },
            ]
        }

        function test_holdNotStartedAtTheEnd(data) {
            mixQRT2408.setMixAnlgin3Fader(1, data.stored)
            var button = cell(data.dir, "anlgin3", 1)
            pressAndHold(button)
            verify(!holdTimer().running)
            mouseRelease(button)
        }

        // Linking MONO 7-8 hides the MONO 8 row under a held press: the
        // press is cancelled and the timer must not go on stepping it.
        function test_holdStopsWhenItsRowGoesAway() {
            var t = holdTimer()
            t.interval = 3600000
            mixQRT2408.setMixAnlgin8Fader(3, "-5.0")
            var button = cell("up", "anlgin8", 3)
            pressAndHold(button)
            verify(t.running)
            inputQRT2408.setAnlginStlink(6, true)
            verify(!t.running)
            t.triggered()
            compare(mixQRT2408.mixAnlgin8Fader[3], "-5.0")
            mouseRelease(window, 5, 5)
        }

        function test_holdStopsWhenTheTabIsDestroyed() {
            mixQRT2408.setMixAnlgin1Fader(0, "-10.0")
            pressAndHold(cell("up", "anlgin1", 0))
            verify(holdTimer().running)
            sent.clear()
            tab.destroy()
            tab = null
            // Three ticks' worth of time: nothing may step any more.
            wait(160)
            compare(sent.count, 0)
            mouseRelease(window, 5, 5)
        }
    }
}
