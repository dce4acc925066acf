import QtQuick 2.15

// The signal/peak lamp of a block-diagram strip: "P" on dark red from -3 dB,
// "S" on green from signalLevel, dark otherwise.
Rectangle {
    id: lamp

    property real real_dB: -99.9
    property real signalLevel: -30.0

    readonly property bool peak: level.shown >= -3.0
    readonly property bool signal: !peak && level.shown >= signalLevel

    width: 18
    height: 18
    radius: 9
    color: peak ? "#C60404" : signal ? "#61D43F" : "black"
    border.width: 1
    border.color: peak ? "#EA9154" : signal ? "#61D43F" : "#9B9B9B"

    BlockLevel {
        id: level
        real_dB: lamp.real_dB
    }

    Text {
        anchors.centerIn: parent
        text: lamp.peak ? "P" : lamp.signal ? "S" : ""
        color: lamp.peak ? "white" : "black"
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }
}
