import QtQuick 2.15
import QtQuick.Controls 2.15
import "PasswordRule.js" as PasswordRule

// The password field of the unit tiles and of the manual IP tile. It takes
// what the terminal tab lets a password be changed to (PasswordRule.js); a
// 20th character is refused. Enter (accepted) fires only while the text is
// acceptable; a text set by the owner (the remembered password) is shown as
// it is.
TextField {
    width: 158
    height: 24
    topPadding: 0
    bottomPadding: 0
    leftPadding: 4
    rightPadding: 4
    echoMode: TextInput.Password
    passwordMaskDelay: 5000
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    validator: RegularExpressionValidator {
        regularExpression: PasswordRule.expression
    }
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    font.family: "Noto Sans"
    font.pixelSize: 18
    font.bold: true
    color: "black"
    background: Rectangle {
        color: "white"
        radius: 2
    }
}
