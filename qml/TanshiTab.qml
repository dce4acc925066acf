import QtQuick 2.15
import QtQuick.Controls 2.15

// The terminal tab: which preset each remote input recalls, the state and
// name of each remote output, the external power control output, and the
// unit's network identity (IP setup, login password, device name). Every
// control only calls a model setter; what is shown comes back through the
// models (from the unit's report, offline from the echo).
Item {
    id: tanshitab

    property int remoteInSelNo: -1   // remote input whose selection list is open, -1 none

    width: 1184
    height: 666

    // "設定なし" for 0; "03:" and the preset's name for 1-16.
    function presetLabel(n) {
        if (!(n >= 1))
            return "設定なし"
        var name = presetQRT2408.presetName[n - 1]
        return (n < 10 ? "0" : "") + n + ":" + (name === undefined ? "" : name)
    }

    function _presetNo(i) {
        var n = parseInt(remoteioQRT2408.remoteinPresetNo[i], 10)
        return isNaN(n) ? 0 : n
    }

    function openRemoteIn(i) {
        remoteInSelNo = i
        remoteInSelect.curPreset = _presetNo(i)
        remoteInSelect.open()
    }

    function openRemoteOutName(i) {
        var name = remoteioQRT2408.remoteoutName[i]
        remoteOutName.outputNo = i
        remoteOutName.nameText = name === undefined ? "" : name
        // Beside its row: above it for the lower half, below it for the upper.
        remoteOutName.y = i < 4 ? 160 : 330
        remoteOutName.open()
    }

    // The address fields are sent only for STATIC. In AUTO the unit takes its
    // address from DHCP and keeps its static settings; the fields then hold
    // the lease (or nothing offline), which must not overwrite them.
    function applyNetwork() {
        if (ipSetting.isDhcp)
            systemQRT2408.setDhcp(true)
        else
            systemQRT2408.setNetwork(ipSetting.ipText, ipSetting.subnetText, ipSetting.gatewayText, false)
    }

    component Panel: Rectangle {
        property string title: ""
        color: "#222222"
        Text {
            x: 14
            y: 10
            text: parent.title
            font.family: "Noto Sans JP"
            font.pixelSize: 16
            font.bold: true
            color: "white"
        }
    }

    component RowLabel: Text {
        height: 34
        verticalAlignment: Text.AlignVCenter
        font.family: "Noto Sans"
        font.pixelSize: 16
        font.bold: true
        color: "#818181"
    }

    // A white ring around a button while the popup it opened shows.
    component Ring: Rectangle {
        property Item around: null
        x: around ? around.x - 4 : 0
        y: around ? around.y - 4 : 0
        width: around ? around.width + 8 : 0
        height: around ? around.height + 8 : 0
        radius: 6
        color: "transparent"
        border.color: "white"
        border.width: 2
    }

    component NetLabel: Text {
        x: 14
        height: 44
        verticalAlignment: Text.AlignVCenter
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "white"
    }

    component NetValue: Text {
        x: 160
        width: 210
        height: 44
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideLeft
        font.family: "Noto Sans"
        font.pixelSize: 16
        font.bold: true
        color: "#CCCCCC"
    }

    component NetRule: Rectangle {
        x: 8
        width: 368
        height: 2
        color: "black"
    }

    // ---- remote inputs ----
    Panel {
        x: 6
        y: 39
        width: 380
        height: 594
        title: "リモートイン端子設定"

        Column {
            x: 14
            y: 56
            spacing: 22

            Repeater {
                model: 8

                Item {
                    objectName: "remoteIn" + (index + 1)
                    width: 352
                    height: 44

                    RowLabel {
                        height: 44
                        text: "IN " + (index + 1)
                        color: "#CCCCCC"
                    }

                    Rectangle {
                        objectName: "presetButton"
                        readonly property bool open: tanshitab.remoteInSelNo === index
                        x: 62
                        width: 290
                        height: 44
                        radius: 4
                        color: open ? "#CCCCCC" : "#4E4E4E"

                        Text {
                            objectName: "presetText"
                            x: 12
                            width: parent.width - 24
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: tanshitab.presetLabel(tanshitab._presetNo(index))
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: "Noto Sans JP"
                            font.pixelSize: 16
                            font.bold: true
                            color: parent.open ? "black" : "#CCCCCC"
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: tanshitab.openRemoteIn(index)
                        }
                    }
                }
            }
        }
    }

    // ---- remote outputs ----
    Panel {
        x: 392
        y: 39
        width: 396
        height: 430
        title: "リモートアウト端子設定"

        Column {
            x: 14
            y: 50
            spacing: 12

            Repeater {
                model: 8

                Item {
                    objectName: "remoteOut" + (index + 1)
                    width: 368
                    height: 34

                    RowLabel {
                        text: "OUT " + (index + 1)
                    }

                    Rectangle {
                        objectName: "enableToggle"
                        readonly property bool on: remoteioQRT2408.remoteoutEnable[index] === true
                        x: 76
                        width: 64
                        height: 34
                        radius: 4
                        color: on ? "#22A1FF" : "#4E4E4E"

                        Text {
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: parent.on ? "ON" : "OFF"
                            font.family: "Noto Sans"
                            font.pixelSize: 16
                            font.bold: true
                            color: parent.on ? "black" : "#878787"
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: remoteioQRT2408.setRemoteoutEnable(index, !parent.on)
                        }
                    }

                    Rectangle {
                        objectName: "nameButton"
                        readonly property bool open: remoteOutName.visible && remoteOutName.outputNo === index
                        x: 152
                        width: 216
                        height: 34
                        radius: 4
                        color: open ? "#CCCCCC" : "#4E4E4E"

                        Text {
                            objectName: "nameText"
                            x: 10
                            width: parent.width - 20
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: {
                                var name = remoteioQRT2408.remoteoutName[index]
                                return name === undefined ? "" : name
                            }
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: "Noto Sans JP"
                            font.pixelSize: 16
                            font.bold: true
                            color: parent.open ? "black" : "#CCCCCC"
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: tanshitab.openRemoteOutName(index)
                        }
                    }
                }
            }
        }
    }

    // ---- external power control output ----
    Panel {
        x: 392
        y: 475
        width: 396
        height: 158
        title: "外部電源制御出力"

        Rectangle {
            id: powerSwitch
            objectName: "powerSwitch"
            readonly property bool on: remoteioQRT2408.remoteoutpwrEnable
            x: 150
            y: 70
            width: 96
            height: 44
            radius: 22
            color: on ? "#E6E6E6" : "#3A3A3A"
            border.color: "black"
            border.width: 2

            Rectangle {
                x: powerSwitch.on ? powerSwitch.width - width - 4 : 4
                y: 4
                width: 36
                height: 36
                radius: 18
                color: powerSwitch.on ? "#22A1FF" : "#8B8B8B"
            }

            Text {
                x: powerSwitch.on ? 4 : 40
                width: powerSwitch.width - 44
                height: powerSwitch.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: powerSwitch.on ? "ON" : "OFF"
                font.family: "Noto Sans"
                font.pixelSize: 16
                font.bold: true
                color: powerSwitch.on ? "black" : "#CCCCCC"
            }

            MouseArea {
                anchors.fill: parent
                onClicked: remoteioQRT2408.setRemoteoutpwrEnable(!remoteioQRT2408.remoteoutpwrEnable)
            }
        }
    }

    // ---- network ----
    Panel {
        id: networkPanel
        x: 794
        y: 39
        width: 384
        height: 594
        title: "ネットワーク設定"

        NetLabel { y: 50; text: "MACアドレス" }
        NetValue { objectName: "macText"; y: 50; text: systemQRT2408.macAddress }
        NetRule { y: 104 }

        NetLabel { y: 116; text: "IPセットアップ" }
        SettingsButton {
            id: ipButton
            objectName: "ipButton"
            x: 290
            y: 118
            height: 40
            text: "設定"
            onClicked: ipSetting.open()
        }
        Ring {
            objectName: "ipRing"
            around: ipButton
            visible: ipSetting.visible || ipConfirm.visible
        }
        NetRule { y: 170 }

        NetLabel { y: 182; text: "ログインパスワード" }
        SettingsButton {
            id: passwordButton
            objectName: "passwordButton"
            x: 290
            y: 184
            text: "変更"
            onClicked: passwordPopup.open()
        }
        Ring {
            around: passwordButton
            visible: passwordPopup.visible
        }
        NetRule { y: 236 }

        NetLabel { y: 248; text: "デバイス名" }
        Rectangle {
            id: deviceNameButton
            objectName: "deviceNameButton"
            x: 170
            y: 250
            width: 200
            height: 40
            radius: 3
            color: deviceArea.pressed ? "#797979" : deviceArea.containsMouse ? "#F4F4F4" : "#BFBFBF"
            border.width: 1
            border.color: "#797979"

            Text {
                objectName: "deviceNameText"
                x: 8
                width: parent.width - 16
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: systemQRT2408.deviceName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Noto Sans JP"
                font.pixelSize: 16
                font.bold: true
                color: "black"
            }

            MouseArea {
                id: deviceArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: deviceName.open()
            }
        }
        Ring {
            around: deviceNameButton
            visible: deviceName.visible
        }
        NetRule { y: 302 }

        NetLabel { y: 314; text: "ファームウェア" }
        NetValue { objectName: "versionText"; y: 314; text: systemQRT2408.version }
        NetRule { y: 368 }
    }

    // ---- popups ----
    RemoteInSelectPopup {
        id: remoteInSelect
        objectName: "remoteInSelect"
        x: 20
        y: 40
        onChosen: remoteioQRT2408.setRemoteinPresetNo(tanshitab.remoteInSelNo, String(k))
        onClosed: tanshitab.remoteInSelNo = -1
    }

    RemoteOutNamePopup {
        id: remoteOutName
        objectName: "remoteOutName"
        x: 420
    }

    IpSettingPopup {
        id: ipSetting
        objectName: "ipSetting"
        x: 806
        y: 110
        onOkClicked: ipConfirm.visible = true
    }

    // The confirmation stands where the IP popup stood and keeps the tab
    // behind it as blocked as the popup did.
    MouseArea {
        anchors.fill: parent
        visible: ipConfirm.visible
        Rectangle {
            anchors.fill: parent
            color: "#80000000"
        }
    }

    ConfirmPopup {
        id: ipConfirm
        objectName: "ipConfirm"
        x: 812
        y: 140
        visible: false
        mainMessage: "ネットワーク設定を変更する場合\n本体を再起動する必要があります\nよろしいですか？"
        onOkPushed: {
            visible = false
            tanshitab.applyNetwork()
        }
        onCancelPushed: visible = false
    }

    PasswordPopup {
        id: passwordPopup
        objectName: "passwordPopup"
        x: 812
        y: 140
        // Offline there is no unit whose password could change: the popup
        // stays open and nothing is sent.
        onOkClicked: {
            if (comm.isDemoMode)
                return
            systemQRT2408.setPassword(text)
            close()
        }
    }

    DeviceNamePopup {
        id: deviceName
        objectName: "deviceName"
        x: 812
        y: 200
    }
}
