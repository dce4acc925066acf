import QtQuick 2.15

// One discovered unit of the device list: its nickname and address, a
// password field prefilled with the password that last logged in to it,
// LOGIN and the file-transfer button. The m_ properties carry the keys of
// the discovery messages; the list fills them in. Nickname, address and the
// other fields come from the network and are only ever shown as plain text.
Image {
    id: tile

    property string m_modelname: ""
    property string m_nickname: ""
    property int m_state: 0
    property int m_count: 0
    property string m_version: ""
    property string m_ipaddr: ""
    property string m_uuid: ""
    property bool m_f_new: true
    property int m_indexNumber: -1

    // The login screen opens its import dialog for this unit.
    signal transferClicked(string ip, string password, string uuid)

    width: 490
    height: 150
    source: "Resource/login/tile.svg"
    sourceSize: Qt.size(490, 150)

    function _login() {
        passwordField.focus = false
        comm.loginRequest(tile.m_ipaddr + ":54726", passwordField.text, tile.m_uuid)
    }

    Text {
        objectName: "nicknameText"
        x: 22
        y: 8
        width: 314
        text: tile.m_nickname
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: "Noto Sans JP"
        font.pixelSize: 20
        font.bold: true
        color: "white"
    }

    Text {
        x: 22
        anchors.verticalCenter: ipText.verticalCenter
        text: "IP"
        font.family: "Noto Sans"
        font.pixelSize: 13
        font.bold: true
        color: "#a0a0a0"
    }

    Text {
        id: ipText
        objectName: "ipText"
        x: 97
        y: 63
        text: tile.m_ipaddr
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.pixelSize: 18
        font.bold: true
        color: "white"
    }

    Text {
        x: 22
        anchors.verticalCenter: passwordField.verticalCenter
        text: "PASS"
        font.family: "Noto Sans"
        font.pixelSize: 13
        font.bold: true
        color: "#a0a0a0"
    }

    // Refilled whenever the uuid changes; typing does not undo the binding.
    LoginPasswordField {
        id: passwordField
        objectName: "passwordField"
        x: 90
        y: 107
        text: comm.requestPassword(tile.m_uuid)
        onAccepted: tile._login()
    }

    LoginButton {
        objectName: "loginButton"
        x: 353
        y: 106
        width: 110
        height: 26
        image: "button110"
        text: "LOGIN"
        onClicked: {
            tile._login()
            window.g_tab_isComp = true
            window.g_tab_isEq = true
        }
    }

    LoginButton {
        objectName: "transferButton"
        x: 353
        y: 9
        width: 110
        height: 26
        image: "button110"
        text: "ファイル転送"
        fontFamily: "Noto Sans JP"
        pixelSize: 14
        onClicked: tile.transferClicked(tile.m_ipaddr, passwordField.text, tile.m_uuid)
    }
}
