import QtQuick 2.15
import QtQuick.Controls 2.15

// A push button of the login screen on one of its drawn images
// (Resource/login/<image>.svg and <image>Pressed.svg, one pair per size).
// It takes no keyboard focus, so pressing it leaves the fields as they are
// unless the owner moves the focus itself.
AbstractButton {
    id: button

    property string image: "button110"
    property string fontFamily: "Noto Sans"
    property int pixelSize: 15

    focusPolicy: Qt.NoFocus
    padding: 0

    background: Image {
        source: "Resource/login/" + button.image + (button.pressed ? "Pressed" : "") + ".svg"
        sourceSize: Qt.size(button.width, button.height)
    }

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: button.fontFamily
        font.pixelSize: button.pixelSize
        font.bold: true
        color: button.pressed ? "#c8c8c8" : "white"
    }
}
