import QtQuick 2.15
import QtQuick.Controls 2.15

// A yes/no panel. It swallows every click on it and hides nothing by itself:
// the owner shows it and hides it from okPushed() and cancelPushed().
Rectangle {
    id: panel

    property string mainMessage: ""

    signal okPushed()
    signal cancelPushed()

    width: 348
    height: 240
    color: "#CCCCCC"
    radius: 15
    border.color: "black"
    border.width: 3

    MouseArea {
        anchors.fill: parent
    }

    // 21 bold Japanese characters of 16 px fill a line: keep the side gaps
    // small so that the owners' two-line questions break where they say.
    Text {
        x: 4
        y: 54
        width: panel.width - 8
        horizontalAlignment: Text.AlignHCenter
        text: panel.mainMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "#626262"
    }

    component PanelButton: Button {
        width: 100
        height: 26
        y: 184
        font.family: "Noto Sans"
        font.pixelSize: 15
        font.bold: true
        contentItem: Text {
            text: parent.text
            font: parent.font
            color: "black"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: parent.down ? "#C8C8C8" : "#E5E5E5"
            border.color: "#707070"
            border.width: 1
        }
    }

    PanelButton {
        objectName: "okButton"
        x: 70
        text: "OK"
        onClicked: panel.okPushed()
    }

    PanelButton {
        objectName: "cancelButton"
        x: 191
        text: "CANCEL"
        onClicked: panel.cancelPushed()
    }
}
