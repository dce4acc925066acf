.pragma library
.import "ParamStep.js" as ParamStep

// The EQ value lists shared by the input and output EQ screens.

// The 54 EQ frequencies in Hz, index 0-53. The unit knows 1820, not 1800.
var freqEnum = [40, 45, 50, 56, 63, 70, 80, 90, 100, 110, 125, 140, 160, 180,
                200, 220, 250, 280, 315, 360, 400, 450, 500, 560, 630, 700, 800,
                900, 1000, 1100, 1250, 1400, 1600, 1820, 2000, 2200, 2500, 2800,
                3150, 3600, 4000, 4500, 5000, 5600, 6300, 7000, 8000, 9000,
                10000, 11000, 12500, 14000, 16000, 18000]

// The 24 Q values, in the order of the models' Q index; written with one
// decimal they are the texts the unit takes ("0.5" ... "12.0").
var qEnum = [0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 2.0, 2.5,
             3.0, 3.5, 4.0, 4.5, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 12.0]

var minFreq = 40
var maxFreq = 18000

// The index of a frequency text in freqEnum by exact text; any other text
// gives the last index (53).
function textToindex(text) {
    var s = String(text)
    for (var i = 0; i < freqEnum.length - 1; ++i) {
        if (s === String(freqEnum[i]))
            return i
    }
    return freqEnum.length - 1
}

// The frequency one list step from text in the given direction inside
// [min, max] of the band, or NaN when there is none. A number the list does
// not hold steps to its nearest list neighbour; a text that is no number
// counts as the entry textToindex gives it.
function stepFreq(text, direction, min, max) {
    var f = ParamStep.toNumber(text)
    if (isNaN(f))
        f = freqEnum[textToindex(text)]
    return ParamStep.listStep(freqEnum, f, direction, min, max)
}

// "450" below 1 kHz, "1.82k" for 1820, else kHz with one decimal ("1.0k",
// "12.5k"). A text that is no number is shown as it is.
function freqLabel(text) {
    var f = ParamStep.toNumber(text)
    if (isNaN(f))
        return String(text)
    if (f < 1000)
        return String(f)
    if (f === 1820)
        return "1.82k"
    return (f / 1000).toFixed(1) + "k"
}

// The Q text of a model's Q index ("0.7", "10.0"); an index outside the
// table is taken to its nearest end.
function qText(index) {
    var i = Math.max(0, Math.min(qEnum.length - 1, Math.round(Number(index) || 0)))
    return qEnum[i].toFixed(1)
}
