import QtQuick 2.15

// The signal/peak lamp of a block-diagram strip: "P" on dark red from -3 dB,
// "S" on green from signalLevel, dark otherwise.
Rectangle {
    id: lamp

    property alias real_dB: level.real_dB
    property real signalLevel: -30.0

    // PEAK from -3 dB, the signal from signalLevel below it.
    readonly property bool peak: level.reached === 2
    readonly property bool signal: level.reached === 1

    width: 18
    height: 18
    radius: 9
    color: peak ? "#C60404" : signal ? "#61D43F" : "black"
    border.width: 1
    border.color: peak ? "#EA9154" : signal ? "#61D43F" : "#9B9B9B"

    BlockLevel {
        id: level
        thresholds: [-3.0, lamp.signalLevel]
    }

    Text {
        anchors.centerIn: parent
        // Hidden rather than emptied while dark: a new text is laid out and
        // shaped again, and lamps change many times a second.
        visible: lamp.peak || lamp.signal
        text: lamp.peak ? "P" : "S"
        color: lamp.peak ? "white" : "black"
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }
}
