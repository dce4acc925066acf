import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The two output copy popups against the real output model, offline: a
// paste is the series of setter calls whose texts the echo shows, in order.
OutputPopupHost {
    id: host

    TestCase {
        name: "OutputCopyPopups"
        when: windowShown

        SignalSpy { id: pastedSpy; target: host.compCopyPopup; signalName: "pasteCicked" }

        function popupOf(kind) { return kind === "comp" ? host.compCopyPopup : host.eqCopyPopup }
        // A Popup's controls are children of its content item, not of the popup.
        function part(popup, name) { return findChild(popup.contentItem, name) }
        function row(popup, list, ch) { return part(popup, list + ch) }

        // As the compressor popup's "Copy to" and the EQ tab open them.
        function open(kind, source, link, mono) {
            var popup = popupOf(kind)
            popup.currentCh = source
            popup.aAndB = link
            if (kind === "comp") {
                popup.isMono = mono === true
                popup.visible = true
                popup.initialize()
            } else {
                popup.initialize()
                popup.visible = true
            }
            host.clearSent()
            return popup
        }

        function checkedRows(popup, list) {
            var out = []
            for (var ch = 0; ch < 6; ++ch) {
                var r = row(popup, list, ch)
                if (r && r.checked)
                    out.push(ch)
            }
            return out
        }

        function paste(popup) {
            mouseClick(part(popup, "pasteButton"))
        }

        // The tokens of one side's EQ, in the popup's order, from the values
        // of one fixture side.
        function eqTokens(output, side, v) {
            var base = "ANLGOUT/" + output + "/" + side + "/EQ/"
            var out = [base + "ENABLE:" + (v.enable ? "ON" : "OFF")]
            var k
            for (k = 1; k <= 6; ++k) out.push(base + k + "/GAIN:" + v.gain[k - 1])
            for (k = 1; k <= 6; ++k) out.push(base + k + "/FREQ:" + v.freq[k - 1])
            for (k = 1; k <= 6; ++k) out.push(base + k + "/TYPE:" + v.type[k - 1])
            for (k = 1; k <= 6; ++k) out.push(base + k + "/Q:" + v.q[k - 1])
            return out
        }

        // A side whose every value differs from the offline defaults.
        readonly property var eqFixture: ({
            enable: true,
            gain: ["1.5", "-3", "4.5", "0", "-12", "15"],
            freq: ["45", "125", "630", "2200", "6300", "16000"],
            type: ["LCF", "SHVL", "PEQ", "PEQ", "SHVH", "HCF"],
            q: ["0.5", "1.0", "2.0", "3.5", "8.0", "12.0"]
        })

        function loadEq(output, side, v) {
            var m = outputQRT2408
            m["setAnlgoutEq" + side + "Enable"](output, v.enable)
            for (var k = 1; k <= 6; ++k) {
                m["setAnlgoutEq" + side + k + "Gain"](output, v.gain[k - 1])
                m["setAnlgoutEq" + side + k + "Freq"](output, v.freq[k - 1])
                m["setAnlgoutEq" + side + k + "Type"](output, v.type[k - 1])
                m["setAnlgoutEq" + side + k + "Q"](output, v.q[k - 1])
            }
        }

        function loadComp(output, side) {
            var m = outputQRT2408
            m["setAnlgoutComp" + side + "Enable"](output, true)
            m["setAnlgoutComp" + side + "Attack"](output, "50")
            m["setAnlgoutComp" + side + "Release"](output, "300")
            m["setAnlgoutComp" + side + "Threshold"](output, -20)
            m["setAnlgoutComp" + side + "Ratio"](output, "4")
        }

        function compTokens(output, side) {
            var base = "ANLGOUT/" + output + "/" + side + "/COMP/"
            return [base + "ENABLE:ON", base + "ATK:50", base + "REL:300", base + "THRE:-20", base + "RATIO:4"]
        }

        function init() {
            host.reset()
            pastedSpy.clear()
            for (var i = 0; i < 4; ++i)
                outputQRT2408.setAnlgoutMonoEnable(i, false)
            host.clearSent()
        }

        function test_layout() {
            for (var popup of [host.compCopyPopup, host.eqCopyPopup]) {
                compare([popup.width, popup.height, popup.padding], [325, 518, 0])
                var paste = part(popup, "pasteButton")
                compare([paste.x, paste.y, paste.width, paste.height], [53, 476, 100, 26])
                var cancel = part(popup, "cancelButton")
                compare([cancel.x, cancel.y, cancel.width, cancel.height], [173, 476, 100, 26])
                var first = part(popup, "firstList")
                compare([first.x, first.y], [48, 104])
                compare(row(popup, "second", 1).text, "OUT 1B")
                compare(row(popup, "first", 2).text, "OUT 2")
            }
        }

        // The target checked on opening is in the list shown, and it is the
        // target a paste goes to, whatever an earlier opening left checked.
        function test_preselection_data() {
            return [
                { tag: "compOut1LinkedPicksOut2", kind: "comp", source: 0, mono: true, link: true, list: "first", target: 2 },
                { tag: "compOut1MonoUnlinkedPicksOut1B", kind: "comp", source: 0, mono: true, link: false, list: "second", target: 1 },
                { tag: "compOut1StereoUnlinkedPicksOut2", kind: "comp", source: 0, mono: false, link: false, list: "first", target: 2 },
                { tag: "compOut1BPicksOut1A", kind: "comp", source: 1, mono: true, link: false, list: "second", target: 0 },
                { tag: "compOut2APicksOut1A", kind: "comp", source: 2, mono: true, link: false, list: "second", target: 0 },
                { tag: "compOut2BPicksOut1A", kind: "comp", source: 3, mono: true, link: false, list: "second", target: 0 },
                { tag: "compOut2StereoPicksOut1", kind: "comp", source: 2, mono: false, link: false, list: "first", target: 0 },
                { tag: "compOut3PicksOut1", kind: "comp", source: 4, mono: true, link: false, list: "first", target: 0 },
                { tag: "eqOut1LinkedPicksOut2", kind: "eq", source: 0, link: true, list: "first", target: 2 },
                { tag: "eqOut1UnlinkedPicksOut1B", kind: "eq", source: 0, link: false, list: "second", target: 1 },
                { tag: "eqOut1BPicksOut1A", kind: "eq", source: 1, link: false, list: "second", target: 0 },
                { tag: "eqOut2LinkedPicksOut1", kind: "eq", source: 2, link: true, list: "first", target: 0 },
                { tag: "eqOut2UnlinkedPicksOut1A", kind: "eq", source: 2, link: false, list: "second", target: 0 },
                { tag: "eqOut4PicksOut1", kind: "eq", source: 5, link: false, list: "first", target: 0 }
            ]
        }

        function test_preselection(data) {
            var popup = popupOf(data.kind)
            // An earlier opening with another row checked in each list.
            open(data.kind, 4, true, true)
            mouseClick(row(popup, "first", 5))
            popup.visible = false
            open(data.kind, 4, false, true)
            popup.visible = false

            open(data.kind, data.source, data.link, data.mono)
            compare(popup.pasteCh, data.target)
            verify(part(popup, data.list + "List").visible)
            verify(!part(popup, (data.list === "first" ? "second" : "first") + "List").visible)
            compare(checkedRows(popup, data.list), [data.target])
            popup.visible = false
        }

        function test_clickChoosesTarget() {
            var popup = open("eq", 0, false)
            mouseClick(row(popup, "second", 3))
            compare(popup.pasteCh, 3)
            compare(checkedRows(popup, "second"), [3])
        }

        function test_eqLinkStepThenBothSides() {
            outputQRT2408.setAnlgoutAb(1, false)
            loadEq(0, "A", eqFixture)
            var popup = open("eq", 0, true)
            compare(popup.pasteCh, 2)
            paste(popup)
            var sent = host.sent()
            compare(sent.length, 51)
            compare(sent, ["ANLGOUT/2/AB:ON"].concat(eqTokens(2, "A", eqFixture), eqTokens(2, "B", eqFixture)))
            verify(!popup.visible)
        }

        function test_eqOneSideFromOut1BToOut2A() {
            outputQRT2408.setAnlgoutAb(0, false)
            outputQRT2408.setAnlgoutAb(1, true)
            loadEq(0, "B", eqFixture)
            var popup = open("eq", 1, false)
            mouseClick(row(popup, "second", 2))
            paste(popup)
            compare(host.sent(), ["ANLGOUT/2/AB:OFF"].concat(eqTokens(2, "A", eqFixture)))
        }

        function test_eqNoLinkStepWithinOneOutput() {
            outputQRT2408.setAnlgoutAb(0, false)
            loadEq(0, "A", eqFixture)
            var popup = open("eq", 0, false)
            compare(popup.pasteCh, 1)
            paste(popup)
            compare(host.sent(), eqTokens(1, "B", eqFixture))
        }

        function test_compMonoStepThenOneSide() {
            outputQRT2408.setAnlgoutMonoEnable(1, true)
            outputQRT2408.setAnlgoutCompAb(1, false)
            loadComp(1, "A")
            var popup = open("comp", 2, false, true)
            mouseClick(row(popup, "second", 1))
            paste(popup)
            compare(host.sent(), ["ANLGOUT/1/MONO:ON"].concat(compTokens(1, "B")))
            verify(!popup.visible)
            compare(pastedSpy.count, 1)
        }

        function test_compSameOutputLeavesMonoAlone() {
            outputQRT2408.setAnlgoutMonoEnable(0, true)
            outputQRT2408.setAnlgoutCompAb(0, false)
            loadComp(0, "A")
            var popup = open("comp", 0, false, true)
            compare(popup.pasteCh, 1)
            paste(popup)
            compare(host.sent(), compTokens(1, "B"))
        }

        function test_compBothSidesLeavesTargetMode() {
            loadComp(0, "A")
            outputQRT2408.setAnlgoutMonoEnable(1, true)
            var popup = open("comp", 0, true, false)
            paste(popup)
            compare(host.sent(), compTokens(2, "A").concat(compTokens(2, "B")))
        }

        // OUT 3 and OUT 4 have one side on the screens: a paste to them
        // writes both sides of the model, also from a one-side source.
        function test_out3AndOut4TakeBothSides_data() {
            return [
                { tag: "compOneSideToOut3", kind: "comp", source: 1, target: 4, output: 3 },
                { tag: "compOneSideToOut4", kind: "comp", source: 2, target: 5, output: 4 },
                { tag: "eqOneSideToOut3", kind: "eq", source: 1, target: 4, output: 3 },
                { tag: "eqOneSideToOut4", kind: "eq", source: 3, target: 5, output: 4 }
            ]
        }

        function test_out3AndOut4TakeBothSides(data) {
            var out = data.source < 2 ? 0 : 1
            var side = data.source % 2 === 1 ? "B" : "A"
            outputQRT2408.setAnlgoutMonoEnable(out, true)
            outputQRT2408.setAnlgoutCompAb(out, false)
            outputQRT2408.setAnlgoutAb(out, false)
            if (data.kind === "comp")
                loadComp(out, side)
            else
                loadEq(out, side, eqFixture)
            var popup = open(data.kind, data.source, false, true)
            mouseClick(row(popup, "second", data.target))
            paste(popup)
            if (data.kind === "comp")
                compare(host.sent(), compTokens(data.output, "A").concat(compTokens(data.output, "B")))
            else
                compare(host.sent(), eqTokens(data.output, "A", eqFixture).concat(eqTokens(data.output, "B", eqFixture)))
        }

        function test_out3SourceReadsSideA() {
            loadComp(2, "A")
            var popup = open("comp", 4, true, false)
            mouseClick(row(popup, "first", 5))
            paste(popup)
            compare(host.sent(), compTokens(4, "A").concat(compTokens(4, "B")))
        }

        // The source's own row: in the first lists it makes the source the
        // target, which Paste refuses, and no row stays checked; in the
        // compressor's second list it changes nothing.
        function test_sourceRow_data() {
            return [
                { tag: "compFirstListRefusesPaste", kind: "comp", source: 0, link: true, list: "first", target: 0, checked: [] },
                { tag: "eqFirstListRefusesPaste", kind: "eq", source: 2, link: true, list: "first", target: 2, checked: [] },
                { tag: "eqSecondListRefusesPaste", kind: "eq", source: 1, link: false, list: "second", target: 1, checked: [] },
                { tag: "compSecondListKeepsTarget", kind: "comp", source: 0, link: false, list: "second", target: 1, checked: [1] }
            ]
        }

        function test_sourceRow(data) {
            var popup = open(data.kind, data.source, data.link, true)
            mouseClick(row(popup, data.list, data.source))
            compare(popup.pasteCh, data.target)
            compare(checkedRows(popup, data.list), data.checked)
            if (data.target === data.source) {
                paste(popup)
                compare(host.sent(), [])
                verify(popup.visible, "the popup stays open")
                compare(pastedSpy.count, 0)
            }
            popup.visible = false
        }

        function test_cancelSendsNothing_data() {
            return [{ tag: "comp", kind: "comp" }, { tag: "eq", kind: "eq" }]
        }

        function test_cancelSendsNothing(data) {
            var popup = open(data.kind, 0, true, false)
            mouseClick(part(popup, "cancelButton"))
            verify(!popup.visible)
            compare(host.sent(), [])
        }

        function test_namesArePlainText() {
            outputQRT2408.setAnlgoutName(1, "<b>Hall</b>")
            var popup = open("comp", 0, false, true)
            var r = row(popup, "second", 3)
            compare(r.chName, "<b>Hall</b>")
            compare(findChild(r, "nameText").textFormat, Text.PlainText)
            popup.visible = false
        }
    }
}
