import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "qrc:/Fader.js" as SlideLaw
import "qrc:/FaderKnob.js" as KnobLaw

// The output tab against the real output model, offline: every setter goes
// to the protocol, which echoes its tokens back into the model as the unit's
// report would, so the spy on readyRead sees what the tab sent, in order. A
// report of the unit itself is handed to the connection controller.
TestWindow {
    id: window

    property QtObject outputeqtab: QtObject { property int currentOutputCh: 0 }
    property var tabsChosen: []

    function changeCurrentTab(n) {
        tabsChosen.push(n)
    }

    width: 1184
    height: 666

    Component {
        id: tabComponent
        OutputTab {}
    }

    Component {
        id: meterComponent
        OutputMeter {}
    }

    SignalSpy {
        id: sent
        target: protocol
        signalName: "readyRead"
    }

    TestCase {
        name: "OutputTab"
        when: windowShown

        property var tab: null

        function strip(i) { return findChild(tab, i === 4 ? "usbStrip" : "strip" + i) }
        function part(item, name) { return findChild(item, name) }
        function fader(i) { return part(strip(i), "fader") }
        function knob(i) { return part(fader(i), "knob") }
        function popup(name) { return part(tab, name) }

        // The tokens sent since the last clear, without the gain-reduction
        // meter switches unless asked for.
        function tokens(withMeterSwitches) {
            var out = []
            for (var i = 0; i < sent.count; ++i) {
                var t = sent.signalArguments[i][0]
                if (withMeterSwitches || t.indexOf("/COMP/METER:") < 0)
                    out.push(t)
            }
            return out
        }

        // What the unit reports, as it reaches the model.
        function report(token) {
            comm.recievedData(token)
        }

        function init() {
            comm.enableDemoMode()
            for (var i = 0; i < 4; ++i) {
                outputQRT2408.setAnlgoutFlink(i, false)
                outputQRT2408.setAnlgoutMonoEnable(i, false)
            }
            outputQRT2408.setUsboutFlink(0, false)
            window.tabsChosen = []
            tab = createTemporaryObject(tabComponent, window)
            verify(tab !== null, "the tab loads")
            sent.clear()
        }

        function cleanup() {
            mouseRelease(window, 1, 1)
            if (tab)
                tab.destroy()
            tab = null
            wait(0)
        }

        function test_creationSendsNothing() {
            outputQRT2408.setAnlgoutMute(1, true)
            outputQRT2408.setAnlgoutFader(2, "-20.0")
            sent.clear()
            var t = createTemporaryObject(tabComponent, window)
            verify(t !== null)
            compare(tokens(true), [], "showing the model's values sends nothing back")
            var k = findChild(findChild(findChild(t, "strip1"), "fader"), "knob")
            compare(k.y, findChild(findChild(t, "strip1"), "fader").shuttleMaxY, "a muted output starts at the bottom")
        }

        function test_layout() {
            compare([tab.width, tab.height], [1184, 666])
            for (var i = 0; i < 5; ++i) {
                var s = strip(i)
                var p = s.mapToItem(tab, 0, 0)
                compare([p.x, p.y, s.width, s.height], [10 + 234 * i, 39, 228, 592], "strip " + i)
                compare(part(s, "caption").text, i === 4 ? "USB" : "OUT " + (i + 1))
                var f = fader(i)
                compare([f.x, f.y, f.width, f.height], [96, 376, 44, 192])
            }
            verify(part(strip(0), "meters").visible && !part(strip(0), "indicator").visible)
            verify(!part(strip(2), "meters").visible && part(strip(2), "indicator").visible)
            compare([part(strip(2), "indicator").signalLevel, part(strip(2), "indicator").signalText], [-54, "SIGNAL(-30dBu)"])
            verify(part(strip(1), "balance").visible && !part(strip(3), "balance").visible)
            verify(!part(strip(4), "delayButton"), "the USB strip has no effect buttons")
        }

        function dragKnob(i, dy) {
            var k = knob(i)
            mousePress(k, 11, 16)
            mouseMove(k, 11, 16 + dy / 2)
            mouseMove(k, 11, 16 + dy)
        }

        function test_heldFaderSendsAndIgnoresModel() {
            outputQRT2408.setAnlgoutFader(2, "0.0")
            sent.clear()
            dragKnob(2, 40)
            var sentNow = tokens()
            verify(sentNow.length > 0, "a drag sends")
            verify(sentNow.every(function (t) { return t.indexOf("ANLGOUT/3/FADER:") === 0 }), sentNow)
            compare(sentNow[sentNow.length - 1], "ANLGOUT/3/FADER:" + fader(2).text_dB)
            compare(tab.selectedCh, 2)
            verify(strip(2).faderPressed)
            var y = knob(2).y
            report("ANLGOUT/3/FADER:-50.0")
            compare(knob(2).y, y, "a report while the knob is held does not move it")
            mouseRelease(knob(2), 11, 16 + 40)
            verify(!strip(2).faderPressed)
        }

        function test_unheldFaderSendsNothing() {
            fader(0).set_dB = -30
            fader(0).shuttleY = 10
            compare(tokens(), [])
        }

        function test_minusInfinitySentAsInf() {
            outputQRT2408.setAnlgoutFader(3, "-10.0")
            sent.clear()
            dragKnob(3, fader(3).shuttleMaxY - knob(3).y + 10)
            compare(tokens().pop(), "ANLGOUT/4/FADER:-INF")
        }

        function test_levelReportMovesOnlyItsStrip() {
            var before = []
            for (var i = 0; i < 4; ++i) {
                fader(i).shuttleY = 20 + i        // a knob off the model's level, moved locally
                before.push(knob(i).y)
            }
            outputQRT2408.anlgoutFaderChanged(1)
            for (i = 0; i < 4; ++i) {
                if (i === 1)
                    fuzzyCompare(knob(1).y, SlideLaw.dBtoTravel(outputQRT2408.anlgoutFader[1]) * fader(1).shuttleMaxY, 1e-6)
                else
                    compare(knob(i).y, before[i], "strip " + i)
            }
        }

        function test_muteParksAndUnmuteRestores() {
            outputQRT2408.setAnlgoutFader(3, "-25.0")
            sent.clear()
            var max = fader(3).shuttleMaxY
            outputQRT2408.setAnlgoutMute(3, true)
            compare(knob(3).y, max)
            compare(knob(2).y, KnobLaw.dBtoTravel(outputQRT2408.anlgoutFader[2]) * max, "only output 4 drops")
            report("ANLGOUT/4/FADER:-10.0")
            compare(knob(3).y, max, "a level reported while muted keeps the knob down")
            outputQRT2408.setAnlgoutMute(3, false)
            fuzzyCompare(knob(3).y, KnobLaw.dBtoTravel("-10.0") * max, 1e-6)
            compare(fader(3).text_dB, "-10.0", "the knob-law place of its level")
            compare(tokens().filter(function (t) { return t.indexOf("FADER") >= 0 }), [], "parking sends nothing")
        }

        function test_usbFader() {
            outputQRT2408.setUsboutFader(0, "0.0")
            sent.clear()
            verify(fader(4).isKnob)
            dragKnob(4, 30)
            compare(tab.selectedCh, 4)
            var t = tokens()
            verify(t.length > 0 && t.every(function (x) { return x.indexOf("OUTUSB/1/FADER:") === 0 }), t)
            mouseRelease(knob(4), 11, 46)
            outputQRT2408.setUsboutMute(0, true)
            compare(knob(4).y, fader(4).shuttleMaxY)
        }

        function test_releaseClearsItsRow() {
            strip(0).faderPressed = true
            strip(1).faderPressed = true
            strip(4).faderPressed = true
            mousePress(knob(2), 11, 16)
            mouseRelease(knob(2), 11, 16)
            verify(!strip(0).faderPressed && !strip(1).faderPressed && !strip(2).faderPressed)
            verify(strip(4).faderPressed, "the USB row is its own")
        }

        function test_keysGoNowhere() {
            mousePress(knob(1), 11, 16)
            mouseRelease(knob(1), 11, 16)
            verify(tab.activeFocus)
            sent.clear()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Up)
            compare(tokens(), [])
        }

        function test_clickOutsideControlsDeselects() {
            mousePress(knob(0), 11, 16)
            mouseRelease(knob(0), 11, 16)
            compare(tab.selectedCh, 0)
            verify(part(strip(0), "selection").visible)
            mouseClick(strip(0), 5, 300)
            compare(tab.selectedCh, -1)
            verify(!tab.activeFocus)
        }

        function test_faderLinkBlocksAndDeselects() {
            mousePress(knob(1), 11, 16)
            mouseRelease(knob(1), 11, 16)
            compare(tab.selectedCh, 1)
            mouseClick(part(strip(1), "flinkButton"))
            compare(tokens(), ["ANLGOUT/2/FLINK:ON"])
            compare(tab.selectedCh, -1)
            verify(part(strip(1), "linkGuard").visible)
            sent.clear()
            dragKnob(1, 40)
            mouseRelease(knob(1), 11, 56)
            compare(tokens(), [], "the fader cannot be grabbed")
            mouseClick(part(strip(1), "flockButton"))
            compare(tokens(), ["ANLGOUT/2/FLOCK:OFF"])
        }

        function test_delayLit_data() {
            return [
                { tag: "zero", time: "0.00", lit: false },
                { tag: "fraction", time: "0.5", lit: true },
                { tag: "whole", time: "12", lit: true }
            ]
        }

        function test_delayLit(data) {
            outputQRT2408.setAnlgoutDelayTime(1, data.time)
            compare(part(strip(1), "delayButton").on, data.lit)
            compare(part(strip(1), "delayButton").color, data.lit ? "#97af59" : "#4e4e4e")
        }

        function test_eqLit_data() {
            return [
                { tag: "out3SideA", output: 2, a: true, b: false, lit: true },
                { tag: "out3SideBIgnored", output: 2, a: false, b: true, lit: false },
                { tag: "out1SideB", output: 0, a: false, b: true, lit: true },
                { tag: "out2Neither", output: 1, a: false, b: false, lit: false }
            ]
        }

        function test_eqLit(data) {
            outputQRT2408.setAnlgoutEqAEnable(data.output, data.a)
            outputQRT2408.setAnlgoutEqBEnable(data.output, data.b)
            compare(part(strip(data.output), "eqButton").on, data.lit)
        }

        function test_oscAndCompLitFromEitherSide() {
            outputQRT2408.setAnlgoutTestToneBEnable(3, true)
            outputQRT2408.setAnlgoutCompBEnable(2, true)
            verify(part(strip(3), "oscButton").on)
            verify(part(strip(2), "compButton").on)
            verify(!part(strip(2), "oscButton").on)
        }

        function test_balanceText_data() {
            return [
                { tag: "sideA", v: -25, text: "A25" },
                { tag: "centre", v: 0, text: "C" },
                { tag: "sideB", v: 30, text: "B30" }
            ]
        }

        function test_balanceText(data) {
            outputQRT2408.setAnlgoutBalance(1, data.v)
            compare(strip(1).panBal, data.v)
            compare(part(strip(1), "balanceText").text, data.text)
            sent.clear()
            var dial = part(strip(1), "dial")
            dial.value = data.v + 1
            dial.moved()
            compare(tokens(), ["ANLGOUT/2/BALANCE:" + (data.v + 1)])
        }

        function test_monoSwitch() {
            var b = part(strip(0), "monoButton")
            compare(b.text, "STEREO")
            mouseClick(b)
            compare(tokens(), ["ANLGOUT/1/MONO:ON"])
            compare(b.text, "MONO")
        }

        function test_eqButtonSwitchesTab() {
            mouseClick(part(strip(3), "eqButton"))
            compare(window.outputeqtab.currentOutputCh, 3)
            compare(window.tabsChosen, [4])
        }

        function test_namesArePlainText() {
            outputQRT2408.setAnlgoutName(2, "<b>Lobby</b>")
            var name = part(strip(2), "name")
            compare(name.text, "<b>Lobby</b>")
            compare(name.textFormat, Text.PlainText)
            compare(part(strip(4), "name").textFormat, Text.PlainText)
        }

        // y is the marker's top, 5.5 above the level it points at; the scale
        // runs from 391 (+10 dB) to 552 (minus infinity).
        function test_markers_data() {
            return [
                { tag: "panel127Top", output: 0, panel: "127", panelY: 385.5 },
                { tag: "panel0Bottom", output: 0, panel: "0", panelY: 385.5 + 161 },
                { tag: "panelPastEndAtTop", output: 2, panel: "300", panelY: 385.5 },
                { tag: "panelNoNumberAtBottom", output: 1, panel: "x", panelY: 385.5 + 161 },
                { tag: "panelNegativeAtBottom", output: 3, panel: "-4", panelY: 385.5 + 161 },
                { tag: "presetInfBottom", output: 0, preset: "-INF", presetY: 385.5 + 161 },
                { tag: "preset120Bottom", output: 1, preset: "-120.0", presetY: 385.5 + 161 },
                { tag: "presetZeroSlideLaw", output: 0, preset: "0.0", presetY: 385.5 + 161 * 0.2 },
                { tag: "presetKnobLaw", output: 2, preset: "-25.0", presetY: 385.5 + 161 * 0.703 }
            ]
        }

        function test_markers(data) {
            if (data.panel !== undefined) {
                report("ANLGOUT/" + (data.output + 1) + "/PNLFADER:" + data.panel)
                fuzzyCompare(part(strip(data.output), "panelMarker").y, data.panelY, 1e-6)
            }
            if (data.preset !== undefined) {
                outputQRT2408.setAnlgoutPresetFaderPos(data.output, data.preset)
                fuzzyCompare(part(strip(data.output), "presetMarker").y, data.presetY, 1e-6)
            }
        }

        function test_markerPositions() {
            compare(part(strip(0), "presetMarker").x, 70)
            compare(part(strip(0), "panelMarker").x, 142)
            compare(part(strip(0), "panelMarker").rotation, 180)
            outputQRT2408.setUsboutPanelFaderPos(0, "17")
            fuzzyCompare(part(strip(4), "panelMarker").y, 385.5 + 161 - 161 * 0.2, 1e-6, "the USB strip's knob law")
        }

        // ---- meters ----

        function meter(level) {
            var m = createTemporaryObject(meterComponent, window)
            findChild(m, "tickTimer").stop()
            m.real_dB = level
            return m
        }

        function litLamps(m) {
            var out = []
            for (var i = 0; i < 6; ++i) {
                if (!Qt.colorEqual(findChild(m, "lamp" + i).color, "#5C5C5C"))
                    out.push(i)
            }
            return out
        }

        function test_meterLamps_data() {
            return [
                { tag: "aboveFullScaleLightsAll", level: 3, lamps: [0, 1, 2, 3, 4, 5] },
                { tag: "minus24LightsLowerFour", level: -24.0, lamps: [2, 3, 4, 5] },
                { tag: "justBelowPeak", level: -3.1, lamps: [1, 2, 3, 4, 5] },
                { tag: "signalOnly", level: -54.0, lamps: [5] },
                { tag: "noDataLightsNone", level: -99.9, lamps: [] }
            ]
        }

        function test_meterLamps(data) {
            var m = meter(data.level)
            m.tick()
            compare(litLamps(m), data.lamps)
        }

        function test_meterColours() {
            var m = meter(0)
            m.tick()
            verify(Qt.colorEqual(findChild(m, "lamp0").color, "#E62A23"))
            verify(Qt.colorEqual(findChild(m, "lamp1").color, "#FEFC57"))
            verify(Qt.colorEqual(findChild(m, "lamp3").color, "#57A72F"))
        }

        function test_meterFall() {
            var m = meter(0)
            m.tick()
            m.real_dB = -99.9
            var shown = []
            for (var k = 1; k <= 41; ++k) {
                m.tick()
                shown.push(m.currentdB)
                if (k <= 2)
                    verify(litLamps(m).indexOf(0) === 0, "the top lamp still lit at tick " + k)
                if (k === 3)
                    compare(litLamps(m).indexOf(0), -1, "dark at the third tick")
            }
            fuzzyCompare(shown[0], -1.5, 1e-9)
            fuzzyCompare(shown[39], -60.0, 1e-9)
            fuzzyCompare(shown[40], -60.1, 1e-9)
            compare(findChild(m, "tickTimer").interval, 50)
        }

        function test_meterFollowsModel() {
            comm.recievedMeter("ANLGOUT/2/B/METER:7FFFFFFF")
            comm.recievedMeter("")
            compare(part(strip(1), "meterB").real_dB, 0)
            compare(part(strip(1), "meterA").real_dB, -99.9)
        }

        // ---- popups ----

        function test_popupPlaces_data() {
            return [
                { tag: "out1", n: 0, delay: 238, osc: 238, comp: 238 },
                { tag: "out2", n: 1, delay: 472, osc: 472, comp: 472 },
                { tag: "out3", n: 2, delay: 258, osc: 252, comp: 78 },
                { tag: "out4", n: 3, delay: 492, osc: 486, comp: 312 }
            ]
        }

        function test_popupPlaces(data) {
            var s = strip(data.n)
            mouseClick(part(s, "delayButton"))
            compare([popup("delaypop").x, popup("delaypop").y], [data.delay, 59])
            verify(part(s, "delayButton").framed)
            popup("delaypop").visible = false
            mouseClick(part(s, "oscButton"))
            compare([popup("oscpop").x, popup("oscpop").y], [data.osc, 60])
            popup("oscpop").visible = false
            mouseClick(part(s, "compButton"))
            var c = popup("comppop1")
            compare([c.x, c.y, c.width, c.height], [data.comp, 60, 400, 517])
            compare(popup("confrimpop").x, data.comp)
            compare(popup("confrimpop").currentOutputNumber, data.n)
            var mask = popup("chMask")
            verify(mask.visible)
            compare(part(mask, "leftShade").width, data.n * 234 + 10)
            compare(part(mask, "rightShade").width, (4 - data.n) * 234 + 12)
        }

        function test_compPopupSwitchesGrMeters() {
            mouseClick(part(strip(2), "compButton"))
            var on = tokens(true)
            compare(on.length, 8)
            verify(on.every(function (t) { return /COMP\/METER:ON$/.test(t) }), on)
            sent.clear()
            popup("comppop1").visible = false
            verify(tokens(true).every(function (t) { return /COMP\/METER:OFF$/.test(t) }))
            compare(tokens(true).length, 8, "hiding it from outside switches them off too")
        }

        function test_maskTakesClicksAndHover() {
            mouseClick(part(strip(0), "delayButton"))
            sent.clear()
            mouseClick(part(strip(3), "flinkButton"))
            compare(tokens(), [], "a click on another strip is swallowed")
            verify(!part(strip(1), "delayButton").hoverable)
            verify(part(strip(1), "flinkButton").hoverable, "only the compressor popup stops the other buttons' hover")
        }

        function test_copyPopupMask() {
            mouseClick(part(strip(0), "compButton"))
            var c = popup("comppop1")
            mouseClick(findChild(c, "copyButton"))
            var copy = popup("paramcopypop1")
            verify(copy.visible)
            verify(popup("copyMask").visible)
            sent.clear()
            mouseClick(findChild(c, "enableSwitch"))
            compare(tokens(), [], "the compressor popup under the copy popup takes no clicks")
        }

        function test_confirmOkFromOscillatorSideB() {
            var m = outputQRT2408
            m.setAnlgoutMonoEnable(0, true)
            m.setAnlgoutCompAb(0, false)
            m.setAnlgoutCompBAttack(0, "44")
            m.setAnlgoutCompBRatio(0, "4")
            m.setAnlgoutCompBRelease(0, "520")
            m.setAnlgoutCompBThreshold(0, -17)
            m.setAnlgoutCompBEnable(0, true)
            m.setAnlgoutTestToneAEnable(0, false)
            m.setAnlgoutTestToneBEnable(0, true)
            mouseClick(part(strip(0), "oscButton"))
            var osc = popup("oscpop")
            mouseClick(findChild(osc, "bButton"))
            verify(!osc.isA)
            mouseClick(findChild(osc, "abButton"))
            var confirm = popup("confrimpop")
            verify(confirm.visible)
            sent.clear()
            mouseClick(confirm, 120, 197)       // OK
            compare(tokens(), ["ANLGOUT/1/A/COMP/ATK:44", "ANLGOUT/1/A/COMP/RATIO:4", "ANLGOUT/1/A/COMP/REL:520",
                               "ANLGOUT/1/A/COMP/THRE:-17", "ANLGOUT/1/A/COMP/ENABLE:ON",
                               "ANLGOUT/1/A/TESTTONE:ON", "ANLGOUT/1/COMPAB:ON"])
            verify(!confirm.visible)
            verify(osc.isA && popup("comppop1").isA, "both popups edit side A again")
        }

        function test_confirmOkFromCompressorSideA() {
            var m = outputQRT2408
            m.setAnlgoutMonoEnable(1, true)
            m.setAnlgoutCompAb(1, false)
            m.setAnlgoutCompAAttack(1, "60")
            m.setAnlgoutCompARelease(1, "700")
            m.setAnlgoutTestToneAEnable(1, true)
            m.setAnlgoutTestToneBEnable(1, false)
            mouseClick(part(strip(1), "compButton"))
            mouseClick(findChild(popup("comppop1"), "abButton"))
            sent.clear()
            mouseClick(popup("confrimpop"), 120, 197)
            compare(tokens(), ["ANLGOUT/2/B/COMP/ATK:60", "ANLGOUT/2/B/COMP/RATIO:2.5", "ANLGOUT/2/B/COMP/REL:700",
                               "ANLGOUT/2/B/COMP/THRE:-10", "ANLGOUT/2/B/COMP/ENABLE:OFF",
                               "ANLGOUT/2/B/TESTTONE:ON", "ANLGOUT/2/COMPAB:ON"])
        }

        function test_confirmCancel() {
            outputQRT2408.setAnlgoutMonoEnable(0, true)
            outputQRT2408.setAnlgoutCompAb(0, false)
            mouseClick(part(strip(0), "compButton"))
            mouseClick(findChild(popup("comppop1"), "abButton"))
            sent.clear()
            mouseClick(popup("confrimpop"), 241, 197)   // CANCEL
            compare(tokens(), [])
            verify(!popup("confrimpop").visible)
        }
    }
}
