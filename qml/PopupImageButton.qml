import QtQuick 2.15

// A button drawn by three images under "Resource/inputSetting/": <stem>.png,
// <stem>Hover.png while hovered and <stem>Push.png while pressed.
Image {
    id: button

    property string stem: ""

    signal clicked()

    source: "Resource/inputSetting/" + stem + (area.pressed ? "Push" : area.containsMouse ? "Hover" : "") + ".png"

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
