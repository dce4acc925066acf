import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The input compressor popup, its curve item and its gain-reduction meter,
// against the real input model, offline (setters come back through the echo).
InputPopupHost {
    id: host

    Comp { id: square; x: 10; y: 10; width: 48; height: 48; fillColor: "#00C775"; strokeColor: "#00C775" }
    CompGrMeter { id: onlineMeter; x: 70; y: 10 }

    TestCase {
        name: "CompPopup"
        when: windowShown

        readonly property var popup: host.compPopup

        SignalSpy { id: closeSpy; target: host.compPopup; signalName: "closeClicked" }
        SignalSpy { id: paintSpy; target: square; signalName: "painted" }

        function box(name) { return findChild(popup, name + "Box") }
        function shown(name) { return findChild(box(name), "value").text }

        function open(ch) {
            popup.currentInputNumber = ch
            popup.visible = true
            host.clearSent()
        }

        function init() {
            host.reset()
            closeSpy.clear()
            square.threshold = -32
            square.ratio = 1
        }

        function cleanup() {
            mouseRelease(host, 1, 1)
        }

        function test_layout() {
            compare([popup.width, popup.height, popup.radius, popup.border.width], [401, 518, 15, 3])
            compare(popup.color, "#cccccc")
            var items = [["copyButton", 291, 52, 100, 26], ["closeButton", 355, 9, 36, 32],
                         ["enableButton", 176, 459, 96, 44], ["grMeter", 313, 129, 13, 169]]
            for (var i = 0; i < items.length; ++i) {
                var it = findChild(popup, items[i][0])
                compare([it.x, it.y, it.width, it.height], items[i].slice(1), items[i][0])
            }
            var curve = findChild(popup, "curve")
            compare([curve.parent.x, curve.parent.y, curve.width, curve.height], [92, 129, 169, 169])
            compare([box("threshold").x, box("ratio").x, box("attack").x, box("release").x], [15, 111, 206, 301])
            compare(box("threshold").y, 351)
            compare(popup.comppop, popup)
        }

        // Each row: the parameter, the model's value, the direction, what goes out.
        function test_step_data() {
            return [
                { tag: "thresholdDownAtLimit", name: "threshold", value: -32, up: false, sent: [] },
                { tag: "thresholdUpAtLimit", name: "threshold", value: 0, up: true, sent: [] },
                { tag: "thresholdDown", name: "threshold", value: -12, up: false, sent: ["THRE:-13"], shows: "-13 dB" },
                { tag: "thresholdUpToZero", name: "threshold", value: -1, up: true, sent: ["THRE:0"], shows: "0 dB" },
                { tag: "ratioUpToInfinity", name: "ratio", value: "16", up: true, sent: ["RATIO:1000"], shows: "∞ : 1" },
                { tag: "ratioUpAtInfinity", name: "ratio", value: "1000", up: true, sent: [] },
                { tag: "ratioDownAtOne", name: "ratio", value: "1", up: false, sent: [] },
                { tag: "ratioUpFromOne", name: "ratio", value: "1", up: true, sent: ["RATIO:1.1"], shows: "1.1 : 1" },
                { tag: "ratioDownFromInfinity", name: "ratio", value: "1000", up: false, sent: ["RATIO:16"], shows: "16 : 1" },
                { tag: "ratioUnlistedDown", name: "ratio", value: "1.2", up: false, sent: ["RATIO:1.1"] },
                { tag: "ratioUnlistedUp", name: "ratio", value: "1.2", up: true, sent: ["RATIO:1.3"] },
                { tag: "ratioNoNumberCountsAsInfinity", name: "ratio", value: "XYZ", up: false, sent: ["RATIO:16"] },
                { tag: "attackUpToLimit", name: "attack", value: "198", up: true, sent: ["ATK:200"], shows: "200 ms" },
                { tag: "attackUpAtLimit", name: "attack", value: "200", up: true, sent: [] },
                { tag: "attackDownAtLimit", name: "attack", value: "2", up: false, sent: [] },
                { tag: "attackDown", name: "attack", value: "24", up: false, sent: ["ATK:22"] },
                { tag: "releaseDownToLimit", name: "release", value: "20", up: false, sent: ["REL:10"], shows: "10 ms" },
                { tag: "releaseDownAtLimit", name: "release", value: "10", up: false, sent: [] },
                { tag: "releaseUpAtLimit", name: "release", value: "1000", up: true, sent: [] },
                { tag: "releaseUp", name: "release", value: "250", up: true, sent: ["REL:260"] }
            ]
        }

        function test_step(data) {
            var setters = { threshold: "setAnlginCompThreshold", ratio: "setAnlginCompRatio",
                            attack: "setAnlginCompAttack", release: "setAnlginCompRelease" }
            // The attack and release setters skip a value equal to the stored one.
            inputQRT2408.setAnlginCompAttack(2, "100")
            inputQRT2408.setAnlginCompRelease(2, "500")
            inputQRT2408[setters[data.name]](2, data.value)
            open(2)
            var b = box(data.name)
            mouseClick(data.up ? b.plusButton : b.minusButton)
            compare(host.sent(), data.sent.map(function (s) { return "ANLGIN/3/COMP/" + s }))
            if (data.shows !== undefined)
                compare(shown(data.name), data.shows)
            if (data.sent.length === 0)
                verify(!(data.up ? b.plusButton : b.minusButton).canStep, "a button at its range's end shows it")
        }

        function test_ratioShownAndIndexed_data() {
            return [
                { tag: "listed", ratio: "2.5", index: 6, shows: "2.5 : 1" },
                { tag: "sixteen", ratio: "16", index: 13, shows: "16 : 1" },
                { tag: "infinity", ratio: "1000", index: 14, shows: "∞ : 1" },
                { tag: "unlistedShownAsIs", ratio: "1.2", index: 14, shows: "1.2 : 1" }
            ]
        }

        function test_ratioShownAndIndexed(data) {
            inputQRT2408.setAnlginCompRatio(0, data.ratio)
            open(0)
            compare(popup.ratioIndex, data.index)
            compare(shown("ratio"), data.shows)
        }

        function test_holdRepeatsAfter800ms() {
            inputQRT2408.setAnlginCompAttack(1, "190")
            open(1)
            var plus = box("attack").plusButton
            var hold = findChild(plus, "holdTimer")
            var repeat = findChild(plus, "repeatTimer")
            compare(hold.interval, 800)
            compare(repeat.interval, 100)
            mousePress(plus)
            verify(hold.running)
            hold.triggered()
            verify(repeat.running)
            for (var i = 0; i < 6; ++i)
                repeat.triggered()
            compare(host.sent(), ["ANLGIN/2/COMP/ATK:192", "ANLGIN/2/COMP/ATK:194", "ANLGIN/2/COMP/ATK:196",
                                  "ANLGIN/2/COMP/ATK:198", "ANLGIN/2/COMP/ATK:200"],
                    "the repeat ends at the range's end")
            verify(!repeat.running)
            mouseRelease(plus)
        }

        function test_holdStops_data() {
            return [
                { tag: "onRelease", close: false },
                { tag: "whenPopupCloses", close: true }
            ]
        }

        function test_holdStops(data) {
            inputQRT2408.setAnlginCompThreshold(0, -20)
            open(0)
            var minus = box("threshold").minusButton
            var repeat = findChild(minus, "repeatTimer")
            mousePress(minus)
            findChild(minus, "holdTimer").triggered()
            repeat.triggered()
            if (data.close)
                mouseClick(findChild(popup, "closeButton"))    // a second touch closes it while the first holds
            else
                mouseRelease(minus)
            verify(!repeat.running)
            verify(!findChild(minus, "holdTimer").running)
            compare(host.sent(), ["ANLGIN/1/COMP/THRE:-21", "ANLGIN/1/COMP/THRE:-22"])
        }

        function test_enableToggles() {
            open(4)
            var onOff = findChild(popup, "enableButton")
            compare(onOff.source, "qrc:/Resource/inputSetting/off.png")
            mouseClick(onOff)
            compare(host.sent(), ["ANLGIN/5/COMP/ENABLE:ON"])
            compare(onOff.source, "qrc:/Resource/inputSetting/on.png")
        }

        function test_curveFollowsModel() {
            inputQRT2408.setAnlginCompThreshold(3, -12)
            inputQRT2408.setAnlginCompRatio(3, "2")
            open(3)
            var curve = findChild(popup, "curve")
            compare(curve.threshold, -12)
            compare(curve.ratio, 2)
            compare(curve.strokeWidth, host.ptSize)
            compare(curve.strokeColor, "#00c775")
            compare(curve.opacity, 0.6)
            inputQRT2408.setAnlginCompRatio(3, "1000")
            compare(curve.ratio, 1000)
            inputQRT2408.setAnlginCompRatio(3, "1.2")
            compare(curve.ratio, 1.2, "an unlisted ratio draws as what it is")
        }

        // The corner points on a 48 x 48 square, one pixel per dB.
        function test_curvePoints_data() {
            return [
                { tag: "defaultIsStraightDiagonal", t: -32, r: 1, points: [[0, 48], [16, 32], [48, 0], [48, 48]] },
                { tag: "ratioTwo", t: -12, r: 2, points: [[0, 48], [36, 12], [48, 6], [48, 48]] },
                { tag: "ratioFour", t: -24, r: 4, points: [[0, 48], [24, 24], [48, 18], [48, 48]] },
                { tag: "infiniteIsFlat", t: -24, r: 1000, points: [[0, 48], [24, 24], [48, 24], [48, 48]] },
                { tag: "sixteenIsNotYetFlat", t: -32, r: 16, points: [[0, 48], [16, 32], [48, 30], [48, 48]] },
                { tag: "zeroThreshold", t: 0, r: 4, points: [[0, 48], [48, 0], [48, 0], [48, 48]] },
                { tag: "belowSquareKeptAtEdge", t: -60, r: 2, points: [[0, 48], [0, 48], [48, 24], [48, 48]] },
                { tag: "ratioZeroDrawnAsOne", t: -12, r: 0, points: [[0, 48], [36, 12], [48, 0], [48, 48]] }
            ]
        }

        function test_curvePoints(data) {
            square.threshold = data.t
            square.ratio = data.r
            var got = square.points.map(function (p) { return [p.x, p.y] })
            for (var i = 0; i < 4; ++i) {
                fuzzyCompare(got[i][0], data.points[i][0], 1e-9, "x " + i)
                fuzzyCompare(got[i][1], data.points[i][1], 1e-9, "y " + i)
            }
        }

        function pixel(canvas, x, y) {
            return canvas.getContext("2d").getImageData(x, y, 1, 1).data[3]
        }

        function test_curveRepaintsAndFillsBelow() {
            square.threshold = -24
            square.ratio = 1000
            paintSpy.clear()
            tryVerify(function () { return paintSpy.count > 0 })
            tryVerify(function () { return pixel(square, 40, 40) === 255 })
            compare(pixel(square, 40, 10), 0, "above the flat line is empty")
            compare(pixel(square, 5, 30), 0, "left of the diagonal is empty")
            compare(pixel(square, 20, 40), 255)
        }

        function test_grMeterSteps_data() {
            return [
                { tag: "belowScale", v: -99.9, step: 0 },
                { tag: "atMinus60", v: -60, step: 0 },
                { tag: "oneStep", v: -58.5, step: 1 },
                { tag: "justAbove60", v: -59.9, step: 1 },
                { tag: "twoSteps", v: -56.9, step: 2 },
                { tag: "sevenSteps", v: -39.0, step: 7 },
                { tag: "allEight", v: -30.0, step: 8 },
                { tag: "idleZero", v: 0, step: 0 },
                { tag: "idleMinusZero", v: -0.0, step: 0 },
                { tag: "zeroWord", v: -Infinity, step: 0 },
                { tag: "noNumber", v: NaN, step: 0 }
            ]
        }

        function test_grMeterSteps(data) {
            onlineMeter.value = data.v
            compare(onlineMeter.step, data.step)
            fuzzyCompare(findChild(onlineMeter, "bar").height, data.step * (169 - 2) / 8, 1e-9)
        }

        function test_grMeterFollowsModelAndIsIdleOffline() {
            open(2)
            var meter = findChild(popup, "grMeter")
            // 0x04000000 is 20·log10(1/32) ≈ -30.1 dB.
            comm.recievedMeter("ANLGIN/3/COMP/METER:04000000")
            comm.recievedMeter("")
            fuzzyCompare(meter.value, -30.1, 0.01)
            verify(meter.offline)
            compare(meter.step, 0, "offline nothing is compressed")
            compare(findChild(meter, "bar").height, 0)
        }

        function test_copyToOpensCopyPopup() {
            var copy = host.copyPopup
            copy.pasteCh = 5
            open(3)
            mouseClick(findChild(popup, "copyButton"))
            verify(copy.visible)
            compare(copy.effectType, copy.comp)
            compare(copy.currentCh, 3)
            compare(copy.currentInputNumber, 3)
            compare(copy.pasteCh, 0, "the default target of MONO 4")
            verify(findChild(copy, "row0").checked)
        }

        function test_closeHidesAndSwitchesMetersOff() {
            open(0)
            mouseClick(findChild(popup, "closeButton"))
            verify(!popup.visible)
            compare(closeSpy.count, 1)
            var all = host.sent(true)
            compare(all.length, 13)
            compare(all[5], "ANLGIN/6/COMP/METER:OFF")
        }

        function test_nameIsPlainText() {
            inputQRT2408.setAnlginName(1, "<b>GT</b>")
            open(1)
            compare(findChild(popup, "chName").text, "<b>GT</b>")
            compare(findChild(popup, "chName").textFormat, Text.PlainText)
        }
    }
}
