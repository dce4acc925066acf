import QtQuick 2.15
import QtQuick.Controls 2.15

// A modal notice with one "OK" button, centred in the window. Only its button
// closes it; okClicked() follows the close, for owners that go on from there.
Popup {
    id: notice

    property string message: ""
    property int messageSize: 15

    signal okClicked()

    // Shows text, also when the notice is already open (the newer text wins).
    function show(text) {
        message = text
        open()
    }

    anchors.centerIn: Overlay.overlay
    width: 348
    height: 240
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose

    Overlay.modal: Rectangle {
        color: "#80000000"
    }

    background: Rectangle {
        color: "#CCCCCC"
        radius: 15
        border.color: "black"
        border.width: 3
    }

    contentItem: Item {
        // Versions and file names come from the unit and the disk: plain text.
        Text {
            objectName: "noticeText"
            x: 4
            y: 12
            width: parent.width - 8
            height: 160
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: notice.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: "Noto Sans JP"
            font.pixelSize: notice.messageSize
            font.bold: true
            color: "black"
        }

        PopupButton {
            objectName: "okButton"
            x: 124
            y: 181
            text: "OK"
            onClicked: {
                notice.close()
                notice.okClicked()
            }
        }
    }
}
