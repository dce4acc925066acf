import QtQuick 2.15

// The tab's on/off slider. It shows `checked` as the model reports it and
// only says that it was clicked: the owner sends the new state and the
// slider moves when the unit's report comes back.
Rectangle {
    id: slider

    property bool checked: false

    signal clicked()

    width: 96
    height: 44
    radius: 4
    color: checked ? "#E3E3E3" : "#4E4E4E"
    border.color: "black"
    border.width: checked ? 1 : 0

    Text {
        x: slider.checked ? 17 : 53
        anchors.verticalCenter: parent.verticalCenter
        text: slider.checked ? "ON" : "OFF"
        font.family: "Noto Sans"
        font.pixelSize: 15
        font.bold: true
        color: slider.checked ? "black" : "#AAAAAA"
    }

    Rectangle {
        x: slider.checked ? 56 : 5
        y: 5
        width: 35
        height: 35
        radius: 4
        color: slider.checked ? "#22A1FF" : "#959595"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: slider.clicked()
    }
}
