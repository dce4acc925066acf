import QtQuick 2.15

// The test-tone generator and its feed to one analog output. The generator
// is one for the whole unit: TYPE, FREQUENCY and LEVEL show and set the same
// values whichever output the popup was opened for; only the ON/OFF switch
// and the A/B selector belong to the output. Its host declares
// `property int currentOutputNumber` on the instance, sets selfPop to it and
// shows it; "A & B" shows the host's confrimpop.
//
// Which side ON/OFF changes follows the compressor's link: both (STEREO, or
// MONO with the link on), side A (MONO, link off, isA) or side B.
Rectangle {
    id: popup

    property Item selfPop: popup
    property bool isA: true              // side edited while not linked; the host sets it back to true

    readonly property int _o: popup.currentOutputNumber || 0
    readonly property int minLevel: -36
    readonly property int maxLevel: 0
    readonly property bool enableA: outputQRT2408.anlgoutTestToneAEnable[_o] === true
    readonly property bool enableB: outputQRT2408.anlgoutTestToneBEnable[_o] === true
    readonly property bool isMono: outputQRT2408.anlgoutMonoEnable[_o] === true
    readonly property bool aAndB: outputQRT2408.anlgoutCompAb[_o] === true

    readonly property bool bothSides: !isMono || aAndB
    readonly property bool editsB: !bothSides && !isA

    readonly property var typeValues: ["OFF", "PINK", "WHITE", "SINE"]
    readonly property var typeLabels: ["Off", "Pink Noise", "White Noise", "Sine Wave"]
    readonly property var frequencyValues: [100, 1000, 10000, 18000]
    readonly property var frequencyLabels: ["100", "1k", "10k", "18k"]

    readonly property int typeIndex: {
        var i = typeValues.indexOf(outputQRT2408.testToneMode)
        return i < 0 ? 3 : i
    }
    readonly property int frequencyIndex: {
        var i = frequencyValues.indexOf(parseInt(outputQRT2408.testToneSample, 10))
        return i < 0 ? 3 : i
    }
    readonly property int level: parseInt(outputQRT2408.testToneVolume, 10)

    width: 228
    height: 431
    color: "#CCCCCC"
    radius: 15
    border.color: "black"
    border.width: 3

    // The level one dB on, NaN at the end of the range or for a level that
    // is no number.
    function nextLevel(direction) {
        var l = level
        if (isNaN(l) || (direction > 0 ? !(l < maxLevel) : !(l > minLevel)))
            return NaN
        return l + direction
    }

    function stepLevel(direction) {
        var v = nextLevel(direction)
        if (!isNaN(v))
            outputQRT2408.setTestToneVolume(String(v))
    }

    function toggleEnable() {
        if (editsB) {
            outputQRT2408.setAnlgoutTestToneBEnable(_o, !enableB)
            return
        }
        var on = !enableA
        outputQRT2408.setAnlgoutTestToneAEnable(_o, on)
        if (bothSides)
            outputQRT2408.setAnlgoutTestToneBEnable(_o, on)
    }

    function _selectSide(a) {
        outputQRT2408.setAnlgoutCompAb(_o, false)
        isA = a
    }

    function _askBoth() {
        if (aAndB)
            return
        confrimpop.currentOutputNumber = _o
        confrimpop.visible = true
    }

    // Swallows the clicks that hit no control.
    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 15
        y: 10
        text: "オシレーター"
        font.family: "Noto Sans JP"
        font.pixelSize: 22
        font.bold: true
        color: "black"
    }

    Image {
        objectName: "closeButton"
        x: popup.width - width - 10
        y: 10
        width: 36
        height: 31.5
        source: "Resource/common/closeButton.png"
        MouseArea {
            anchors.fill: parent
            onClicked: popup.selfPop.visible = false
        }
    }

    Rectangle {
        x: 15
        y: 48
        width: 167
        height: 27
        color: "#E6E6E6"
        Text {
            objectName: "chName"
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            text: outputQRT2408.anlgoutName[popup._o] || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.family: "Noto Sans JP"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
    }

    Rectangle {
        x: popup.width - width
        y: 80
        width: 213
        height: 2
        color: "black"
    }

    component Caption: Text {
        font.family: "Noto Sans"
        font.pixelSize: 16
        font.bold: true
        color: "#4D4D4D"
    }

    Caption {
        x: 19
        y: 98
        text: "TYPE"
    }

    Caption {
        x: 19
        y: 179
        text: "FREQUENCY"
    }

    Caption {
        x: 19
        y: 252
        text: "LEVEL"
    }

    Rectangle {
        objectName: "levelBox"
        x: 19
        y: 279
        width: 150
        height: 27
        color: "#B3D9F4"
        border.color: "#6A6A6A"
        border.width: 1
        Row {
            anchors.centerIn: parent
            spacing: 4
            Text {
                id: levelText
                objectName: "value"
                text: isNaN(popup.level) ? "" : String(popup.level)
                font.family: "Noto Sans"
                font.pixelSize: 18
                font.bold: true
                color: "black"
            }
            Text {
                y: levelText.baselineOffset - baselineOffset
                text: "dB"
                font.family: "Noto Sans"
                font.pixelSize: 14
                font.bold: true
                color: "#575757"
            }
        }
    }

    ParamStepButton {
        objectName: "levelDownButton"
        x: 177
        y: 283
        width: 20
        height: 20
        stem: "left"
        repeatInterval: 50
        canStep: !isNaN(popup.nextLevel(-1))
        onStep: popup.stepLevel(-1)
    }

    ParamStepButton {
        objectName: "levelUpButton"
        x: 200
        y: 283
        width: 20
        height: 20
        stem: "right"
        repeatInterval: 50
        canStep: !isNaN(popup.nextLevel(1))
        onStep: popup.stepLevel(1)
    }

    OutputABSelector {
        objectName: "abSelector"
        x: 19
        y: 330
        visible: popup._o < 2 && popup.isMono
        buttonWidth: 60
        linked: popup.aAndB
        isA: popup.isA
        onBothClicked: popup._askBoth()
        onAClicked: popup._selectSide(true)
        onBClicked: popup._selectSide(false)
    }

    Text {
        x: 38
        y: 380
        text: "OSC"
        font.family: "Noto Sans"
        font.pixelSize: 20
        font.bold: true
        color: "black"
    }

    OutputOnOffSwitch {
        objectName: "enableSwitch"
        x: 89
        y: 371
        on: popup.editsB ? popup.enableB : popup.enableA
        onClicked: popup.toggleEnable()
    }

    // Declared last so that an open list lies over the controls under it.
    OutputDropDown {
        objectName: "frequencyList"
        x: 19
        y: 206
        visible: outputQRT2408.testToneMode === "SINE"
        labels: popup.frequencyLabels
        currentIndex: popup.frequencyIndex
        unit: "Hz"
        boxColor: "#9EF1B9"
        boxBorderColor: "#6A6A6A"
        rowColor: "#9EF1B9"
        currentRowColor: "#7ED199"
        fontSize: 18
        onActivated: outputQRT2408.setTestToneSample(popup.frequencyValues[index])
    }

    OutputDropDown {
        objectName: "typeList"
        x: 19
        y: 126
        labels: popup.typeLabels
        currentIndex: popup.typeIndex
        showArrow: true
        onActivated: outputQRT2408.setTestToneMode(popup.typeValues[index])
    }
}
