import QtQuick 2.15
import QtQuick.Controls 2.15

// The controller tab: the wall-controller system switch, and for the chosen
// one of the 8 wall controllers whether it may be operated, its mode, its
// target or mute function, its display-off delay and its sources. Edits
// change only the model's edited copy; "設定保存" sends all of them. The main
// window asks before the tab is left with edits that were not saved.
Item {
    id: controllertab

    property int currentNo: 0   // the chosen controller, 0-7

    readonly property int _mode: _int(extQRT2408.controllerMode[currentNo])
    // "input" (modes 1, 2), "output" (3, 4), "pattern" (5, 6), "" otherwise.
    readonly property string _kind: _mode === 1 || _mode === 2 ? "input"
                                  : _mode === 3 || _mode === 4 ? "output"
                                  : _mode === 5 || _mode === 6 ? "pattern" : ""
    // Modes that choose with the numbered keys show 4 sources, modes that
    // step through a list 8.
    readonly property int _rowCount: _mode === 1 || _mode === 3 || _mode === 6 ? 4
                                   : _mode === 2 || _mode === 4 || _mode === 5 ? 8 : 0
    readonly property bool _numberedKeys: _rowCount === 4

    readonly property var modeNames: ["入力音量調節 - 選択", "入力音量調節 - 順送り", "出力音量調節",
                                      "出力音量調節 - 順送り", "パターン切り換え", "パターン切り換え - 選択"]
    readonly property var lcdSeconds: [0, 1, 3, 5, 10, 15, 30, 45, 60, 180, 300, 600, 900, 1800, 2700, 3600]
    readonly property var lcdTexts: ["常に点灯", "1秒後", "3秒後", "5秒後", "10秒後", "15秒後", "30秒後", "45秒後",
                                     "1分後", "3分後", "5分後", "10分後", "15分後", "30分後", "45分後", "60分後"]

    width: 1184
    height: 666

    function _int(v) {
        var n = Number(v)
        return isNaN(n) ? 0 : n
    }

    function _text(v) {
        return v === undefined || v === null ? "" : String(v)
    }

    // The number that follows a prefix ("ANLGIN12" after "ANLGIN" gives 12);
    // 0 when none does.
    function _numberAfter(text, prefix) {
        var n = parseInt(text.substring(prefix.length), 10)
        return isNaN(n) ? 0 : n
    }

    function _startsWith(text, prefix) {
        return text.toUpperCase().indexOf(prefix) === 0
    }

    // The input's name of a source text "ANLGIN<m>" or "USBIN1".
    function getChName(selName) {
        var s = _text(selName)
        if (_startsWith(s, "ANLGIN")) {
            var m = parseInt(s.substring(6, 8), 10)
            return _text(inputQRT2408.anlginName[m - 1])
        }
        if (_startsWith(s, "USBIN"))
            return _text(inputQRT2408.usbinName[0])
        return ""
    }

    // The output's name of a source text "OUT<m>" or "OUTUSB1".
    function getChOutName(selName) {
        var s = _text(selName)
        if (_startsWith(s, "OUTUSB"))
            return _text(outputQRT2408.usboutName[0])
        if (_startsWith(s, "OUT")) {
            var m = _numberAfter(s, "OUT")
            return m >= 1 ? _text(outputQRT2408.anlgoutName[m - 1]) : ""
        }
        return ""
    }

    // The preset's name of a source text "PATTERN<m>".
    function getPatternName(selName) {
        var s = _text(selName)
        if (_startsWith(s, "PATTERN")) {
            var m = _numberAfter(s, "PATTERN")
            return m >= 1 ? _text(presetQRT2408.presetName[m - 1]) : ""
        }
        return ""
    }

    function source(k) {
        return _text(extQRT2408.controllerSrcSelectSrc[currentNo * window.controllerCount + k])
    }

    // The upper text of a source row.
    function sourceLabel(entry) {
        var s = _text(entry)
        if (_kind === "input") {
            if (_startsWith(s, "USBIN"))
                return "USB IN"
            if (_startsWith(s, "ANLGIN")) {
                var m = _numberAfter(s, "ANLGIN")
                if (m >= 1 && m <= 8)
                    return "MONO IN " + m
                if (m >= 9 && m <= 12)
                    return "STEREO IN " + (m - 8)
            }
        } else if (_kind === "output") {
            if (_startsWith(s, "OUTUSB"))
                return "USB OUT"
            if (_startsWith(s, "OUT")) {
                var o = _numberAfter(s, "OUT")
                if (o >= 1 && o <= 4)
                    return "OUT " + o
            }
        } else if (_kind === "pattern") {
            if (_startsWith(s, "PATTNAME"))
                return "現在のパターン名称が"
            if (_startsWith(s, "PATTERN")) {
                var p = _numberAfter(s, "PATTERN")
                if (p >= 1 && p <= 16)
                    return "パターン " + p
            }
        }
        return "OFF"
    }

    function sourceName(entry) {
        var s = _text(entry)
        if (_kind === "input")
            return getChName(s)
        if (_kind === "output")
            return getChOutName(s)
        if (_startsWith(s, "PATTNAME"))
            return "表示されます"
        return getPatternName(s)
    }

    // The picker entry a source text stands for: inputs 1-12 and 13 (USB),
    // outputs 1-4 and 5 (USB), patterns 1-16; 0 for "OFF" and anything else.
    function entryNumber(kind, entry) {
        var s = _text(entry)
        if (kind === "input") {
            if (_startsWith(s, "ANLGIN"))
                return _numberAfter(s, "ANLGIN")
            if (_startsWith(s, "USBIN"))
                return _numberAfter(s, "USBIN") + 12
        } else if (kind === "output") {
            if (_startsWith(s, "OUTUSB"))
                return _numberAfter(s, "OUTUSB") + 4
            if (_startsWith(s, "OUT"))
                return _numberAfter(s, "OUT")
        } else if (kind === "pattern") {
            if (_startsWith(s, "PATTERN"))
                return _numberAfter(s, "PATTERN")
        }
        return 0
    }

    function openPicker(row) {
        var picker = _kind === "input" ? inputPicker : _kind === "output" ? outputPicker : patternPicker
        picker.selectedNo = row
        picker.selectedSrc = entryNumber(_kind, source(row))
        picker.open()
    }

    function _statusImage(c) {
        if (!systemQRT2408.wallContPower)
            return "Resource/controller/kabekon_disable.svg"
        if (extQRT2408.controllerConnectionStatus[c] !== true)
            return ""
        return extQRT2408.realControllerEnable[c] === true ? "Resource/controller/kabekon_on.svg"
                                                           : "Resource/controller/kabekon_off.svg"
    }

    // ---- header row ----
    Rectangle {
        y: 39
        width: 1184
        height: 67
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3C3C3C" }
            GradientStop { position: 1.0; color: "#141414" }
        }
    }

    component HeaderText: Text {
        height: 44
        verticalAlignment: Text.AlignVCenter
        font.family: "Noto Sans JP"
        font.pixelSize: 15
        font.bold: true
        color: "white"
    }

    HeaderText {
        x: 27
        y: 50
        text: "システムを有効にします"
    }

    ControllerSwitch {
        objectName: "systemSwitch"
        x: 220
        y: 50
        on: systemQRT2408.wallContPower
        onClicked: systemQRT2408.setWallContPower(!systemQRT2408.wallContPower)
    }

    HeaderText {
        objectName: "saveText"
        x: 540
        y: 50
        width: 505
        horizontalAlignment: Text.AlignRight
        text: comm.isDemoMode ? "コントローラーの編集内容を現在の設定に保存します"
                              : "コントローラーの編集内容をQR-T2408に保存します"
    }

    Rectangle {
        id: saveButton
        objectName: "saveButton"
        readonly property bool pending: !extQRT2408.controllerSaveStatus
        x: 1061
        y: 52
        width: 96
        height: 40
        radius: 3
        color: pending ? (saveArea.pressed ? "#1577C2" : "#22A1FF") : "#D9D9D9"
        border.width: pending ? 2 : 1
        border.color: pending ? "black" : "#8B8B8B"

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "設定保存"
            font.family: "Noto Sans JP"
            font.pixelSize: 15
            font.bold: true
            color: saveButton.pending ? "black" : "#8B8B8B"
        }

        MouseArea {
            id: saveArea
            anchors.fill: parent
            onClicked: {
                if (!extQRT2408.controllerSaveStatus)
                    extQRT2408.saveController()
            }
        }
    }

    // ---- controller column ----
    Column {
        x: 27
        y: 106
        spacing: 11

        Repeater {
            model: 8

            Rectangle {
                objectName: "controller" + (index + 1)
                readonly property bool chosen: controllertab.currentNo === index
                readonly property string picture: controllertab._statusImage(index)
                width: 124
                height: 55
                radius: 8
                color: chosen ? "#7E7E7E" : "#222222"

                Text {
                    x: 12
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: index + 1
                    font.family: "Noto Sans"
                    font.pixelSize: 22
                    font.bold: true
                    color: parent.chosen ? "white" : "#8B8B8B"
                }

                Image {
                    objectName: "statusImage"
                    x: (parent.width - width) / 2
                    y: (parent.height - height) / 2
                    width: 40
                    height: 44
                    sourceSize: Qt.size(40, 44)
                    source: parent.picture
                    visible: parent.picture !== ""
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: controllertab.currentNo = index
                }
            }
        }
    }

    // ---- settings of the chosen controller ----
    component Caption: Text {
        x: 16
        font.family: "Noto Sans JP"
        font.pixelSize: 14
        font.bold: true
        color: "white"
    }

    Rectangle {
        objectName: "settingsPanel"
        x: 142
        y: 106
        width: 1015
        height: 525
        color: "#7E7E7E"

        Caption {
            y: 22
            text: "■選択中のコントローラーの操作を有効にします"
        }

        ControllerSwitch {
            objectName: "enableSwitch"
            x: 16
            y: 50
            on: extQRT2408.controllerEnable[controllertab.currentNo] === true
            onClicked: extQRT2408.setControllerEnable(controllertab.currentNo, !on)
        }

        Caption {
            y: 122
            text: "■コントローラーの操作モードを切り替えます"
        }

        ControllerComboBox {
            objectName: "modeBox"
            x: 16
            y: 150
            model: controllertab.modeNames
            // The open list offers modes 1, 2, 3 and 5; a controller reported
            // in mode 4 or 6 still shows its mode.
            hiddenIndexes: [3, 5]
            currentIndex: controllertab._mode - 1
            onActivated: function(i) {
                extQRT2408.setControllerMode(controllertab.currentNo, i + 1)
                extQRT2408.resetControllerSrcSelect(controllertab.currentNo, i + 1)
            }
        }

        Caption {
            y: 206
            visible: controllertab._kind === "input"
            text: "■コントローラーで制御する拡声ポイントを\n選択します"
        }

        ControllerComboBox {
            objectName: "targetBox"
            x: 16
            y: 252
            visible: controllertab._kind === "input"
            model: ["OUT1", "OUT2", "OUT3", "OUT4"]
            rightTexts: outputQRT2408.anlgoutName
            // Only the digit counts, so the unit's start value "MIX1" shows as OUT1.
            currentIndex: {
                var target = controllertab._text(extQRT2408.controllerTarget[controllertab.currentNo])
                var n = parseInt(target.substring(3), 10)
                return n >= 1 && n <= 4 ? n - 1 : 0
            }
            onActivated: function(i) {
                extQRT2408.setControllerTarget(controllertab.currentNo, "OUT" + (i + 1))
            }
        }

        Caption {
            y: 206
            visible: controllertab._kind === "output"
            text: "■コントローラーのミュート機能を有効にします"
        }

        ControllerSwitch {
            objectName: "muteSwitch"
            x: 16
            y: 236
            visible: controllertab._kind === "output"
            on: extQRT2408.controllerMuteFunction[controllertab.currentNo] === true
            onClicked: extQRT2408.setControllerMuteFunction(controllertab.currentNo, !on)
        }

        Caption {
            y: 312
            text: "■コントローラー画面の消灯時間を設定します"
        }

        ControllerComboBox {
            objectName: "lcdBox"
            x: 16
            y: 340
            model: controllertab.lcdTexts
            currentIndex: Math.max(0, controllertab.lcdSeconds.indexOf(
                                       controllertab._int(extQRT2408.controllerLcdOffTimer[controllertab.currentNo])))
            onActivated: function(i) {
                extQRT2408.setControllerLcdOffTimer(controllertab.currentNo, controllertab.lcdSeconds[i])
            }
        }
    }

    // ---- sources of the chosen controller ----
    Rectangle {
        id: sourcePanel
        objectName: "sourcePanel"
        x: 496
        y: 106
        width: 661
        height: 525
        color: "black"

        Text {
            objectName: "sourceHint"
            x: sourcePanel.width - width - 16
            y: 14
            text: controllertab._kind === "input" ? "入力を設定します"
                : controllertab._kind === "output" ? "出力を設定します"
                : controllertab._kind === "pattern" ? "パターンを設定します" : ""
            font.family: "Noto Sans JP"
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }

        Text {
            objectName: "modeTitle"
            x: 20
            y: 6
            text: ["", "入力ー選択", "入力ー順送り", "出力音量調整", "", "パターン切り換え", ""][controllertab._mode] || ""
            font.family: "Noto Sans JP"
            font.pixelSize: 36
            font.bold: true
            color: "#4E4E4E"
        }

        Image {
            id: illustration
            objectName: "illustration"
            x: 60
            y: 70
            width: 240
            height: 300
            sourceSize: Qt.size(240, 300)
            source: "Resource/controller/kabekon_illust.svg"
            visible: controllertab._kind !== ""

            // The four keys of the picture, left to right and top to bottom.
            readonly property var keys: [Qt.point(30, 148), Qt.point(128, 148), Qt.point(30, 218), Qt.point(128, 218)]

            Repeater {
                model: controllertab._numberedKeys ? 4 : 0
                Text {
                    x: illustration.keys[index].x
                    y: illustration.keys[index].y
                    width: 82
                    height: 56
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: index + 1
                    font.family: "Noto Sans"
                    font.pixelSize: 26
                    font.bold: true
                    color: "#3A3A3A"
                }
            }

            Item {
                objectName: "stepKeys"
                anchors.fill: parent
                visible: !controllertab._numberedKeys

                Image {
                    x: illustration.keys[0].x + 25
                    y: illustration.keys[0].y + 12
                    width: 32
                    height: 32
                    sourceSize: Qt.size(32, 32)
                    source: "Resource/controller/arrow_up.svg"
                }
                Image {
                    x: illustration.keys[1].x + 25
                    y: illustration.keys[1].y + 12
                    width: 32
                    height: 32
                    sourceSize: Qt.size(32, 32)
                    source: "Resource/controller/arrow_down.svg"
                }
                Text {
                    x: illustration.keys[2].x
                    y: illustration.keys[2].y
                    width: 82
                    height: 56
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "キャンセル"
                    font.family: "Noto Sans JP"
                    font.pixelSize: 13
                    font.bold: true
                    color: "#3A3A3A"
                }
                Text {
                    x: illustration.keys[3].x
                    y: illustration.keys[3].y
                    width: 82
                    height: 56
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "確定"
                    font.family: "Noto Sans JP"
                    font.pixelSize: 15
                    font.bold: true
                    color: "#3A3A3A"
                }
            }
        }

        // Stepping through the sources in order.
        Image {
            x: 330
            y: 200
            width: 48
            height: 32
            sourceSize: Qt.size(48, 32)
            source: "Resource/controller/arrow_Forward.svg"
            visible: controllertab._kind !== "" && !controllertab._numberedKeys
        }

        Item {
            objectName: "note"
            x: 20
            y: 392
            width: 380
            height: 120
            visible: controllertab._kind !== ""

            Text {
                objectName: "noteText"
                text: controllertab._kind === "input"
                      ? "日本語の入力名称はコントローラーの画面に\n表示できません。\n\nステレオソースを使用する場合は\n"
                        + "\u3000".repeat(18) + " を\nオフにしてください"
                      : controllertab._kind === "output"
                        ? "日本語の出力名称はコントローラーの画面に\n表示できません。\n\n使用する出力の\n"
                          + "\u3000".repeat(19) + " を\nオフにしてください"
                        : "日本語のパターン名称はコントローラーの画面に\n表示できません。"
                font.family: "Noto Sans JP"
                font.pixelSize: 12
                font.bold: true
                color: "white"
            }
            // Fills the gap the note leaves in its fifth line.
            Text {
                visible: controllertab._kind === "input" || controllertab._kind === "output"
                text: controllertab._kind === "input" ? "\n\n\n\nINPUT画面のフェーダーリンク(F.LINK)"
                                                      : "\n\n\n\nOUTPUT画面のフェーダーリンク(F.LINK)"
                font.family: "Noto Sans JP"
                font.pixelSize: 12
                font.bold: true
                color: "#FF8FC7"
            }
        }

        // The key number of each source row, in the modes with numbered keys.
        Repeater {
            model: controllertab._numberedKeys ? 4 : 0
            Text {
                x: 388
                y: 61 + 54 * index
                width: 18
                height: 40
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: index + 1
                font.family: "Noto Sans"
                font.pixelSize: 18
                font.bold: true
                color: "white"
            }
        }
    }

    // Rows placed by their index, so that rows made anew for another mode
    // stand in place at once.
    Item {
        objectName: "sourceRows"
        x: 908
        y: 167

        Repeater {
            objectName: "sourceRepeater"
            model: controllertab._rowCount

            Rectangle {
                objectName: "source" + (index + 1)
                readonly property string entry: controllertab.source(index)
                // In pattern switching by steps the first source always shows
                // the current pattern's name.
                readonly property bool fixed: controllertab._mode === 5 && index === 0
                readonly property string upper: fixed ? "現在のパターン名称が" : controllertab.sourceLabel(entry)
                readonly property string lower: fixed ? "表示されます" : controllertab.sourceName(entry)
                y: index * 54
                width: 216
                height: 40
                color: "#AAAAAA"

                Triangle {
                    x: 6
                    y: 15
                    width: 10
                    height: 10
                    visible: !parent.fixed
                    strokeColor: "black"
                    fillColor: "black"
                }

                Text {
                    objectName: "upperText"
                    x: 24
                    y: 1
                    width: parent.width - 30
                    height: 19
                    verticalAlignment: Text.AlignVCenter
                    text: parent.upper
                    elide: Text.ElideRight
                    font.family: "Noto Sans JP"
                    font.pixelSize: 13
                    font.bold: true
                    color: "black"
                }

                Rectangle {
                    x: 24
                    y: 20
                    width: parent.width - 30
                    height: 1
                    visible: !parent.fixed
                    color: "black"
                }

                Text {
                    objectName: "lowerText"
                    x: 24
                    y: 21
                    width: parent.width - 30
                    height: 18
                    verticalAlignment: Text.AlignVCenter
                    text: parent.lower
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: "Noto Sans JP"
                    font.pixelSize: 12
                    font.bold: true
                    color: "#262626"
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: !parent.fixed
                    onClicked: controllertab.openPicker(index)
                }
            }
        }
    }

    // ---- pickers ----
    function _entry(upper, lower, value, usable) {
        return { upper: upper, lower: _text(lower), value: value, enabled: usable !== false }
    }

    ControllerSourcePicker {
        id: inputPicker
        objectName: "inputPicker"
        x: 705
        y: 166
        entries: {
            var list = [controllertab._entry("OFF", "", "OFF")]
            var linked = inputQRT2408.anlginStlink[6] === true
            for (var j = 1; j <= 12; ++j) {
                list.push(controllertab._entry(j <= 8 ? "MONO IN " + j : "STEREO IN " + (j - 8),
                                               inputQRT2408.anlginName[j - 1], "ANLGIN" + j,
                                               !(linked && j === 8)))
            }
            list.push(controllertab._entry("USB IN", inputQRT2408.usbinName[0], "USBIN1"))
            return list
        }
        onChosen: extQRT2408.setControllerSrcSelectSrc(controllertab.currentNo, selectedNo, value)
    }

    ControllerSourcePicker {
        id: outputPicker
        objectName: "outputPicker"
        x: 705
        y: 166
        entries: {
            var list = [controllertab._entry("OFF", "", "OFF")]
            for (var j = 1; j <= 4; ++j)
                list.push(controllertab._entry("OUTPUT " + j, outputQRT2408.anlgoutName[j - 1], "OUT" + j))
            list.push(controllertab._entry("USB OUT", outputQRT2408.usboutName[0], "OUTUSB1"))
            return list
        }
        onChosen: extQRT2408.setControllerSrcSelectSrc(controllertab.currentNo, selectedNo, value)
    }

    ControllerSourcePicker {
        id: patternPicker
        objectName: "patternPicker"
        x: 705
        y: 166
        entries: {
            var list = [controllertab._entry("OFF", "", "OFF")]
            for (var j = 1; j <= 16; ++j)
                list.push(controllertab._entry("パターン " + j, presetQRT2408.presetName[j - 1], "PATTERN" + j))
            return list
        }
        onChosen: extQRT2408.setControllerSrcSelectSrc(controllertab.currentNo, selectedNo, value)
    }
}
