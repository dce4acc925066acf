import QtQuick 2.15
import QtQuick.Controls 2.15

// A modal name entry. "OK" reports the entered text and leaves closing to the
// owner, which closes it after storing the name; the close button closes it
// without a report.
Popup {
    id: popup

    property string title: "デバイス名称"
    property string messagetext: "名称を入力してください"
    property alias nameText: field.text

    signal okClicked(string newName)

    readonly property int _maxLength: 20

    width: 348
    height: 231
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose

    function _dropFocus() {
        field.focus = false
    }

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
            x: 40
            y: 14
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            text: popup.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Sans JP"
            font.pixelSize: 20
            font.bold: true
            color: "black"
        }

        Image {
            objectName: "closeButton"
            x: parent.width - width - 10
            y: 8
            width: 36
            height: 32
            source: "Resource/common/closeButton.png"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    popup._dropFocus()
                    popup.close()
                }
            }
        }

        Text {
            y: 56
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: popup.messagetext
            textFormat: Text.PlainText
            font.family: "Noto Sans JP"
            font.pixelSize: 16
            font.bold: true
            color: "#626262"
        }

        Rectangle {
            x: 10
            y: 92
            width: parent.width - 20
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
            y: 122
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
            x: (parent.width - width) / 2
            y: 180
            width: 100
            height: 26
            text: "OK"
            font.family: "Noto Sans"
            font.pixelSize: 15
            font.bold: true
            background: Rectangle {
                color: parent.down ? "#C8C8C8" : "#E5E5E5"
                border.color: "#707070"
                border.width: 1
            }
            onClicked: {
                popup._dropFocus()
                popup.okClicked(popup.nameText)
            }
        }
    }
}
