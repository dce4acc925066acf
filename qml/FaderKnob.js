.pragma library
.import "FaderLaw.js" as FaderLaw

// The law of the unit's rotary level knobs: USB input, USB output, analog
// outputs 3-4. Anchor rows in tenths of a dB and thousandths of travel.
var _law = FaderLaw.build(
    [[0, 100], [18, 0], [48, -100], [81, -200], [96, -250], [110, -350],
     [118, -500], [124, -800], [126, -1000], [127, -1199]],
    [[0, 0], [18, 200], [48, 400], [81, 600], [110, 800], [127, 1000]])

var dBs = _law.dBs
var travels = _law.travels
var posTravels = _law.posTravels

function dBtoTravel(dB) {
    return FaderLaw.dBtoTravel(_law, dB)
}

function travelToDB(travel) {
    return FaderLaw.travelToDB(_law, travel)
}
