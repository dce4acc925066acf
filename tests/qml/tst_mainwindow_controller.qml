import QtQuick 2.15
import QtTest 1.15

// Leaving the controller tab with unsaved controller edits, made through the
// real areas and controllers model (offline, its local edit of controller 1's
// display timer is the unsaved change).
Item {
    id: host

    property var mainWindow: null
    property int savedTimer: 0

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
            extQRT2408.clearController()
            verify(extQRT2408.controllerSaveStatus)
            host.savedTimer = extQRT2408.controllerLcdOffTimer[0]
        }

        function cleanup() {
            host.mainWindow.destroy()
            host.mainWindow = null
            wait(0)
        }

        function makeUnsavedEdit() {
            extQRT2408.setControllerLcdOffTimer(0, host.savedTimer + 1)
            verify(!extQRT2408.controllerSaveStatus, "the edit is unsaved")
        }

        function child(parent, name) {
            const found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function test_leaveWithUnsavedEdits_data() {
            return [
                { tag: "cancelKeepsControllerTab", answer: "cancelButton", tab: 7, cleared: false },
                { tag: "okDiscardsAndSwitches", answer: "okButton", tab: 2, cleared: true }
            ]
        }

        function test_leaveWithUnsavedEdits(data) {
            const w = host.mainWindow
            w.changeCurrentTab(7)
            compare(w.currentTab, 7)
            makeUnsavedEdit()

            mouseClick(child(w.contentItem, "tabButton2"))
            const warning = child(w, "controllerWarning")
            tryCompare(warning, "opened", true)
            compare(w.currentTab, 7)
            compare(child(warning.contentItem, "controllerWarningText").text,
                    "コントローラー画面の変更内容が\n保存されていません。\n移動してもよろしいですか？")

            mouseClick(child(warning.contentItem, data.answer))
            tryCompare(warning, "visible", false)
            compare(w.currentTab, data.tab)
            compare(extQRT2408.controllerSaveStatus, data.cleared)
            compare(extQRT2408.controllerLcdOffTimer[0], data.cleared ? host.savedTimer : host.savedTimer + 1)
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
            makeUnsavedEdit()
            mouseClick(child(w.contentItem, "tabButton7"))
            verify(!child(w, "controllerWarning").visible)
            verify(!extQRT2408.controllerSaveStatus, "the edit is kept")
        }
    }
}
