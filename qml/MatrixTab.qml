import QtQuick 2.15
import "MatrixLevel.js" as Level

// Tab 2: which input reaches which mix bus (OUT 1 to 4), the send levels of
// the mono inputs, and which mixes feed the USB and recording outputs. Every
// cell calls a mix setter and shows the model's state once the report (or,
// offline, the echo) has come back.
Item {
    id: matrixTab

    // Time a step button must be held before it repeats.
    property int pressAndHoldInterval: Qt.styleHints.mousePressAndHoldInterval

    // MONO 7 and 8 stereo-linked: one row "MONO 7-8" with the MONO 7 sends.
    readonly property bool _mono78Linked: inputQRT2408.anlginStlink[6] === true
    readonly property real _gridX: 300
    readonly property real _pitch: 178
    readonly property color _lineColor: "#5C5C5C"

    implicitWidth: 1184
    implicitHeight: 666

    function _startHold(row, mix, direction) {
        if (!Level.canHold(row.levelAt(mix), direction))
            return
        holdTimer.row = row
        holdTimer.mix = mix
        holdTimer.direction = direction
        holdTimer.restart()
    }

    function _endHold(row, mix, direction) {
        if (holdTimer.row === row && holdTimer.mix === mix && holdTimer.direction === direction)
            _stopHold()
    }

    function _stopHold() {
        holdTimer.stop()
        holdTimer.row = null
    }

    // One timer serves the whole tab: the last held button repeats its step
    // every 50 ms until it is released, cancelled or destroyed.
    Timer {
        id: holdTimer
        objectName: "holdTimer"

        property var row: null
        property int mix: 0
        property int direction: 0

        interval: 50
        repeat: true
        onTriggered: {
            if (row)
                row.stepLevel(mix, direction)
            else
                stop()
        }
    }

    // The tab is destroyed when another tab is chosen; a held press must
    // not outlive it.
    Component.onDestruction: _stopHold()

    // Column headings: the mix bus feeds the analog output of its number.
    Repeater {
        model: 4

        Item {
            x: matrixTab._gridX + index * matrixTab._pitch
            y: 42
            width: 112
            height: 44

            Text {
                objectName: "outHeader:" + index
                anchors.horizontalCenter: parent.horizontalCenter
                text: "OUT " + (index + 1)
                font.family: "Noto Sans"
                font.pixelSize: 14
                font.bold: true
                color: "white"
            }

            MatrixNameBox {
                objectName: "outName:" + index
                anchors.horizontalCenter: parent.horizontalCenter
                y: 22
                text: outputQRT2408.anlgoutName[index] || ""
            }
        }
    }

    Rectangle {
        objectName: "panel"
        x: 220
        y: 89
        width: 760
        height: 527
        color: "black"

        // Between the columns, and between the mono, stereo, USB input and
        // output-selector parts (the panel's own coordinates).
        Repeater {
            model: 3
            Rectangle {
                x: matrixTab._gridX - 220 + 112 + 33 + index * matrixTab._pitch
                width: 1
                height: parent.height
                color: matrixTab._lineColor
            }
        }
        Repeater {
            model: [286, 414, 489]
            Rectangle {
                y: modelData
                width: parent.width
                height: 1
                color: matrixTab._lineColor
            }
        }
    }

    // MONO 1 to 8: send switch and level into each mix.
    Repeater {
        model: 8

        MatrixRow {
            id: monoRow

            readonly property int channel: index + 1

            objectName: "row:anlgin" + channel
            y: 98 + index * 34
            visible: !(channel === 8 && matrixTab._mono78Linked)
            label: channel === 7 && matrixTab._mono78Linked ? "MONO 7-8" : "MONO " + channel
            name: inputQRT2408.anlginName[index] || ""
            key: "anlgin" + channel
            source: "Anlgin" + channel
            hasLevel: true
            pressAndHoldInterval: matrixTab.pressAndHoldInterval
            onHoldStarted: matrixTab._startHold(monoRow, mix, direction)
            onHoldEnded: matrixTab._endHold(monoRow, mix, direction)
        }
    }

    // STEREO 1 to 4 (analog inputs 9 to 12): send switches only.
    Repeater {
        model: 4

        MatrixRow {
            readonly property int channel: index + 9

            objectName: "row:anlgin" + channel
            y: 391 + index * 27
            label: "STEREO " + (index + 1)
            name: inputQRT2408.anlginName[channel - 1] || ""
            key: "anlgin" + channel
            source: "Anlgin" + channel
        }
    }

    MatrixRow {
        objectName: "row:usbin1"
        y: 520
        label: "USB IN"
        name: inputQRT2408.usbinName[0] || ""
        key: "usbin1"
        source: "Usbin1"
    }

    MatrixRow {
        objectName: "row:usbout"
        y: 547
        label: "USB OUT"
        name: outputQRT2408.usboutName[0] || ""
        key: "usbout"
        selector: 0
    }

    MatrixRow {
        objectName: "row:recout"
        y: 595
        label: "REC OUT"
        name: outputQRT2408.recoutName[0] || ""
        key: "recout"
        selector: 1
    }
}
