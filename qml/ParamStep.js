.pragma library

// Stepping of the popups' numeric parameters. Every step starts from the
// value the model holds (the unit's report), so a step never fights its own
// echo. A step that is not allowed gives NaN and the caller sends nothing.

// The unit's text as a number; an empty or non-numeric text gives NaN
// (Number("") would give 0 and step from a value nobody reported).
function toNumber(value) {
    if (typeof value === "number")
        return value
    var text = String(value === undefined || value === null ? "" : value).trim()
    return text === "" ? NaN : Number(text)
}

// Steps of 0.5 dB are exact in binary, but a reported value such as 0.7 is
// not: 0.7 - 0.5 would go out as 0.19999999999999996.
function _tidy(n) {
    return Math.round(n * 1e6) / 1e6
}

// value + direction * step, allowed while value < max (up) or value > min
// (down). The result is kept inside [min, max], so a value reported off the
// step grid or outside the range steps into the range and never past it.
function numberStep(value, direction, step, min, max) {
    var v = toNumber(value)
    if (isNaN(v) || (direction > 0 ? !(v < max) : !(v > min)))
        return NaN
    return Math.min(max, Math.max(min, _tidy(v + direction * step)))
}

// The list entry next to value in the given direction among the entries
// inside [min, max] (list in ascending order). A value the list does not hold
// (a 30 Hz frequency from a loudspeaker preset, a ratio of 1.2) steps to its
// nearest neighbour in that direction, never to an undefined entry or past
// the range.
function listStep(list, value, direction, min, max) {
    var v = toNumber(value)
    if (isNaN(v) || (direction > 0 ? !(v < max) : !(v > min)))
        return NaN
    if (direction > 0) {
        for (var i = 0; i < list.length; ++i) {
            if (list[i] > v && list[i] >= min && list[i] <= max)
                return list[i]
        }
    } else {
        for (var j = list.length - 1; j >= 0; --j) {
            if (list[j] < v && list[j] >= min && list[j] <= max)
                return list[j]
        }
    }
    return NaN
}

// The number's shortest decimal form: "12.5", "13", "-0.5", "0" (never "-0").
function text(n) {
    return String(n === 0 ? 0 : n)
}
