.pragma library

// Where the input EQ popup's controls stand. The popup places its controls by
// these numbers and the background picture Input_EQ_Popup.png, which carries
// the captions, is drawn by them too (resources/tools/inputpopups.qml), so
// the captions stay over their controls.

var width = 401
var height = 570

// LOW, LOW-MID, HIGH-MID, HIGH, top to bottom. The two mid rows fill exactly
// the area (186 to 392) that the stereo inputs' cover hides.
var bandNames = ["LOW", "LOW-MID", "HIGH-MID", "HIGH"]
var rowTop = [88, 186, 289, 392]
var rowBottom = 495
var midTop = 186
var midHeight = 206

// Inside a row, relative to its top.
var captionY = 8
var dialX = 88
var dialY = 20
var dialSize = 70
var boxY = 30
var boxHeight = 26
var buttonY = 64
var buttonWidth = 26
var buttonHeight = 22

// The value columns: gain, frequency, Q.
var gainX = 166
var freqX = 248
var qX = 330
var boxWidth = 62

var enableX = 176
var enableY = 507
