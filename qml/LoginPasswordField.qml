import QtQuick 2.15
import QtQuick.Controls 2.15

// The password field of the unit tiles and of the manual IP tile. It takes
// 1 to 19 of the characters the unit accepts in a password: the letters A-Z
// and a-z, the blank, the marks ! to / and the digits, and ; = @ [ ] ^ _ `
// { } ~. Control characters are refused even when pasted: a CR or LF would
// end the password line on the wire early. A 20th character is refused as
// well. Enter (accepted) fires only while the text is acceptable; a text set
// by the owner (the remembered password) is shown as it is.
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
        regularExpression: /[A-Za-z\x20-\x39;=@\[\]^_`{}~]{1,19}/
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
