import QtQuick 2.15
import QtTest 1.15

// Leaving the controller tab with unsaved controller edits. The areas and
// controllers model offers QML no way to make an unsaved edit yet, so this
// host stands in for it: the main window made here finds this file's
// `extQRT2408` before the program's context property.
Item {
    id: host

    property var mainWindow: null

    property QtObject extQRT2408: QtObject {
        property bool controllerSaveStatus: true
        property int clearCount: 0
        function clearController() {
            ++clearCount
            controllerSaveStatus = true
        }
    }

    TestCase {
        name: "MainWindowController"
        when: windowShown

        function init() {
            if (!comm.isDemoMode || comm.loginState !== 2)
                comm.enableDemoMode()
            const component = Qt.createComponent("qrc:/MainWindow.qml")
            verify(component.status === Component.Ready, component.errorString())
            host.mainWindow = component.createObject(host)
            tryCompare(host.mainWindow, "visible", true)
            tryCompare(host.mainWindow.contentItem, "width", 1184)  // laid out once shown
            host.extQRT2408.controllerSaveStatus = true
            host.extQRT2408.clearCount = 0
        }

        function cleanup() {
            host.mainWindow.destroy()
            host.mainWindow = null
            wait(0)
        }

        function child(parent, name) {
            const found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function test_leaveWithUnsavedEdits_data() {
            return [
                { tag: "cancelKeepsControllerTab", answer: "cancelButton", tab: 7, cleared: 0 },
                { tag: "okDiscardsAndSwitches", answer: "okButton", tab: 2, cleared: 1 }
            ]
        }

        function test_leaveWithUnsavedEdits(data) {
            const w = host.mainWindow
            w.changeCurrentTab(7)
            compare(w.currentTab, 7)
            host.extQRT2408.controllerSaveStatus = false

            mouseClick(child(w.contentItem, "tabButton2"))
            const warning = child(w, "controllerWarning")
            tryCompare(warning, "opened", true)
            compare(w.currentTab, 7)
            compare(child(warning.contentItem, "controllerWarningText").text,
                    "コントローラー画面の変更内容が\n保存されていません。\n移動してもよろしいですか？")

            mouseClick(child(warning.contentItem, data.answer))
            tryCompare(warning, "visible", false)
            compare(w.currentTab, data.tab)
            compare(host.extQRT2408.clearCount, data.cleared)
            compare(child(w.contentItem, "controllerTabLoader").item !== null, data.tab === 7)
        }

        function test_savedControllerTabSwitchesAtOnce() {
            const w = host.mainWindow
            w.changeCurrentTab(7)
            w.changeCurrentTab(8)
            compare(w.currentTab, 8)
            verify(!child(w, "controllerWarning").visible)
        }

        // Clicking the controller tab's own button asks nothing and keeps the edits.
        function test_currentTabAgainKeepsUnsavedEdits() {
            const w = host.mainWindow
            w.changeCurrentTab(7)
            host.extQRT2408.controllerSaveStatus = false
            mouseClick(child(w.contentItem, "tabButton7"))
            verify(!child(w, "controllerWarning").visible)
            compare(host.extQRT2408.clearCount, 0)
        }
    }
}
