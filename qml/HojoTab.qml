import QtQuick 2.15
import QtQuick.Controls 2.15
import "BlockLayout.js" as Layout

// The auxiliary tab: announce and music auto-muting (inputs, level, hold
// times), the howling suppressor (inputs, measurement and its result) and
// the presets of the pattern switches A to D, with buttons that recall them.
// Controls only call the models' setters; the unit's reports (offline the
// echo) change what is shown.
Item {
    id: hojotab

    readonly property int amutingLevelMax: 5
    readonly property int amutingLevelMin: 0
    readonly property var amutingLevelList: ["-3", "-6", "-12", "-18", "-24", "-INF"]
    readonly property real amutingReleaseMax: 5.0
    readonly property real amutingReleaseMin: 0.1
    readonly property real amutingReleaseStep: 0.5
    property int selectedPreset: 0     // pattern-switch row (0 = A .. 3 = D) shown as active
    property int localHsupMeasure: 0   // last progress report while the tab is open; 0 shows nothing

    readonly property bool _linked: inputQRT2408.anlginStlink[6] === true
    property bool _offlineNotice: false

    width: 1184
    height: 666

    // Takes the first of A-D holding the current preset (keeps the row when
    // none does) and forgets any measurement report from before.
    function initialize() {
        var current = presetQRT2408.currentPreset
        for (var row = 0; row < 4; ++row) {
            if (_patternPreset(row) === current) {
                selectedPreset = row
                break
            }
        }
        localHsupMeasure = 0
    }

    function _patternPreset(row) {
        switch (row) {
        case 0: return auxQRT2408.patternSwPatternA
        case 1: return auxQRT2408.patternSwPatternB
        case 2: return auxQRT2408.patternSwPatternC
        default: return auxQRT2408.patternSwPatternD
        }
    }

    function _setPatternPreset(row, p) {
        switch (row) {
        case 0: auxQRT2408.setPatternSwPatternA(p); break
        case 1: auxQRT2408.setPatternSwPatternB(p); break
        case 2: auxQRT2408.setPatternSwPatternC(p); break
        default: auxQRT2408.setPatternSwPatternD(p)
        }
    }

    // Recalls the preset of pattern switch `row`. A switch the unit has not
    // reported holds 0: "PRESET/LOAD:0" online and block -1 offline make no
    // sense, so such a button does nothing.
    function loadPattern(row) {
        var p = _patternPreset(row)
        if (!Layout.isPreset(p))
            return
        if (comm.isDemoMode)
            presetQRT2408.loadOfflineModePreset(p - 1, inputQRT2408, outputQRT2408, mixQRT2408, auxQRT2408,
                                                remoteioQRT2408, extQRT2408, systemQRT2408)
        else
            presetQRT2408.loadPreset(p)
        window.currentPresetName = presetQRT2408.presetName[p - 1]
        selectedPreset = row
        initialize()
    }

    // The next hold time from the model's text in the given direction, as
    // text with one decimal; "" when there is no step (at a bound, or a text
    // that is no number). 0.1 and 0.5 are neighbours; between them and 5.0
    // the step is 0.5, and a value off that grid never steps past a bound.
    function releaseStep(value, direction) {
        var text = String(value).trim()
        var v = Number(text)
        if (text === "" || isNaN(v))
            return ""
        var next
        if (direction > 0) {
            if (!(v < amutingReleaseMax))
                return ""
            next = Math.abs(v - amutingReleaseMin) < 1e-6 ? 0.5 : v + amutingReleaseStep
            next = Math.min(next, amutingReleaseMax)
        } else {
            if (!(v > amutingReleaseMin))
                return ""
            next = Math.abs(v - 0.5) < 1e-6 ? amutingReleaseMin : v - amutingReleaseStep
            next = Math.max(next, amutingReleaseMin)
        }
        return next.toFixed(1)
    }

    // One step of the announce (music false) or music hold time; false when
    // there was none to make.
    function stepRelease(music, direction) {
        var next = releaseStep(music ? auxQRT2408.auxMMutingRelease : auxQRT2408.auxAMutingRelease, direction)
        if (next === "")
            return false
        if (music)
            auxQRT2408.setAuxMMutingRelease(next)
        else
            auxQRT2408.setAuxAMutingRelease(next)
        return true
    }

    function stepLevel(direction) {
        var level = auxQRT2408.auxAMutingLevel
        var next = level + (direction > 0 ? -1 : 1)   // up goes towards "-3"
        if (next < amutingLevelMin || next > amutingLevelMax)
            return
        auxQRT2408.setAuxAMutingLevel(amutingLevelList[next])
    }

    function startMeasure() {
        if (comm.isDemoMode) {
            _offlineNotice = true
            offlinetrigger.restart()
            return
        }
        auxQRT2408.setHsupMeasure(true)
    }

    Connections {
        target: auxQRT2408
        function onPatternSwPatternAChanged() { hojotab.initialize() }
        function onPatternSwPatternBChanged() { hojotab.initialize() }
        function onPatternSwPatternCChanged() { hojotab.initialize() }
        function onPatternSwPatternDChanged() { hojotab.initialize() }
        function onHsupProgressChanged() { hojotab.localHsupMeasure = auxQRT2408.hsupProgress }
    }

    Connections {
        target: presetQRT2408
        function onCurrentPresetChanged() { hojotab.initialize() }
    }

    // Holding a hold-time arrow repeats its step from the model's latest value.
    Timer {
        id: amrelTimer
        objectName: "amrelTimer"
        property int direction: 1
        interval: 100
        repeat: true
        onTriggered: {
            if (!hojotab.stepRelease(false, direction))
                stop()
        }
    }

    Timer {
        id: mmrelTimer
        objectName: "mmrelTimer"
        property int direction: 1
        interval: 100
        repeat: true
        onTriggered: {
            if (!hojotab.stepRelease(true, direction))
                stop()
        }
    }

    Timer {
        id: offlinetrigger
        objectName: "offlinetrigger"
        interval: 1000
        onTriggered: hojotab._offlineNotice = false
    }

    component Panel: Rectangle {
        property string title: ""
        y: 39
        width: 288
        height: 594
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

    component Arrow: Rectangle {
        id: arrow
        property bool up: true
        readonly property alias pressed: arrowArea.pressed
        signal clicked()
        signal held()
        signal released()
        width: 34
        height: 22
        radius: 3
        color: arrowArea.pressed ? "#797979" : arrowArea.containsMouse ? "#F4F4F4" : "#BFBFBF"
        border.width: 1
        border.color: "#797979"
        Triangle {
            anchors.centerIn: parent
            width: 12
            height: 12
            rotation: arrow.up ? -90 : 90
            strokeColor: "#262626"
            fillColor: "#262626"
        }
        MouseArea {
            id: arrowArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: arrow.clicked()
            onPressAndHold: arrow.held()
            onReleased: arrow.released()
            onCanceled: arrow.released()
        }
    }

    // A caption, a value box with its unit and the up and down arrows.
    component ValueControl: Item {
        id: control
        property string caption: ""
        property string value: ""
        property string unit: ""
        property color boxColor: "white"
        signal stepUp()
        signal stepDown()
        signal holdUp()
        signal holdDown()
        signal releasedArrow()
        width: 260
        height: 52
        Text {
            width: 110
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: control.caption
            font.family: "Noto Sans JP"
            font.pixelSize: 13
            font.bold: true
            color: "white"
        }
        Rectangle {
            x: 112
            y: 7
            width: 74
            height: 38
            radius: 3
            color: control.boxColor
            Text {
                objectName: "valueText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: control.value
                font.family: "Noto Sans"
                font.pixelSize: 18
                font.bold: true
                color: "black"
            }
        }
        Text {
            x: 190
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: control.unit
            font.family: "Noto Sans JP"
            font.pixelSize: 14
            font.bold: true
            color: "white"
        }
        Arrow {
            objectName: "upArrow"
            x: 222
            y: 3
            up: true
            onClicked: control.stepUp()
            onHeld: control.holdUp()
            onReleased: control.releasedArrow()
        }
        Arrow {
            objectName: "downArrow"
            x: 222
            y: 27
            up: false
            onClicked: control.stepDown()
            onHeld: control.holdDown()
            onReleased: control.releasedArrow()
        }
    }

    // The press-and-hold of a hold-time arrow: repeats only when the first
    // step is allowed.
    function _hold(timer, music, direction) {
        if (releaseStep(music ? auxQRT2408.auxMMutingRelease : auxQRT2408.auxAMutingRelease, direction) === "")
            return
        timer.direction = direction
        timer.start()
    }

    function _releaseText(value) {
        var v = Number(value)
        return String(value).trim() === "" || isNaN(v) ? String(value) : v.toFixed(1)
    }

    // ---- announce muting ----
    Panel {
        objectName: "announcePanel"
        x: 0
        title: "アナウンス\nミューティング起動入力選択"

        Column {
            x: 30
            y: 70
            spacing: 6
            Repeater {
                objectName: "announceRows"
                model: hojotab._linked ? 6 : 8
                HojoTabCheckbox {
                    objectName: "announceRow" + (index + 1)
                    text: "MONO " + (index + 1)
                    checked: inputQRT2408.anlginAmuting[index] === true
                    chName: {
                        var name = inputQRT2408.anlginName[index]
                        return name === undefined ? "" : name
                    }
                    onClicked: inputQRT2408.setAnlginAmuting(index, !checked)
                }
            }
        }

        ValueControl {
            objectName: "levelControl"
            x: 14
            y: 432
            caption: "ミューティング\nレベル"
            value: {
                var text = hojotab.amutingLevelList[auxQRT2408.auxAMutingLevel]
                return text === undefined ? "" : text
            }
            unit: "dB"
            boxColor: "#BDE3FF"
            onStepUp: hojotab.stepLevel(1)
            onStepDown: hojotab.stepLevel(-1)
        }

        ValueControl {
            objectName: "announceReleaseControl"
            x: 14
            y: 512
            caption: "ミューティング\nホールド時間"
            value: hojotab._releaseText(auxQRT2408.auxAMutingRelease)
            unit: "秒"
            boxColor: "#FFF4B8"
            onStepUp: hojotab.stepRelease(false, 1)
            onStepDown: hojotab.stepRelease(false, -1)
            onHoldUp: hojotab._hold(amrelTimer, false, 1)
            onHoldDown: hojotab._hold(amrelTimer, false, -1)
            onReleasedArrow: amrelTimer.stop()
        }
    }

    // ---- music muting ----
    Panel {
        objectName: "musicPanel"
        x: 300
        title: "ミュージック\nミューティング起動入力選択"

        Column {
            x: 30
            y: 70
            spacing: 6
            Repeater {
                objectName: "musicRows"
                model: 4
                HojoTabCheckbox {
                    objectName: "musicRow" + (index + 1)
                    text: "STEREO " + (index + 1)
                    checked: inputQRT2408.anlginMmuting[8 + index] === true
                    chName: {
                        var name = inputQRT2408.anlginName[8 + index]
                        return name === undefined ? "" : name
                    }
                    onClicked: inputQRT2408.setAnlginMmuting(8 + index, !checked)
                }
            }
        }

        ValueControl {
            objectName: "musicReleaseControl"
            x: 14
            y: 512
            caption: "ミューティング\nホールド時間"
            value: hojotab._releaseText(auxQRT2408.auxMMutingRelease)
            unit: "秒"
            boxColor: "#FFF4B8"
            onStepUp: hojotab.stepRelease(true, 1)
            onStepDown: hojotab.stepRelease(true, -1)
            onHoldUp: hojotab._hold(mmrelTimer, true, 1)
            onHoldDown: hojotab._hold(mmrelTimer, true, -1)
            onReleasedArrow: mmrelTimer.stop()
        }
    }

    // ---- howling suppressor ----
    Panel {
        objectName: "hsupPanel"
        x: 596
        title: "ハウリングサプレッサー"

        Column {
            x: 30
            y: 70
            spacing: 6
            Repeater {
                objectName: "hsupRows"
                model: hojotab._linked ? 6 : 8
                HojoTabCheckbox {
                    objectName: "hsupRow" + (index + 1)
                    text: "MONO " + (index + 1)
                    checked: inputQRT2408.anlginHsup[index] === true
                    chName: {
                        var name = inputQRT2408.anlginName[index]
                        return name === undefined ? "" : name
                    }
                    onClicked: inputQRT2408.setAnlginHsup(index, !checked)
                }
            }
        }

        SettingsButton {
            objectName: "measureButton"
            x: 88
            y: 440
            width: 112
            height: 27
            pixelSize: 14
            text: "計測スタート"
            onClicked: hojotab.startMeasure()
        }
    }

    // ---- pattern switches ----
    Panel {
        objectName: "patternPanel"
        x: 892
        title: "パターンSW割り当て"

        Repeater {
            model: ["A", "B", "C", "D"]

            Item {
                id: patternRow
                objectName: "pattern" + modelData
                readonly property int row: index
                readonly property int preset: hojotab._patternPreset(row)
                readonly property bool lit: presetQRT2408.currentPreset === preset && hojotab.selectedPreset === row
                x: 20
                y: 96 + 54 * index
                width: 248
                height: 30

                Rectangle {
                    objectName: "letterButton"
                    width: 36
                    height: 30
                    radius: 3
                    color: patternRow.lit ? "#22A1FF" : "#8B8B8B"
                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        font.family: "Noto Sans"
                        font.pixelSize: 20
                        font.bold: true
                        color: "black"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: hojotab.loadPattern(patternRow.row)
                    }
                }

                PresetSelectCombobox {
                    id: selector
                    objectName: "selector"
                    x: 50
                    currentIndex: patternRow.preset - 1
                    onActivated: function(chosen) {
                        hojotab._setPatternPreset(patternRow.row, chosen + 1)
                        // Shows the switch as the unit has it, also when the
                        // unit did not take the choice.
                        currentIndex = Qt.binding(function() { return patternRow.preset - 1 })
                    }
                }
            }
        }
    }

    // ---- measurement and notices ----
    MouseArea {
        objectName: "mask"
        anchors.fill: parent
        visible: progressPopup.visible || failurePopup.visible || noPointPopup.visible || offlineNotice.visible
        hoverEnabled: true
        onWheel: {}
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.5
        }
    }

    component Notice: Rectangle {
        property string message: ""
        property int messageSize: 16
        property int messageY: 40
        default property alias extra: noticeBody.data
        anchors.centerIn: parent
        width: 348
        height: 240
        radius: 15
        color: "#CCCCCC"
        border.color: "black"
        border.width: 3
        MouseArea {
            anchors.fill: parent
        }
        Text {
            objectName: "messageText"
            x: 4
            y: parent.messageY
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            text: parent.message
            font.family: "Noto Sans JP"
            font.pixelSize: parent.messageSize
            font.bold: true
            color: "black"
        }
        Item {
            id: noticeBody
            anchors.fill: parent
        }
    }

    Notice {
        id: progressPopup
        objectName: "progressPopup"
        visible: auxQRT2408.hsupMeasure && hojotab.localHsupMeasure > 0
        message: "MONO " + Math.round(hojotab.localHsupMeasure) + " を計測しています\nしばらくお待ちください"
        messageSize: 20
        ProgressBar {
            x: (348 - 280) / 2
            y: 140
            width: 280
            indeterminate: progressPopup.visible
        }
        PopupButton {
            objectName: "stopButton"
            x: 124
            y: 184
            text: "中止"
            onClicked: auxQRT2408.setHsupMeasure(false)
        }
    }

    Notice {
        id: failurePopup
        objectName: "failurePopup"
        visible: auxQRT2408.hsupProgress === -1 && hojotab.localHsupMeasure === -1
        message: "ハウリングサプレッサーの測定に\n失敗しました"
        PopupButton {
            objectName: "okButton"
            x: 124
            y: 184
            text: "OK"
            onClicked: hojotab.localHsupMeasure = 0
        }
    }

    Notice {
        id: noPointPopup
        objectName: "noPointPopup"
        visible: auxQRT2408.hsupProgress === -2 && hojotab.localHsupMeasure === -2
        message: "ハウリングポイントは\n見つかりませんでした"
        PopupButton {
            objectName: "okButton"
            x: 124
            y: 184
            text: "OK"
            onClicked: hojotab.localHsupMeasure = 0
        }
    }

    Notice {
        id: offlineNotice
        objectName: "offlineNotice"
        visible: hojotab._offlineNotice
        message: "オフラインです"
        messageSize: 20
        messageY: 100
    }
}
