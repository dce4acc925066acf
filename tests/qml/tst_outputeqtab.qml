import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The OUTPUT EQ tab against the real output model, offline (every setter
// comes back through the echo): channel and delay panels, the EQ switch and
// side buttons, the band controls, "COPY to" and the loudspeaker presets.
OutputEqTabHost {
    id: host

    TestCase {
        name: "OutputEqTab"
        when: windowShown

        function child(name, parent) {
            var found = findChild(parent || host.tab, name)
            verify(found !== null, "no " + name)
            return found
        }
        function band(k) { return child("band" + k) }
        function stepButton(k, row, direction) {
            return child(direction > 0 ? "up" : "down", child(row + "Row", band(k)))
        }
        function eqPath(ch, side, key, value) {
            return "ANLGOUT/" + (ch + 1) + "/" + side + "/EQ/" + key + ":" + value
        }
        function setBand(ch, side, k, field, value) {
            outputQRT2408["setAnlgoutEq" + side + k + field](ch, value)
        }
        // The drop-down's entry, clicked in its opened list.
        function choose(dropDown, index) {
            mouseClick(child("box", dropDown))
            tryVerify(function() { return dropDown.opened })
            mouseClick(child("entry" + index, child("list", dropDown).contentItem))
        }
        // Unlinks the sides of ch and shows side (A or B), with nothing sent
        // left over.
        function showSide(ch, side) {
            if (host.tab.currentCh !== ch) {
                host.tab.currentCh = ch
            }
            mouseClick(child(side === "A" ? "eqA" : "eqB"))
            host.clearSent()
        }

        function init() {
            host.reset(0)
        }

        function cleanup() {
            mouseRelease(host, 1, 1)
        }

        function test_sideButtonsOnlyOnOut1AndOut2_data() {
            return [0, 1, 2, 3].map(function(ch) { return { tag: "OUT" + (ch + 1), ch: ch } })
        }

        // OUT 3 and 4 show and edit side A, side B as well while linked.
        function test_sideButtonsOnlyOnOut1AndOut2(data) {
            host.reset(data.ch)
            compare(child("eqSideButtons").visible, data.ch < 2)
            if (data.ch >= 2) {
                mouseClick(stepButton(2, "gain", 1))
                compare(host.sent(), [eqPath(data.ch, "A", "2/GAIN", "0.5"), eqPath(data.ch, "B", "2/GAIN", "0.5")])
                outputQRT2408.setAnlgoutAb(data.ch, false)
                host.clearSent()
                mouseClick(stepButton(2, "gain", 1))
                compare(host.sent(), [eqPath(data.ch, "A", "2/GAIN", "1")])
            }
        }

        // side: what the tab shows (null: linked); a, b: the sides' switches.
        function test_eqSwitch_data() {
            return [
                { tag: "linkedSendsInverseOfAToBoth", side: null, a: true, b: false,
                  sent: ["A/EQ/ENABLE:OFF", "B/EQ/ENABLE:OFF"] },
                { tag: "linkedBothOff", side: null, a: false, b: false,
                  sent: ["A/EQ/ENABLE:ON", "B/EQ/ENABLE:ON"] },
                { tag: "sideAAlone", side: "A", a: true, b: true, sent: ["A/EQ/ENABLE:OFF"] },
                { tag: "sideBAlone", side: "B", a: true, b: false, sent: ["B/EQ/ENABLE:ON"] }
            ]
        }

        function test_eqSwitch(data) {
            outputQRT2408.setAnlgoutEqAEnable(1, data.a)
            outputQRT2408.setAnlgoutEqBEnable(1, data.b)
            host.tab.currentCh = 1
            if (data.side)
                showSide(1, data.side)
            host.clearSent()
            var eqSwitch = child("eqSwitch")
            compare(eqSwitch.checked, data.side === "B" ? data.b : data.a)
            mouseClick(eqSwitch)
            compare(host.sent(), data.sent.map(function(s) { return "ANLGOUT/2/" + s }))
        }

        function test_sideButtons_data() {
            return [
                { tag: "aAndBWhileLinkedDoesNothing", linked: true, button: "eqAAndB", sent: [], isA: true, confirm: false },
                { tag: "aSendsLinkOff", linked: true, button: "eqA", sent: ["ANLGOUT/1/AB:OFF"], isA: true, confirm: false },
                { tag: "aSendsLinkOffWhenOff", linked: false, button: "eqA", sent: ["ANLGOUT/1/AB:OFF"], isA: true, confirm: false },
                { tag: "bSendsLinkOffAndShowsB", linked: true, button: "eqB", sent: ["ANLGOUT/1/AB:OFF"], isA: false, confirm: false },
                { tag: "aAndBWhileUnlinkedAsks", linked: false, button: "eqAAndB", sent: [], isA: true, confirm: true }
            ]
        }

        function test_sideButtons(data) {
            outputQRT2408.setAnlgoutAb(0, data.linked)
            host.clearSent()
            mouseClick(child(data.button))
            compare(host.sent(), data.sent)
            compare(host.tab.isA, data.isA)
            compare(child("eqConfirm").visible, data.confirm)
            compare(child("mask").visible, data.confirm)
            compare(host.tab.popupShown, data.confirm)
        }

        function test_sideButtonsLit() {
            var lit = function() { return ["eqAAndB", "eqA", "eqB"].map(function(n) { return child(n).lit }) }
            compare(lit(), [true, false, false])
            mouseClick(child("eqB"))
            compare(lit(), [false, false, true])
            mouseClick(child("eqA"))
            compare(lit(), [false, true, false])
        }

        // Linking copies the shown side (here B) onto the other: gains,
        // frequencies, types, Q texts, the switch; then the link goes on.
        function test_linkConfirmCopiesShownSide() {
            showSide(0, "B")
            var gains = ["1", "-2.5", "3", "0", "-15", "15"]
            var freqs = ["45", "250", "1820", "3600", "9000", "18000"]
            var types = ["LCF", "PEQ", "SHVL", "SHVH", "HCF", "PEQ"]
            var qs = ["0.5", "1.0", "2.0", "5.0", "10.0", "12.0"]
            for (var k = 1; k <= 6; ++k) {
                setBand(0, "B", k, "Gain", gains[k - 1])
                setBand(0, "B", k, "Freq", freqs[k - 1])
                setBand(0, "B", k, "Type", types[k - 1])
                setBand(0, "B", k, "Q", qs[k - 1])
            }
            outputQRT2408.setAnlgoutEqBEnable(0, true)
            host.clearSent()

            mouseClick(child("eqAAndB"))
            verify(child("eqConfirm").visible)
            mouseClick(child("cancelButton", child("eqConfirm")))
            verify(!child("eqConfirm").visible)
            verify(!child("mask").visible)
            compare(host.sent(), [])

            mouseClick(child("eqAAndB"))
            mouseClick(child("okButton", child("eqConfirm")))
            var expected = []
            var add = function(field, values) {
                for (var k = 1; k <= 6; ++k)
                    expected.push(eqPath(0, "A", k + "/" + field, values[k - 1]))
            }
            add("GAIN", gains)
            add("FREQ", freqs)
            add("TYPE", types)
            add("Q", qs)
            expected.push(eqPath(0, "A", "ENABLE", "ON"))
            expected.push("ANLGOUT/1/AB:ON")
            compare(host.sent(), expected)
            verify(host.tab.isA)
            verify(!child("eqConfirm").visible)
            compare(child("eqConfirm").mainMessage, "編集中のEQ特性をAB同じにしますか?")
        }

        // What a band shows for each type, and where its handle sits.
        function test_typeShowsItsFields_data() {
            return [
                { tag: "peq", type: "PEQ", gain: true, q: true, index: 0 },
                { tag: "lcf", type: "LCF", gain: false, q: false, index: 1 },
                { tag: "lowShelf", type: "SHVL", gain: true, q: false, index: 2 },
                { tag: "highShelf", type: "SHVH", gain: true, q: false, index: 3 },
                { tag: "hcf", type: "HCF", gain: false, q: false, index: 4 },
                { tag: "unknownCountsAsHcf", type: "XYZ", gain: false, q: false, index: 4 }
            ]
        }

        function test_typeShowsItsFields(data) {
            for (var k = 1; k <= 6; k += 5) {   // band 1 and band 6
                setBand(0, "A", k, "Gain", "6")
                setBand(0, "A", k, "Freq", "1000")
                setBand(0, "A", k, "Type", data.type)
                var b = band(k)
                compare(b.typeIndex, data.index)
                compare(child("shown", child("typeList", b)).text, b.typeLabels[data.index])
                var gainRow = child("gainRow", b), qRow = child("qRow", b)
                compare(child("value", gainRow).visible, data.gain)
                compare(child("up", gainRow).visible, data.gain)
                compare(child("down", gainRow).visible, data.gain)
                compare(child("value", qRow).visible, data.q)
                compare(child("up", qRow).visible, data.q)
                compare(child("letter", gainRow).opacity, data.gain ? 1 : 0.3)
                compare(child("box", gainRow).opacity, data.gain ? 1 : 0.2)
                // A band without gain sits on the 0 dB line whatever its gain.
                var handle = child("handle" + k)
                compare(handle.x + 8, 345)
                fuzzyCompare(handle.y + 8, data.gain ? 117 - 6 / 15 * 117 : 117, 1e-9)
            }
        }

        function test_typeListSendsType() {
            outputQRT2408.setAnlgoutAb(0, false)
            host.clearSent()
            choose(child("typeList", band(1)), 2)
            compare(host.sent(), [eqPath(0, "A", "1/TYPE", "SHVL")])
            compare(band(1).type, "SHVL")
            compare(child("handle1").y + 8, 117)
        }

        // field, the model's value, direction, what goes out ([] nothing).
        function test_bandSteps_data() {
            return [
                { tag: "gainUpToLimit", row: "gain", field: "Gain", value: "14.5", dir: 1, sent: "15" },
                { tag: "gainUpAtLimit", row: "gain", field: "Gain", value: "15", dir: 1, sent: null },
                { tag: "gainDownAtLimit", row: "gain", field: "Gain", value: "-15.0", dir: -1, sent: null },
                { tag: "gainDownThroughZero", row: "gain", field: "Gain", value: "0", dir: -1, sent: "-0.5" },
                { tag: "freq1600Up", row: "freq", field: "Freq", value: "1600", dir: 1, sent: "1820" },
                { tag: "freq1820Up", row: "freq", field: "Freq", value: "1820", dir: 1, sent: "2000" },
                { tag: "freq1820Down", row: "freq", field: "Freq", value: "1820", dir: -1, sent: "1600" },
                { tag: "freqTopUp", row: "freq", field: "Freq", value: "18000", dir: 1, sent: null },
                { tag: "freqBottomDown", row: "freq", field: "Freq", value: "40", dir: -1, sent: null },
                { tag: "presetFreq30UpToFirstEntry", row: "freq", field: "Freq", value: "30", dir: 1, sent: "40" },
                { tag: "presetFreq30DownNothing", row: "freq", field: "Freq", value: "30", dir: -1, sent: null },
                { tag: "startFreq175UpToNeighbour", row: "freq", field: "Freq", value: "175", dir: 1, sent: "180" },
                { tag: "startFreq175DownToNeighbour", row: "freq", field: "Freq", value: "175", dir: -1, sent: "160" },
                { tag: "qUpToLast", row: "q", field: "Q", value: "10.0", dir: 1, sent: "12.0" },
                { tag: "qUpAtLast", row: "q", field: "Q", value: "12.0", dir: 1, sent: null },
                { tag: "qDownAtFirst", row: "q", field: "Q", value: "0.5", dir: -1, sent: null },
                { tag: "qDown", row: "q", field: "Q", value: "1.0", dir: -1, sent: "0.9" }
            ]
        }

        // Linked: both sides, A first, values from side A.
        function test_bandSteps(data) {
            setBand(0, "A", 4, data.field, data.value)
            setBand(0, "B", 4, data.field, data.field === "Q" ? "0.7" : "5")
            host.clearSent()
            var button = stepButton(4, data.row, data.dir)
            compare(button.canStep, data.sent !== null)
            mouseClick(button)
            var key = "4/" + data.field.toUpperCase()
            compare(host.sent(), data.sent === null ? []
                    : [eqPath(0, "A", key, data.sent), eqPath(0, "B", key, data.sent)])
        }

        function test_bandShowsValues() {
            setBand(0, "A", 2, "Freq", "1820")
            setBand(0, "A", 2, "Gain", "-3")
            setBand(0, "A", 2, "Q", "4.5")
            var b = band(2)
            compare(child("value", child("freqRow", b)).text, "1.82k")
            compare(child("value", child("gainRow", b)).text, "-3.0")
            compare(child("value", child("qRow", b)).text, "4.5")
            setBand(0, "A", 2, "Freq", "560")
            compare(child("value", child("freqRow", b)).text, "560")
            setBand(0, "A", 2, "Freq", "12500")
            compare(child("value", child("freqRow", b)).text, "12.5k")
        }

        // Side B shown: its values, its path alone.
        function test_sideBShownEditsSideBAlone() {
            setBand(0, "A", 3, "Gain", "2")
            setBand(0, "B", 3, "Gain", "-4")
            showSide(0, "B")
            compare(band(3).gain, "-4")
            mouseClick(stepButton(3, "gain", 1))
            compare(host.sent(), [eqPath(0, "B", "3/GAIN", "-3.5")])
            showSide(0, "A")
            mouseClick(stepButton(3, "gain", 1))
            compare(host.sent(), [eqPath(0, "A", "3/GAIN", "2.5")])
        }

        // A held step repeats from the reported value and stops at the limit.
        function test_heldGainStopsAtLimit() {
            setBand(0, "A", 1, "Gain", "13.5")
            host.clearSent()
            var button = stepButton(1, "gain", 1)
            button.holdDelay = 1
            button.repeatInterval = 1
            mousePress(button)
            tryVerify(function() { return host.sent().length === 6 })
            tryVerify(function() { return !button.repeating })
            mouseRelease(button)
            compare(host.sent(), [eqPath(0, "A", "1/GAIN", "14"), eqPath(0, "B", "1/GAIN", "14"),
                                  eqPath(0, "A", "1/GAIN", "14.5"), eqPath(0, "B", "1/GAIN", "14.5"),
                                  eqPath(0, "A", "1/GAIN", "15"), eqPath(0, "B", "1/GAIN", "15")])
        }

        // delay: the model's time, direction, held, what goes out.
        function test_delay_data() {
            return [
                { tag: "upFromZero", delay: "0.00", dir: 1, sent: ["1"] },
                { tag: "downAtZero", delay: "0.00", dir: -1, sent: [] },
                { tag: "upAtLimit", delay: "300", dir: 1, sent: [] },
                { tag: "downFromLimit", delay: "300", dir: -1, sent: ["299"] },
                { tag: "fractionRoundsHalfUp", delay: "12.50", dir: 1, sent: ["14"] },
                { tag: "fractionDown", delay: "12.50", dir: -1, sent: ["12"] },
                { tag: "nearLimitSendsLimit", delay: "299.5", dir: 1, sent: ["300"] },
                { tag: "nearZeroSendsZero", delay: "0.4", dir: -1, sent: ["0"] }
            ]
        }

        function test_delay(data) {
            outputQRT2408.setAnlgoutDelayTime(0, data.delay)
            host.clearSent()
            mouseClick(child(data.dir > 0 ? "delayUp" : "delayDown"))
            compare(host.sent(), data.sent.map(function(t) { return "ANLGOUT/1/DELAY/TIME:" + t }))
        }

        function test_delayHeldStopsAtLimit() {
            outputQRT2408.setAnlgoutDelayTime(0, "299")
            host.clearSent()
            var up = child("delayUp")
            compare(up.repeatInterval, 50)
            up.holdDelay = 1
            mousePress(up)
            tryVerify(function() { return !child("holdTimer", up).running })
            verify(!up.repeating)
            mouseRelease(up)
            compare(host.sent(), ["ANLGOUT/1/DELAY/TIME:300"])
        }

        function test_delayShown() {
            outputQRT2408.setAnlgoutDelayTime(0, "100")
            compare(child("value", child("delayTime")).text, "100")
            compare(child("value", child("delayDistance")).text, "33.00")
            outputQRT2408.setAnlgoutDelayTime(0, "12.50")
            compare(child("value", child("delayTime")).text, "13")
        }

        // The channel list and the main window's channel.
        function test_channel() {
            outputQRT2408.setAnlgoutName(2, "Hall <b>Left</b>")
            mouseClick(child("eqB"))
            verify(!host.tab.isA)
            choose(child("channelList"), 2)
            compare(host.tab.currentCh, 2)
            compare(host.tab.eqChCurIndex, 2)
            verify(host.tab.isA)
            compare(child("channelName").text, "Hall <b>Left</b>")
            compare(child("channelName").textFormat, Text.PlainText)
            compare(child("shown", child("channelList")).text, "OUT 3")

            host.loader.currentOutputCh = 1
            host.tab.init()
            compare(host.tab.currentCh, 1)
            compare(host.tab.eqChCurIndex, 1)
            compare(child("shown", child("channelList")).text, "OUT 2")
        }

        // The handles and the curve follow the shown output and side.
        function test_handlesFollowOutputAndSide() {
            setBand(1, "A", 5, "Freq", "2200")
            setBand(1, "A", 5, "Gain", "7.5")
            setBand(1, "B", 5, "Freq", "100")
            setBand(1, "B", 5, "Type", "LCF")
            var handle = child("handle5")
            var curve = child("curve")
            compare(handle.x + 8, 488)   // 5000 Hz of the offline start values
            host.tab.currentCh = 1
            compare(handle.x + 8, 415)
            compare(handle.y + 8, 117 - 7.5 / 15 * 117)
            compare(curve.freq5, 2200)
            compare(curve.gain5, 7.5)
            showSide(1, "B")
            compare(handle.x + 8, 142)
            compare(handle.y + 8, 117)
            compare(curve.type5, "LCF")
        }

        function test_curveColourFollowsShownSwitch() {
            var curve = child("curve")
            compare(String(curve.strokeColor), "#dddddd")
            outputQRT2408.setAnlgoutEqAEnable(0, true)
            compare(String(curve.strokeColor), "#41ccff")
            showSide(0, "B")
            compare(String(curve.strokeColor), "#dddddd")
        }

        // The source slot of "COPY to" for each output and side.
        function test_copySource_data() {
            return [
                { tag: "out1Linked", ch: 0, side: null, slot: 0 },
                { tag: "out1SideA", ch: 0, side: "A", slot: 0 },
                { tag: "out1SideB", ch: 0, side: "B", slot: 1 },
                { tag: "out2Linked", ch: 1, side: null, slot: 2 },
                { tag: "out2SideB", ch: 1, side: "B", slot: 3 },
                { tag: "out3", ch: 2, side: null, slot: 4 },
                { tag: "out4", ch: 3, side: null, slot: 5 }
            ]
        }

        function test_copySource(data) {
            host.tab.currentCh = data.ch
            if (data.side)
                showSide(data.ch, data.side)
            compare(host.tab.eqCopyCh, data.slot)
            var popup = host.tab.eqCopyPopup
            mouseClick(child("copyButton"))
            if (!popup)
                skip("the EQ copy popup is not part of this build")
            verify(popup.visible)
            compare(popup.currentCh, data.slot)
            compare(popup.aAndB, host.tab.aAndB)
            verify(child("mask").visible)
        }
    }

    TestCase {
        name: "OutputEqSpeakerParam"
        when: windowShown

        function child(name, parent) {
            var found = findChild(parent || host.tab, name)
            verify(found !== null, "no " + name)
            return found
        }
        function sideSends(ch, side, row) {
            var rows = []
            for (var k = 1; k <= 6; ++k) {
                var p = "ANLGOUT/" + (ch + 1) + "/" + side + "/EQ/" + k + "/"
                rows.push(p + "FREQ:" + row[k - 1][0], p + "GAIN:" + row[k - 1][1],
                          p + "Q:" + row[k - 1][2], p + "TYPE:" + row[k - 1][3])
            }
            return rows
        }
        readonly property var neutral: [["40", "0", "0.7", "PEQ"], ["100", "0", "0.7", "PEQ"],
                                        ["500", "0", "0.7", "PEQ"], ["2000", "0", "0.7", "PEQ"],
                                        ["5000", "0", "0.7", "PEQ"], ["10000", "0", "0.7", "PEQ"]]

        function init() {
            host.reset(0)
        }

        function test_namesInOrder() {
            var list = child("speakerList")
            compare(list.names.length, 24)
            compare(list.names[0], "NORDA :  NS-10")
            compare(list.names[2], "NORDA :  NS-112BS/WS")
            compare(list.names[22], "NORDA :  NS-555")
            compare(list.names[23], "選択なし")
        }

        // Chosen in the list: linked, 24 paths to A, then 24 to B.
        function test_neutralOnLinkedOutput() {
            var list = child("speakerList")
            mouseClick(list)
            var popup = child("list", list)
            tryVerify(function() { return popup.opened })
            var view = popup.contentItem
            view.positionViewAtEnd()
            mouseClick(child("row23", view))
            compare(host.sent(), sideSends(0, "A", neutral).concat(sideSends(0, "B", neutral)))
            compare(list.selectedRow, 23)
            verify(!popup.visible)
        }

        function test_sideBShownUnlinked() {
            outputQRT2408.setAnlgoutAb(1, false)
            host.tab.currentCh = 1
            mouseClick(child("eqB"))
            host.clearSent()
            child("speakerList").setPresetEQ(23)
            compare(host.sent(), sideSends(1, "B", neutral))
        }

        function test_rowsSendTheirValues_data() {
            return [
                { tag: "twoLowCutsAt45", row: 5, bands: [["45", "0", "0.7", "LCF"], ["45", "0", "0.7", "LCF"],
                                                        ["63", "5", "3.0", "PEQ"], ["2000", "0", "0.5", "PEQ"],
                                                        ["10000", "0", "0.5", "PEQ"], ["14000", "0", "0.5", "PEQ"]] },
                { tag: "shelfQZero", row: 6, bands: [["40", "0", "0.7", "LCF"], ["56", "2", "3.0", "PEQ"],
                                                    ["800", "-5", "4.5", "PEQ"], ["3150", "-1.5", "1.5", "PEQ"],
                                                    ["5000", "0", "0.7", "PEQ"], ["12500", "3", "0.0", "SHVH"]] },
                { tag: "halfDecibelsAndTopFrequency", row: 3, bands: [["70", "7", "2.5", "PEQ"], ["100", "6", "1.5", "PEQ"],
                                                                      ["4000", "-10", "2.0", "PEQ"], ["12500", "10.5", "0.7", "SHVH"],
                                                                      ["5600", "0", "0.7", "PEQ"], ["10000", "0", "0.7", "PEQ"]] }
            ]
        }

        function test_rowsSendTheirValues(data) {
            outputQRT2408.setAnlgoutAb(0, false)
            host.clearSent()
            child("speakerList").setPresetEQ(data.row)
            compare(host.sent(), sideSends(0, "A", data.bands))
        }

        // 30 Hz lies below the frequency list: sent as it is, drawn at 40 Hz.
        function test_row18PutsBand1At40Hz() {
            child("speakerList").setPresetEQ(18)
            var sent = host.sent()
            compare(sent[0], "ANLGOUT/1/A/EQ/1/FREQ:30")
            compare(sent[24], "ANLGOUT/1/B/EQ/1/FREQ:30")
            compare(child("band1").freq, "30")
            compare(child("handle1").x + 8, 61)
            compare(child("value", child("freqRow", child("band1"))).text, "30")
        }

        // The highlighted row sends again when chosen again.
        function test_highlightedRowSendsAgain() {
            var list = child("speakerList")
            compare(list.selectedRow, 0)
            var popup = child("list", list)
            for (var i = 0; i < 2; ++i) {
                host.clearSent()
                mouseClick(list)
                tryVerify(function() { return popup.opened })
                var row = child("row0", popup.contentItem)
                compare(String(row.color), "#ffffff")
                mouseClick(row)
                compare(host.sent().length, 48)
                compare(host.sent()[0], "ANLGOUT/1/A/EQ/1/FREQ:40")
            }
            compare(String(child("row1", popup.contentItem).color), "#b5b5b5")
        }
    }
}
