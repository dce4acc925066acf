import QtQuick 2.15

// The signal/peak lamp of a block-diagram strip: "P" on dark red from -3 dB,
// "S" on green from signalLevel, dark otherwise.
Item {
    id: lamp

    property alias real_dB: level.real_dB
    property alias meterSource: level.meterSource
    property alias meterList: level.meterList
    property alias meterChannel: level.meterChannel
    property real signalLevel: -30.0

    // PEAK from -3 dB, the signal from signalLevel below it.
    readonly property bool peak: level.reached === 2
    readonly property bool signal: level.reached === 1

    width: 18
    height: 18

    BlockLevel {
        id: level
        thresholds: [-3.0, lamp.signalLevel]
    }

    // Each state has a circle and letter of its own, shown or hidden, since
    // lamps change many times a second: a round rectangle given a new colour
    // draws its corners again, and a new text is laid out and shaped again.
    component Circle: Rectangle {
        width: 18
        height: 18
        radius: 9
        border.width: 1
    }
    component Letter: Text {
        anchors.centerIn: parent
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }

    Circle {
        visible: !lamp.peak && !lamp.signal
        color: "black"
        border.color: "#9B9B9B"
    }
    Circle {
        visible: lamp.signal
        color: "#61D43F"
        border.color: "#61D43F"
        Letter {
            text: "S"
            color: "black"
        }
    }
    Circle {
        visible: lamp.peak
        color: "#C60404"
        border.color: "#EA9154"
        Letter {
            text: "P"
            color: "white"
        }
    }
}
