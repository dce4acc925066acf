import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.platform 1.1 as Platform

// The screen over the main window while no unit is logged in: title and
// version, offline editing, the licence view, the list of discovered units,
// a login by typed IP address, the login and failure popups and the import
// dialogs of a login made only to send a system file to a unit.
//
// It reads and writes these members of the main window (id `window`):
// ptNoWide, isBeta, currentPresetName, g_tab_isComp, g_tab_isEq and
// loginTransfer. The window tells discovery once this screen is built
// (udpmachine.loginScreenEnabled()) and starts and stops the search.
Item {
    id: loginScreen

    property url importUrl: ""
    property real ptSize: window.ptNoWide

    readonly property color _titleColor: "#787878"
    readonly property int _port: 54726

    width: 1184
    height: 666

    function showFailure(text) {
        failurePopup.message = text
        failurePopup.open()
    }

    // A login whose only purpose is to send the chosen file to the unit; the
    // import starts once the login has finished.
    function _transferLogin(ip, password, uuid, file) {
        comm.setIsTransferMode(true)
        window.loginTransfer = true
        loginScreen.importUrl = file
        comm.loginRequest(ip + ":" + _port, password, uuid)
    }

    function _manualLogin() {
        manualPasswordField.focus = false
        comm.loginRequest(manualIpField.text + ":" + _port, manualPasswordField.text, "IPADDRESSLOGIN")
    }

    // Black ground that keeps every click and wheel turn from the main window.
    Rectangle {
        anchors.fill: parent
        color: "black"
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }

    Text {
        id: title
        x: 30
        y: 20
        text: applicationTitle
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.pixelSize: 40
        font.bold: true
        color: loginScreen._titleColor
    }

    Text {
        objectName: "versionText"
        anchors.left: title.right
        anchors.leftMargin: 12 * loginScreen.ptSize
        anchors.baseline: title.baseline
        anchors.baselineOffset: -5 * loginScreen.ptSize
        text: "V" + ver.getVersion() + window.isBeta + " build" + ver.getBuild()
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.pixelSize: loginScreen.ptSize * 18
        font.weight: Font.Medium
        color: window.isBeta === "" ? loginScreen._titleColor : "red"
    }

    Image {
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: 34
        width: 150
        height: 30
        source: "Resource/login/logo.svg"
        sourceSize: Qt.size(150, 30)
    }

    LoginButton {
        objectName: "offlineButton"
        x: 30
        y: 95
        width: 240
        height: 38
        image: "button240"
        text: "オフライン編集"
        fontFamily: "Noto Sans JP"
        pixelSize: 18
        onClicked: {
            window.currentPresetName = ""
            comm.enableDemoMode()
        }
    }

    LoginButton {
        objectName: "licenceButton"
        x: 30
        y: 630
        width: 78
        height: 20
        image: "button78"
        text: "LICENSE"
        pixelSize: 11
        onClicked: licenceView.visible = true
    }

    UdpListView {
        id: udpListView
        objectName: "udpListView"
        x: 615
        y: 90
        width: 519
        height: 571
        ptSize: loginScreen.ptSize
        onTransferClicked: {
            importDialog.ip = ip
            importDialog.password = password
            importDialog.uuid = uuid
            importDialog.open()
        }
    }

    // Fades the list out over its lower edge.
    Rectangle {
        x: 562
        y: 630
        width: 622
        height: 36
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 1.0; color: "black" }
        }
    }

    // Login by typed address, for units that discovery does not reach.
    Image {
        objectName: "manualTile"
        x: 30
        y: 465
        width: 490
        height: 150
        source: "Resource/login/tile.svg"
        sourceSize: Qt.size(490, 150)

        Text {
            x: 22
            anchors.verticalCenter: manualIpField.verticalCenter
            text: "IP"
            font.family: "Noto Sans"
            font.pixelSize: 13
            font.bold: true
            color: "#a0a0a0"
        }

        // Four decimal parts 0 to 255 without leading zeros.
        TextField {
            id: manualIpField
            objectName: "manualIpField"
            x: 90
            y: 66
            width: 178
            height: 24
            topPadding: 0
            bottomPadding: 0
            leftPadding: 4
            rightPadding: 4
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
            validator: RegularExpressionValidator {
                regularExpression: /((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])/
            }
            selectByMouse: true
            font.family: "Noto Sans"
            font.pixelSize: 18
            font.bold: true
            color: "black"
            background: Rectangle {
                color: "white"
                radius: 2
            }
            onAccepted: manualPasswordField.forceActiveFocus()
        }

        Text {
            x: 22
            anchors.verticalCenter: manualPasswordField.verticalCenter
            text: "PASS"
            font.family: "Noto Sans"
            font.pixelSize: 13
            font.bold: true
            color: "#a0a0a0"
        }

        LoginPasswordField {
            id: manualPasswordField
            objectName: "manualPasswordField"
            x: 90
            y: 107
            onAccepted: loginScreen._manualLogin()
        }

        LoginButton {
            objectName: "manualLoginButton"
            x: 353
            y: 106
            width: 110
            height: 26
            image: "button110"
            text: "LOGIN"
            onClicked: loginScreen._manualLogin()
        }

        LoginButton {
            objectName: "manualTransferButton"
            x: 353
            y: 9
            width: 110
            height: 26
            image: "button110"
            text: "ファイル転送"
            fontFamily: "Noto Sans JP"
            pixelSize: 14
            onClicked: manualImportDialog.open()
        }
    }

    // Dims the screen and takes every input while a login runs, the licence
    // is read or a failure waits for its OK.
    Rectangle {
        objectName: "mask"
        anchors.fill: parent
        color: "#80000000"
        visible: comm.loginState === 1 || licenceView.visible || failurePopup.visible
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    component PanelText: Text {
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        font.family: "Noto Sans JP"
        font.bold: true
        color: "black"
    }

    component PanelBackground: Rectangle {
        color: "#CCCCCC"
        radius: 15
        border.color: "black"
        border.width: 3
    }

    // The style's indeterminate bar, with its four blocks moved by a timer.
    // The style animates them on every frame the window can draw, about 180
    // a second here, and each frame holds up the GUI thread, and with it the
    // pacing of the login's commands; 30 steps a second look the same.
    component BusyBar: ProgressBar {
        id: bar

        property int _time: 0  // ms into the 4 s cycle: in, rest, out

        // Where block i (0 leads, at the right) stands: it slides in from
        // the left with growing speed, the four rest together in the middle,
        // then leave to the right one after the other.
        function _blockX(i, width) {
            var fromX = -(i + 1) * 16 - i * 48
            var restX = width / 2 + 38 - (i + 1) * 16 - i * 4
            var travel = width + 208
            var t = _time
            if (t < 1600)
                return Math.min(fromX + travel * (t / 1600) * (t / 1600), restX)
            return restX + travel / 1750 * Math.max(0, t - 2400 - i * 170)
        }

        indeterminate: true
        contentItem: Item {
            implicitWidth: 116
            implicitHeight: 6
            clip: true
            Repeater {
                model: 4
                Rectangle {
                    x: bar._blockX(index, parent.width)
                    width: 16
                    height: parent.height
                    color: bar.palette.dark
                }
            }
        }

        // Steps follow the clock, so a late tick never slows the blocks.
        Timer {
            property double _started: 0
            interval: 33
            repeat: true
            running: bar.visible
            onRunningChanged: {
                _started = Date.now()
                bar._time = 0
            }
            onTriggered: bar._time = (Date.now() - _started) % 4000
        }
    }

    PanelBackground {
        objectName: "loggingInPanel"
        anchors.centerIn: parent
        width: 348
        height: 240
        visible: comm.loginState === 1

        PanelText {
            y: 70
            text: "ログイン中です"
            font.pixelSize: 20
        }

        BusyBar {
            objectName: "loggingInBar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            width: 280
        }
    }

    PanelBackground {
        id: licenceView
        objectName: "licenceView"
        anchors.centerIn: parent
        width: 900
        height: 600
        visible: false

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }

        PanelText {
            y: 18
            text: "Open Source Software License"
            font.family: "Noto Sans"
            font.pixelSize: 22
        }

        Image {
            objectName: "licenceCloseButton"
            x: parent.width - width - 12
            y: 10
            width: 36
            height: 32
            source: "Resource/common/closeButton.png"
            MouseArea {
                anchors.fill: parent
                onClicked: licenceView.visible = false
            }
        }

        Rectangle {
            x: 20
            y: 62
            width: parent.width - 40
            height: 34
            color: "#6A6A6A"
            Text {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "Noto Sans,Noto Sans JP"
                font.family: "Noto Sans"
                font.pixelSize: 16
                font.bold: true
                color: "white"
            }
        }

        ListView {
            objectName: "licenceList"
            x: 20
            y: 104
            width: parent.width - 40
            height: parent.height - y - 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: 1
            delegate: Text {
                objectName: "licenceText"
                width: ListView.view.width - 24
                x: 12
                text: osslicenselist.getOFLLicense()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: "Noto Sans"
                font.pixelSize: 16
                font.bold: true
                color: "black"
            }
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }
        }
    }

    // Stays until its OK is pressed; the signal that opens it sets its text.
    Popup {
        id: failurePopup
        objectName: "failurePopup"

        property string message: ""

        anchors.centerIn: parent
        width: 348
        height: 240
        padding: 0
        modal: false
        dim: false
        closePolicy: Popup.NoAutoClose
        background: PanelBackground {}

        contentItem: Item {
            PanelText {
                objectName: "failureText"
                width: parent.width - 16
                y: 80
                text: failurePopup.message
                wrapMode: Text.Wrap
                font.pixelSize: 16
            }

            Button {
                objectName: "okButton"
                x: 124
                y: 184
                width: 100
                height: 26
                text: "OK"
                focusPolicy: Qt.NoFocus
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
                onClicked: failurePopup.close()
            }
        }
    }

    // Shown for every transfer that runs over a logged-in connection, also
    // while this screen itself is hidden; the user cannot close it.
    Popup {
        objectName: "transferPopup"
        anchors.centerIn: parent
        width: 348
        height: 240
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: comm.isTransferMode && comm.loginState === 2
        Overlay.modal: Rectangle {
            color: "#80000000"
        }
        background: PanelBackground {}

        contentItem: Item {
            PanelText {
                y: 70
                text: "ファイル転送中です"
                font.pixelSize: 20
            }

            BusyBar {
                objectName: "transferBar"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 140
                width: 280
            }
        }
    }

    // The file is taken as chosen (currentFile): the default suffix is for
    // typed names, and an existing file that has none must not get one.
    component ImportDialog: Platform.FileDialog {
        title: "インポートする設定パラメータを選択"
        defaultSuffix: "qrtsys"
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: ["Preset files (*.qrtsys)"]
    }

    // For a discovered unit: the tile's address, password and uuid as they
    // were when its button was pressed.
    ImportDialog {
        id: importDialog
        objectName: "importDialog"

        property string ip: ""
        property string password: ""
        property string uuid: ""

        function _forget() {
            ip = ""
            password = ""
            uuid = ""
        }

        onAccepted: {
            var ip = importDialog.ip, password = importDialog.password, uuid = importDialog.uuid
            _forget()
            loginScreen._transferLogin(ip, password, uuid, currentFile)
        }
        onRejected: _forget()
    }

    // For the manual tile: its fields as they are when the file is chosen.
    ImportDialog {
        id: manualImportDialog
        objectName: "manualImportDialog"
        onAccepted: loginScreen._transferLogin(manualIpField.text, manualPasswordField.text, "IPADDRESSLOGIN", currentFile)
    }

    Connections {
        target: protocol
        function onPasswordFailed() { loginScreen.showFailure("ログインに失敗しました") }
        function onAlreadyConnected() { loginScreen.showFailure("他のユーザーによって既に接続されています") }
    }

    Connections {
        target: comm
        function onLoginStateChanged() {
            if (!comm.isTransferMode)
                return
            if (comm.loginState === -1) {
                window.loginTransfer = false
                comm.setIsTransferMode(false)
            } else if (comm.loginState === 2) {
                presetQRT2408.importPreset(loginScreen.importUrl)
            }
        }
    }
}
