import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The EQ response curve item: its levels from the stored shapes, its repaint
// on every input, the drawn line, and the cost of one redraw.
TestWindow {
    id: window
    width: 640
    height: 260

    OutputEqTabGraph {
        id: graph
        x: 10
        y: 10
        // The tab's size: one pixel per graph position.
        width: 610
        height: 234
    }

    TestCase {
        name: "EqGraphCurve"
        when: windowShown

        SignalSpy { id: painted; target: graph; signalName: "painted" }

        readonly property var flatBand: ({ type: "PEQ", freq: 1000, gain: 0, q: 5 })

        // Sets all six bands; bands not given are flat bells.
        function setBands(bands) {
            for (var k = 1; k <= 6; ++k) {
                var b = bands && bands[k - 1] ? bands[k - 1] : flatBand
                graph["type" + k] = b.type
                graph["freq" + k] = b.freq
                graph["gain" + k] = b.gain
                graph["q" + k] = b.q
            }
        }

        function curve() {
            var v = []
            for (var p = 0; p <= 610; ++p)
                v.push(graph.calcEqGraph(p))
            return v
        }

        function init() {
            setBands([])
            graph.strokeColor = "#41ccff"
            graph.strokeWidth = 2
        }

        function test_flatBandsAreZeroEverywhere() {
            // Six bells at 0 dB at six frequencies and Q values.
            setBands([
                { type: "PEQ", freq: 40, gain: 0, q: 0 },
                { type: "PEQ", freq: 100, gain: 0, q: 2 },
                { type: "PEQ", freq: 500, gain: 0, q: 11 },
                { type: "PEQ", freq: 2000, gain: 0, q: 17 },
                { type: "PEQ", freq: 5000, gain: 0, q: 23 },
                { type: "PEQ", freq: 18000, gain: 0, q: 5 }
            ])
            var v = curve()
            for (var p = 0; p <= 610; ++p)
                compare(v[p], 0, "position " + p)
        }

        // The level in dots at one position. A full bell is 120 shape units
        // times 15 dB, drawn at 0.97 of the 39-dot scale.
        function test_levelAtPosition_data() {
            var fullBell = { type: "PEQ", freq: 1000, gain: 15, q: 5 }
            return [
                { tag: "fullBellAtItsPosition", bands: [fullBell], position: 345, level: 37.83 },
                { tag: "fullBellInAnyBand", bands: [flatBand, flatBand, flatBand, flatBand, flatBand, fullBell],
                  position: 345, level: 37.83 },
                { tag: "twoFullBellsHeldAtTheTop", bands: [fullBell, fullBell], position: 345, level: 39 },
                { tag: "twoFullCutsHeldAtTheBottom",
                  bands: [{ type: "SHVL", freq: 1000, gain: -15, q: 0 }, { type: "SHVL", freq: 1000, gain: -15, q: 0 }],
                  position: 100, level: -39 },
                // Row 17 (Q 5.0) holds 94 at 905 but 90 at 925: the shape is
                // read at position + (915 - band position).
                { tag: "bellLeftOfItsPosition", bands: [{ type: "PEQ", freq: 1000, gain: 15, q: 17 }],
                  position: 335, level: 39 * 94 * 15 / 1800 * 0.97 },
                { tag: "bellRightOfItsPosition", bands: [{ type: "PEQ", freq: 1000, gain: 15, q: 17 }],
                  position: 355, level: 39 * 90 * 15 / 1800 * 0.97 },
                { tag: "bellScaledByGain", bands: [{ type: "PEQ", freq: 1000, gain: -6, q: 23 }],
                  position: 345, level: 39 * 119 * -6 / 1800 * 0.97 },
                { tag: "lowCut", bands: [{ type: "LCF", freq: 1000, gain: 0, q: 0 }], position: 345, level: -7.71287 },
                { tag: "lowCutIgnoresGainAndQ", bands: [{ type: "LCF", freq: 1000, gain: 15, q: 23 }],
                  position: 345, level: -7.71287 },
                { tag: "highCut", bands: [{ type: "HCF", freq: 1000, gain: -15, q: 3 }],
                  position: 345, level: 39 * -34.45118 * 11 / 1800 * 0.97 },
                { tag: "lowShelfScaledByGain", bands: [{ type: "SHVL", freq: 1000, gain: -7.5, q: 9 }],
                  position: 345, level: 39 * 86.09267 * -7.5 / 1800 * 0.97 },
                { tag: "highShelf", bands: [{ type: "SHVH", freq: 1000, gain: 15, q: 0 }],
                  position: 345, level: 39 * 87.01549 * 15 / 1800 * 0.97 },
                { tag: "bellsAndCutAddUp", bands: [fullBell, { type: "LCF", freq: 1000, gain: 0, q: 0 }],
                  position: 345, level: 37.83 - 7.71287 },
                { tag: "offListFrequencyAtUpperNeighbour", bands: [{ type: "PEQ", freq: 30, gain: 15, q: 5 }],
                  position: 61, level: 37.83 },
                { tag: "aboveLastButOneAt18k", bands: [{ type: "PEQ", freq: 17000, gain: 15, q: 5 }],
                  position: 601, level: 37.83 }
            ]
        }

        function test_levelAtPosition(data) {
            setBands(data.bands)
            fuzzyCompare(graph.calcEqGraph(data.position), data.level, 0.0005)
        }

        function test_unknownTypeDrawsAsHighCut_data() {
            return [
                { tag: "unknownWord", type: "BPF" },
                { tag: "lowerCase", type: "peq" },
                { tag: "empty", type: "" }
            ]
        }

        function test_unknownTypeDrawsAsHighCut(data) {
            setBands([{ type: "HCF", freq: 2000, gain: 0, q: 0 }])
            var highCut = curve()
            setBands([{ type: data.type, freq: 2000, gain: 6, q: 4 }])
            compare(curve(), highCut)
        }

        function test_inputChangeRepaints_data() {
            var rows = []
            for (var k = 1; k <= 6; ++k) {
                rows.push({ tag: "gain" + k, property: "gain" + k, value: 4.5 })
                rows.push({ tag: "freq" + k, property: "freq" + k, value: 2200 })
                rows.push({ tag: "q" + k, property: "q" + k, value: 12 })
                rows.push({ tag: "type" + k, property: "type" + k, value: "SHVL" })
            }
            rows.push({ tag: "strokeColor", property: "strokeColor", value: "#dddddd" })
            rows.push({ tag: "strokeWidth", property: "strokeWidth", value: 3 })
            return rows
        }

        function test_inputChangeRepaints(data) {
            waitForRendering(graph)
            painted.clear()
            graph[data.property] = data.value
            tryVerify(function () { return painted.count > 0 }, 2000, data.property + " repaints")
        }

        function pixel(x, y) {
            var d = graph.getContext("2d").getImageData(x, y, 1, 1).data
            return [d[0], d[1], d[2], d[3]]
        }

        // Column p of the 610-pixel graph is position p; a level v lies at
        // y = (38 - v) * height / 76, so 0 dB is the middle row and +15 dB
        // half a pixel below the top.
        function test_curveDrawnAtItsLevels() {
            // A narrow bell (Q 12) leaves the curve flat at 0 dB around 20.
            setBands([{ type: "PEQ", freq: 1000, gain: 15, q: 23 }])
            compare(graph.calcEqGraph(20), 0)
            painted.clear()
            tryVerify(function () { return painted.count > 0 })
            tryVerify(function () { return pixel(20, 116)[3] === 255 })
            compare(pixel(20, 116), [0x41, 0xcc, 0xff, 255], "flat far from the bell, in the stroke colour")
            compare(pixel(20, 117)[3], 255, "two pixels wide")
            compare(pixel(20, 112)[3], 0, "nothing above")
            compare(pixel(20, 121)[3], 0, "nothing below")
            verify(pixel(345, 0)[3] > 0, "the peak reaches the top row")
            compare(pixel(345, 117)[3], 0, "no line at 0 dB under the peak")
            compare(pixel(345, 200)[3], 0, "the curve is not filled")
        }

        function test_curveFollowsStrokeColour() {
            graph.strokeColor = "#dddddd"
            tryVerify(function () { return pixel(300, 116)[0] === 0xdd })
            compare(pixel(300, 116), [0xdd, 0xdd, 0xdd, 255])
        }

        property int redraws: 0

        // One redraw after an input change: the bands are taken again and
        // the paint handler computes and lays out the 611 points. QuickTest
        // repeats the whole body; the bands are set on its first run only.
        function benchmark_curveRedraw() {
            if (redraws === 0) {
                setBands([
                    { type: "LCF", freq: 40, gain: 0, q: 2 },
                    { type: "PEQ", freq: 63, gain: 3, q: 14 },
                    { type: "PEQ", freq: 110, gain: 3, q: 10 },
                    { type: "PEQ", freq: 900, gain: -7, q: 21 },
                    { type: "SHVH", freq: 4500, gain: 6.5, q: 0 },
                    { type: "PEQ", freq: 7000, gain: -4, q: 5 }
                ])
            }
            ++redraws
            graph.gain2 = redraws % 2 ? 3.5 : 3
            graph.paint(Qt.rect(0, 0, graph.width, graph.height))
        }
    }
}
