import QtQuick 2.15

// The on/off switch of the controller tab: a square slides to the right and
// turns blue when on, to the left and black when off. It shows `on` as the
// owner binds it and only reports the click.
Rectangle {
    id: sw

    property bool on: false

    signal clicked()

    width: 96
    height: 44
    radius: 4
    color: area.containsMouse ? "#D0D0D0" : "#BFBFBF"
    border.color: "#4E4E4E"
    border.width: 1

    Rectangle {
        objectName: "square"
        x: sw.on ? sw.width - width - 4 : 4
        y: 4
        width: 40
        height: sw.height - 8
        radius: 3
        color: sw.on ? "#22A1FF" : "black"
    }

    Text {
        objectName: "label"
        x: sw.on ? 4 : 48
        width: sw.width - 52
        height: sw.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: sw.on ? "有効" : "無効"
        font.family: "Noto Sans JP"
        font.pixelSize: 15
        font.bold: true
        color: "black"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: sw.clicked()
    }
}
