import QtQuick 2.15
import QtQuick.Controls 2.15

// The grey push button of the main window's and the header's popups.
Button {
    id: button

    width: 100
    height: 26
    font.family: "Noto Sans"
    font.pixelSize: 15
    font.bold: true

    contentItem: Text {
        text: button.text
        font: button.font
        color: "black"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: button.down ? "#C8C8C8" : "#E5E5E5"
        border.color: "#707070"
        border.width: 1
    }
}
