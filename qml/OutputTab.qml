import QtQuick 2.15

// Stands in for the output tab until its screen is built: the main window's loader
// creates it like the real document.
Item {
    width: 1184
    height: 666

    Text {
        anchors.centerIn: parent
        text: "OUTPUT"
        font.family: "Noto Sans JP"
        font.pixelSize: 24
        font.bold: true
        color: "#464646"
    }
}
