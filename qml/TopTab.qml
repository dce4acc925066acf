import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.platform 1.1 as Platform

// The bar along the top of the main window: online/offline lamp, logout, open
// and save of system files, the lock of the current tab, the system and
// pattern names, the question before offline edits are left, and the notices
// about firmware and file versions that do not match the program.
//
// It reads and writes the main window's isLocked, currentTab, isClosAccept,
// currentPresetName and the detail-view flags through the id `window`.
Rectangle {
    id: header

    property string systemName: ""
    property string patternName: ""
    property bool tabLocked: false
    property string fwver: ""
    property string appver: ver.getVersion()
    property string loadversion: "1.10"

    signal systemAreaClicked()
    signal patternAreaClicked()

    // Set by "YES" of the close confirmation: a successful save then ends the
    // offline editing (logout) unless a window close is pending.
    property bool _logoutAfterSave: false

    readonly property string _patternMemoryText: "\n現在の設定はパターンメモリーに保存しないと\nパターンファイルに保存されません"
    readonly property string _saveFailedText: "\n設定の保存に失敗しました\nファイルに書き込めません"
    readonly property string _openFailedText: "\n設定の読み込みに失敗しました\nファイルを読み込めません"

    function setLogout() {
        comm.logoutRequest()
        window.g_tab_isComp = true
        window.g_tab_isEq = true
        window.isLocked = [false, false, false, false, false, false, false, false, false]
    }

    function openCloseConfPop() {
        closeConfirmation.open()
    }

    // Accepted save dialog.
    function saveSystemFile(file) {
        if (!comm.isDemoMode) {
            comm.setIsTransferMode(true)
            presetQRT2408.exportPreset(file)  // the main window ends the transfer on its end or failure
            return
        }
        const logout = _logoutAfterSave
        _logoutAfterSave = false
        if (!presetQRT2408.exportOfflineModePreset(file, auxQRT2408, remoteioQRT2408, extQRT2408, systemQRT2408)) {
            // Nothing was saved: neither the window nor the offline editing may end.
            closeConfirmation.close()
            window.isClosAccept = true
            fileNotice.show(_saveFailedText)
            return
        }
        if (!window.isClosAccept) {
            window.closeAfterAnswer()
        } else if (logout) {
            setLogout()
        }
    }

    function saveDialogRejected() {
        _logoutAfterSave = false
        closeConfirmation.close()
        window.isClosAccept = true
    }

    // Accepted load dialog.
    function openSystemFile(file) {
        if (!comm.isDemoMode) {
            comm.setIsTransferMode(true)
            presetQRT2408.importPreset(file)
            return
        }
        if (!presetQRT2408.importOfflineModePreset(file, auxQRT2408, remoteioQRT2408, systemQRT2408)) {
            fileNotice.show(_openFailedText)  // the offline image and the models are unchanged
            return
        }
        presetQRT2408.loadOfflineModePreset(0, inputQRT2408, outputQRT2408, mixQRT2408, auxQRT2408,
                                            remoteioQRT2408, extQRT2408, systemQRT2408)
        window.currentPresetName = presetQRT2408.presetName[0]
    }

    function _toggleTabLock() {
        const locks = window.isLocked.slice()
        locks[window.currentTab] = !locks[window.currentTab]
        window.isLocked = locks
    }

    // The notice a unit of this firmware needs after login, or "" for none.
    function _firmwareNotice(version) {
        if (version.startsWith("V1.0")) {
            return "\n本体のバージョンが" + version + "です\nすべての機能を利用するには本体を\nV"
                    + appver.substring(0, 3) + "0以降にアップデートしてください"
        }
        if (Number(version.charAt(1)) > 1 || Number(version.charAt(3)) > 1) {
            return "\n本体のバージョンが" + version + "です\nすべての機能を利用するには\nアプリケーションを\n"
                    + version.substring(0, 4) + "0以降にアップデートしてください"
        }
        return ""
    }

    width: 1184
    height: 31
    color: "#464646"

    Connections {
        target: systemQRT2408
        function onVersionChanged() {
            header.fwver = systemQRT2408.version.substring(0, 5)
        }
    }

    Connections {
        target: comm
        function onLoginStateChanged() {
            if (comm.loginState !== 2 || comm.isTransferMode)
                return
            const text = header._firmwareNotice(header.fwver)
            if (text !== "")
                versionNotice.show(text)
        }
    }

    Connections {
        target: presetQRT2408
        function onLoadOldSystemData(str) {
            header.loadversion = str
            oldFileNotice.show("\n以前のバージョンの設定情報が\n現在のバージョンに引き継がれます\n\n　　　現在のバージョン　V"
                               + ver.getVersion() + "\n読み込まれたバージョン　V" + header.loadversion)
        }
    }

    // A 31 x 31 image button; pressing lightens it.
    component HeaderButton: Image {
        id: button
        signal clicked()
        y: 4
        width: 31
        height: 31
        sourceSize: Qt.size(31, 31)
        Rectangle {
            width: 29
            height: 26
            x: 1
            y: 1
            radius: 4
            color: "#50ffffff"
            visible: area.pressed
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    component NameField: Rectangle {
        id: field
        property string text: ""
        signal clicked()
        y: 6
        width: 364
        height: 24
        radius: 3
        color: "#c9c9c9"
        Text {
            x: 5
            width: 335
            anchors.verticalCenter: parent.verticalCenter
            text: field.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Sans JP"
            font.pixelSize: 12
            font.bold: true
            color: "black"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: field.clicked()
        }
    }

    component FieldLabel: Text {
        y: 10
        font.family: "Noto Sans JP"
        font.pixelSize: 10
        font.bold: true
        color: "white"
    }

    // The lamp is centred on y 14, level with the buttons' faces.
    Rectangle {
        id: lamp
        objectName: "statusLamp"
        x: 9
        y: 5
        width: 18
        height: 18
        radius: 9
        color: comm.isDemoMode ? "#828282" : "#61d43f"
    }

    Text {
        objectName: "statusText"
        anchors.left: lamp.right
        anchors.leftMargin: 6
        anchors.verticalCenter: lamp.verticalCenter
        text: comm.isDemoMode ? "オフライン" : "オンライン"
        font.family: "Noto Sans JP"
        font.pixelSize: 12
        color: "white"
    }

    HeaderButton {
        objectName: "logoutButton"
        x: 103
        source: "Resource/header/logout.svg"
        onClicked: {
            if (comm.isDemoMode)
                closeConfirmation.open()
            else
                header.setLogout()
        }
    }

    HeaderButton {
        objectName: "openButton"
        x: 142
        source: "Resource/header/open.svg"
        onClicked: loadDialog.open()
    }

    HeaderButton {
        objectName: "saveButton"
        x: 179
        source: "Resource/header/save.svg"
        onClicked: patternMemoryNotice.open()
    }

    HeaderButton {
        objectName: "lockButton"
        x: 220
        source: header.tabLocked ? "Resource/header/lock.svg" : "Resource/header/unlock.svg"
        onClicked: header._toggleTabLock()
    }

    FieldLabel {
        x: 275
        text: "システム名称"
    }

    NameField {
        objectName: "systemNameField"
        x: 341
        text: header.systemName
        onClicked: header.systemAreaClicked()
    }

    FieldLabel {
        x: 748
        text: "パターン名称"
    }

    NameField {
        objectName: "patternNameField"
        x: 815
        text: comm.isDemoMode ? header.patternName : presetQRT2408.presetCurrentName
        onClicked: header.patternAreaClicked()
    }

    NoticePopup {
        id: patternMemoryNotice
        objectName: "patternMemoryNotice"
        message: header._patternMemoryText
        onOkClicked: saveDialog.open()
    }

    NoticePopup {
        id: versionNotice
        objectName: "versionNotice"
    }

    NoticePopup {
        id: oldFileNotice
        objectName: "oldFileNotice"
    }

    NoticePopup {
        id: fileNotice
        objectName: "fileNotice"
    }

    Popup {
        id: closeConfirmation
        objectName: "closeConfirmation"
        anchors.centerIn: Overlay.overlay
        width: 348
        height: 240
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose

        Overlay.modal: Rectangle {
            color: "#80000000"
        }

        background: Rectangle {
            color: "#CCCCCC"
            radius: 15
            border.color: "black"
            border.width: 3
        }

        contentItem: Item {
            Text {
                y: 60
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "オフライン編集した内容を\nファイルに保存しますか?"
                font.family: "Noto Sans JP"
                font.pixelSize: 16
                font.bold: true
                color: "black"
            }

            PopupButton {
                objectName: "yesButton"
                x: 34
                y: 184
                width: 80
                text: "YES"
                onClicked: {
                    header._logoutAfterSave = true
                    closeConfirmation.close()
                    patternMemoryNotice.open()
                }
            }

            PopupButton {
                objectName: "noButton"
                x: 134
                y: 184
                width: 80
                text: "NO"
                onClicked: {
                    closeConfirmation.close()
                    if (!window.isClosAccept)
                        window.closeAfterAnswer()
                    else
                        header.setLogout()
                }
            }

            PopupButton {
                objectName: "cancelButton"
                x: 234
                y: 184
                width: 80
                text: "CANCEL"
                onClicked: {
                    closeConfirmation.close()
                    window.isClosAccept = true
                }
            }
        }
    }

    Platform.FileDialog {
        id: saveDialog
        title: "設定を保存"
        fileMode: Platform.FileDialog.SaveFile
        defaultSuffix: "qrtsys"
        nameFilters: ["QR-T2408 System (*.qrtsys)"]
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        onAccepted: header.saveSystemFile(file)
        onRejected: header.saveDialogRejected()
    }

    Platform.FileDialog {
        id: loadDialog
        title: "設定を読み込み"
        fileMode: Platform.FileDialog.OpenFile
        defaultSuffix: "qrtsys"
        nameFilters: ["QR-T2408 System (*.qrtsys)"]
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        onAccepted: header.openSystemFile(file)
    }
}
