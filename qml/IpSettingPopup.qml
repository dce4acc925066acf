import QtQuick 2.15
import QtQuick.Controls 2.15

// The unit's IP setup: AUTO (DHCP) or STATIC with address, mask and gateway.
// Opening it takes the unit's mode and fills the fields: the static settings
// in STATIC, the address of this login and the DHCP lease in AUTO, nothing
// offline. Switching the mode keeps what the fields hold; only STATIC lets
// them be edited. "OK" closes it and reports; the owner asks before sending.
SettingsPopupFrame {
    id: popup

    property bool isDhcp: true
    property alias ipText: ipField.text
    property alias subnetText: subnetField.text
    property alias gatewayText: gatewayField.text

    signal okClicked()

    width: 360
    height: 300
    modal: true

    function fill() {
        isDhcp = systemQRT2408.dhcp
        if (comm.isDemoMode) {
            ipText = ""
            subnetText = ""
            gatewayText = ""
        } else if (!isDhcp) {
            ipText = systemQRT2408.manualIp
            subnetText = systemQRT2408.manualSubnet
            gatewayText = systemQRT2408.manualGateway
        } else {
            ipText = comm.nowIp
            subnetText = systemQRT2408.dhcpSubnet
            gatewayText = systemQRT2408.dhcpGateway
        }
    }

    onAboutToShow: fill()

    component ModeButton: Rectangle {
        property string text: ""
        property bool chosen: false
        signal clicked()
        width: 84
        height: 28
        radius: 3
        border.width: 1
        border.color: "#797979"
        color: chosen ? "#22A1FF" : area.containsMouse ? "#F4F4F4" : "#BFBFBF"
        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: parent.text
            font.family: "Noto Sans"
            font.pixelSize: 15
            font.bold: true
            color: "black"
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: parent.clicked()
        }
    }

    component AddressField: TextField {
        x: 160
        width: 176
        height: 28
        padding: 0
        rightPadding: 6
        horizontalAlignment: TextInput.AlignRight
        verticalAlignment: TextInput.AlignVCenter
        enabled: !popup.isDhcp
        selectByMouse: true
        inputMethodHints: Qt.ImhPreferNumbers
        // Four numbers 0 to 255 without leading zeros, separated by dots.
        validator: RegularExpressionValidator {
            regularExpression: /^(([1-9]?[0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])\.){3}([1-9]?[0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])$/
        }
        font.family: "Noto Sans"
        font.pixelSize: 17
        font.bold: true
        color: "black"
        background: Rectangle {
            color: parent.enabled ? "#F4F4F4" : "transparent"
            border.width: parent.enabled ? 1 : 0
            border.color: "#797979"
        }
    }

    component RowLabel: Text {
        x: 22
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "black"
    }

    Text {
        x: 22
        y: 62
        height: 28
        verticalAlignment: Text.AlignVCenter
        text: "IPセットアップ"
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "black"
    }

    ModeButton {
        objectName: "autoButton"
        x: 160
        y: 62
        text: "AUTO"
        chosen: popup.isDhcp
        onClicked: popup.isDhcp = true
    }

    ModeButton {
        objectName: "staticButton"
        x: 252
        y: 62
        text: "STATIC"
        chosen: !popup.isDhcp
        onClicked: popup.isDhcp = false
    }

    Rectangle {
        x: 12
        y: 102
        width: popup.width - 24
        height: 2
        color: "black"
    }

    RowLabel {
        y: 118
        height: 28
        verticalAlignment: Text.AlignVCenter
        text: "IPアドレス"
    }
    AddressField {
        id: ipField
        objectName: "ipField"
        y: 118
    }

    RowLabel {
        y: 156
        height: 28
        verticalAlignment: Text.AlignVCenter
        text: "サブネットマスク"
    }
    AddressField {
        id: subnetField
        objectName: "subnetField"
        y: 156
    }

    RowLabel {
        y: 194
        height: 28
        verticalAlignment: Text.AlignVCenter
        text: "ゲートウェイ"
    }
    AddressField {
        id: gatewayField
        objectName: "gatewayField"
        y: 194
    }

    PopupButton {
        objectName: "okButton"
        x: 62
        y: 250
        text: "OK"
        onClicked: {
            popup.close()
            popup.okClicked()
        }
    }

    PopupButton {
        objectName: "cancelButton"
        x: 198
        y: 250
        text: "CANCEL"
        onClicked: popup.close()
    }
}
