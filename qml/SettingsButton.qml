import QtQuick 2.15

// The grey push button of the settings tabs: lighter under the pointer,
// dark while pressed.
Rectangle {
    id: button

    property string text: ""
    property int pixelSize: 16
    readonly property alias pressed: area.pressed

    signal clicked()

    width: 80
    height: 40
    radius: 3
    border.width: 1
    border.color: "#797979"
    color: area.pressed ? "#797979" : area.containsMouse ? "#F4F4F4" : "#BFBFBF"

    Text {
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: button.text
        font.family: "Noto Sans JP"
        font.pixelSize: button.pixelSize
        font.bold: true
        color: "black"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
