import QtQuick 2.15

// The small up or down button beside a send level: a triangle pointing the
// way it steps. Click and press-and-hold are handled by the owner.
MouseArea {
    id: button

    property bool up: true

    width: 16
    height: 11

    Rectangle {
        anchors.fill: parent
        color: button.pressed ? "#2F2F2F" : "#3C3C3C"
        border.color: "#606060"
        border.width: 1
    }

    // Triangle points right; turned a quarter it points up or down, so its
    // own width becomes the drawn height.
    Triangle {
        anchors.centerIn: parent
        width: 6
        height: 9
        rotation: button.up ? -90 : 90
        strokeColor: button.pressed ? "#FFFFFF" : "#BABABA"
        fillColor: strokeColor
    }
}
