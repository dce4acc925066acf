import QtQuick 2.15

// A button of a block-diagram strip (18 high, bold 12 px, radius 3): lighter
// on hover while hovering is allowed, darker while pressed, and a white frame
// around it while its popup is open for this strip.
Rectangle {
    id: button

    property string text
    property color baseColor: "#4E4E4E"
    property color textColor: "black"
    property bool framed: false
    property bool hoverable: true

    signal clicked()

    width: 50
    height: 18
    radius: 3
    color: area.pressed ? Qt.darker(baseColor, 1.25)
         : hoverable && area.containsMouse ? Qt.lighter(baseColor, 1.2) : baseColor

    Text {
        anchors.centerIn: parent
        text: button.text
        color: button.textColor
        font.family: "Noto Sans"
        font.pixelSize: 12
        font.bold: true
    }

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        anchors.margins: -2
        radius: button.radius + 2
        color: "transparent"
        border.color: "white"
        border.width: 2
        visible: button.framed
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
