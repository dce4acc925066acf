import QtQuick 2.15
import QtTest 1.15
import "qrc:/EqSpeakerParam.js" as EqSpeakerParam
import "qrc:/EqParam.js" as EqParam

// The loudspeaker preset settings: one entry per list row in each of the 24
// band arrays, values the band controls know (but for the two kinds the
// presets are known to hold outside them), and the rows the tab relies on.
TestCase {
    name: "EqSpeakerParam"

    readonly property int rows: 24
    readonly property var types: ["PEQ", "LCF", "SHVL", "SHVH", "HCF"]

    function column(band, field) {
        return EqSpeakerParam["eq" + band + field]
    }

    function band(row, k) {
        return { type: column(k, "Type")[row], freq: column(k, "Freq")[row],
                 gain: column(k, "Gain")[row], q: column(k, "Q")[row] }
    }

    function test_everyArrayHasOneEntryPerRow_data() {
        var data = []
        for (var k = 1; k <= 6; ++k) {
            ["Gain", "Freq", "Type", "Q"].forEach(function (field) {
                data.push({ tag: "eq" + k + field, band: k, field: field })
            })
        }
        return data
    }

    function test_everyArrayHasOneEntryPerRow(data) {
        var a = column(data.band, data.field)
        verify(Array.isArray(a), "eq" + data.band + data.field + " exists")
        compare(a.length, rows)
        var kind = data.field === "Type" ? "string" : "number"
        for (var r = 0; r < rows; ++r)
            compare(typeof a[r], kind, "row " + r)
    }

    // A typing slip in the table shows up as a value off the band controls'
    // lists. The presets hold exactly two kinds of such values: a 30 Hz band
    // and a Q of 0 on shelves.
    function test_valuesOutsideTheControlsLists() {
        var odd = []
        for (var r = 0; r < rows; ++r) {
            for (var k = 1; k <= 6; ++k) {
                var b = band(r, k)
                var where = "row " + r + " band " + k
                if (types.indexOf(b.type) < 0)
                    odd.push(where + " type " + b.type)
                if (EqParam.freqEnum.indexOf(b.freq) < 0)
                    odd.push(where + " freq " + b.freq)
                if (!(b.gain >= -15 && b.gain <= 15) || b.gain * 2 !== Math.round(b.gain * 2))
                    odd.push(where + " gain " + b.gain)
                if (EqParam.qEnum.indexOf(b.q) < 0)
                    odd.push(where + " q " + b.q + " " + b.type)
            }
        }
        compare(odd, ["row 6 band 6 q 0 SHVH", "row 10 band 6 q 0 SHVH", "row 11 band 6 q 0 SHVH",
                      "row 12 band 5 q 0 SHVH", "row 13 band 6 q 0 SHVH", "row 18 band 1 freq 30"])
    }

    function test_rows_data() {
        return [
            { tag: "twoLowCutsAt45", row: 5, bands: [
                ["LCF", 45, 0, 0.7], ["LCF", 45, 0, 0.7], ["PEQ", 63, 5, 3.0],
                ["PEQ", 2000, 0, 0.5], ["PEQ", 10000, 0, 0.5], ["PEQ", 14000, 0, 0.5]] },
            { tag: "bandBelowTheList", row: 18, bands: [
                ["PEQ", 30, 1.5, 4.0], ["PEQ", 315, -3, 3.0], ["PEQ", 1000, -3, 6.0],
                ["PEQ", 4000, -3.5, 6.0], ["PEQ", 7000, 10, 1.5], ["PEQ", 10000, 0, 0.7]] },
            { tag: "shelfAmongBells", row: 12, bands: [
                ["LCF", 40, 0, 0.7], ["PEQ", 63, 3, 3.5], ["PEQ", 110, 3, 1.5],
                ["PEQ", 900, -7, 9.0], ["SHVH", 4500, 6.5, 0.0], ["PEQ", 7000, -4, 1.0]] },
            { tag: "neutralLastRow", row: 23, bands: [
                ["PEQ", 40, 0, 0.7], ["PEQ", 100, 0, 0.7], ["PEQ", 500, 0, 0.7],
                ["PEQ", 2000, 0, 0.7], ["PEQ", 5000, 0, 0.7], ["PEQ", 10000, 0, 0.7]] }
        ]
    }

    function test_rows(data) {
        for (var k = 1; k <= 6; ++k) {
            var b = band(data.row, k)
            compare([b.type, b.freq, b.gain, b.q], data.bands[k - 1], "band " + k)
        }
    }
}
