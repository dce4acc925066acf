import QtQuick 2.15

// The name of a channel or output beside a matrix row or over a column, as
// the unit reports it.
Rectangle {
    property alias text: label.text

    width: 91
    height: 22
    color: "#5F5F5F"

    Text {
        id: label
        objectName: "nameText"
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 12
        font.bold: true
        color: "#bababa"
    }
}
