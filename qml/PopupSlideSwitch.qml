import QtQuick 2.15

// A two-position switch: a rounded track with a round knob at one end and
// the state's text at the other. It shows the state the owner binds (the
// model's), never flips by itself; clicked() asks the owner to send the
// change. With showContent false only the bare track is drawn (the switch
// of an inactive setting).
Item {
    id: sw

    property string text: ""
    property bool knobRight: false
    property color trackColor: "#4E4E4E"
    property color textColor: "white"
    property bool showContent: true

    signal clicked()

    width: 96
    height: 44

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: area.pressed ? Qt.darker(sw.trackColor, 1.25)
                            : area.containsMouse ? Qt.lighter(sw.trackColor, 1.12) : sw.trackColor
        border.color: "black"
        border.width: 2
    }

    Rectangle {
        objectName: "knob"
        visible: sw.showContent
        readonly property real _inset: 5
        width: sw.height - 2 * _inset
        height: width
        radius: width / 2
        x: sw.knobRight ? sw.width - width - _inset : _inset
        y: _inset
        color: "#F4F4F4"
        border.color: "#3A3A3A"
        border.width: 1
    }

    Text {
        objectName: "label"
        visible: sw.showContent
        // The text sits in the half the knob leaves free.
        x: sw.knobRight ? 4 : sw.height - 4
        width: sw.width - sw.height
        height: sw.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: sw.text
        color: sw.textColor
        font.family: "Noto Sans"
        font.pixelSize: 15
        font.bold: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: sw.clicked()
    }
}
