.pragma library

// Where the rows of the home tab's block diagram sit (tab pixels, 1184 x 666)
// and the hole the mask leaves over an element whose popup is open: margins
// up and down of each row, left and right of each column.

var tabWidth = 1184
var tabHeight = 666

// The record that holds the EQ of the stereo-linked MONO 7-8 pair; on screen
// it belongs to the MONO 7 row.
var pairRecord = 12
var pairChannel = 6
var usbInput = 12
var usbOutput = 4
var recOutput = 5

// Inputs 0-11 (MONO 1-8, STEREO 1-4) and 12 (USB IN). MONO 7 has a second
// place while it carries the linked pair.
var inputs = [
    { label: "MONO 1", nameX: 18, nameY: 85, stripY: 70, up: 83, down: 557 },
    { label: "MONO 2", nameX: 18, nameY: 125, stripY: 110, up: 123, down: 517 },
    { label: "MONO 3", nameX: 18, nameY: 165, stripY: 150, up: 163, down: 477 },
    { label: "MONO 4", nameX: 18, nameY: 205, stripY: 190, up: 203, down: 437 },
    { label: "MONO 5", nameX: 18, nameY: 245, stripY: 230, up: 243, down: 397 },
    { label: "MONO 6", nameX: 18, nameY: 285, stripY: 270, up: 283, down: 357 },
    { label: "MONO 7", nameX: 7, nameY: 325, stripY: 310, up: 323, down: 317,
      linkedLabel: "MONO 7-8", linkedNameY: 343, linkedStripY: 328, linkedUp: 341, linkedDown: 299 },
    { label: "MONO 8", nameX: 18, nameY: 365, stripY: 350, up: 363, down: 277 },
    { label: "STEREO 1", nameX: 14, nameY: 417, stripY: 402, up: 415, down: 225 },
    { label: "STEREO 2", nameX: 14, nameY: 456, stripY: 441, up: 454, down: 186 },
    { label: "STEREO 3", nameX: 14, nameY: 495, stripY: 480, up: 493, down: 147 },
    { label: "STEREO 4", nameX: 14, nameY: 534, stripY: 519, up: 532, down: 108 },
    { label: "USB IN", nameX: 27, nameY: 587, stripY: 572, up: 585, down: 55 }
]

// Outputs 0-3 (OUT 1-4), 4 (USB OUT), 5 (REC OUT, a name only). The strip
// rows and the name rows have holes of their own.
var outputs = [
    { label: "OUT 1", stripY: 48, up: 85, down: 555, nameY: 71, nameUp: 70, nameDown: 555 },
    { label: "OUT 2", stripY: 117, up: 154, down: 486, nameY: 140, nameUp: 139, nameDown: 486 },
    { label: "OUT 3", stripY: 193, up: 224, down: 418, nameY: 209, nameUp: 208, nameDown: 417 },
    { label: "OUT 4", stripY: 262, up: 293, down: 349, nameY: 278, nameUp: 277, nameDown: 348 },
    { label: "USB OUT", stripY: 331, up: 362, down: 280, nameY: 347, nameUp: 346, nameDown: 279 },
    { label: "REC OUT", nameY: 416, nameUp: 415, nameDown: 210 }
]
var outputNameX = 1067
// The input name buttons end here, just inside their hole (0 to 172).
var inputNameRight = 169
var stripX = 172
var outputStripX = 592

var columns = {
    inputName: { left: 0, right: 1012 },
    trim: { left: 206, right: 922 },
    inputComp: { left: 330, right: 798 },
    inputEq: { left: 398, right: 740 },
    inputFader: { left: 456, right: 662 },
    delay: { left: 738, right: 390 },
    balance: { left: 800, right: 338 },
    outputFader: { left: 852, right: 266 },
    outputComp: { left: 924, right: 204 },
    outputName: { left: 1067, right: 16 }
}

function inputLabel(n, linked) {
    var row = inputs[n]
    return linked && row.linkedLabel !== undefined ? row.linkedLabel : row.label
}

function inputNameY(n, linked) {
    var row = inputs[n]
    return linked && row.linkedNameY !== undefined ? row.linkedNameY : row.nameY
}

function inputStripY(n, linked) {
    var row = inputs[n]
    return linked && row.linkedStripY !== undefined ? row.linkedStripY : row.stripY
}

// The mask's margins over one element; null for a channel outside the table,
// so that a stray number shows the darkened tab without a hole.
function hole(up, down, column) {
    return { left: column.left, right: column.right, up: up, down: down }
}

// n counts the inputs as the tab does: 12 is USB IN (the EQ popup's record 12
// is mapped to MONO 7 by its caller).
function inputHole(n, linked, column) {
    var row = inputs[n]
    if (row === undefined)
        return null
    if (linked && row.linkedUp !== undefined)
        return hole(row.linkedUp, row.linkedDown, column)
    return hole(row.up, row.down, column)
}

function outputHole(n, column) {
    var row = outputs[n]
    if (row === undefined || row.up === undefined)
        return null
    return hole(row.up, row.down, column)
}

function outputNameHole(n) {
    var row = outputs[n]
    if (row === undefined)
        return null
    return hole(row.nameUp, row.nameDown, columns.outputName)
}

// "03:" then the preset's name; the number alone while the switch holds no
// preset (0 before the unit has reported).
function patternText(p, names) {
    var name = isPreset(p) ? names[p - 1] : ""
    return (p >= 0 && p < 10 ? "0" : "") + p + ":" + (name === undefined ? "" : name)
}

function isPreset(p) {
    return p >= 1 && p <= 16
}
