import QtQuick 2.15

// The handle of one EQ band on the response graph: a square in the band's
// colour with the band number. The owner centres it on the band's point.
Rectangle {
    property int band: 1

    width: 16
    height: 16
    border.color: "black"
    border.width: 1

    Text {
        anchors.centerIn: parent
        text: parent.band
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
        color: "black"
    }
}
