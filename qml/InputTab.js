.pragma library

// The input tab's arithmetic: the trim steps, the texts it shows for levels
// and where its popups open. Stateless, so the strips and the tests share it.

var trimStepSize = 0.5
var micRange = { min: 0.0, max: 36.0 }     // input gain while MIC
var lineRange = { min: -10.0, max: 10.0 }  // input trim while LINE

// A level text of the unit with one decimal. Anything that is not a finite
// number ("-INF", an empty or broken report) reads "-INF", never "NaN".
function levelText(text) {
    var s = text === undefined || text === null ? "" : String(text).trim()
    var n = s === "" ? NaN : Number(s)
    return isFinite(n) ? n.toFixed(1) : "-INF"
}

function trimRange(mic) {
    return mic ? micRange : lineRange
}

// The trim to send for one step down (direction -1) or up (+1) from the
// model's trim text, or null when no step is allowed there. A trim that is no
// number counts as minus infinity, so only "+" acts and it lands on the
// range's minimum; a reported value outside the range steps into it, never
// further out.
function trimStep(mic, text, direction) {
    var r = trimRange(mic)
    var s = text === undefined || text === null ? "" : String(text).trim()
    var t = s === "" ? NaN : Number(s)
    if (!isFinite(t))
        t = -Infinity
    if (direction > 0 ? !(t < r.max) : !(t > r.min))
        return null
    var next = t + direction * trimStepSize
    // Reported values off the 0.5 grid ("12.3") would otherwise collect
    // binary noise ("12.799999999999999").
    next = Math.round(next * 1e6) / 1e6
    return Math.min(r.max, Math.max(r.min, next))
}

// The fader text a model level shows as (Fader's own normal form): one
// decimal, "-inf." for minus infinity and anything that is no number.
function faderText(text) {
    var s = text === undefined || text === null ? "" : String(text).trim()
    if (s === "")
        return "0.0"
    var n = Number(s)
    if (isNaN(n) || n < -119.9)
        return "-inf."
    if (n > 10)
        return "10.0"
    var f = n.toFixed(1)
    return f === "-0.0" ? "0.0" : f
}

var pairChannel = 6   // MONO 7, which carries the linked MONO 7-8 pair
var pairEqRecord = 12 // the record that holds the linked pair's EQ

// Left edge of a popup opened for record n: right of strips 0-5, left of the
// others. The pair's EQ record opens beside the pair, not over it.
function popupX(n) {
    var strip = n === pairEqRecord ? pairChannel : n
    return strip < 6 ? strip * 91 + 89 : strip * 91 - 400
}
