.pragma library

// The machinery shared by the two fader laws (Fader.js, FaderKnob.js): it
// builds a law's 129-row table from its anchor rows and converts between a
// level in dB and a knob travel (0 at the top, +10 dB; 1 at the bottom, -inf).
//
// The tables are built in integers (tenths of a dB, thousandths of travel) so
// that a row lying exactly half-way between two steps rounds away from zero,
// as the unit's own tables do (-1.25 dB is stored as -1.3). Math.round rounds
// halves up and would give -1.2 there.

var lastRuledRow = 127      // rows 0..127 follow the anchors; row 128 is -inf
var lowestLevel = -119.9    // the level of row 127
var lowestTravel = 0.999    // the travel stored for row 127 (the rule gives 1.000)

// n / d to the nearest integer, halves away from zero (n, d integers, d > 0).
function _roundDiv(n, d) {
    var q = Math.floor((2 * Math.abs(n) + d) / (2 * d))
    return n < 0 ? -q : q
}

// Linear in the row number between anchor rows [row, value], each row's value
// taken to an integer.
function _column(anchors) {
    var out = []
    for (var a = 1; a < anchors.length; ++a) {
        var r0 = anchors[a - 1][0], v0 = anchors[a - 1][1]
        var r1 = anchors[a][0], v1 = anchors[a][1]
        for (var r = (a === 1 ? r0 : r0 + 1); r <= r1; ++r)
            out.push(_roundDiv(v0 * (r1 - r0) + (v1 - v0) * (r - r0), r1 - r0))
    }
    return out
}

// levelAnchors: [row, tenths of a dB]; travelAnchors: [row, thousandths],
// the last running to 1000 at row 127.
function build(levelAnchors, travelAnchors) {
    var tenths = _column(levelAnchors)
    var thousandths = _column(travelAnchors)
    var law = { dBs: [], travels: [], posTravels: [] }
    for (var r = 0; r <= lastRuledRow; ++r) {
        law.dBs.push(tenths[r] / 10)
        law.travels.push(r === lastRuledRow ? lowestTravel : thousandths[r] / 1000)
    }
    law.dBs.push(-Infinity)
    law.travels.push(1.0)
    // Height above the bottom of the scale of the unit's panel position p,
    // from the travel before row 127's replacement, so position 0 sits at 0.
    for (var p = 0; p <= lastRuledRow; ++p)
        law.posTravels.push((1000 - thousandths[lastRuledRow - p]) / 1000)
    return law
}

// A number, or numeric text; anything else (empty text included) is NaN.
function _number(value) {
    if (typeof value === "number")
        return value
    if (typeof value !== "string" || value.trim() === "")
        return NaN
    return Number(value)
}

// Weighted so that f = 1 and f = 0 give the end values exactly.
function _lerp(a, b, f) {
    return a * f + b * (1 - f)
}

function dBtoTravel(law, dB) {
    var v = _number(dB)
    if (v === lowestLevel)
        return lowestTravel
    if (v > law.dBs[0])
        return 0.0
    for (var r = 1; r <= lastRuledRow; ++r) {
        if (law.dBs[r] < v) {
            var f = (v - law.dBs[r]) / (law.dBs[r - 1] - law.dBs[r])
            return _lerp(law.travels[r - 1], law.travels[r], f)
        }
    }
    return 1.0     // below -119.9, minus infinity, or not a number
}

// Minus infinity below the last row; NaN only for a travel that is no number
// (callers never format that: a fader without a track computes nothing).
function travelToDB(law, travel) {
    var t = _number(travel)
    if (isNaN(t))
        return NaN
    var t5 = Math.round(t * 100000) / 100000
    if (t5 > lowestTravel)
        return -Infinity
    if (t5 === lowestTravel)
        return lowestLevel
    if (t <= 0)
        return law.dBs[0]
    for (var r = 1; r <= lastRuledRow; ++r) {
        if (law.travels[r] > t) {
            var f = (t - law.travels[r]) / (law.travels[r - 1] - law.travels[r])
            return _lerp(law.dBs[r - 1], law.dBs[r], f)
        }
    }
    return lowestLevel
}
