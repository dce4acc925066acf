import QtQuick 2.15

// A channel label with the button that shows the channel's name (91 by 22)
// and opens the name popup. Inputs put the label left of the button, the
// button at the row's right edge, and right-align the name; outputs put the
// label above and left-align the name.
Item {
    id: row

    property string label
    property string name
    property bool above: false
    property bool active: false      // its name popup is open for this channel
    property bool hoverable: true
    readonly property Item button: nameButton

    signal clicked()

    implicitWidth: above ? nameButton.width : caption.width + 8 + nameButton.width
    height: above ? caption.height + nameButton.height : nameButton.height

    Text {
        id: caption
        x: row.above ? 0 : nameButton.x - 8 - width
        y: row.above ? 0 : (nameButton.height - height) / 2
        text: row.label
        color: "white"
        font.family: "Noto Sans"
        font.pixelSize: 12
        font.bold: true
    }

    Rectangle {
        id: nameButton
        objectName: "nameButton"
        x: row.above ? 0 : row.width - width
        y: row.above ? caption.height : 0
        width: 91
        height: 22
        color: row.active ? "#ADADAD"
             : area.pressed ? "#4A4A4A"
             : row.hoverable && area.containsMouse ? "#707070" : "#5F5F5F"

        Text {
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: row.above ? Text.AlignLeft : Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            color: row.active ? "black" : "#BABABA"
            font.family: "Noto Sans JP"
            font.pixelSize: 12
            font.bold: true
        }

        Rectangle {
            objectName: "frame"
            anchors.fill: parent
            color: "transparent"
            border.color: "white"
            border.width: 3
            visible: row.active
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: row.clicked()
        }
    }
}
