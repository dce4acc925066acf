import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The program's only window: header, one loader per tab, the tab footer, the
// login screen over everything while no unit is logged in, and the shared
// popups. Every other document reads the constants and the state below
// through the id `window`.
Window {
    id: window

    // Scale against the 1024-point design; the wide form is 708 high.
    readonly property bool isWide: width * 49 > height * 80
    readonly property int orgWidth: 1024
    readonly property int orgHeight: isWide ? 708 : 748
    readonly property int orgHeightNoWide: 748
    readonly property real ptSize: width * orgHeight < height * 1024 ? width / 1024 : height / orgHeight
    readonly property real ptNoWide: width * 748 < height * 1024 ? width / 1024 : height / 748

    readonly property int analogInputCount: 12
    readonly property int usbInputCount: 2
    readonly property int inputCount: 14
    readonly property int mixCount: 8
    readonly property int outputCount: 4
    readonly property int usbOutputCount: 1
    readonly property int areaCount: 8
    readonly property int controllerCount: 8
    readonly property int areaVolumeCount: 4

    readonly property color enableBlue: "#41ccff"
    readonly property color disableGray: "#828282"
    readonly property Gradient meterGradient: Gradient {
        GradientStop { position: 0.12; color: "#f4ff0b" }
        GradientStop { position: 0.3; color: "#00d700" }
    }
    readonly property Gradient meterBackgroundGradient: Gradient {
        GradientStop { position: 0.12; color: "#494c03" }
        GradientStop { position: 0.3; color: "#004000" }
    }

    property bool g_tab_isComp: true   // input detail view: compressor (true) or EQ
    property bool g_tab_isEq: true     // output detail view: EQ (true) or delay
    property string isBeta: ""
    property var isLocked: [false, false, false, false, false, false, false, false, false]
    property int prevLoginState: 0
    property bool loginTransfer: false
    property int selPreset: 0
    property int currentTab: 1
    property string currentPresetName: ""
    property bool isClosAccept: true

    // Set once the user has answered the offline close question; the close
    // that follows must go through.
    // The tab document made with the window lies under the login screen
    // until a login: it is built in the background so that the window shows
    // sooner. Every tab made later is made at once (its meter calls must
    // follow the tab switch directly).
    property bool _startingUp: comm.loginState !== 2
    property bool _closeAnswered: false
    property int _fitTries: 0

    // The meter switches of each tab, in the order the unit must receive them.
    // In tabs 3 to 8 the one-argument mix call comes first: it is sent at
    // once, so the two-argument call queued behind it with the same path
    // cannot drop it from the send queue. "initialize" and "init" call the
    // tab document's own start function.
    readonly property var _tabMeterCalls: [
        ["initialize", "pre+", "post-", "mix-", "out+"],
        ["pre+", "mix-", "post-", "out-"],
        ["pre-", "post-", "mix-", "out-"],
        ["mix-", "pre-", "post-", "out+", "mix1-"],
        ["mix-", "pre-", "post-", "out-", "mix1-", "gr+", "init"],
        ["mix-", "pre-", "post-", "out-", "mix1-", "gr-", "initialize"],
        ["mix-", "pre-", "post-", "out-", "mix1-", "gr-"],
        ["mix-", "pre-", "post-", "out-", "mix1-", "gr-"],
        ["mix-", "post-", "out-", "mix1-", "gr-"]
    ]
    readonly property var _loginMeterCalls: ["mix-", "mix1+", "pre+", "post-", "out+", "gr-"]

    function changeCurrentTab(tabNo) {
        if (tabNo === currentTab)
            return  // asking about unsaved edits for a tab that stays makes no sense
        if (currentTab === 7 && !extQRT2408.controllerSaveStatus) {
            controllerWarning.requestedTab = tabNo
            controllerWarning.open()
            return
        }
        currentTab = tabNo
    }

    // The header calls this once the user has decided that the window closes.
    function closeAfterAnswer() {
        _closeAnswered = true
        close()
    }

    function _switchMeters(calls, item) {
        for (const call of calls) {
            switch (call) {
            case "pre+": inputQRT2408.setPreMeterEnable(true); break
            case "pre-": inputQRT2408.setPreMeterEnable(false); break
            case "post-": inputQRT2408.setPostMeterEnable(false); break
            case "mix-": mixQRT2408.setMeterEnable(false); break
            case "mix1+": mixQRT2408.setMeterEnable(true, 0); break
            case "mix1-": mixQRT2408.setMeterEnable(false, 0); break
            case "out+": outputQRT2408.setMeterEnable(true); break
            case "out-": outputQRT2408.setMeterEnable(false); break
            case "gr+": outputQRT2408.setCompGrMeterEnable(true); break
            case "gr-": outputQRT2408.setCompGrMeterEnable(false); break
            default: item[call]()
            }
        }
    }

    // Windows only: fit the window and its frame to the desktop. The frame is
    // known only some time after the window is shown; until then its height
    // equals the window's, so try again a few times.
    function _fitToDesktop() {
        const frame = systemQRT2408.frameSize(window)
        if (frame.height <= 0)
            return
        const decoration = frame.height - height
        height = Math.min(Screen.desktopAvailableHeight - decoration, orgHeight)
        width = Math.min(Screen.desktopAvailableWidth, height * 1024 / orgHeight)
        if (decoration === 0 && ++_fitTries < 5)
            fitTimer.start()
    }

    visible: !isEnabledSplash
    title: applicationTitle
    color: "black"
    width: 1184
    height: 666
    minimumWidth: 1184
    maximumWidth: 1184
    minimumHeight: 666
    maximumHeight: 666

    Component.onCompleted: {
        if (Qt.platform.os === "windows") {
            height = Math.min(Screen.desktopAvailableHeight, orgHeight)
            width = Math.min(Screen.desktopAvailableWidth, height * 1024 / orgHeight)
            fitTimer.start()
        }
        udpmachine.udpStartStop(true)
        comm.requestMeter(true)
    }

    onClosing: function(event) {
        if (_closeAnswered || !comm.isDemoMode || comm.loginState !== 2)
            return
        // Offline edits would be lost: ask first, and refuse every further
        // close until the question has been answered.
        event.accepted = false
        if (isClosAccept) {
            isClosAccept = false
            header.openCloseConfPop()
        }
    }

    Timer {
        id: fitTimer
        interval: 1
        onTriggered: window._fitToDesktop()
    }

    Connections {
        target: comm
        function onLoginStateChanged() {
            const state = comm.loginState
            window._startingUp = false
            controllerWarning.close()
            window.currentTab = 0
            if (state === 2) {
                if (!comm.isTransferMode) {
                    window._switchMeters(window._loginMeterCalls, null)
                    udpmachine.udpStartStop(false)
                }
            } else {
                udpmachine.udpStartStop(true)
            }
            if (window.prevLoginState === 2 && state === -1) {
                blackOverlay.visible = true
                disconnectPopup.open()
            }
            window.prevLoginState = state
        }
    }

    Connections {
        target: protocol
        function onNotify_import_end() {
            if (!comm.isTransferMode)
                return
            if (window.loginTransfer) {
                window.loginTransfer = false
                comm.logoutRequest()
            }
            comm.setIsTransferMode(false)
        }
        function onNotify_export_end() {
            comm.setIsTransferMode(false)
        }
        function onNotify_import_failed() {
            window._endFailedTransfer("\n設定の読み込みに失敗しました\nファイルを本体に転送できませんでした")
        }
        function onNotify_export_failed() {
            window._endFailedTransfer("\n設定の保存に失敗しました\nファイルを保存できませんでした")
        }
    }

    // A transfer that failed ends like one that finished (a login made only
    // for it is ended too), and the user is told.
    function _endFailedTransfer(text) {
        if (loginTransfer) {
            loginTransfer = false
            comm.logoutRequest()
        }
        comm.setIsTransferMode(false)
        transferNotice.show(text)
    }

    // Tab documents: each exists only while its tab is current, and every
    // creation switches that tab's meters.
    component TabLoader: Loader {
        property int tab: 0
        width: 1184
        height: 666
        anchors.bottom: parent.bottom
        active: window.currentTab === tab
        asynchronous: window._startingUp
        onLoaded: window._switchMeters(window._tabMeterCalls[tab], item)
    }

    TabLoader {
        id: blockTabLoader
        objectName: "blockTabLoader"
        tab: 0
        sourceComponent: Component { BlockTab {} }
    }

    TabLoader {
        id: inputTabLoader
        objectName: "inputTabLoader"
        tab: 1
        sourceComponent: Component { InputTab {} }
    }

    TabLoader {
        id: matrixTabLoader
        objectName: "matrixTabLoader"
        property int currentMixNumber: 0
        tab: 2
        anchors.fill: parent
        sourceComponent: Component { MatrixTab {} }
    }

    TabLoader {
        id: outputTabLoader
        objectName: "outputTabLoader"
        tab: 3
        sourceComponent: Component { OutputTab {} }
    }

    TabLoader {
        id: outputeqtab
        objectName: "outputeqtab"
        property int currentOutputCh: 0
        tab: 4
        sourceComponent: Component { OutputEqTab {} }
        onCurrentOutputChChanged: {
            if (status === Loader.Ready)
                item.init()
        }
    }

    TabLoader {
        id: hojoTabLoader
        objectName: "hojoTabLoader"
        tab: 5
        sourceComponent: Component { HojoTab {} }
    }

    TabLoader {
        id: tanshiTabLoader
        objectName: "tanshiTabLoader"
        tab: 6
        sourceComponent: Component { TanshiTab {} }
    }

    TabLoader {
        id: controllerTabLoader
        objectName: "controllerTabLoader"
        tab: 7
        sourceComponent: Component { ControllerTab {} }
    }

    TabLoader {
        id: patternTabLoader
        objectName: "patternTabLoader"
        tab: 8
        sourceComponent: Component { PatternTab {} }
    }

    // The lock of the current tab: a mask over the tab area that only says so.
    MouseArea {
        id: tabLockMask
        objectName: "tabLockMask"
        y: 39
        width: 1184
        height: 596
        visible: window.isLocked[window.currentTab] === true
        enabled: !loginScreen.visible
        // Takes the hover too, so no control under the mask lights up.
        hoverEnabled: true
        onClicked: {
            lockNotice.visible = true
            lockNoticeTimer.restart()
        }
    }

    Rectangle {
        id: lockNotice
        objectName: "lockNotice"
        anchors.centerIn: parent
        width: 348
        height: 240
        radius: 15
        color: "#CCCCCC"
        border.color: "black"
        border.width: 3
        visible: false
        Text {
            anchors.centerIn: parent
            text: "このタブはロック中です。"
            font.family: "Noto Sans JP"
            font.pixelSize: 20
            font.bold: true
            color: "black"
        }
    }

    Timer {
        id: lockNoticeTimer
        objectName: "lockNoticeTimer"
        interval: 1000
        onTriggered: lockNotice.visible = false
    }

    TopTab {
        id: header
        objectName: "header"
        patternName: window.currentPresetName
        systemName: systemQRT2408.systemName
        tabLocked: window.isLocked[window.currentTab] === true
        onSystemAreaClicked: {
            systemNamePopup.nameText = systemQRT2408.systemName
            systemNamePopup.open()
        }
        onPatternAreaClicked: {
            patternNamePopup.nameText = comm.isDemoMode ? window.currentPresetName : presetQRT2408.presetCurrentName
            patternNamePopup.open()
        }
    }

    TabSelectFooter {
        id: footer
        anchors.bottom: parent.bottom
    }

    // The tab whose popup masks everything around it (the home tab's popups,
    // the output-EQ tab's confirmations and copy list), or null.
    readonly property var _maskingTab: blockTabLoader.item !== null && blockTabLoader.item.popupShown === true ? blockTabLoader.item
        : outputeqtab.item !== null && outputeqtab.item.popupShown === true ? outputeqtab.item : null

    // A tab's mask reaches over the tab only, but the header and footer lie
    // above it: while the popup shows, they are darkened like the tab and
    // swallow every click here, so no tab switch or header action happens
    // under an open popup.
    Repeater {
        model: window._maskingTab !== null ? [header, footer] : []
        MouseArea {
            objectName: "homeMask" + index
            y: modelData.y
            width: window.width
            height: modelData.height
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
            Rectangle {
                anchors.fill: parent
                color: "black"
                opacity: window._maskingTab === outputeqtab.item ? 0.3 : 0.5
            }
        }
    }

    // Swallows clicks while a name is being entered.
    MouseArea {
        anchors.fill: parent
        visible: systemNamePopup.visible || patternNamePopup.visible
    }

    LoginScreen {
        id: loginScreen
        objectName: "loginScreen"
        anchors.fill: parent
        visible: comm.loginState !== 2 || (comm.isTransferMode && window.loginTransfer)
        Component.onCompleted: udpmachine.loginScreenEnabled()
    }

    // A control that takes the keyboard focus makes itself the victim and
    // shows this area; the next click anywhere takes the focus away again.
    MouseArea {
        id: focusRobber
        objectName: "focusRobber"
        property Item victim: null
        anchors.fill: parent
        visible: false
        onPressed: {
            if (victim)
                victim.focus = false
            victim = null
            visible = false
        }
    }

    Rectangle {
        id: blackOverlay
        objectName: "blackOverlay"
        anchors.fill: parent
        color: "black"
        opacity: 0.4
        visible: false
    }

    NamePopup {
        id: systemNamePopup
        objectName: "systemNamePopup"
        x: 340
        y: 40
        title: "システム名称"
        messagetext: "システム名称を入力してください"
        onOkClicked: {
            systemQRT2408.setSystemName(newName)
            close()
        }
    }

    NamePopup {
        id: patternNamePopup
        objectName: "patternNamePopup"
        x: 800
        y: 40
        title: "パターン名称"
        messagetext: "パターン名称を入力してください"
        onOkClicked: {
            if (comm.isDemoMode)
                window.currentPresetName = newName
            else
                presetQRT2408.setPresetCurrentName(newName)
            close()
        }
    }

    Popup {
        id: controllerWarning
        objectName: "controllerWarning"
        property int requestedTab: 0
        anchors.centerIn: Overlay.overlay
        width: 400
        height: 220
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
            Image {
                x: 24
                y: 52
                width: 56
                height: 49
                sourceSize: Qt.size(56, 49)
                source: "Resource/controller/caution.svg"
            }

            Text {
                objectName: "controllerWarningText"
                x: 92
                y: 34
                width: parent.width - 100
                horizontalAlignment: Text.AlignHCenter
                text: comm.isDemoMode ? "コントローラー画面の変更内容が\n保存されていません。\n移動してもよろしいですか？"
                                      : "CONTROLLER画面の変更内容が\n本体に保存されていません。\n移動してもよろしいですか？"
                font.family: "Noto Sans JP"
                font.pixelSize: 16
                font.bold: true
                color: "black"
            }

            PopupButton {
                objectName: "okButton"
                x: 90
                y: 166
                text: "OK"
                onClicked: {
                    extQRT2408.clearController()
                    window.currentTab = controllerWarning.requestedTab
                    controllerWarning.close()
                }
            }

            PopupButton {
                objectName: "cancelButton"
                x: 210
                y: 166
                text: "CANCEL"
                onClicked: controllerWarning.close()
            }
        }
    }

    NoticePopup {
        id: disconnectPopup
        objectName: "disconnectPopup"
        message: "QR-T2408との接続が切断されました\nログイン画面に戻ります"
        messageSize: 16
        onOkClicked: blackOverlay.visible = false
    }

    NoticePopup {
        id: transferNotice
        objectName: "transferNotice"
    }
}
