import QtQuick 2.15

// The ON/OFF switch of the output compressor and oscillator popups. It shows
// the state the owner binds (the model's) and never flips by itself:
// clicked() asks the owner to send the change.
Rectangle {
    id: sw

    property bool on: false

    signal clicked()

    width: 96
    height: 44
    color: on ? "#E3E3E3" : "#4E4E4E"
    border.color: "black"
    border.width: on ? 1 : 0

    Text {
        objectName: "label"
        x: sw.on ? 17 : 53
        anchors.verticalCenter: parent.verticalCenter
        text: sw.on ? "ON" : "OFF"
        color: sw.on ? "black" : "#AAAAAA"
        font.family: "Noto Sans"
        font.pixelSize: 15
        font.bold: true
    }

    Rectangle {
        objectName: "square"
        x: sw.on ? 56 : 5
        y: 5
        width: 35
        height: 35
        radius: 4
        color: sw.on ? "#22A1FF" : "#959595"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: sw.clicked()
    }
}
