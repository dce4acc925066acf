import QtQuick 2.15

// One input row of the auxiliary tab: a check square, the channel label and
// the channel's name. It shows `checked` as the owner binds it and changes
// nothing itself; the owner sends the change from the click.
MouseArea {
    id: row

    property string text: ""
    property bool checked: false
    property string chName: ""

    width: 229
    height: 37

    Rectangle {
        objectName: "square"
        y: 17
        width: 20
        height: 20
        color: row.checked ? "black" : "#8B8B8B"

        Image {
            anchors.fill: parent
            visible: row.checked
            sourceSize: Qt.size(20, 20)
            source: "Resource/hojo/check.svg"
        }
    }

    Text {
        x: 41
        height: 15
        verticalAlignment: Text.AlignVCenter
        text: row.text
        font.family: "Noto Sans"
        font.pixelSize: 12
        font.bold: true
        color: "#8B8B8B"
    }

    Rectangle {
        x: 41
        y: 17
        width: 188
        height: 20
        color: "#4E4E4E"

        Text {
            objectName: "nameText"
            x: 5
            width: parent.width - 10
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: row.chName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Sans JP"
            font.pixelSize: 14
            font.bold: true
            color: "white"
        }
    }
}
