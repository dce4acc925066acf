import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The controller tab against the program's real models, offline: the
// controller edits stay in the model's edited copy, the unit's reports are
// fed through the connection controller, and what the tab sends comes back
// through the protocol's echo, which the spy on `protocol` records.
TestWindow {
    id: window
    width: 1184
    height: 666

    readonly property int controllerCount: 8

    // Made afresh for every test, as the main window makes it each time the
    // tab is chosen: throwing edits away signals only the save status.
    Loader {
        id: loader
        sourceComponent: Component { ControllerTab {} }
    }
    property alias tab: loader.item

    SignalSpy {
        id: sent
        target: protocol
        signalName: "readyRead"
    }

    TestCase {
        name: "ControllerTab"
        when: windowShown

        function sentTokens() {
            var tokens = []
            for (var i = 0; i < sent.count; ++i)
                tokens.push(sent.signalArguments[i][0])
            return tokens
        }

        function child(parentItem, name) {
            var item = findChild(parentItem, name)
            verify(item !== null, "no item " + name)
            return item
        }

        function report(tokens) {
            for (var i = 0; i < tokens.length; ++i)
                comm.recievedData(tokens[i])
        }

        // Controller c (1-8) as the unit has it after a start.
        function reportController(c, mode) {
            var tokens = ["CTRL/" + c + "/CONNECTSTS:DISCONNECT", "CTRL/" + c + "/ENABLE:OFF", "CTRL/" + c + "/TARGET:OUT1",
                          "CTRL/" + c + "/MUTE:DISABLE", "CTRL/" + c + "/MODE:" + mode, "CTRL/" + c + "/LCD/OFFTIMER:0"]
            for (var k = 1; k <= 8; ++k)
                tokens.push("CTRL/" + c + "/SRCSELECT/SRC" + k + ":OFF")
            report(tokens)
        }

        function sources(c) {
            return extQRT2408.controllerSrcSelectSrc.slice(c * 8, c * 8 + 8)
        }

        // Row k (1-8) as shown now: a mode change makes the rows anew.
        function row(k) {
            var item = child(tab, "sourceRepeater").itemAt(k - 1)
            verify(item !== null, "no source row " + k)
            return item
        }

        function init() {
            extQRT2408.clearController()
            for (var c = 1; c <= 8; ++c)
                reportController(c, 1)
            report(["DEVICE/CONTROL/PWR:OFF"])
            inputQRT2408.setAnlginStlink(6, false)
            loader.active = false
            loader.active = true
            verify(extQRT2408.controllerSaveStatus)
            sent.clear()
        }

        function cleanup() {
            var pickers = ["inputPicker", "outputPicker", "patternPicker"]
            for (var i = 0; i < pickers.length; ++i)
                child(tab, pickers[i]).close()
            extQRT2408.clearController()
            inputQRT2408.setAnlginStlink(6, false)
        }

        // ---- controller column ----

        function test_statusPicture_data() {
            return [
                { tag: "powerOffDisabledWhateverTheConnection", power: "OFF", connect: "CONNECT", enable: "ON",
                  picture: "kabekon_disable.svg" },
                { tag: "notConnectedNoPicture", power: "ON", connect: "DISCONNECT", enable: "ON", picture: "" },
                { tag: "enabledInTheUnit", power: "ON", connect: "CONNECT", enable: "ON", picture: "kabekon_on.svg" },
                { tag: "disabledInTheUnit", power: "ON", connect: "CONNECT", enable: "OFF", picture: "kabekon_off.svg" }
            ]
        }

        function test_statusPicture(data) {
            for (var c = 1; c <= 8; ++c)
                report(["CTRL/" + c + "/CONNECTSTS:" + data.connect, "CTRL/" + c + "/ENABLE:" + data.enable])
            report(["DEVICE/CONTROL/PWR:" + data.power])
            for (var i = 1; i <= 8; ++i) {
                var image = child(child(tab, "controller" + i), "statusImage")
                if (data.picture === "") {
                    verify(!image.visible, "controller " + i)
                } else {
                    verify(image.visible, "controller " + i)
                    verify(String(image.source).endsWith("Resource/controller/" + data.picture), String(image.source))
                    compare(image.status, Image.Ready)
                }
            }
        }

        function test_columnChoosesTheController() {
            report(["CTRL/3/MODE:3"])
            mouseClick(child(tab, "controller3"))
            compare(tab.currentNo, 2)
            verify(child(tab, "controller3").chosen)
            verify(!child(tab, "controller1").chosen)
            compare(child(child(tab, "modeBox"), "shownText").text, "出力音量調節")
        }

        // ---- modes ----

        function test_reportedMode_data() {
            return [
                { tag: "mode1", mode: 1, name: "入力音量調節 - 選択", title: "入力ー選択", rows: 4, hint: "入力を設定します" },
                { tag: "mode2", mode: 2, name: "入力音量調節 - 順送り", title: "入力ー順送り", rows: 8, hint: "入力を設定します" },
                { tag: "mode3", mode: 3, name: "出力音量調節", title: "出力音量調整", rows: 4, hint: "出力を設定します" },
                { tag: "mode4NoTitle", mode: 4, name: "出力音量調節 - 順送り", title: "", rows: 8, hint: "出力を設定します" },
                { tag: "mode5", mode: 5, name: "パターン切り換え", title: "パターン切り換え", rows: 8, hint: "パターンを設定します" },
                { tag: "mode6NoTitle", mode: 6, name: "パターン切り換え - 選択", title: "", rows: 4, hint: "パターンを設定します" }
            ]
        }

        function test_reportedMode(data) {
            report(["CTRL/1/MODE:" + data.mode])
            compare(child(child(tab, "modeBox"), "shownText").text, data.name)
            compare(child(tab, "modeTitle").text, data.title)
            compare(child(tab, "sourceRepeater").count, data.rows)
            compare(child(tab, "sourceHint").text, data.hint)
            compare(child(row(data.rows), "upperText").text, "OFF")
            verify(extQRT2408.controllerSaveStatus, "a report is no edit")
        }

        function test_openModeListOffersModes1235() {
            var box = child(tab, "modeBox")
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            tryVerify(function() { return list.itemAtIndex(5) !== null })
            var shown = []
            for (var i = 0; i < 6; ++i)
                shown.push(list.itemAtIndex(i).visible)
            compare(shown, [true, true, true, false, true, false])
            box.popup.close()
        }

        function test_choosingAModeResetsTheSources_data() {
            return [
                { tag: "patternSwitching", index: 4, mode: 5, rows: 8,
                  sources: ["PATTNAME", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF"],
                  first: "現在のパターン名称が" },
                { tag: "outputVolume", index: 2, mode: 3, rows: 4,
                  sources: ["OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF"], first: "OFF" }
            ]
        }

        function test_choosingAModeResetsTheSources(data) {
            extQRT2408.setControllerSrcSelectSrc(0, 0, "ANLGIN2")
            extQRT2408.setControllerSrcSelectSrc(0, 3, "ANLGIN5")
            child(tab, "modeBox").activated(data.index)
            compare(extQRT2408.controllerMode[0], data.mode)
            compare(sources(0), data.sources)
            compare(child(tab, "sourceRepeater").count, data.rows)
            compare(child(row(1), "upperText").text, data.first)
            verify(!extQRT2408.controllerSaveStatus)
            compare(sentTokens(), [], "edits stay in the tab until saved")
        }

        function test_fixedPatternNameRowOpensNothing() {
            child(tab, "modeBox").activated(4)
            mouseClick(row(1))
            wait(0)
            verify(!child(tab, "patternPicker").visible)
            compare(child(row(1), "lowerText").text, "表示されます")
            mouseClick(row(2))
            tryCompare(child(tab, "patternPicker"), "opened", true)
            compare(child(tab, "patternPicker").selectedNo, 1)
        }

        // ---- source rows and pickers ----

        function test_pickedInputTakesItsPlaceOnce() {
            report(["ANLGIN/3/NAME:\"Podium\""])
            extQRT2408.setControllerSrcSelectSrc(0, 3, "ANLGIN3")
            compare(child(row(4), "upperText").text, "MONO IN 3")
            mouseClick(row(2))
            var picker = child(tab, "inputPicker")
            tryCompare(picker, "opened", true)
            compare(picker.selectedNo, 1)
            compare(picker.selectedSrc, 0)
            verify(child(picker.contentItem, "entry0").framed)
            var entry = child(picker.contentItem, "entry3")
            compare(child(entry, "upperText").text, "MONO IN 3")
            compare(child(entry, "lowerText").text, "Podium")
            mouseClick(entry)
            tryCompare(picker, "visible", false)
            compare(child(row(2), "upperText").text, "MONO IN 3")
            compare(child(row(2), "lowerText").text, "Podium")
            compare(child(row(4), "upperText").text, "OFF")
            compare(sources(0).slice(0, 4), ["OFF", "ANLGIN3", "OFF", "OFF"])
        }

        function test_pickerFramesTheRowsChoice_data() {
            return [
                { tag: "usbOutput", mode: 3, value: "OUTUSB1", picker: "outputPicker", framed: 5, upper: "USB OUT", row: "USB OUT" },
                { tag: "output2", mode: 4, value: "OUT2", picker: "outputPicker", framed: 2, upper: "OUTPUT 2", row: "OUT 2" },
                { tag: "usbInput", mode: 2, value: "USBIN1", picker: "inputPicker", framed: 13, upper: "USB IN", row: "USB IN" },
                { tag: "stereoInput", mode: 1, value: "ANLGIN10", picker: "inputPicker", framed: 10, upper: "STEREO IN 2",
                  row: "STEREO IN 2" },
                { tag: "pattern12", mode: 6, value: "PATTERN12", picker: "patternPicker", framed: 12, upper: "パターン 12",
                  row: "パターン 12" }
            ]
        }

        function test_pickerFramesTheRowsChoice(data) {
            report(["CTRL/1/MODE:" + data.mode])
            extQRT2408.setControllerSrcSelectSrc(0, 1, data.value)
            compare(child(row(2), "upperText").text, data.row)
            mouseClick(row(2))
            var picker = child(tab, data.picker)
            tryCompare(picker, "opened", true)
            compare(picker.selectedSrc, data.framed)
            var entry = child(picker.contentItem, "entry" + data.framed)
            verify(entry.framed)
            compare(child(entry, "upperText").text, data.upper)
            picker.close()
        }

        function test_linkedMono8CannotBeChosen() {
            inputQRT2408.setAnlginStlink(6, true)
            mouseClick(row(1))
            var picker = child(tab, "inputPicker")
            tryCompare(picker, "opened", true)
            var mono8 = child(picker.contentItem, "entry8")
            verify(!mono8.usable)
            verify(child(picker.contentItem, "entry7").usable)
            mouseClick(mono8)
            compare(source0(), "OFF")
            picker.close()
        }

        function source0() {
            return extQRT2408.controllerSrcSelectSrc[0]
        }

        // ---- settings ----

        function test_switchesEditTheCopyOrTheSystem_data() {
            return [
                { tag: "operationEnable", name: "enableSwitch", mode: 1, tokens: [], pending: true,
                  check: function() { return extQRT2408.controllerEnable[0] } },
                { tag: "muteFunction", name: "muteSwitch", mode: 3, tokens: [], pending: true,
                  check: function() { return extQRT2408.controllerMuteFunction[0] } },
                { tag: "systemPower", name: "systemSwitch", mode: 1, tokens: ["DEVICE/CONTROL/PWR:ON"], pending: false,
                  check: function() { return systemQRT2408.wallContPower } }
            ]
        }

        function test_switchesEditTheCopyOrTheSystem(data) {
            report(["CTRL/1/MODE:" + data.mode])
            var sw = child(tab, data.name)
            verify(sw.visible)
            compare(sw.on, false)
            mouseClick(sw)
            compare(sentTokens(), data.tokens)
            compare(data.check(), true)
            compare(sw.on, true)
            compare(child(tab, "saveButton").pending, data.pending)
        }

        function test_targetAndMuteByMode_data() {
            return [
                { tag: "inputModesChooseTheTarget", mode: 2, target: true, mute: false },
                { tag: "outputModesSwitchMute", mode: 4, target: false, mute: true },
                { tag: "patternModesNeither", mode: 5, target: false, mute: false }
            ]
        }

        function test_targetAndMuteByMode(data) {
            report(["CTRL/1/MODE:" + data.mode])
            compare(child(tab, "targetBox").visible, data.target)
            compare(child(tab, "muteSwitch").visible, data.mute)
        }

        function test_targetShowsTheDigit_data() {
            return [
                { tag: "startValueMix1", reported: "MIX1", shown: "OUT1" },
                { tag: "out3", reported: "OUT3", shown: "OUT3" },
                { tag: "unreadable", reported: "X", shown: "OUT1" }
            ]
        }

        function test_targetShowsTheDigit(data) {
            report(["CTRL/1/TARGET:" + data.reported])
            compare(child(child(tab, "targetBox"), "shownText").text, data.shown)
        }

        function test_targetChoice() {
            child(tab, "targetBox").activated(2)
            compare(extQRT2408.controllerTarget[0], "OUT3")
            compare(sentTokens(), [])
        }

        function test_lcdDelay_data() {
            return [
                { tag: "alwaysLit", seconds: 0, shown: "常に点灯" },
                { tag: "seconds", seconds: 45, shown: "45秒後" },
                { tag: "minutes", seconds: 180, shown: "3分後" },
                { tag: "hour", seconds: 3600, shown: "60分後" },
                { tag: "otherShowsTheFirst", seconds: 7, shown: "常に点灯" }
            ]
        }

        function test_lcdDelay(data) {
            report(["CTRL/1/LCD/OFFTIMER:" + data.seconds])
            compare(child(child(tab, "lcdBox"), "shownText").text, data.shown)
        }

        function test_lcdChoiceStoresSeconds() {
            child(tab, "lcdBox").activated(12)
            compare(extQRT2408.controllerLcdOffTimer[0], 900)
        }

        // ---- save ----

        function test_greySaveSendsNothing() {
            var save = child(tab, "saveButton")
            verify(!save.pending)
            mouseClick(save)
            compare(sentTokens(), [])
        }

        function test_blueSaveSendsAllControllers() {
            report(["DEVICE/CONTROL/PWR:OFF"])
            child(tab, "modeBox").activated(1)
            var save = child(tab, "saveButton")
            verify(save.pending)
            compare(String(save.color), "#22a1ff")
            sent.clear()
            mouseClick(save)
            var tokens = sentTokens()
            compare(tokens.length, 112)
            compare(tokens[4], "CTRL/1/MODE:2")
            verify(extQRT2408.controllerSaveStatus, "offline the echo makes the saved copy the one in effect")
            verify(!save.pending)
        }

        function test_offlineSaveText() {
            compare(child(tab, "saveText").text, "コントローラーの編集内容を現在の設定に保存します")
        }
    }

    // Leaving the tab in the program's window with edits that were not saved.
    Item {
        id: leaveHost
        property var mainWindow: null

        TestCase {
            name: "ControllerTabLeave"
            when: windowShown

            function child(parentItem, name) {
                var item = findChild(parentItem, name)
                verify(item !== null, "no item " + name)
                return item
            }

            function init() {
                extQRT2408.clearController()
                var component = Qt.createComponent("qrc:/MainWindow.qml")
                verify(component.status === Component.Ready, component.errorString())
                leaveHost.mainWindow = component.createObject(leaveHost)
                tryCompare(leaveHost.mainWindow, "visible", true)
                tryCompare(leaveHost.mainWindow.contentItem, "width", 1184)
            }

            function cleanup() {
                leaveHost.mainWindow.destroy()
                leaveHost.mainWindow = null
                wait(0)
                extQRT2408.clearController()
            }

            function test_leavingWithUnsavedEdits_data() {
                return [
                    { tag: "cancelStays", answer: "cancelButton", tab: 7, saved: false, enable: true },
                    { tag: "okClears", answer: "okButton", tab: 2, saved: true, enable: false }
                ]
            }

            function test_leavingWithUnsavedEdits(data) {
                var w = leaveHost.mainWindow
                w.changeCurrentTab(7)
                var controllerTab = child(w, "controllerTabLoader").item
                verify(controllerTab !== null)
                compare(extQRT2408.controllerEnable[0], false)
                mouseClick(child(controllerTab, "enableSwitch"))
                compare(extQRT2408.controllerEnable[0], true)
                verify(!extQRT2408.controllerSaveStatus)

                w.changeCurrentTab(2)
                var warning = child(w, "controllerWarning")
                tryCompare(warning, "opened", true)
                compare(w.currentTab, 7)
                mouseClick(child(warning.contentItem, data.answer))
                tryCompare(warning, "visible", false)
                compare(w.currentTab, data.tab)
                compare(extQRT2408.controllerSaveStatus, data.saved)
                compare(extQRT2408.controllerEnable[0], data.enable)
            }
        }
    }
}
