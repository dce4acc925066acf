import QtQuick 2.15

// The window's button: a silver rounded box that turns green while pressed,
// with its label in the middle (grey while the button is disabled).
Rectangle {
    id: button

    property real ptSize: 1
    property alias text: label.text

    signal clicked()

    width: ptSize * 150
    height: ptSize * 36
    radius: ptSize * 6
    color: mouse.pressed ? "#cbffb6" : "silver"

    Text {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.pixelSize: button.ptSize * 16
        color: button.enabled ? "black" : "gray"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
