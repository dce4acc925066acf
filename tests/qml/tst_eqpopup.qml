import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "qrc:/EqParam.js" as EqParam

// The input EQ popup and its shared value lists against the real input
// model, offline (every setter comes back through the echo).
InputPopupHost {
    id: host

    TestCase {
        name: "EQPopup"
        when: windowShown

        readonly property var popup: host.eqPopup
        readonly property var bandNames: ["lowBand", "lowMidBand", "highMidBand", "highBand"]
        readonly property var freqSetters: ["setAnlginEqLowFreq", "setAnlginEqLowMidFreq", "setAnlginEqHighMidFreq", "setAnlginEqHighFreq"]
        readonly property var gainSetters: ["setAnlginEqLowGain", "setAnlginEqLowMidGain", "setAnlginEqHighMidGain", "setAnlginEqHighGain"]
        readonly property var freqKeys: ["LO/FREQ", "1/FREQ", "2/FREQ", "HI/FREQ"]
        readonly property var gainKeys: ["LO/GAIN", "1/GAIN", "2/GAIN", "HI/GAIN"]

        SignalSpy { id: closeSpy; target: host.eqPopup; signalName: "closeClicked" }

        function band(b) { return findChild(popup, bandNames[b]) }
        function column(b, kind) { return findChild(band(b), kind) }
        function button(b, kind, up) { return findChild(column(b, kind), up ? "plus" : "minus") }
        function shown(b, kind) { return findChild(column(b, kind), "value").text }

        function open(record) {
            popup.currentInputNumber = record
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

        function test_lists() {
            compare(EqParam.freqEnum.length, 54)
            compare(EqParam.freqEnum[33], 1820)
            compare(EqParam.freqEnum.indexOf(1800), -1)
            compare(EqParam.qEnum.length, 24)
            compare(EqParam.qText(0), "0.5")
            compare(EqParam.qText(11), "2.0")
            compare(EqParam.qText(22), "10.0")
            compare(EqParam.qText(23), "12.0")
            for (var i = 1; i < EqParam.freqEnum.length; ++i)
                verify(EqParam.freqEnum[i - 1] < EqParam.freqEnum[i], "ascending at " + i)
        }

        function test_textToindex_data() {
            return [
                { tag: "first", text: "40", index: 0 },
                { tag: "1820", text: "1820", index: 33 },
                { tag: "16000", text: "16000", index: 52 },
                { tag: "last", text: "18000", index: 53 },
                { tag: "notListed", text: "1800", index: 53 },
                { tag: "otherForm", text: "40.0", index: 53 },
                { tag: "empty", text: "", index: 53 }
            ]
        }

        function test_textToindex(data) {
            compare(EqParam.textToindex(data.text), data.index)
        }

        function test_layout() {
            compare(popup.width, 401)
            compare(popup.height, 570)
            var copy = findChild(popup, "copyButton")
            compare([copy.x, copy.y, copy.width, copy.height], [292, 52, 100, 26])
            var close = findChild(popup, "closeButton")
            compare([close.x, close.y, close.width, close.height], [355, 9, 36, 32])
            var onOff = findChild(popup, "enableButton")
            compare([onOff.x, onOff.y, onOff.width, onOff.height], [176, 507, 96, 44])
            var dial = findChild(band(0), "gainDial")
            compare([dial.width, dial.height, dial.from, dial.to, dial.stepSize], [70, 70, -15, 15, 0.5])
        }

        // band, direction, the model's frequency text, what goes out.
        function test_frequencyStep_data() {
            return [
                { tag: "lowUpAtLimit", band: 0, up: true, freq: "2000", sent: [] },
                { tag: "lowDownAtLimit", band: 0, up: false, freq: "40", sent: [] },
                { tag: "lowUp", band: 0, up: true, freq: "1820", sent: ["2000"] },
                { tag: "highDownAtLimit", band: 3, up: false, freq: "2000", sent: [] },
                { tag: "highUpAtLimit", band: 3, up: true, freq: "18000", sent: [] },
                { tag: "highDown", band: 3, up: false, freq: "2200", sent: ["2000"] },
                { tag: "lowMidUpToTop", band: 1, up: true, freq: "16000", sent: ["18000"] },
                { tag: "lowMidUpTo1820", band: 1, up: true, freq: "1600", sent: ["1820"] },
                { tag: "highMidDownFrom1820", band: 2, up: false, freq: "1820", sent: ["1600"] },
                { tag: "unlisted1800Down", band: 1, up: false, freq: "1800", sent: ["1600"] },
                { tag: "unlisted1800Up", band: 1, up: true, freq: "1800", sent: ["1820"] },
                { tag: "unlisted30HzUp", band: 0, up: true, freq: "30", sent: ["40"] },
                { tag: "unlisted30HzDown", band: 0, up: false, freq: "30", sent: [] },
                { tag: "lowAboveItsRangeDown", band: 0, up: false, freq: "5000", sent: ["2000"] },
                { tag: "highBelowItsRangeUp", band: 3, up: true, freq: "1000", sent: ["2000"] },
                { tag: "noNumberCountsAsLast", band: 2, up: false, freq: "abc", sent: ["16000"] }
            ]
        }

        function test_frequencyStep(data) {
            inputQRT2408[freqSetters[data.band]](0, data.freq)
            open(0)
            mouseClick(button(data.band, "freq", data.up))
            compare(host.sent(), data.sent.map(function (f) { return "ANLGIN/1/EQ/" + freqKeys[data.band] + ":" + f }))
        }

        function test_frequencyShown_data() {
            return [
                { tag: "belowOneK", freq: "450", shows: "450" },
                { tag: "1820", freq: "1820", shows: "1.82k" },
                { tag: "oneK", freq: "1000", shows: "1.0k" },
                { tag: "12k5", freq: "12500", shows: "12.5k" },
                { tag: "unlisted", freq: "30", shows: "30" }
            ]
        }

        function test_frequencyShown(data) {
            inputQRT2408.setAnlginEqLowMidFreq(3, data.freq)
            open(3)
            compare(shown(1, "freq"), data.shows)
        }

        function test_gainStep_data() {
            return [
                { tag: "upToLimit", band: 0, up: true, gain: "14.5", sent: ["15"], shows: "15.0" },
                { tag: "upAtLimit", band: 0, up: true, gain: "15.0", sent: [], shows: "15.0" },
                { tag: "downAtLimit", band: 3, up: false, gain: "-15.0", sent: [], shows: "-15.0" },
                { tag: "downThroughZero", band: 1, up: false, gain: "0", sent: ["-0.5"], shows: "-0.5" },
                { tag: "upToZero", band: 2, up: true, gain: "-0.5", sent: ["0"], shows: "0.0" },
                { tag: "halfStep", band: 3, up: true, gain: "3", sent: ["3.5"], shows: "3.5" }
            ]
        }

        function test_gainStep(data) {
            inputQRT2408[gainSetters[data.band]](2, data.gain)
            open(2)
            mouseClick(button(data.band, "gain", data.up))
            compare(host.sent(), data.sent.map(function (g) { return "ANLGIN/3/EQ/" + gainKeys[data.band] + ":" + g }))
            compare(shown(data.band, "gain"), data.shows)
            compare(findChild(band(data.band), "gainDial").realVal, Number(data.shows))
        }

        function test_qStep_data() {
            return [
                { tag: "upToTop", band: 1, up: true, q: "10.0", sent: ["12.0"], shows: "12.0" },
                { tag: "upAtTop", band: 1, up: true, q: "12.0", sent: [], shows: "12.0" },
                { tag: "downAtBottom", band: 2, up: false, q: "0.5", sent: [], shows: "0.5" },
                { tag: "downToBottom", band: 2, up: false, q: "0.6", sent: ["0.5"], shows: "0.5" },
                { tag: "upOneDecimal", band: 2, up: true, q: "1.0", sent: ["1.1"], shows: "1.1" },
                { tag: "upToWhole", band: 1, up: true, q: "1.5", sent: ["2.0"], shows: "2.0" }
            ]
        }

        function test_qStep(data) {
            var key = data.band === 1 ? "1/Q" : "2/Q"
            inputQRT2408[data.band === 1 ? "setAnlginEqLowMidQ" : "setAnlginEqHighMidQ"](4, data.q)
            open(4)
            mouseClick(button(data.band, "q", data.up))
            compare(host.sent(), data.sent.map(function (q) { return "ANLGIN/5/EQ/" + key + ":" + q }))
            compare(shown(data.band, "q"), data.shows)
        }

        function test_dialSendsItsValueAndFollowsModel() {
            inputQRT2408.setAnlginEqHighGain(0, "-3.0")
            open(0)
            var dial = findChild(band(3), "gainDial")
            compare(dial.value, -3)
            compare(dial.realVal, -3)
            dial.value = 4.5
            dial.moved()
            compare(host.sent(), ["ANLGIN/1/EQ/HI/GAIN:4.5"])
            compare(dial.realVal, 4.5)
            inputQRT2408.setAnlginEqHighGain(0, "-7.5")
            compare(dial.value, -7.5, "a model change moves the dial")
            compare(shown(3, "gain"), "-7.5")
        }

        function test_holdRepeatsAfter800ms() {
            inputQRT2408.setAnlginEqLowMidFreq(0, "1000")
            open(0)
            var plus = button(1, "freq", true)
            var hold = findChild(plus, "holdTimer")
            var repeat = findChild(plus, "repeatTimer")
            compare(hold.interval, 800)
            compare(repeat.interval, 100)
            mousePress(plus)
            hold.triggered()
            repeat.triggered()
            repeat.triggered()
            compare(host.sent(), ["ANLGIN/1/EQ/1/FREQ:1100", "ANLGIN/1/EQ/1/FREQ:1250", "ANLGIN/1/EQ/1/FREQ:1400"])
            mouseRelease(plus)
            verify(!repeat.running)
            repeat.triggered()
            compare(host.sent().length, 3, "a tick after release sends nothing")
        }

        function test_holdOfGainAndQStopsWhenClosed_data() {
            return [
                { tag: "gain", kind: "gain" },
                { tag: "q", kind: "q" }
            ]
        }

        function test_holdOfGainAndQStopsWhenClosed(data) {
            open(0)
            var plus = button(1, data.kind, true)
            var repeat = findChild(plus, "repeatTimer")
            compare(findChild(plus, "holdTimer").interval, 800)
            mousePress(plus)
            findChild(plus, "holdTimer").triggered()
            verify(repeat.running)
            popup.visible = false
            verify(!repeat.running)
            compare(host.sent().length, 1)
        }

        function test_stereoInputHasOnlyLowAndHigh() {
            inputQRT2408.setAnlginName(9, "KEYS")
            open(9)
            verify(!band(1).visible)
            verify(!band(2).visible)
            verify(band(0).visible && band(3).visible)
            var cover = findChild(popup, "midCover")
            verify(cover.visible)
            compare([cover.y, cover.height], [186, 206])
            compare(cover.color, "#cccccc")
            compare(findChild(popup, "chName").text, "KEYS")
            mouseClick(button(3, "freq", true))
            compare(host.sent(), ["ANLGIN/10/EQ/HI/FREQ:11000"])
        }

        function test_monoInputHasFourBands() {
            open(7)
            for (var b = 0; b < 4; ++b)
                verify(band(b).visible)
            verify(!findChild(popup, "midCover").visible)
            verify(column(1, "q").visible)
            verify(!column(0, "q").visible, "LOW has no Q")
        }

        function test_linkedPairShowsRecord12AndSendsToMono7() {
            inputQRT2408.setAnlginName(6, "PIANO")
            inputQRT2408.setAnlginEqLowFreq(6, "250")
            inputQRT2408.setAnlginStlink(6, true)
            // Linked, the unit's ANLGIN/7 EQ is kept in record 12.
            inputQRT2408.setAnlginEqLowFreq(6, "125")
            compare(inputQRT2408.anlginEqLowFreq[12], "125")
            open(12)
            compare(popup.target, 6)
            compare(findChild(popup, "chName").text, "PIANO")
            compare(shown(0, "freq"), "125")
            verify(!band(1).visible)
            mouseClick(button(0, "freq", true))
            compare(host.sent(), ["ANLGIN/7/EQ/LO/FREQ:140"])
            compare(shown(0, "freq"), "140")
            host.clearSent()
            mouseClick(findChild(popup, "enableButton"))
            compare(host.sent(), ["ANLGIN/7/EQ/ENABLE:ON"])
            compare(findChild(popup, "enableButton").source, "qrc:/Resource/inputSetting/on.png")
        }

        function test_enableToggles() {
            open(1)
            var onOff = findChild(popup, "enableButton")
            compare(onOff.source, "qrc:/Resource/inputSetting/off.png")
            mouseClick(onOff)
            compare(host.sent(), ["ANLGIN/2/EQ/ENABLE:ON"])
            compare(onOff.source, "qrc:/Resource/inputSetting/on.png")
            mouseClick(onOff)
            compare(host.sent(), ["ANLGIN/2/EQ/ENABLE:ON", "ANLGIN/2/EQ/ENABLE:OFF"])
        }

        function test_copyToOpensCopyPopupWithFreshTarget() {
            var copy = host.copyPopup
            copy.effectType = copy.comp
            copy.pasteCh = 4        // left from an earlier paste
            open(2)
            mouseClick(findChild(popup, "copyButton"))
            verify(copy.visible)
            compare(copy.effectType, copy.eq)
            compare(copy.currentCh, 2)
            compare(copy.currentInputNumber, 2)
            compare(copy.pasteCh, 0, "the default target, not the stale one")
            verify(findChild(copy, "row0").checked)
            compare(host.sent(), [])
        }

        function test_closeHidesAndSwitchesMetersOff() {
            open(0)
            mouseClick(findChild(popup, "closeButton"))
            verify(!popup.visible)
            compare(closeSpy.count, 1)
            var all = host.sent(true)
            compare(all.length, 13)
            compare(all[0], "ANLGIN/1/COMP/METER:OFF")
            compare(all[12], "ANLGIN/13/COMP/METER:OFF")
        }

        function test_nameIsPlainText() {
            inputQRT2408.setAnlginName(0, "<i>Vo</i>")
            open(0)
            compare(findChild(popup, "chName").text, "<i>Vo</i>")
            compare(findChild(popup, "chName").textFormat, Text.PlainText)
        }
    }
}
