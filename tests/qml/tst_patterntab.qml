import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The pattern tab and the preset selector against the program's real
// models, offline unless a case says online: every setter comes back through
// the protocol's echo, which the spy on `protocol` records token by token.
TestWindow {
    id: window
    width: 1184
    height: 666

    property int selPreset: 0
    property string currentPresetName: ""

    PatternTab {
        id: tab
    }

    Component {
        id: onlineHost
        SettingsOnlineHost {
            tabSource: "qrc:/PatternTab.qml"
        }
    }

    Component {
        id: selectorComponent
        PresetSelectCombobox {}
    }

    SignalSpy {
        id: sent
        target: protocol
        signalName: "readyRead"
    }

    TestCase {
        name: "PatternTab"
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

        function init() {
            window.selPreset = 0
            window.currentPresetName = ""
            sent.clear()
        }

        function test_selectorPicksTheWindowsMemory() {
            var selector = child(child(tab, "memory7"), "selector")
            verify(!selector.selected)
            mouseClick(selector)
            compare(window.selPreset, 6)
            verify(selector.selected)
            compare(String(selector.color), "#ffffff")
            verify(!child(child(tab, "memory1"), "selector").selected)
            compare(sentTokens(), [])
        }

        function test_names_data() {
            return [
                { tag: "reportedName", reported: "\"Hall <i>A</i>\"", shown: "Hall <i>A</i>" },
                { tag: "emptySlotReportedAsErr5", reported: "ERR5", shown: "\"EMPTY\"" },
                { tag: "emptyName", reported: "\"\"", shown: "" }
            ]
        }

        function test_names(data) {
            comm.recievedData("PRESET/4/NAME:" + data.reported)
            compare(child(child(tab, "memory4"), "nameText").text, data.shown)
        }

        function test_onlineSaveNamesTheMemoryThenStores() {
            var online = createTemporaryObject(onlineHost, window).tab
            comm.recievedData("PRESET/NAME:\"Evening\"")
            window.selPreset = 2
            window.currentPresetName = "offline name"
            sent.clear()
            mouseClick(child(online, "saveButton"))
            compare(sentTokens(), ["PRESET/3/NAME:\"Evening\"", "PRESET/SAVE:3"])
        }

        // Offline the memory is named from the header at once, and what was
        // stored comes back on recall.
        function test_offlineSaveThenRecall() {
            window.selPreset = 2
            window.currentPresetName = "Show A"
            auxQRT2408.setAuxAMutingRelease("3.5")
            mouseClick(child(tab, "saveButton"))
            compare(presetQRT2408.presetName[2], "Show A")
            compare(child(child(tab, "memory3"), "nameText").text, "Show A")

            auxQRT2408.setAuxAMutingRelease("1.0")
            window.currentPresetName = "other"
            comm.recievedData("PRESET/CUR:1")
            mouseClick(child(tab, "recallButton"))
            compare(auxQRT2408.auxAMutingRelease, "3.5", "block 2 holds what was saved")
            compare(presetQRT2408.currentPreset, 3)
            compare(window.currentPresetName, "Show A")
        }

        function test_recall_data() {
            return [
                { tag: "offlineLoadsTheBlock", online: false, memory: 5 },
                { tag: "onlineLoadsOnTheUnit", online: true, memory: 11 }
            ]
        }

        function test_recall(data) {
            var owner = data.online ? createTemporaryObject(onlineHost, window).tab : tab
            comm.recievedData("PRESET/" + (data.memory + 1) + "/NAME:\"Memory " + (data.memory + 1) + "\"")
            comm.recievedData("PRESET/CUR:1")
            window.selPreset = data.memory
            sent.clear()
            mouseClick(child(owner, "recallButton"))
            if (data.online)
                compare(sentTokens(), ["PRESET/LOAD:" + (data.memory + 1)])
            else
                compare(presetQRT2408.currentPreset, data.memory + 1, "block " + data.memory + " replayed")
            compare(window.currentPresetName, "Memory " + (data.memory + 1))
            compare(window.selPreset, data.memory)
        }

        function test_presetSelector_data() {
            return [
                { tag: "firstPreset", index: 0, shown: "01:Name 1" },
                { tag: "fifthPreset", index: 4, shown: "05:Name 5" },
                { tag: "lastPreset", index: 15, shown: "16:Name 16" },
                { tag: "noPreset", index: -1, shown: "" }
            ]
        }

        function test_presetSelector(data) {
            for (var n = 1; n <= 16; ++n)
                comm.recievedData("PRESET/" + n + "/NAME:\"Name " + n + "\"")
            var selector = createTemporaryObject(selectorComponent, window, { currentIndex: data.index })
            compare(child(selector, "shownText").text, data.shown)
            compare(selector.getCurrentNo(data.index), data.index < 0 ? undefined : data.shown.substring(0, 3))
        }
    }
}
