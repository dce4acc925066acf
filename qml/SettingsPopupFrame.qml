import QtQuick 2.15
import QtQuick.Controls 2.15

// The frame the terminal tab's entry popups share: grey panel with a black
// border, a title at the top and, when asked for, the close button at the
// top right. Only the owner's buttons close it (no press outside, no
// Escape); the owner puts its controls into the content.
Popup {
    id: frame

    property string title: ""
    property bool closeButton: true
    default property alias content: body.data

    signal closeClicked()

    padding: 0
    closePolicy: Popup.NoAutoClose

    Overlay.modal: Rectangle {
        color: "#80000000"
    }

    background: Rectangle {
        color: "#CCCCCC"
        radius: 20
        border.color: "black"
        border.width: 3
    }

    contentItem: Item {
        Text {
            objectName: "titleText"
            x: 40
            y: 14
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            text: frame.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Sans JP"
            font.pixelSize: 20
            font.bold: true
            color: "black"
        }

        Image {
            objectName: "closeButton"
            visible: frame.closeButton
            x: parent.width - width - 10
            y: 8
            width: 36
            height: 32
            source: "Resource/common/closeButton.png"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    frame.close()
                    frame.closeClicked()
                }
            }
        }

        Item {
            id: body
            anchors.fill: parent
        }
    }
}
