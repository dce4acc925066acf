import QtQuick 2.15

// A switch button of the output tab's strips: its own colours while on, grey
// while off, lighter while hovered (when hoverable) and darker while pressed.
// framed draws the white frame that marks the button whose popup is open.
Rectangle {
    id: button

    property string text
    property bool on: false
    property color litColor
    property color litHover
    property color litPressed
    property bool hoverable: true
    property bool framed: false
    property int fontSize: 12

    signal clicked()

    readonly property bool _hovered: hoverable && area.containsMouse

    radius: 3
    color: on ? (area.pressed ? litPressed : _hovered ? litHover : litColor)
              : (area.pressed ? "#414141" : _hovered ? "#6f6e6e" : "#4e4e4e")

    Rectangle {
        objectName: "frame"
        anchors.centerIn: parent
        width: parent.width + 4
        height: parent.height + 4
        radius: 5
        visible: button.framed
        color: "transparent"
        border.color: "white"
        border.width: 2
    }

    Text {
        anchors.centerIn: parent
        text: button.text
        color: button.on ? "#000000" : "#aaaaaa"
        font.family: "Noto Sans"
        font.pixelSize: button.fontSize
        font.bold: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
