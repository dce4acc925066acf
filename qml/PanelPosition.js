.pragma library
.import "Fader.js" as SlideLaw
.import "FaderKnob.js" as KnobLaw

// Where the unit's own panel control of a channel stands beside a fader: its
// height above the bottom of the scale, 0 to 1, from the position 0..127 that
// the unit reports as text, in the table of the fader's law. The text comes
// from the unit: a position past either end is taken to that end and a text
// that is no number to the bottom, so it never indexes past the table.
function height(text, knobLaw) {
    var p = parseInt(text, 10)
    p = isNaN(p) ? 0 : Math.min(Math.max(p, 0), 127)
    return knobLaw ? KnobLaw.posTravels[p] : SlideLaw.posTravels[p]
}
