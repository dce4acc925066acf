import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The input parameter copy popup against the real input model, offline: a
// paste is the series of setter calls whose texts the echo shows.
InputPopupHost {
    id: host

    TestCase {
        name: "ParamCopyPopup"
        when: windowShown

        readonly property var popup: host.copyPopup

        function row(record) { return findChild(popup, "row" + record) }

        function rowLabels() {
            var out = []
            for (var r = 0; r <= 12; ++r) {
                var item = row(r)
                if (item)
                    out.push(item.text)
            }
            return out
        }

        // As the compressor and EQ popups open it.
        function open(kind, source) {
            popup.effectType = kind
            popup.currentCh = source
            popup.currentInputNumber = source
            popup.initialize()
            popup.visible = true
            host.clearSent()
        }

        function init() {
            host.reset()
        }

        function test_layout() {
            compare([popup.width, popup.height], [325, 518])
            var paste = findChild(popup, "pasteButton")
            compare([paste.x, paste.y, paste.width, paste.height], [53, 476, 100, 26])
            var cancel = findChild(popup, "cancelButton")
            compare([cancel.x, cancel.y, cancel.width, cancel.height], [173, 476, 100, 26])
            compare(popup.selfpopup, popup)
            compare([popup.eq, popup.comp], [0, 1])
        }

        function test_defaultTarget_data() {
            return [
                { tag: "mono1PicksMono2", source: 0, linked: false, target: 1 },
                { tag: "mono3PicksMono1", source: 2, linked: false, target: 0 },
                { tag: "mono8PicksMono1", source: 7, linked: false, target: 0 },
                { tag: "stereo1PicksStereo2", source: 8, linked: false, target: 9 },
                { tag: "stereo3PicksStereo1", source: 10, linked: false, target: 8 },
                { tag: "linkedPairPicksStereo1", source: 12, linked: true, target: 8 },
                { tag: "linkedMono7PicksStereo1", source: 6, linked: true, target: 8 },
                { tag: "linkedMono8PicksStereo1", source: 7, linked: true, target: 8 }
            ]
        }

        function test_defaultTarget(data) {
            inputQRT2408.setAnlginStlink(6, data.linked)
            popup.pasteCh = 5          // a target left from an earlier opening
            open(popup.eq, data.source)
            compare(popup.pasteCh, data.target)
            verify(row(data.target).checked)
        }

        function test_rows_data() {
            return [
                { tag: "monoUnlinked", source: 0, linked: false, cover: false,
                  labels: ["MONO 1", "MONO 2", "MONO 3", "MONO 4", "MONO 5", "MONO 6", "MONO 7", "MONO 8"] },
                { tag: "monoLinked", source: 0, linked: true, cover: true,
                  labels: ["MONO 1", "MONO 2", "MONO 3", "MONO 4", "MONO 5", "MONO 6"] },
                { tag: "stereoUnlinked", source: 9, linked: false, cover: true,
                  labels: ["STEREO 1", "STEREO 2", "STEREO 3", "STEREO 4"] },
                { tag: "stereoLinked", source: 9, linked: true, cover: true,
                  labels: ["STEREO 1", "STEREO 2", "STEREO 3", "STEREO 4", "MONO 7-8"] }
            ]
        }

        function test_rows(data) {
            inputQRT2408.setAnlginStlink(6, data.linked)
            open(popup.eq, data.source)
            compare(rowLabels(), data.labels)
            compare(findChild(popup, "unusedRows").visible, data.cover)
            verify(!row(data.source).checkable, "the source's own row")
        }

        function test_rowsShowNamesAsPlainText() {
            inputQRT2408.setAnlginName(9, "<b>KEYS</b>")
            inputQRT2408.setAnlginName(6, "PAIR")
            inputQRT2408.setAnlginStlink(6, true)
            open(popup.eq, 8)
            compare(row(9).chName, "<b>KEYS</b>")
            compare(findChild(row(9), "nameText").textFormat, Text.PlainText)
            compare(row(12).chName, "PAIR", "the pair's row shows MONO 7's name")
        }

        function test_clickingRowSetsTarget() {
            open(popup.comp, 2)
            mouseClick(row(4))
            compare(popup.pasteCh, 4)
            mouseClick(row(2))
            compare(popup.pasteCh, 4, "the source cannot be the target")
            verify(row(4).checked)
        }

        function test_pasteOntoSourceDoesNothing() {
            open(popup.comp, 2)
            popup.pasteCh = 2
            mouseClick(findChild(popup, "pasteButton"))
            verify(popup.visible)
            compare(host.sent(), [])
        }

        function test_cancelHidesAndSendsNothing() {
            open(popup.eq, 0)
            mouseClick(findChild(popup, "cancelButton"))
            verify(!popup.visible)
            compare(host.sent(), [])
        }

        function test_compressorCopyMono3ToMono5() {
            inputQRT2408.setAnlginCompAttack(2, "24")
            inputQRT2408.setAnlginCompRelease(2, "250")
            inputQRT2408.setAnlginCompThreshold(2, -12)
            inputQRT2408.setAnlginCompRatio(2, "2.5")
            inputQRT2408.setAnlginCompEnable(2, true)
            open(popup.comp, 2)
            mouseClick(row(4))
            mouseClick(findChild(popup, "pasteButton"))
            verify(!popup.visible)
            compare(host.sent(), ["ANLGIN/5/COMP/ATK:24", "ANLGIN/5/COMP/REL:250", "ANLGIN/5/COMP/THRE:-12",
                                  "ANLGIN/5/COMP/RATIO:2.5", "ANLGIN/5/COMP/ENABLE:ON"])
            compare(inputQRT2408.anlginCompRatio[4], "2.5")
            compare(inputQRT2408.anlginCompThreshold[4], -12)
        }

        function test_compressorCopyFromStereoSendsNothing() {
            open(popup.comp, 8)
            mouseClick(findChild(popup, "pasteButton"))
            verify(!popup.visible)
            compare(host.sent(), [])
        }

        function test_eqCopyMono1ToMono3() {
            var m = inputQRT2408
            m.setAnlginEqLowFreq(0, "63")
            m.setAnlginEqLowGain(0, "-3.5")
            m.setAnlginEqLowMidFreq(0, "450")
            m.setAnlginEqLowMidGain(0, "2")
            m.setAnlginEqLowMidQ(0, "2.0")
            m.setAnlginEqHighMidFreq(0, "1820")
            m.setAnlginEqHighMidGain(0, "-6.0")
            m.setAnlginEqHighMidQ(0, "0.5")
            m.setAnlginEqHighFreq(0, "12500")
            m.setAnlginEqHighGain(0, "4.5")
            m.setAnlginEqEnable(0, true)
            compare(m.anlginEqLowMidQ[0], 11)
            open(popup.eq, 0)
            mouseClick(row(2))
            mouseClick(findChild(popup, "pasteButton"))
            compare(host.sent(), ["ANLGIN/3/EQ/LO/FREQ:63", "ANLGIN/3/EQ/LO/GAIN:-3.5",
                                  "ANLGIN/3/EQ/1/FREQ:450", "ANLGIN/3/EQ/1/GAIN:2", "ANLGIN/3/EQ/1/Q:2.0",
                                  "ANLGIN/3/EQ/2/FREQ:1820", "ANLGIN/3/EQ/2/GAIN:-6.0", "ANLGIN/3/EQ/2/Q:0.5",
                                  "ANLGIN/3/EQ/HI/FREQ:12500", "ANLGIN/3/EQ/HI/GAIN:4.5", "ANLGIN/3/EQ/ENABLE:ON"])
            compare(m.anlginEqLowMidQ[2], 11)
        }

        function test_eqCopyStereo2ToLinkedPair() {
            var m = inputQRT2408
            m.setAnlginStlink(6, true)
            m.setAnlginEqLowFreq(9, "200")
            m.setAnlginEqLowGain(9, "1.5")
            m.setAnlginEqHighFreq(9, "8000")
            m.setAnlginEqHighGain(9, "-2.5")
            open(popup.eq, 9)
            mouseClick(row(12))
            compare(popup.pasteCh, 12)
            mouseClick(findChild(popup, "pasteButton"))
            compare(host.sent(), ["ANLGIN/7/EQ/LO/FREQ:200", "ANLGIN/7/EQ/LO/GAIN:1.5",
                                  "ANLGIN/7/EQ/HI/FREQ:8000", "ANLGIN/7/EQ/HI/GAIN:-2.5", "ANLGIN/7/EQ/ENABLE:OFF"])
            compare(m.anlginEqHighFreq[12], "8000", "the pair's EQ record took the values")
        }

        function test_eqCopyFromLinkedPairReadsItsRecord_data() {
            return [
                { tag: "openedOnRecord12", source: 12 },
                { tag: "openedOnMono7", source: 6 }
            ]
        }

        function test_eqCopyFromLinkedPairReadsItsRecord(data) {
            var m = inputQRT2408
            m.setAnlginStlink(6, true)
            m.setAnlginEqLowFreq(6, "90")      // linked: stored in record 12
            compare(m.anlginEqLowFreq[12], "90")
            open(popup.eq, data.source)
            compare(popup.pasteCh, 8)
            mouseClick(findChild(popup, "pasteButton"))
            compare(host.sent()[0], "ANLGIN/9/EQ/LO/FREQ:90")
            compare(host.sent().length, 5)
        }

        function test_openingFromPopupsSetsFreshTarget_data() {
            return [
                { tag: "fromComp", opener: "comp" },
                { tag: "fromEq", opener: "eq" }
            ]
        }

        // An earlier paste went to MONO 5; opening again from MONO 1 must not
        // paste there.
        function test_openingFromPopupsSetsFreshTarget(data) {
            open(popup.comp, 2)
            mouseClick(row(4))
            mouseClick(findChild(popup, "pasteButton"))
            var opener = data.opener === "comp" ? host.compPopup : host.eqPopup
            opener.currentInputNumber = 0
            opener.visible = true
            host.clearSent()
            mouseClick(findChild(opener, "copyButton"))
            verify(popup.visible)
            compare(popup.pasteCh, 1)
            mouseClick(findChild(popup, "pasteButton"))
            verify(host.sent().length > 0)
            for (var t of host.sent())
                verify(t.indexOf("ANLGIN/2/") === 0, t)
        }

        function test_linkChangeWhileOpenPicksTargetAgain() {
            open(popup.eq, 0)
            mouseClick(row(7))
            compare(popup.pasteCh, 7)
            inputQRT2408.setAnlginStlink(6, true)
            compare(popup.pasteCh, 1, "MONO 8's row went away")
            verify(!row(7))
        }
    }
}
