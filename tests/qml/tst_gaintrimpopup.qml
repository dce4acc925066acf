import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The gain and trim popup against the real input model, offline: every
// setter comes back through the echo, so what the popup shows is what it sent.
InputPopupHost {
    id: host

    TestCase {
        name: "GainTrimPopup"
        when: windowShown

        readonly property var popup: host.gainPopup

        SignalSpy { id: closeSpy; target: host.gainPopup; signalName: "closeClicked" }

        function child(name) { return findChild(popup, name) }
        function block(mic) { return child(mic ? "micBlock" : "lineBlock") }
        function stepButton(mic, up) { return up ? block(mic).plusButton : block(mic).minusButton }
        function shown(mic) { return findChild(block(mic), "value") }

        // Channel ch on MIC or LINE at the given trim, popup open on it.
        function open(ch, mic, trim) {
            inputQRT2408.setAnlginSel(ch, mic)
            inputQRT2408.setAnlginTrim(ch, trim)
            popup.chNo = ch
            popup.visible = true
            host.clearSent()
        }

        function init() {
            host.reset()
            closeSpy.clear()
        }

        function cleanup() {
            mouseRelease(host, 1, 1)
        }

        function test_layout() {
            compare(popup.width, 348)
            compare(popup.height, 521)
            compare(popup.selfPop, popup)
            for (var name of ["micButton", "lineButton"]) {
                compare(child(name).width, 150)
                compare(child(name).height, 50)
            }
            for (var sw of ["gainSwitch", "phantomSwitch"]) {
                compare(child(sw).width, 96)
                compare(child(sw).height, 44)
            }
            compare(stepButton(true, false).width, 20)
            compare(stepButton(true, true).height, 20)
            compare([popup.micMin, popup.micMax, popup.lineMin, popup.lineMax, popup.stCh], [0, 36, -10, 10, 6])
        }

        function test_stepSendsShortestFormInsideRange_data() {
            return [
                { tag: "micUp", mic: true, trim: "20.0", up: true, sent: ["ANLGIN/2/TRIM:20.5"], shows: "20.5 dB" },
                { tag: "micUpToLimit", mic: true, trim: "35.5", up: true, sent: ["ANLGIN/2/TRIM:36"], shows: "36.0 dB" },
                { tag: "micUpAtLimit", mic: true, trim: "36.0", up: true, sent: [], shows: "36.0 dB" },
                { tag: "micDownToZero", mic: true, trim: "0.5", up: false, sent: ["ANLGIN/2/TRIM:0"], shows: "0.0 dB" },
                { tag: "micDownAtLimit", mic: true, trim: "0.0", up: false, sent: [], shows: "0.0 dB" },
                { tag: "micAboveRangeStepsIn", mic: true, trim: "40", up: false, sent: ["ANLGIN/2/TRIM:36"], shows: "36.0 dB" },
                { tag: "lineUpToTen", mic: false, trim: "9.5", up: true, sent: ["ANLGIN/2/TRIM:10"], shows: "10.0 dB" },
                { tag: "lineUpAtLimit", mic: false, trim: "10.0", up: true, sent: [], shows: "10.0 dB" },
                { tag: "lineDownBelowZero", mic: false, trim: "0", up: false, sent: ["ANLGIN/2/TRIM:-0.5"], shows: "-0.5 dB" },
                { tag: "lineDownAtLimit", mic: false, trim: "-10.0", up: false, sent: [], shows: "-10.0 dB" },
                { tag: "offGridValue", mic: false, trim: "0.7", up: false, sent: ["ANLGIN/2/TRIM:0.2"], shows: "0.2 dB" }
            ]
        }

        function test_stepSendsShortestFormInsideRange(data) {
            open(1, data.mic, data.trim)
            mouseClick(stepButton(data.mic, data.up))
            compare(host.sent(), data.sent)
            compare(shown(data.mic).text, data.shows)
            verify(shown(data.mic).visible)
            verify(!shown(!data.mic).visible, "the inactive half shows no value")
        }

        function test_selectChange_data() {
            return [
                { tag: "micToLine", from: true, to: false,
                  sent: ["ANLGIN/1/TRIM:0", "ANLGIN/1/PAD:ON", "ANLGIN/1/PHANT:OFF", "ANLGIN/1/SEL:LINE"] },
                { tag: "lineToMic", from: false, to: true,
                  sent: ["ANLGIN/1/TRIM:0", "ANLGIN/1/PAD:OFF", "ANLGIN/1/PHANT:OFF", "ANLGIN/1/SEL:MIC"] },
                { tag: "micAgainOnlySelect", from: true, to: true, sent: ["ANLGIN/1/SEL:MIC"] },
                { tag: "lineAgainOnlySelect", from: false, to: false, sent: ["ANLGIN/1/SEL:LINE"] }
            ]
        }

        function test_selectChange(data) {
            open(0, data.from, "20.0")
            inputQRT2408.setAnlginPhantom(0, true)
            host.clearSent()
            mouseClick(child(data.to ? "micButton" : "lineButton"))
            compare(host.sent(), data.sent)
            compare(inputQRT2408.anlginSel[0], data.to)
            compare(child("micButton").color, data.to ? "#22a1ff" : "#717171")
            compare(child("lineButton").color, data.to ? "#717171" : "#22a1ff")
        }

        function test_linkedMono7KeepsSelectButSteps() {
            inputQRT2408.setAnlginStlink(6, true)
            open(6, true, "3.0")
            mouseClick(child("lineButton"))
            mouseClick(child("micButton"))
            compare(host.sent(), [], "the pair's select is not changed here")
            mouseClick(stepButton(true, true))
            compare(host.sent(), ["ANLGIN/7/TRIM:3.5"])
            inputQRT2408.setAnlginStlink(6, false)
            host.clearSent()
            mouseClick(child("lineButton"))
            compare(host.sent()[host.sent().length - 1], "ANLGIN/7/SEL:LINE", "unlinked it acts again")
        }

        function test_micSwitches() {
            open(3, true, "0.0")
            var gain = child("gainSwitch")
            compare(findChild(gain, "label").text, "HIGH")
            verify(gain.knobRight)
            mouseClick(gain)
            compare(host.sent(), ["ANLGIN/4/PAD:ON"])
            compare(findChild(gain, "label").text, "LOW")
            verify(!gain.knobRight)

            var phantom = child("phantomSwitch")
            compare(findChild(phantom, "label").text, "OFF")
            host.clearSent()
            mouseClick(phantom)
            compare(host.sent(), ["ANLGIN/4/PHANT:ON"])
            compare(findChild(phantom, "label").text, "ON")
            verify(phantom.knobRight)
        }

        function test_lineCoversMicHalf() {
            open(3, false, "0")
            var gain = child("gainSwitch")
            verify(child("inactiveCover").visible)
            verify(!findChild(gain, "label").visible, "no caption in the inactive half")
            verify(!findChild(gain, "knob").visible, "no knob in the inactive half")
            mouseClick(gain)
            mouseClick(child("phantomSwitch"))
            mouseClick(stepButton(true, true))
            compare(host.sent(), [], "the cover takes the clicks")
        }

        function test_coverStaysInsideTheFrame_data() {
            return [
                { tag: "micCoversLineHalf", mic: true },
                { tag: "lineCoversMicHalf", mic: false }
            ]
        }

        // The black border vanishes on the dark tab, so the cover keeps the
        // content margin: the popup's grey edge shows all round it.
        function test_coverStaysInsideTheFrame(data) {
            open(1, data.mic, "0")
            var cover = child("inactiveCover")
            var margin = 12
            verify(cover.x >= margin, "left " + cover.x)
            verify(cover.x + cover.width <= popup.width - margin, "right " + (cover.x + cover.width))
            verify(cover.y + cover.height <= popup.height - margin, "bottom " + (cover.y + cover.height))
            var half = block(!data.mic)
            var at = half.mapToItem(popup, 0, 0)
            verify(at.x >= cover.x && at.x + half.width <= cover.x + cover.width, "the half's controls are covered")
        }

        function test_holdRepeatsAfter300ms() {
            open(2, true, "20.0")
            var plus = stepButton(true, true)
            var hold = findChild(plus, "holdTimer")
            var repeat = findChild(plus, "repeatTimer")
            compare(hold.interval, 300)
            compare(repeat.interval, 100)
            mousePress(plus)
            compare(host.sent(), ["ANLGIN/3/TRIM:20.5"], "a press steps at once")
            verify(hold.running)
            verify(!repeat.running)
            hold.triggered()
            verify(repeat.running)
            verify(repeat.repeat)
            repeat.triggered()
            repeat.triggered()
            compare(host.sent(), ["ANLGIN/3/TRIM:20.5", "ANLGIN/3/TRIM:21", "ANLGIN/3/TRIM:21.5"],
                    "each tick steps from the model's value")
            mouseRelease(plus)
            verify(!hold.running)
            verify(!repeat.running)
        }

        function test_holdAtLimitDoesNotStart() {
            open(2, false, "10")
            var plus = stepButton(false, true)
            mousePress(plus)
            verify(!findChild(plus, "holdTimer").running)
            findChild(plus, "holdTimer").triggered()
            verify(!findChild(plus, "repeatTimer").running)
            mouseRelease(plus)
            compare(host.sent(), [])
        }

        function test_holdStopsAtLimit() {
            open(2, false, "-9.0")
            var minus = stepButton(false, false)
            var repeat = findChild(minus, "repeatTimer")
            mousePress(minus)
            findChild(minus, "holdTimer").triggered()
            repeat.triggered()
            repeat.triggered()
            compare(host.sent(), ["ANLGIN/3/TRIM:-9.5", "ANLGIN/3/TRIM:-10"])
            verify(!repeat.running)
            mouseRelease(minus)
        }

        function test_holdStopsWhenPopupCloses() {
            open(2, true, "10.0")
            var plus = stepButton(true, true)
            var repeat = findChild(plus, "repeatTimer")
            mousePress(plus)
            findChild(plus, "holdTimer").triggered()
            verify(repeat.running)
            popup.visible = false
            verify(!repeat.running)
            verify(!findChild(plus, "holdTimer").running)
            mouseRelease(host, 1, 1)
            compare(host.sent(), ["ANLGIN/3/TRIM:10.5"])
        }

        function test_closeButtonHidesAndReports() {
            open(0, true, "0.0")
            mouseClick(child("closeButton"))
            verify(!popup.visible)
            compare(closeSpy.count, 1)
            compare(host.sent(), [])
        }

        function test_nameIsPlainText() {
            inputQRT2408.setAnlginName(5, "<b>VOCAL</b>")
            open(5, true, "0.0")
            var name = child("chName")
            compare(name.text, "<b>VOCAL</b>")
            compare(name.textFormat, Text.PlainText)
        }
    }
}
