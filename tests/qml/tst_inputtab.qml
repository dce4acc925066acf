import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "qrc:/InputTab.js" as Logic
import "qrc:/Fader.js" as SlideLaw
import "qrc:/FaderKnob.js" as KnobLaw

// The input tab against the real input and mix models, offline: every setter
// goes to the protocol, which echoes its tokens back into the models as the
// unit's report would. The spy on the protocol's readyRead therefore sees
// exactly what the tab sent, token by token, in order.
TestWindow {
    id: window
    width: 1184
    height: 666

    Component {
        id: tabComponent
        InputTab {}
    }

    SignalSpy {
        id: sent
        target: protocol
        signalName: "readyRead"
    }

    TestCase {
        name: "InputTab"
        when: windowShown

        property var tab: null

        function strip(i) { return findChild(tab, "strip" + i) }
        function part(item, name) { return findChild(item, name) }
        function knob(item) { return findChild(findChild(item, "fader"), "knob") }

        // The tokens sent since the last clear, optionally only those that
        // start with prefix.
        function tokens(prefix) {
            var out = []
            for (var i = 0; i < sent.count; ++i) {
                var t = sent.signalArguments[i][0]
                if (prefix === undefined || t.indexOf(prefix) === 0)
                    out.push(t)
            }
            return out
        }

        function dragKnob(item, dy) {
            var k = knob(item)
            mousePress(k, 11, 16)
            mouseMove(k, 11, 16 + dy / 2)
            mouseMove(k, 11, 16 + dy)
            mouseRelease(k, 11, 16 + dy)
        }

        function init() {
            comm.enableDemoMode()
            tab = createTemporaryObject(tabComponent, window)
            verify(tab !== null, "the tab loads")
            sent.clear()
        }

        function cleanup() {
            if (tab)
                tab.destroy()
            tab = null
            wait(0)
        }

        function test_creationSendsNothing() {
            var t = createTemporaryObject(tabComponent, window)
            verify(t !== null)
            wait(50)
            compare(tokens(), [], "showing the model's values sends nothing back")
        }

        function test_stripsAndLabels_data() {
            return [
                { tag: "MONO 1 has the front end", ch: 0, label: "MONO 1", mono: true },
                { tag: "MONO 8 has the front end", ch: 7, label: "MONO 8", mono: true },
                { tag: "STEREO 1 has none", ch: 8, label: "STEREO 1", mono: false },
                { tag: "STEREO 4 has none", ch: 11, label: "STEREO 4", mono: false }
            ]
        }

        function test_stripsAndLabels(data) {
            var s = strip(data.ch)
            compare(s.mapToItem(tab, 0, 0).x, 2 + 91 * data.ch)
            compare(s.mapToItem(tab, 0, 0).y, 39)
            compare(s.width, 87)
            compare(s.height, 592)
            compare(part(s, "label").text, data.label)
            for (var name of ["select", "pad", "phantom", "trimMinus", "trimPlus", "comp", "hsup"])
                compare(part(s, name).visible, data.mono, name)
            verify(part(s, "eq").visible)
            compare(part(s, "muting").stem, data.mono ? "amuting" : "mmuting")
            compare(part(findChild(tab, "usbStrip"), "label").text, "USB IN")
            compare(findChild(tab, "usbStrip").mapToItem(tab, 0, 0).x, 1094)
        }

        function test_inputSelect_data() {
            return [
                { tag: "micToLineResetsTrimPadsAndCutsPhantom", mic: true,
                  expect: ["ANLGIN/3/TRIM:0", "ANLGIN/3/PAD:ON", "ANLGIN/3/PHANT:OFF", "ANLGIN/3/SEL:LINE"] },
                { tag: "lineToMicResetsTrimAndPad", mic: false,
                  expect: ["ANLGIN/3/TRIM:0", "ANLGIN/3/PAD:OFF", "ANLGIN/3/PHANT:OFF", "ANLGIN/3/SEL:MIC"] }
            ]
        }

        // Offline the strip also does what the unit does by itself online.
        function test_inputSelect(data) {
            inputQRT2408.setAnlginSel(2, data.mic)
            inputQRT2408.setAnlginTrim(2, "12.5")
            sent.clear()
            mouseClick(part(strip(2), "select"))
            compare(tokens(), data.expect)
            compare(inputQRT2408.anlginSel[2], !data.mic)
            compare(part(strip(2), "select").stem, data.mic ? "line" : "mic")
            compare(part(strip(2), "trimText").text, "0.0")
        }

        function test_padAndPhantom_data() {
            return [
                { tag: "padActsOnMic", button: "pad", mic: true, expect: ["ANLGIN/5/PAD:ON"] },
                { tag: "padDeadOnLine", button: "pad", mic: false, expect: [] },
                { tag: "phantomActsOnMic", button: "phantom", mic: true, expect: ["ANLGIN/5/PHANT:ON"] },
                { tag: "phantomDeadOnLine", button: "phantom", mic: false, expect: [] }
            ]
        }

        function test_padAndPhantom(data) {
            inputQRT2408.setAnlginSel(4, data.mic)
            inputQRT2408.setAnlginPad(4, false)
            inputQRT2408.setAnlginPhantom(4, false)
            sent.clear()
            mouseClick(part(strip(4), data.button))
            compare(tokens(), data.expect)
            if (data.button === "pad" && data.mic) {
                compare(inputQRT2408.anlginPad[4], true)
                var texts = []
                for (var i = 0; i < part(strip(4), "pad").children.length; ++i) {
                    var c = part(strip(4), "pad").children[i]
                    if (c.text !== undefined && c.visible)
                        texts.push(c.text)
                }
                compare(texts, ["GAIN ", "LOW"], "pad on gives the low range")
            }
            if (data.button === "phantom")
                compare(part(strip(4), "phantom").fixedImage, data.mic ? "" : "PhantomDisable.png")
        }

        function test_trimSteps_data() {
            return [
                { tag: "micPlusFromZero", mic: true, trim: "0.0", button: "trimPlus", expect: ["ANLGIN/1/TRIM:0.5"] },
                { tag: "micMinusToZeroSendsShortForm", mic: true, trim: "0.5", button: "trimMinus", expect: ["ANLGIN/1/TRIM:0"] },
                { tag: "micMinusAtZeroStops", mic: true, trim: "0.0", button: "trimMinus", expect: [] },
                { tag: "micPlusAt36Stops", mic: true, trim: "36.0", button: "trimPlus", expect: [] },
                { tag: "linePlusTo10", mic: false, trim: "9.5", button: "trimPlus", expect: ["ANLGIN/1/TRIM:10"] },
                { tag: "linePlusAt10Stops", mic: false, trim: "10.0", button: "trimPlus", expect: [] },
                { tag: "lineMinusBelowZero", mic: false, trim: "0.0", button: "trimMinus", expect: ["ANLGIN/1/TRIM:-0.5"] },
                { tag: "lineMinusAtMinus10Stops", mic: false, trim: "-10.0", button: "trimMinus", expect: [] },
                { tag: "outOfRangeStepsIntoRange", mic: false, trim: "20.0", button: "trimMinus", expect: ["ANLGIN/1/TRIM:10"] },
                { tag: "notANumberPlusGoesToMinimum", mic: true, trim: "-INF", button: "trimPlus", expect: ["ANLGIN/1/TRIM:0"] },
                { tag: "notANumberMinusStays", mic: true, trim: "-INF", button: "trimMinus", expect: [] }
            ]
        }

        function test_trimSteps(data) {
            inputQRT2408.setAnlginSel(0, data.mic)
            inputQRT2408.setAnlginTrim(0, data.trim)
            sent.clear()
            mouseClick(part(strip(0), data.button))
            compare(tokens(), data.expect)
        }

        function test_trimDisplay_data() {
            return [
                { tag: "oneDecimal", trim: "12", shown: "12.0" },
                { tag: "minusInfinityNotNaN", trim: "-INF", shown: "-INF" },
                { tag: "brokenTextNotNaN", trim: "ERR", shown: "-INF" }
            ]
        }

        function test_trimDisplay(data) {
            inputQRT2408.setAnlginTrim(1, data.trim)
            compare(part(strip(1), "trimText").text, data.shown)
            compare(Logic.levelText(data.trim), data.shown)
        }

        // Held, the step repeats from the model's value every 100 ms after
        // 300 ms; it stops for good on release.
        function test_trimHoldRepeatsUntilRelease() {
            inputQRT2408.setAnlginSel(0, true)
            inputQRT2408.setAnlginTrim(0, "0.0")
            sent.clear()
            var plus = part(strip(0), "trimPlus")
            mousePress(plus)
            tryVerify(function() { return plus.repeating }, 1000)
            tryVerify(function() { return tokens("ANLGIN/1/TRIM").length >= 3 }, 1000)
            mouseRelease(plus)
            verify(!plus.repeating)
            var n = tokens().length
            wait(350)
            compare(tokens().length, n, "nothing after release")
            compare(tokens("ANLGIN/1/TRIM").slice(0, 3), ["ANLGIN/1/TRIM:0.5", "ANLGIN/1/TRIM:1", "ANLGIN/1/TRIM:1.5"])
        }

        function test_trimHoldStops_data() {
            return [
                { tag: "buttonHiddenWhileHeld", how: "hide" },
                { tag: "tabDestroyedWhileHeld", how: "destroy" }
            ]
        }

        function test_trimHoldStops(data) {
            inputQRT2408.setAnlginSel(0, true)
            inputQRT2408.setAnlginTrim(0, "0.0")
            var plus = part(strip(0), "trimPlus")
            mousePress(plus)
            tryVerify(function() { return plus.repeating }, 1000)
            if (data.how === "hide") {
                strip(0).visible = false
                verify(!plus.repeating)
            } else {
                tab.destroy()
                tab = null
            }
            wait(0)
            sent.clear()
            wait(350)
            compare(tokens(), [], "no step after the press is gone")
        }

        function test_faderMoves() {
            inputQRT2408.setAnlginFlink(3, false)
            inputQRT2408.setAnlginFader(3, "-10.0")
            sent.clear()
            var s = strip(3)
            var f = findChild(s, "fader")
            compare(f.text_dB, "-10.0")
            fuzzyCompare(f.shuttleY / f.shuttleMaxY, 0.4, 1e-9)
            compare(tokens(), [], "a fader that the model moves sends nothing back")

            dragKnob(s, -30)
            var faders = tokens("ANLGIN/4/FADER:")
            verify(faders.length > 0, "dragging sends")
            compare(inputQRT2408.anlginFader[3], faders[faders.length - 1].split(":")[1])
            compare(tab.selectedCh, 3)
            verify(f.isSelected)

            sent.clear()
            dragKnob(s, 400)
            compare(tokens("ANLGIN/4/FADER:").pop(), "ANLGIN/4/FADER:-INF", "the bottom goes out as -INF")
        }

        function test_faderHeldIgnoresModel_data() {
            return [
                { tag: "analog", name: "strip5", usb: false },
                { tag: "usb", name: "usbStrip", usb: true }
            ]
        }

        function test_faderHeldIgnoresModel(data) {
            var s = findChild(tab, data.name)
            if (data.usb) {
                inputQRT2408.setUsbinFlink(0, false)
                inputQRT2408.setUsbinFader(0, "-20.0")
            } else {
                inputQRT2408.setAnlginFlink(5, false)
                inputQRT2408.setAnlginFader(5, "-20.0")
            }
            var f = findChild(s, "fader")
            compare(f.isKnob, data.usb)
            compare(f.text_dB, "-20.0")
            mousePress(knob(s), 11, 16)
            verify(s.faderPressed)
            compare(tab.selectedCh, data.usb ? 12 : 5)
            if (data.usb)
                inputQRT2408.setUsbinFader(0, "-30.0")
            else
                inputQRT2408.setAnlginFader(5, "-30.0")
            compare(f.text_dB, "-20.0", "a held knob stays")
            mouseRelease(knob(s), 11, 16)
            verify(!s.faderPressed)
            if (data.usb)
                inputQRT2408.setUsbinFader(0, "-31.0")
            else
                inputQRT2408.setAnlginFader(5, "-31.0")
            compare(f.text_dB, "-31.0")
        }

        // The demo's faders sit at "-120.0", which the fader shows as minus
        // infinity: that must not go back out as "-INF".
        function test_modelMinusInfinityFormsStayQuiet() {
            inputQRT2408.setAnlginFader(0, "-5.0")
            inputQRT2408.setAnlginFader(0, "-120.0")
            sent.clear()
            inputQRT2408.setAnlginFader(0, "-5.0")
            inputQRT2408.setAnlginFader(0, "-120.0")
            compare(tokens(), ["ANLGIN/1/FADER:-5.0", "ANLGIN/1/FADER:-120.0"])
            compare(findChild(strip(0), "fader").text_dB, "-inf.")
        }

        function test_linkAndLock() {
            inputQRT2408.setAnlginFlink(2, false)
            inputQRT2408.setAnlginFlock(2, false)
            inputQRT2408.setAnlginFader(2, "-10.0")
            var s = strip(2)
            var guard = findChild(s, "faderGuard")
            verify(!guard.visible)
            dragKnob(s, -10)
            compare(tab.selectedCh, 2)
            sent.clear()

            mouseClick(findChild(s, "flink"))
            compare(tokens(), ["ANLGIN/3/FLINK:ON"])
            verify(guard.visible)
            compare(tab.selectedCh, -1, "the guard drops the selection")
            sent.clear()
            dragKnob(s, 60)
            compare(tokens(), [], "a linked fader cannot be dragged")

            mouseClick(findChild(s, "flink"))
            compare(tokens(), ["ANLGIN/3/FLINK:OFF"])
            verify(!guard.visible)

            sent.clear()
            mouseClick(findChild(s, "flock"))
            compare(tokens(), ["ANLGIN/3/FLOCK:ON"])
            compare(findChild(s, "flock").on, true)

            var usb = findChild(tab, "usbStrip")
            sent.clear()
            mouseClick(findChild(usb, "flink"))
            mouseClick(findChild(usb, "flock"))
            compare(tokens(), ["USBIN/1/FLINK:OFF", "USBIN/1/FLOCK:OFF"])
        }

        function test_markers_data() {
            return [
                { tag: "MONO 2 slide law", name: "strip1", block: "ANLGIN/2/", law: SlideLaw, panelX: 74 },
                { tag: "USB IN knob law", name: "usbStrip", block: "USBIN/1/", law: KnobLaw, panelX: 74 },
                { tag: "MONO 7-8 pair slide law", name: "stereoStrip", block: "ANLGIN/7/", law: SlideLaw, panelX: 115 }
            ]
        }

        // Markers beside the fader: the preset level by the strip's fader
        // law, the unit's panel position by its position table.
        function test_markers(data) {
            var s = findChild(tab, data.name)
            var preset = findChild(s, "presetMarker"), panel = findChild(s, "panelMarker")
            compare(preset.y, 391 - 5.5 + 161, "preset -INF at the bottom")
            compare(panel.y, 391 - 5.5 + 161, "panel 0 at the bottom")
            compare(panel.x, data.panelX)
            // A report of the unit, fed in where the protocol hands its tokens over.
            protocol.readyRead(data.block + "PSTFADER:-25.0")
            protocol.readyRead(data.block + "PNLFADER:\"17\"")
            fuzzyCompare(preset.y, 391 - 5.5 + 161 * data.law.dBtoTravel(-25), 1e-9)
            fuzzyCompare(panel.y, 391 - 5.5 + 161 - 161 * data.law.posTravels[17], 1e-9)
            protocol.readyRead(data.block + "PSTFADER:-120.0")
            compare(preset.y, 391 - 5.5 + 161, "preset -120.0 at the bottom")
        }

        function test_sends_data() {
            return [
                { tag: "MONO 5 into MIX 2", name: "strip4", source: 4, mix: 1, list: "mixAnlgin5Mute", token: "MIX/2/ANLGIN/5/MUTE:" },
                { tag: "STEREO 4 into MIX 4", name: "strip11", source: 11, mix: 3, list: "mixAnlgin12Mute", token: "MIX/4/ANLGIN/12/MUTE:" },
                { tag: "USB IN into MIX 3", name: "usbStrip", source: 12, mix: 2, list: "mixUsbin1Mute", token: "MIX/3/USBIN/1/MUTE:" }
            ]
        }

        // A lit send button is an audible send; a click mutes it through
        // setMute and the mix model follows.
        function test_sends(data) {
            var button = findChild(findChild(tab, data.name), "out" + (data.mix + 1))
            compare(mixQRT2408[data.list][data.mix], false)
            verify(button.on)
            mouseClick(button)
            compare(tokens(), [data.token + "ON"])
            compare(mixQRT2408[data.list][data.mix], true)
            compare(tab.getMute(data.mix, data.source), true)
            verify(!button.on)
            tab.setMute(data.mix, data.source, false)
            compare(mixQRT2408[data.list][data.mix], false)
            verify(button.on)
        }

        function test_setMuteIgnoresUnknownSources() {
            tab.setMute(0, 13, true)
            tab.setMute(0, -1, true)
            compare(tokens(), [])
            compare(tab.getMute(0, 13), false)
        }

        function test_linkingFromMic() {
            inputQRT2408.setAnlginSel(6, true)
            sent.clear()
            mouseClick(findChild(tab, "stereoLink"))
            compare(tokens(), ["ANLGIN/7/TRIM:0", "ANLGIN/7/SEL:LINE", "ANLGIN/8/SEL:LINE",
                               "ANLGIN/7/PAD:ON", "ANLGIN/8/PAD:ON", "ANLGIN/7/PHANT:OFF", "ANLGIN/8/PHANT:OFF",
                               "ANLGIN/7/STLINK:ON"])
            verify(findChild(tab, "stereoStrip").visible)
            verify(findChild(tab, "stereoLink").on)
        }

        function test_unlinkingHandsMono7ToMono8() {
            inputQRT2408.setAnlginSel(6, false)
            inputQRT2408.setAnlginStlink(6, true)
            inputQRT2408.setAnlginTrim(6, "3.5")
            inputQRT2408.setAnlginFader(6, "-7.0")
            inputQRT2408.setAnlginFlink(6, false)
            mixQRT2408.setMixAnlgin7Mute(1, true)
            mixQRT2408.setMixAnlgin7Fader(2, "-4.5")
            sent.clear()
            mouseClick(findChild(tab, "stereoLink"))
            compare(tokens(), ["ANLGIN/8/TRIM:3.5", "ANLGIN/8/FADER:-7.0", "ANLGIN/8/FLINK:OFF", "ANLGIN/8/FLOCK:ON",
                               "ANLGIN/8/SEL:LINE",
                               "MIX/1/ANLGIN/8/MUTE:OFF", "MIX/2/ANLGIN/8/MUTE:ON", "MIX/3/ANLGIN/8/MUTE:OFF",
                               "MIX/4/ANLGIN/8/MUTE:OFF", "MIX/3/ANLGIN/8/FADER:-4.5",
                               "ANLGIN/7/STLINK:OFF"])
            verify(!findChild(tab, "stereoStrip").visible)
        }

        // The pair is edited as channel 6, its EQ as record 12.
        function test_linkedPair() {
            inputQRT2408.setAnlginSel(6, false)
            inputQRT2408.setAnlginStlink(6, true)
            var pair = findChild(tab, "stereoStrip")
            verify(pair.visible)
            compare(pair.x, 548)
            compare(pair.width, 178)
            compare(findChild(pair, "label").text, "MONO 7-8")
            compare(findChild(pair, "eq").stem, "eqLink")

            sent.clear()
            mouseClick(findChild(pair, "out2"))
            compare(tokens(), ["MIX/2/ANLGIN/7/MUTE:ON"])
            compare(mixQRT2408.mixAnlgin7Mute[1], true)

            sent.clear()
            mouseClick(findChild(pair, "trimPlus"))
            compare(tokens(), ["ANLGIN/7/TRIM:0.5"])

            var eq = findChild(tab, "eqpop1")
            var mask = findChild(tab, "chMask")
            mouseClick(findChild(pair, "eq"))
            verify(eq.visible)
            compare(eq.currentInputNumber, 12)
            compare(mask.currentInputNumber, 6)
            verify(mask.visible)
            compare(findChild(mask, "leftShade").width, 547)
            compare(findChild(mask, "rightShade").width, 458)
            compare(eq.x, Logic.popupX(12))
            verify(eq.x + eq.width <= pair.x, "the popup opens beside the pair, not over it")
            compare(findChild(pair, "eq").fixedImage, inputQRT2408.anlginEqEnable[12] ? "eqLinkOnSelect.png" : "eqLinkOffSelect.png")
        }

        function test_popupsAndMask_data() {
            return [
                { tag: "COMP of MONO 2 opens right of it", button: "comp", ch: 1, popup: "comppop1", x: 1 * 91 + 89 },
                { tag: "EQ of MONO 8 opens left of it", button: "eq", ch: 7, popup: "eqpop1", x: 7 * 91 - 400 },
                { tag: "EQ of STEREO 4 opens left of it", button: "eq", ch: 11, popup: "eqpop1", x: 11 * 91 - 400 }
            ]
        }

        function test_popupsAndMask(data) {
            var p = findChild(tab, data.popup)
            var mask = findChild(tab, "chMask")
            verify(!mask.visible)
            mouseClick(findChild(strip(data.ch), data.button))
            verify(p.visible)
            compare(p.currentInputNumber, data.ch)
            compare(mask.currentInputNumber, data.ch)
            verify(mask.visible)
            verify(tab.popupShown)
            compare(p.x, data.x)
            compare(p.y, 60)
            compare(findChild(mask, "leftShade").width, data.ch * 91)
            compare(findChild(mask, "rightShade").width, (12 - data.ch) * 91)
            var b = findChild(strip(data.ch), data.button)
            compare(b.width, 83)
            verify(b.fixedImage.indexOf("Select.png") > 0)
            // The mask takes the clicks that would reach the other strips.
            sent.clear()
            mouseClick(findChild(strip(data.ch === 1 ? 3 : 0), "hsup"))
            compare(tokens(), [])
            p.visible = false
            verify(!mask.visible)
            compare(b.width, 81)
        }

        function test_compMeterFollowsPopup() {
            var p = findChild(tab, "comppop1")
            mouseClick(findChild(strip(0), "comp"))
            var on = tokens().filter(function(t) { return t.indexOf("/COMP/METER:") > 0 })
            verify(on.length > 0, "opening switches the gain-reduction meters")
            verify(on.every(function(t) { return /:ON$/.test(t) }))
            sent.clear()
            p.visible = false
            var off = tokens().filter(function(t) { return t.indexOf("/COMP/METER:") > 0 })
            verify(off.length > 0 && off.every(function(t) { return /:OFF$/.test(t) }))
        }

        function test_copyPopupHosted() {
            var c = findChild(tab, "inparamcopypop1")
            verify(c !== null)
            compare(c.selfpopup, c)
            compare(c.currentCh, 0)
            compare(c.effectType, 0)
            verify(!findChild(tab, "copyMask").visible)
            c.visible = true
            verify(findChild(tab, "copyMask").visible)
            c.visible = false
        }

        function test_copySourceRowCannotBeChecked_data() {
            return [
                { tag: "fromCompOfMono1", button: "comp", popup: "comppop1" },
                { tag: "fromEqOfMono1", button: "eq", popup: "eqpop1" }
            ]
        }

        // The freshly created copy popup starts with MONO 1 as both source and
        // target, the state in which its row could once be checked.
        function test_copySourceRowCannotBeChecked(data) {
            mouseClick(findChild(strip(0), data.button))
            mouseClick(findChild(findChild(tab, data.popup), "copyButton"))
            var c = findChild(tab, "inparamcopypop1")
            verify(c.visible)
            var source = findChild(c, "row0")
            verify(!source.checkable)
            verify(source.opacity < 1, "the source's row is dimmed")
            mouseClick(source)
            verify(!source.checked)
            compare(c.pasteCh, 1)
            verify(findChild(c, "row1").checked)
        }

        function test_backgroundClickDropsSelection() {
            inputQRT2408.setAnlginFlink(9, false)
            var s = strip(9)
            mousePress(knob(s), 11, 16)
            mouseRelease(knob(s), 11, 16)
            compare(tab.selectedCh, 9)
            verify(tab.activeFocus, "a pressed fader hands the focus to the tab")
            sent.clear()
            keyClick(Qt.Key_Down)
            compare(tokens(), [], "keys go nowhere")
            mouseClick(s, 40, 330)
            compare(tab.selectedCh, -1)
        }
    }
}
