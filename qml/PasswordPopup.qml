import QtQuick 2.15
import QtQuick.Controls 2.15
import "PasswordRule.js" as PasswordRule

// A new login password for the unit. The field is empty each time the popup
// opens, masks what is typed and takes only the characters a password may
// hold. "OK" reports the text and leaves closing to the owner; "CANCEL"
// closes.
SettingsPopupFrame {
    id: popup

    property alias passwordText: field.text

    signal okClicked(string text)

    width: 348
    height: 240
    modal: true
    closeButton: false

    onAboutToShow: field.text = ""

    Text {
        y: 50
        width: popup.width
        horizontalAlignment: Text.AlignHCenter
        text: "新しいパスワードを入力してください"
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "#626262"
    }

    TextField {
        id: field
        objectName: "passwordField"
        x: (popup.width - width) / 2
        y: 102
        width: 235
        height: 27
        padding: 0
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        echoMode: TextInput.Password
        passwordMaskDelay: 5000
        inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        validator: RegularExpressionValidator {
            regularExpression: PasswordRule.expression
        }
        selectByMouse: true
        font.family: "Noto Sans"
        font.pixelSize: 18
        font.bold: true
        color: "black"
        background: Rectangle {
            color: "white"
        }
    }

    PopupButton {
        objectName: "okButton"
        x: 56
        y: 184
        text: "OK"
        onClicked: {
            field.focus = false
            popup.okClicked(field.text)
        }
    }

    PopupButton {
        objectName: "cancelButton"
        x: 192
        y: 184
        text: "CANCEL"
        onClicked: {
            field.focus = false
            popup.close()
        }
    }
}
