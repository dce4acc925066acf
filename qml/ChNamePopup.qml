import QtQuick 2.15
import QtQuick.Controls 2.15

// The home tab's channel-name entry. "OK" only reports: the owner sends the
// name and closes the popup. The close button closes it without a report
// beyond closeClicked(). It has no overlay of its own: the tab's mask darkens
// everything but the edited name while it shows.
Rectangle {
    id: popup

    property Item self: popup
    property string selCh: "MONO 1"
    property alias nameText: field.text

    signal okClicked()
    signal closeClicked()

    readonly property int _maxLength: 20

    width: 348
    height: 293
    color: "#CCCCCC"
    radius: 20
    border.color: "black"
    border.width: 3

    function _dropFocus() {
        field.focus = false
    }

    // Swallows every click on the popup that hits no control.
    MouseArea {
        anchors.fill: parent
    }

    Text {
        objectName: "heading"
        x: 40
        y: 14
        width: popup.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: popup.selCh
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: "Noto Sans"
        font.pixelSize: 20
        font.bold: true
        color: "black"
    }

    Image {
        objectName: "closeButton"
        x: popup.width - width - 10
        y: 8
        width: 36
        height: 32
        source: "Resource/common/closeButton.png"
        MouseArea {
            anchors.fill: parent
            onClicked: {
                popup._dropFocus()
                popup.self.visible = false
                popup.closeClicked()
            }
        }
    }

    Text {
        y: 60
        width: popup.width
        horizontalAlignment: Text.AlignHCenter
        text: "名称を入力してください"
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "#626262"
    }

    Rectangle {
        x: 10
        y: 100
        width: popup.width - 20
        height: 2
        color: "black"
    }

    Text {
        anchors.right: field.left
        anchors.rightMargin: 12
        anchors.verticalCenter: field.verticalCenter
        text: "名称"
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "black"
    }

    TextField {
        id: field
        objectName: "nameField"
        x: 78
        y: 155
        width: 235
        height: 27
        padding: 0
        maximumLength: popup._maxLength
        inputMethodHints: Qt.ImhPreferUppercase
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        font.family: "Noto Sans JP"
        font.pixelSize: 18
        font.bold: true
        color: "black"
        background: Rectangle {
            color: "white"
        }
    }

    Button {
        objectName: "okButton"
        x: 124
        y: 235
        width: 100
        height: 26
        text: "OK"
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
        onClicked: {
            popup._dropFocus()
            popup.okClicked()
        }
    }
}
