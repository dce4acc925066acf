import QtQuick 2.15
import QtTest 1.15
import "qrc:/EqGraphParams.js" as EqGraphParams
import "qrc:/EqParam.js" as EqParam

// The output-EQ graph's stored shapes and its frequency/position mapping.
TestCase {
    name: "EqGraphParams"

    readonly property int entries: 1830

    function table(name) {
        return EqGraphParams[name]
    }

    function test_tablesHoldTheirRows_data() {
        return [
            { tag: "pass", table: "sEqTablePass", rows: 2 },
            { tag: "bell", table: "sEqTableBell", rows: 24 },
            { tag: "shelf", table: "sEqTableShelf", rows: 2 }
        ]
    }

    function test_tablesHoldTheirRows(data) {
        var t = table(data.table)
        compare(t.length, data.rows)
        for (var r = 0; r < t.length; ++r) {
            compare(t[r].length, entries, "row " + r)
            for (var i = 0; i < entries; ++i) {
                if (typeof t[r][i] !== "number" || !isFinite(t[r][i]))
                    fail("row " + r + " entry " + i + " is " + t[r][i])
            }
        }
    }

    // The cut and shelf rows are formula values, checked at the points given
    // for them to within 0.0002 units.
    function test_smoothRowCheckValues_data() {
        return [
            { tag: "highPassAtFloorEdge", table: "sEqTablePass", row: 0, index: 376, value: -958.2529 },
            { tag: "highPass500", table: "sEqTablePass", row: 0, index: 500, value: -741.6196 },
            { tag: "highPassAtCentre", table: "sEqTablePass", row: 0, index: 915, value: -33.36256 },
            { tag: "highPassNearCorner", table: "sEqTablePass", row: 0, index: 924, value: -24.52188 },
            { tag: "highPass1000", table: "sEqTablePass", row: 0, index: 1000, value: -0.7713825 },
            { tag: "lowPassAtCentre", table: "sEqTablePass", row: 1, index: 915, value: -34.45118 },
            { tag: "lowShelfPlateau", table: "sEqTableShelf", row: 0, index: 700, value: 119.9965 },
            { tag: "lowShelfAtCentre", table: "sEqTableShelf", row: 0, index: 915, value: 86.09267 },
            { tag: "lowShelfNearMidpoint", table: "sEqTableShelf", row: 0, index: 940, value: 60.04936 },
            { tag: "lowShelfTail", table: "sEqTableShelf", row: 0, index: 1100, value: 0.1331051 },
            { tag: "highShelfAtCentre", table: "sEqTableShelf", row: 1, index: 915, value: 87.01549 }
        ]
    }

    function test_smoothRowCheckValues(data) {
        var got = table(data.table)[data.row][data.index]
        verify(Math.abs(got - data.value) <= 0.0002, "entry " + got + ", expected " + data.value)
    }

    // Below its formula's range the high-pass row holds a constant floor,
    // the low-pass row likewise at its mirrored end; far above the corner
    // the high-pass row is flat at 0 dB.
    function test_passRowsFloorAndSettle() {
        var hp = EqGraphParams.sEqTablePass[0]
        var lp = EqGraphParams.sEqTablePass[1]
        for (var i = 0; i < 376; ++i) {
            compare(hp[i], -735.4175, "high-pass " + i)
            compare(lp[entries - 1 - i], -735.4175, "low-pass " + (entries - 1 - i))
        }
        verify(hp[376] < -958, "the formula starts below the floor")
        for (var j = 1200; j < entries; ++j)
            verify(Math.abs(hp[j]) <= 0.00004, "high-pass " + j + " is " + hp[j])
    }

    function test_mirroredRows_data() {
        return [
            { tag: "pass", table: "sEqTablePass" },
            { tag: "shelf", table: "sEqTableShelf" }
        ]
    }

    function test_mirroredRows(data) {
        var t = table(data.table)
        for (var i = 0; i < entries; ++i) {
            if (t[1][i] !== t[0][entries - 1 - i])
                fail("entry " + i + ": " + t[1][i] + " against " + t[0][entries - 1 - i])
        }
    }

    // Stored bell entries, exact, including the cells the rounded formula
    // misses by one.
    function test_bellCheckValues_data() {
        var at = [715, 815, 875, 905, 914, 915, 925, 955, 1015, 1115]
        return [
            { tag: "q0.5", row: 0, at: at, values: [28, 84, 113, 120, 120, 120, 120, 113, 83, 25] },
            { tag: "q1.0", row: 5, at: at, values: [9, 51, 99, 118, 120, 120, 118, 98, 51, 8] },
            { tag: "q2.0", row: 11, at: at, values: [3, 23, 71, 114, 120, 120, 113, 70, 22, 2] },
            { tag: "q5.0", row: 17, at: at, values: [0, 5, 29, 94, 120, 120, 90, 28, 5, 0] },
            { tag: "q12.0", row: 23, at: at, values: [0, 1, 7, 55, 119, 119, 50, 7, 1, 0] }
        ]
    }

    function test_bellCheckValues(data) {
        var row = EqGraphParams.sEqTableBell[data.row]
        var got = data.at.map(function (i) { return row[i] })
        compare(got, data.values)
    }

    function test_bellRowsAreWholeLevelsUpToFullGain() {
        var bells = EqGraphParams.sEqTableBell
        for (var r = 0; r < bells.length; ++r) {
            var peak = 0
            for (var i = 0; i < entries; ++i) {
                var e = bells[r][i]
                if (e !== Math.round(e) || e < 0 || e > 120)
                    fail("row " + r + " entry " + i + " is " + e)
                peak = Math.max(peak, e)
            }
            verify(peak >= 119, "row " + r + " peaks near +15 dB")
            // Wider bells reach further out: a row never lies above the row
            // of the next lower Q away from the peak.
            if (r > 0)
                verify(bells[r][715] <= bells[r - 1][715], "row " + r + " narrower than row " + (r - 1))
        }
    }

    // Every list frequency sits at the whole position nearest to its
    // logarithm on the three-decade axis, but for 3600 Hz at 458.
    function test_listPositions() {
        var list = EqParam.freqEnum
        compare(list.length, 54)
        for (var i = 0; i < list.length; ++i) {
            var f = list[i]
            var expected = f === 3600 ? 458 : Math.round(610 / 3 * Math.log(f / 20) / Math.LN10)
            compare(EqGraphParams.freqToTable(f), expected, f + " Hz")
            compare(EqGraphParams.freqToTable(String(f)), expected, "\"" + f + "\"")
            compare(EqGraphParams.tableToFreq(expected), f, "back from " + expected)
        }
    }

    function test_freqToTable_data() {
        return [
            { tag: "belowListAtFirstEntry", freq: 30, position: 61 },
            { tag: "zeroAtFirstEntry", freq: 0, position: 61 },
            { tag: "negativeAtFirstEntry", freq: -5, position: 61 },
            { tag: "justAboveEntryTakesNext", freq: 40.5, position: 72 },
            { tag: "betweenEntriesTakesHigher", freq: 1000.5, position: 354 },
            { tag: "betweenNonListValue", freq: 1800, position: 398 },
            { tag: "lastButOneEntry", freq: 16000, position: 590 },
            { tag: "aboveLastButOne", freq: 16000.1, position: 601 },
            { tag: "aboveLastButOneBelowLast", freq: 17000, position: 601 },
            { tag: "aboveList", freq: 20000, position: 601 },
            { tag: "textBelowList", freq: "30", position: 61 },
            { tag: "textBetween", freq: "175", position: 194 }
        ]
    }

    function test_freqToTable(data) {
        compare(EqGraphParams.freqToTable(data.freq), data.position)
    }

    function test_tableToFreq_data() {
        return [
            { tag: "negative", position: -5, freq: 40 },
            { tag: "leftEdge", position: 0, freq: 40 },
            { tag: "firstPosition", position: 61, freq: 40 },
            { tag: "pastFirstSnapsUp", position: 61.5, freq: 45 },
            { tag: "wholeStepPastFirst", position: 62, freq: 45 },
            { tag: "justBelowAnEntry", position: 344.9, freq: 1000 },
            { tag: "justPastAnEntry", position: 345.1, freq: 1100 },
            { tag: "lastButOne", position: 590, freq: 16000 },
            { tag: "pastLastButOne", position: 591, freq: 18000 },
            { tag: "veiledRightStrip", position: 600, freq: 18000 },
            { tag: "rightEdge", position: 610, freq: 18000 },
            { tag: "beyondRightEdge", position: 700, freq: 18000 }
        ]
    }

    function test_tableToFreq(data) {
        compare(EqGraphParams.tableToFreq(data.position), data.freq)
    }

    function test_freqToIndex_data() {
        return [
            { tag: "first", text: "40", index: 0 },
            { tag: "oddEntry", text: "1820", index: 33 },
            { tag: "last", text: "18000", index: 53 },
            { tag: "belowList", text: "30", index: 53 },
            { tag: "roundedNeighbour", text: "1800", index: 53 },
            { tag: "notANumber", text: "PEQ", index: 53 },
            { tag: "empty", text: "", index: 53 }
        ]
    }

    function test_freqToIndex(data) {
        compare(EqGraphParams.freqToIndex(data.text), data.index)
        compare(EqGraphParams.freqToIndex(data.text), EqParam.textToindex(data.text), "same as the shared list")
    }
}
