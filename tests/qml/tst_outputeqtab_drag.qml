import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// Dragging the band handles on the OUTPUT EQ graph with mouse events,
// offline: what each move sends, to which sides, and where the drag areas
// stand before, during and after a drag.
OutputEqTabHost {
    id: host

    TestCase {
        name: "OutputEqTouchArea"
        when: windowShown

        readonly property real centre: 8   // the press point inside a 16 x 16 square

        function child(name, parent) {
            var found = findChild(parent || host.tab, name)
            verify(found !== null, "no " + name)
            return found
        }
        function area(k) { return child("dragArea" + k) }
        function setBand(side, k, field, value) {
            outputQRT2408["setAnlgoutEq" + side + k + field](0, value)
        }
        // Presses band k's square at its centre, moves the pointer by each
        // [dx, dy] of moves (from the press point), releases.
        function drag(k, moves, keepPressed) {
            var a = area(k)
            mousePress(a, centre, centre)
            for (var i = 0; i < moves.length; ++i)
                mouseMove(a, centre + moves[i][0], centre + moves[i][1], -1, Qt.LeftButton)
            if (!keepPressed)
                mouseRelease(a, centre + (moves.length ? moves[moves.length - 1][0] : 0),
                             centre + (moves.length ? moves[moves.length - 1][1] : 0))
        }
        function values(key) {
            return host.sent().map(function(t) {
                verify(t.indexOf("ANLGOUT/1/A/EQ/" + key + ":") === 0, t)
                return t.split(":")[1]
            })
        }

        function init() {
            host.reset(0)
            outputQRT2408.setAnlgoutAb(0, false)
            host.clearSent()
        }

        function cleanup() {
            mouseRelease(host, 1, 1)
        }

        function test_pressAloneSendsNothing() {
            setBand("A", 3, "Freq", "1000")
            host.clearSent()
            drag(3, [])
            compare(host.sent(), [])
        }

        // The tested position is the square's left edge plus the move, so the
        // frequency changes 9 positions right of a list entry, and any step
        // left of it reaches a neighbour 8 to 10 positions away.
        function test_horizontal_data() {
            return [
                { tag: "eightRightKeeps", freq: "1000", moves: [[8, 0]], sent: ["1000"] },
                { tag: "nineRightReachesNext", freq: "1000", moves: [[9, 0]], sent: ["1100"] },
                { tag: "sameEntrySentAgain", freq: "1000", moves: [[3, 0], [5, 0]], sent: ["1000", "1000"] },
                { tag: "twoLeftReachesNeighbourTenAway", freq: "900", moves: [[-2, 0]], sent: ["800"] },
                { tag: "oneLeftStaysTenAway", freq: "900", moves: [[-1, 0]], sent: ["900"] },
                { tag: "backOnPressPointFrom2200", freq: "2200", moves: [[3, 0], [0, 0]], sent: ["2200", "2000"] },
                { tag: "oneLeftFrom11000", freq: "11000", moves: [[-1, 0]], sent: ["10000"] },
                { tag: "pastLeftEdge", freq: "500", moves: [[-400, 0]], sent: ["40"] },
                { tag: "pastRightEdge", freq: "10000", moves: [[200, 0]], sent: ["18000"] }
            ]
        }

        // Band 6: where squares overlap it takes the press.
        function test_horizontal(data) {
            setBand("A", 6, "Freq", data.freq)
            host.clearSent()
            drag(6, data.moves)
            compare(values("6/FREQ"), data.sent)
        }

        // 2 x 3.9 pixels are 1 dB on the 234-pixel graph; the gain is taken
        // down to a multiple of 0.5 dB.
        function test_vertical_data() {
            return [
                { tag: "fourUpRaisesHalf", gain: "0", moves: [[0, -4]], sent: ["0.5"] },
                { tag: "threeUpKeeps", gain: "0", moves: [[0, -3]], sent: ["0.0"] },
                { tag: "oneDownLowersHalf", gain: "0", moves: [[0, 1]], sent: ["-0.5"] },
                { tag: "backOnPressPointSendsPressGain", gain: "2", moves: [[0, 5], [0, 0]], sent: ["1.0", "2.0"] },
                { tag: "backOnPressPointNegative", gain: "-3", moves: [[0, -9], [0, 0]], sent: ["-2.0", "-3.0"] },
                { tag: "farUpSendsLimit", gain: "14.5", moves: [[0, -20], [0, -40]], sent: ["15", "15"] },
                { tag: "farDownSendsLimit", gain: "-14.5", moves: [[0, 20]], sent: ["-15"] }
            ]
        }

        function test_vertical(data) {
            setBand("A", 2, "Gain", data.gain)
            host.clearSent()
            drag(2, data.moves)
            compare(values("2/GAIN"), data.sent)
        }

        function test_diagonalSendsFrequencyThenGain() {
            setBand("A", 5, "Freq", "1000")
            host.clearSent()
            drag(5, [[9, -4]])
            compare(host.sent(), ["ANLGOUT/1/A/EQ/5/FREQ:1100", "ANLGOUT/1/A/EQ/5/GAIN:0.5"])
        }

        function test_gainOnlyWithGain_data() {
            return [
                { tag: "lowCut", type: "LCF", gain: false },
                { tag: "highCut", type: "HCF", gain: false },
                { tag: "lowShelf", type: "SHVL", gain: true },
                { tag: "highShelf", type: "SHVH", gain: true }
            ]
        }

        function test_gainOnlyWithGain(data) {
            setBand("A", 1, "Type", data.type)
            setBand("A", 1, "Freq", "1000")
            setBand("A", 1, "Gain", "6")
            var a = area(1)
            compare(a.y, 117 - 8 - (data.gain ? 6 / 15 * 117 : 0))
            host.clearSent()
            drag(1, [[0, -12], [9, -12]])
            var sent = host.sent()
            compare(sent[sent.length - 1], "ANLGOUT/1/A/EQ/1/FREQ:1100")
            compare(sent.length, data.gain ? 2 : 1)
            if (data.gain)
                compare(sent[0], "ANLGOUT/1/A/EQ/1/GAIN:7.5")
        }

        function test_sides_data() {
            return [
                { tag: "linkedSendsAThenB", linked: true, side: "eqA", sides: ["A", "B"] },
                { tag: "sideAAlone", linked: false, side: "eqA", sides: ["A"] },
                { tag: "sideBAlone", linked: false, side: "eqB", sides: ["B"] }
            ]
        }

        function test_sides(data) {
            mouseClick(child(data.side))
            outputQRT2408.setAnlgoutAb(0, data.linked)
            setBand("A", 6, "Freq", "5000")
            setBand("B", 6, "Freq", "5000")
            host.clearSent()
            drag(6, [[9, 0], [9, -4]])
            var expected = []
            data.sides.forEach(function(s) { expected.push("ANLGOUT/1/" + s + "/EQ/6/FREQ:5600") })
            data.sides.forEach(function(s) { expected.push("ANLGOUT/1/" + s + "/EQ/6/GAIN:0.5") })
            compare(host.sent(), expected)
        }

        // The square stays where it was pressed while the band moves under it,
        // and follows the band again on release.
        function test_frozenWhilePressed() {
            setBand("A", 3, "Freq", "1000")
            var a = area(3)
            compare(a.x, 345 - 8)
            drag(3, [[28, -8]], true)
            compare(child("band3").freq, "1250")
            compare(a.x, 345 - 8)
            compare(a.y, 117 - 8)
            verify(child("handle3").x !== a.x)
            mouseRelease(a, centre + 28, centre - 8)
            compare(a.x, 365 - 8)
            compare(a.y, 117 - 8 - 1 / 15 * 117)
            setBand("A", 3, "Freq", "2000")
            compare(a.x, 407 - 8)
        }

        function test_overlappingHandlesTakeHigherBand() {
            for (var k = 2; k <= 3; ++k) {
                setBand("A", k, "Freq", "1000")
                setBand("A", k, "Gain", "3")
            }
            host.clearSent()
            mousePress(area(2), centre, centre)
            mouseMove(area(2), centre, centre - 4, -1, Qt.LeftButton)
            mouseRelease(area(2), centre, centre - 4)
            compare(host.sent(), ["ANLGOUT/1/A/EQ/3/GAIN:3.5"])
        }

        // On the real graph size: 1 dB is two steps of a pixel step.
        function test_gainScale() {
            compare(host.tab.eqGainPixelStep, 3.9)
            compare(host.tab.eqGainMax, 15)
            compare(host.tab.eqGainMin, -15)
            compare(host.tab.roundHalf(2.87), 2.5)
            compare(host.tab.roundHalf(-0.1), -0.5)
            compare(host.tab.roundHalf(1.9999999999999993), 2)
        }
    }
}
