import QtQuick 2.15
import "ParamStep.js" as ParamStep

// The delay of one analog output in whole milliseconds, with the distance
// sound travels in that time. Its host declares
// `property int currentOutputNumber` (the 0-based output shown) on the
// instance, sets selfPop to the instance and shows and hides it through
// visible. The arrows step the stored time by 1 ms and repeat every 50 ms
// while held.
Rectangle {
    id: popup

    property Item selfPop: popup
    readonly property real delayMin: 0
    readonly property real delayMax: 300

    // The stored time of the output as a number, NaN for a text that is none.
    readonly property real _time: ParamStep.toNumber(outputQRT2408.anlgoutDelayTime[popup.currentOutputNumber || 0])

    signal closeClicked()

    // Halves upward (12.5 gives 13; -0.5 gives 0).
    function _round(t) {
        return Math.floor(t + 0.5)
    }

    // The whole-millisecond text one step from the stored time, kept inside
    // the range; empty at the end of the range. A click and a tick of a held
    // arrow step alike, so a time off the millisecond grid never steps past
    // the end either.
    function nextTime(direction) {
        var t = _time
        if (isNaN(t) || (direction > 0 ? !(t < delayMax) : !(t > delayMin)))
            return ""
        return String(Math.min(delayMax, Math.max(delayMin, _round(t + direction))))
    }

    function step(direction) {
        var next = nextTime(direction)
        if (next !== "")
            outputQRT2408.setAnlgoutDelayTime(popup.currentOutputNumber || 0, next)
    }

    width: 214
    height: 258
    color: "#CCCCCC"
    radius: 15
    border.color: "black"
    border.width: 3

    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 23
        y: 10
        text: "ディレイ調節"
        font.family: "Noto Sans JP"
        font.pixelSize: 22
        font.bold: true
        color: "black"
    }

    Image {
        objectName: "closeButton"
        x: popup.width - width - 13
        y: 13
        width: 36
        height: 31.5
        source: "Resource/common/closeButton.png"
        MouseArea {
            anchors.fill: parent
            onClicked: {
                popup.selfPop.visible = false
                popup.closeClicked()
            }
        }
    }

    Rectangle {
        x: 23
        y: 48
        width: 153
        height: 27
        radius: 2
        color: "#E6E6E6"
        Text {
            objectName: "chName"
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            text: outputQRT2408.anlgoutName[popup.currentOutputNumber || 0] || ""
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
        width: 188
        height: 2
        color: "black"
    }

    component ValueBox: Rectangle {
        id: box
        property string value
        property string unit
        width: 100
        height: 27
        color: "#9EF1B9"
        border.color: "#6A6A6A"
        border.width: 1
        Row {
            anchors.centerIn: parent
            spacing: 4
            Text {
                id: valueText
                objectName: "value"
                text: box.value
                font.family: "Noto Sans"
                font.pixelSize: 18
                font.bold: true
                color: "black"
            }
            Text {
                objectName: "unit"
                y: valueText.baselineOffset - baselineOffset
                text: box.unit
                font.family: "Noto Sans"
                font.pixelSize: 14
                font.bold: true
                color: "#575757"
            }
        }
    }

    ValueBox {
        objectName: "timeBox"
        x: 43
        y: 127
        value: isNaN(popup._time) ? "" : String(popup._round(popup._time))
        unit: "ms"
    }

    ValueBox {
        objectName: "distanceBox"
        x: 43
        y: 162
        value: isNaN(popup._time) ? "" : (popup._time * 0.33).toFixed(2)
        unit: "m"
    }

    // The left arrow turned to point up, and down.
    ParamStepButton {
        objectName: "upButton"
        x: 151
        y: 137
        width: 20
        height: 20
        stem: "left"
        rotation: 90
        repeatInterval: 50
        canStep: popup.nextTime(1) !== ""
        onStep: popup.step(1)
    }

    ParamStepButton {
        objectName: "downButton"
        x: 151
        y: 160
        width: 20
        height: 20
        stem: "left"
        rotation: -90
        repeatInterval: 50
        canStep: popup.nextTime(-1) !== ""
        onStep: popup.step(-1)
    }
}
