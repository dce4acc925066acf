import QtQuick 2.15
import QtQuick.Controls 2.15

// The body of a name popup: the instruction, a rule and the field labelled
// "名称", with "OK" below. The owner sets the field's limits.
Item {
    id: body

    property alias field: field

    signal okClicked()

    anchors.fill: parent

    Text {
        y: 56
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "名称を入力してください"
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

    PopupButton {
        objectName: "okButton"
        x: (parent.width - width) / 2
        y: 180
        text: "OK"
        onClicked: {
            field.focus = false
            body.okClicked()
        }
    }
}
