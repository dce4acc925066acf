.pragma library
.import "EqParam.js" as EqParam
.import "EqGraphTables.js" as EqGraphTables

// The output-EQ graph's axes, the stored response shapes it adds up, and the
// mapping between EQ frequencies and graph positions that places the curve,
// the band handles and a dragged handle's frequency alike.
//
// Horizontally the graph has 611 positions, 0 to 610, position p standing for
// 20 * 10^(3p / 610) Hz. Vertically a level v in dots is drawn at
// y = (38 - v) * height / 76, so 0 lies at half the height.

var kEQ_GRAPH_SCALE_X_DOT = 610
var kEQ_GRAPH_SCALE_Y_DOT = 39      // dots for kEQ_GRAPH_SCALE_Y_DB
var kEQ_GRAPH_SCALE_Y_DB = 15
var kY_DOT = 76
// The shape entry drawn at a band's own position.
var kEQ_GRAPH_CENTER = 915

// Rows of 1830 entries in 1/8 dB (120 = +15 dB).
// Pass: row 0 low-cut ("LCF"), row 1 high-cut ("HCF").
var sEqTablePass = EqGraphTables.sEqTablePass
// Bell: one row per Q index of the band, drawn scaled by gain / 15.
var sEqTableBell = EqGraphTables.sEqTableBell
// Shelf: row 0 low shelf ("SHVL"), row 1 high shelf ("SHVH").
var sEqTableShelf = EqGraphTables.sEqTableShelf

// The graph position of each EQ frequency of EqParam.freqEnum, index for
// index: the whole position nearest to 610/3 * log10(f / 20), except 3600 Hz,
// which is kept at 458 (the formula gives 458.57).
var freqPositions = [61, 72, 81, 91, 101, 111, 122, 133, 142, 151, 162, 172,
                     184, 194, 203, 212, 223, 233, 243, 255, 265, 275, 284,
                     294, 305, 314, 326, 336, 345, 354, 365, 375, 387, 398,
                     407, 415, 426, 436, 447, 458, 468, 478, 488, 498, 508,
                     517, 529, 539, 549, 557, 568, 579, 590, 601]

// The position of the first list frequency at or above freq (a number or a
// text reading as one). A frequency the list does not hold, such as the 30 Hz
// of a loudspeaker preset, is placed at its upper neighbour, so a band is
// always drawn inside the list's range; anything above 16000 Hz, and a text
// that is no number, is placed at 18000 Hz.
function freqToTable(freq) {
    var f = Number(freq)
    var list = EqParam.freqEnum
    for (var i = 0; i < list.length - 1; ++i) {
        if (f <= list[i])
            return freqPositions[i]
    }
    return freqPositions[list.length - 1]
}

// The first list frequency whose position is at or above position: 40 Hz for
// anything up to 61 (negative included), 18000 Hz for anything past 590.
// Snaps a dragged handle to the list.
function tableToFreq(position) {
    var p = Number(position)
    var list = EqParam.freqEnum
    for (var i = 0; i < list.length - 1; ++i) {
        if (p <= freqPositions[i])
            return list[i]
    }
    return list[list.length - 1]
}

// The list index of a frequency text; any other text gives the last index.
function freqToIndex(text) {
    return EqParam.textToindex(text)
}
