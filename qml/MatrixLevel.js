.pragma library

// Send levels of the matrix cells: the unit's dB text with one decimal, held
// between a floor of -20.0 and a ceiling of 0.0, stepped by 0.1.

var faderMin = -20.0
var faderMax = 0.0
var faderStep = 0.1

// The unit reports "-INF" (and may report other words) for a send that is
// fully down. Only plain decimal text counts as a number; everything else,
// the empty text included, reads as NaN rather than as 0 or Infinity.
function value(text) {
    var s = String(text === undefined || text === null ? "" : text).trim()
    if (!/^[-+]?(\d+\.?\d*|\.\d+)$/.test(s))
        return NaN
    return Number(s)
}

function round1(x) {
    return Number(x.toFixed(1))
}

// One decimal, the way the unit writes it. Going through the number first
// turns "-0.0" (from rounding -0.04, or float error such as -0.1 + 0.1) into
// 0.0, so minus zero is never sent or shown.
function text1(x) {
    return round1(x).toFixed(1)
}

// What a cell shows: the level with one decimal, "-INF" for a level that is
// no number.
function display(text) {
    var v = value(text)
    return isNaN(v) ? "-INF" : text1(v)
}

// The level after one step up (+1) or down (-1), as the text to send. A level
// that is no number goes to the end of the range it is stepped towards.
function step(text, direction) {
    var before = value(text)
    if (isNaN(before))
        return text1(direction > 0 ? faderMax : faderMin)
    before = round1(before)
    if (direction > 0)
        return before + faderStep < faderMax ? text1(before + faderStep) : text1(faderMax)
    return before - faderStep > faderMin ? text1(before - faderStep) : text1(faderMin)
}

// Holding a step button repeats only while the level can still move that way.
function canHold(text, direction) {
    var before = value(text)
    if (isNaN(before))
        return false
    before = round1(before)
    return direction > 0 ? before < faderMax : before > faderMin
}
