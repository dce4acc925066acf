import QtQuick 2.15
import QtQuick.Controls 2.15

// The rotary control of gain and balance settings. The owner sets from, to,
// stepSize and value, binds realVal to the model value and calls the setter
// from moved(). The pointer follows realVal, so it shows what the unit holds,
// not where the user is dragging.
Dial {
    id: dial

    property real realVal: 0
    property color bgColor: "#265DC4"
    property color innerBgColor: "#265DC4"
    property real bgBorderWidth: 1
    property real handleBorderWidth: 1

    // realVal x 140 / to degrees: -to..+to sweeps -140..+140 degrees.
    readonly property real _pointerAngle: (to === 0 || isNaN(realVal)) ? 0 : realVal * 140 / to
    readonly property real _diameter: Math.min(width, height)

    implicitWidth: 70
    implicitHeight: 70
    snapMode: Dial.SnapAlways
    inputMode: Dial.Vertical

    background: Rectangle {
        x: (dial.width - width) / 2
        y: (dial.height - height) / 2
        width: dial._diameter
        height: dial._diameter
        radius: width / 2
        color: dial.bgColor
        border.color: "black"
        border.width: dial.bgBorderWidth

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 3 / 4
            height: width
            radius: width / 2
            color: dial.innerBgColor
        }
    }

    handle: Item {}

    Rectangle {
        objectName: "pointer"
        x: (dial.width - width) / 2
        y: (dial.height - dial._diameter) / 2
        width: 6
        height: 20
        color: "white"
        border.color: "black"
        border.width: dial.handleBorderWidth
        transform: Rotation {
            origin.x: 3
            origin.y: dial._diameter / 2
            angle: dial._pointerAngle
        }
    }
}
