.pragma library
.import "FaderLaw.js" as FaderLaw

// The law of the unit's slide faders: analog inputs MONO 1-8 and STEREO 1-4,
// analog outputs 1-2. Anchor rows in tenths of a dB and thousandths of travel.
var _law = FaderLaw.build(
    [[0, 100], [30, 0], [54, -100], [76, -200], [88, -250], [99, -350],
     [114, -500], [121, -650], [124, -800], [126, -1000], [127, -1199]],
    [[0, 0], [30, 200], [54, 400], [76, 600], [99, 800], [127, 1000]])

var dBs = _law.dBs
var travels = _law.travels
var posTravels = _law.posTravels

function dBtoTravel(dB) {
    return FaderLaw.dBtoTravel(_law, dB)
}

function travelToDB(travel) {
    return FaderLaw.travelToDB(_law, travel)
}
