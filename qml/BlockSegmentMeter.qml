import QtQuick 2.15

// One side's six-segment level meter of an output strip, lit top to bottom
// from the thresholds below (dB).
Rectangle {
    id: meter

    property alias real_dB: level.real_dB
    property alias meterSource: level.meterSource
    property alias meterList: level.meterList
    property alias meterChannel: level.meterChannel

    readonly property var _thresholds: [-3.0, -18.0, -24.0, -30.0, -42.0, -54.0]
    readonly property var _colors: ["#E62A23", "#FEFC57", "#FEFC57", "#57A72F", "#57A72F", "#57A72F"]

    width: 28
    height: 46
    color: "#1A1A1A"

    BlockLevel {
        id: level
        thresholds: meter._thresholds
    }

    Column {
        x: (meter.width - 22) / 2
        y: 3
        spacing: 2
        Repeater {
            model: 6
            Rectangle {
                objectName: "segment" + index
                width: 22
                height: 5
                color: index >= meter._thresholds.length - level.reached ? meter._colors[index] : "#5C5C5C"
            }
        }
    }
}
