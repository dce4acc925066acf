import QtQuick 2.15
import QtTest 1.15
import "qrc:/Fader.js" as SlideLaw
import "qrc:/FaderKnob.js" as KnobLaw
import "faderlawrows.js" as Rows

// The two fader laws against the unit's tables, row by row, and the round
// trip of every one-decimal level through travel and back.
TestCase {
    name: "FaderLaw"

    readonly property var laws: [
        { name: "Fader.js", lib: SlideLaw, levels: Rows.faderLevels, travels: Rows.faderTravels, positions: Rows.faderPositions },
        { name: "FaderKnob.js", lib: KnobLaw, levels: Rows.knobLevels, travels: Rows.knobTravels, positions: Rows.knobPositions }
    ]

    function format(dB) {
        if (dB === -Infinity)
            return "-inf."
        var s = dB.toFixed(1)
        return s === "-0.0" ? "0.0" : s
    }

    function perLaw() {
        return laws.map(function (law) { return { tag: law.name, law: law } })
    }

    function test_tableRow_data() {
        var rows = []
        laws.forEach(function (law) {
            for (var r = 0; r < 129; ++r)
                rows.push({ tag: law.name + " row " + r, law: law, row: r })
        })
        return rows
    }

    // Table entries and both conversions exactly at each row.
    function test_tableRow(data) {
        var lib = data.law.lib, r = data.row
        compare(lib.dBs.length, 129)
        compare(lib.travels.length, 129)
        compare(lib.dBs[r], data.law.levels[r], "level")
        compare(lib.travels[r], data.law.travels[r], "travel")
        compare(lib.dBtoTravel(data.law.levels[r]), data.law.travels[r], "dBtoTravel")
        compare(lib.travelToDB(data.law.travels[r]), data.law.levels[r], "travelToDB")
    }

    // The rows that tell the rounding apart, as the unit's tables give them.
    function test_tellingRow_data() {
        var slide = [[1, 9.7, 0.007], [2, 9.3, 0.013], [31, -0.4, 0.208], [33, -1.3, 0.225], [55, -10.5, 0.409],
                     [77, -20.4, 0.609], [88, -25.0, 0.704], [89, -25.9, 0.713], [100, -36.0, 0.807],
                     [114, -50.0, 0.907], [115, -52.1, 0.914], [121, -65.0, 0.957], [122, -70.0, 0.964],
                     [125, -90.0, 0.986], [126, -100.0, 0.993], [127, -119.9, 0.999]]
        var knob = [[1, 9.4, 0.011], [2, 8.9, 0.022], [19, -0.3, 0.207], [49, -10.3, 0.406], [52, -11.2, 0.424],
                    [82, -20.3, 0.607], [96, -25.0, 0.703], [97, -25.7, 0.710], [111, -36.9, 0.812],
                    [112, -38.8, 0.824], [118, -50.0, 0.894], [119, -55.0, 0.906], [124, -80.0, 0.965],
                    [126, -100.0, 0.988], [127, -119.9, 0.999]]
        // Exact halves that a plain Math.round would take towards zero.
        var halves = [[SlideLaw, "Fader.js", 33, -1.3], [SlideLaw, "Fader.js", 39, -3.8], [SlideLaw, "Fader.js", 45, -6.3],
                      [SlideLaw, "Fader.js", 51, -8.8], [SlideLaw, "Fader.js", 79, -21.3], [SlideLaw, "Fader.js", 85, -23.8],
                      [KnobLaw, "FaderKnob.js", 112, -38.8], [KnobLaw, "FaderKnob.js", 116, -46.3]]
        var rows = []
        slide.forEach(function (t) { rows.push({ tag: "Fader.js row " + t[0], lib: SlideLaw, row: t[0], dB: t[1], travel: t[2] }) })
        knob.forEach(function (t) { rows.push({ tag: "FaderKnob.js row " + t[0], lib: KnobLaw, row: t[0], dB: t[1], travel: t[2] }) })
        halves.forEach(function (t) { rows.push({ tag: t[1] + " half row " + t[2] + " away from zero", lib: t[0], row: t[2], dB: t[3] }) })
        return rows
    }

    function test_tellingRow(data) {
        compare(data.lib.dBs[data.row], data.dB)
        if (data.travel !== undefined)
            compare(data.lib.travels[data.row], data.travel)
    }

    function test_lastRows_data() {
        return perLaw()
    }

    function test_lastRows(data) {
        var lib = data.law.lib
        compare(lib.dBs[127], -119.9)
        compare(lib.travels[127], 0.999)
        compare(lib.dBs[128], -Infinity)
        compare(lib.travels[128], 1.0)
    }

    function test_position_data() {
        var rows = []
        laws.forEach(function (law) {
            for (var p = 0; p < 128; ++p)
                rows.push({ tag: law.name + " position " + p, law: law, p: p })
        })
        return rows
    }

    function test_position(data) {
        compare(data.law.lib.posTravels.length, 128)
        compare(data.law.lib.posTravels[data.p], data.law.positions[data.p])
    }

    function test_positionAnchors_data() {
        return [
            { tag: "Fader.js", lib: SlideLaw, at: [28, 51, 73, 97] },
            { tag: "FaderKnob.js", lib: KnobLaw, at: [17, 46, 79, 109] }
        ]
    }

    function test_positionAnchors(data) {
        compare(data.lib.posTravels[0], 0.0)
        compare(data.lib.posTravels[127], 1.0)
        for (var k = 0; k < 4; ++k)
            compare(data.lib.posTravels[data.at[k]], (k + 1) / 5, "position " + data.at[k])
    }

    // Every one-decimal level from -119.9 to +10.0 comes back unchanged.
    function test_roundTrip_data() {
        return perLaw()
    }

    function test_roundTrip(data) {
        var lib = data.law.lib
        var wrong = []
        for (var tenths = -1199; tenths <= 100; ++tenths) {
            var text = format(tenths / 10)
            var back = format(lib.travelToDB(lib.dBtoTravel(text)))
            if (back !== text)
                wrong.push(text + " -> " + back)
        }
        compare(wrong.join(", "), "")
        compare(format(lib.travelToDB(lib.dBtoTravel("-INF"))), "-inf.")
    }

    function test_conversion_data() {
        return [
            { tag: "slide -10.0 at 0.400", lib: SlideLaw, dB: "-10.0", travel: 0.4 },
            { tag: "slide -25.0 at 0.704", lib: SlideLaw, dB: -25.0, travel: 0.704 },
            { tag: "knob -25.0 at 0.703", lib: KnobLaw, dB: "-25.0", travel: 0.703 },
            { tag: "knob -50.0 at 0.894", lib: KnobLaw, dB: -50, travel: 0.894 },
            { tag: "text -119.9 at 0.999", lib: SlideLaw, dB: "-119.9", travel: 0.999 },
            { tag: "below -119.9 at the bottom", lib: SlideLaw, dB: -119.95, travel: 1.0 },
            { tag: "-125 at the bottom", lib: KnobLaw, dB: -125, travel: 1.0 },
            { tag: "ERR1 at the bottom", lib: SlideLaw, dB: "ERR1", travel: 1.0 },
            { tag: "-INF at the bottom", lib: KnobLaw, dB: "-INF", travel: 1.0 },
            { tag: "empty text at the bottom", lib: SlideLaw, dB: "", travel: 1.0 },
            { tag: "minus infinity at the bottom", lib: SlideLaw, dB: -Infinity, travel: 1.0 },
            { tag: "above +10 at the top", lib: SlideLaw, dB: 12, travel: 0.0 },
            { tag: "+10 at the top", lib: KnobLaw, dB: "10.0", travel: 0.0 }
        ]
    }

    function test_conversion(data) {
        compare(data.lib.dBtoTravel(data.dB), data.travel)
    }

    function test_travelEnds_data() {
        return perLaw()
    }

    function test_travelEnds(data) {
        var lib = data.law.lib
        compare(lib.travelToDB(0), 10.0)
        compare(lib.travelToDB(0.999), -119.9)
        compare(lib.travelToDB(0.9989999), -119.9)    // 0.999 to five decimals
        compare(lib.travelToDB(0.9995), -Infinity)
        compare(lib.travelToDB(1.0), -Infinity)
        verify(isNaN(lib.travelToDB(NaN)))
        compare(format(lib.travelToDB(0.2)), "0.0")
        compare(format(lib.travelToDB(0.6)), "-20.0")
        compare(format(lib.travelToDB(0.8)), "-35.0")
    }
}
