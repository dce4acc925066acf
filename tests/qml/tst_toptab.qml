import QtQuick 2.15
import QtTest 1.15
import Qt.labs.platform 1.1
import "qrc:/"

// The header bar with the real models, offline: firmware and old-file
// notices, the logout question, offline save and open, the lock and the
// name fields. The host stands in for the main window's members.
TestWindow {
    id: window
    width: 1184
    height: 666

    property var isLocked: [false, false, false, false, false, false, false, false, false]
    property int currentTab: 1
    property bool g_tab_isComp: true
    property bool g_tab_isEq: true
    property bool isClosAccept: true
    property string currentPresetName: ""
    property int closeRequests: 0

    function closeAfterAnswer() {
        ++closeRequests
    }

    TopTab {
        id: header
        patternName: window.currentPresetName
        systemName: systemQRT2408.systemName
        tabLocked: window.isLocked[window.currentTab] === true
    }

    TestCase {
        name: "TopTab"
        when: windowShown

        SignalSpy { id: systemClicks; target: header; signalName: "systemAreaClicked" }
        SignalSpy { id: patternClicks; target: header; signalName: "patternAreaClicked" }

        function init() {
            comm.setIsTransferMode(false)
            if (!comm.isDemoMode || comm.loginState !== 2)
                comm.enableDemoMode()
            window.isLocked = [false, false, false, false, false, false, false, false, false]
            window.currentTab = 1
            window.g_tab_isComp = true
            window.g_tab_isEq = true
            window.isClosAccept = true
            window.currentPresetName = ""
            window.closeRequests = 0
            systemClicks.clear()
            patternClicks.clear()
        }

        function cleanup() {
            for (const name of ["closeConfirmation", "patternMemoryNotice", "versionNotice", "oldFileNotice",
                                "fileNotice"]) {
                const p = child(header, name)
                p.close()
                tryCompare(p, "visible", false)
            }
            comm.setIsTransferMode(false)
            // enableDemoMode clears the version and sets the offline feature flags again.
            comm.enableDemoMode()
        }

        function child(parent, name) {
            const found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function click(popupName, buttonName) {
            const p = child(header, popupName)
            tryCompare(p, "opened", true)
            mouseClick(child(p.contentItem, buttonName))
        }

        function tempFile(name) {
            return String(StandardPaths.writableLocation(StandardPaths.TempLocation)) + "/" + name
        }

        function reportVersion(version) {
            protocol.readyRead("DEVICE/VER/SYSTEM:" + version)  // as the unit's reply is handed on
        }

        function test_firmwareNotices_data() {
            return [
                { tag: "v105AsksToUpdateTheUnit", version: "V1.05.0059",
                  text: "\n本体のバージョンがV1.05です\nすべての機能を利用するには本体を\nV1.10以降にアップデートしてください" },
                { tag: "v100AsksToUpdateTheUnit", version: "V1.00.0056",
                  text: "\n本体のバージョンがV1.00です\nすべての機能を利用するには本体を\nV1.10以降にアップデートしてください" },
                { tag: "v120AsksToUpdateTheApplication", version: "V1.20.0061",
                  text: "\n本体のバージョンがV1.20です\nすべての機能を利用するには\nアプリケーションを\nV1.20以降にアップデートしてください" },
                { tag: "v200AsksToUpdateTheApplication", version: "V2.00.0070",
                  text: "\n本体のバージョンがV2.00です\nすべての機能を利用するには\nアプリケーションを\nV2.00以降にアップデートしてください" },
                { tag: "v110ShowsNone", version: "V1.10.0059", text: "" },
                { tag: "v119ShowsNone", version: "V1.19.0059", text: "" }
            ]
        }

        function test_firmwareNotices(data) {
            compare(header.appver, "1.10")
            reportVersion(data.version)
            compare(header.fwver, data.version.substring(0, 5))
            comm.loginStateChanged()  // the end of the initial load
            const notice = child(header, "versionNotice")
            if (data.text === "") {
                wait(0)
                verify(!notice.visible)
            } else {
                tryCompare(notice, "opened", true)
                compare(notice.message, data.text)
            }
        }

        function test_noFirmwareNoticeForATransferLogin() {
            reportVersion("V1.05.0059")
            comm.setIsTransferMode(true)
            comm.loginStateChanged()
            wait(0)
            verify(!child(header, "versionNotice").visible)
        }

        function test_fwverKeepsTheLastVersionSeen() {
            reportVersion("V1.20.0061")
            compare(header.fwver, "V1.20")
            comm.logoutRequest()  // clears the version
            compare(header.fwver, "")
        }

        function test_oldFileNotice() {
            presetQRT2408.loadOldSystemData("1.00")
            compare(header.loadversion, "1.00")
            const notice = child(header, "oldFileNotice")
            tryCompare(notice, "opened", true)
            compare(notice.message, "\n以前のバージョンの設定情報が\n現在のバージョンに引き継がれます\n\n"
                    + "\u3000\u3000\u3000現在のバージョン\u3000V1.10\n読み込まれたバージョン\u3000V1.00")
            click("oldFileNotice", "okButton")
            tryCompare(notice, "visible", false)
        }

        function test_offlineLogoutAsksFirstAndNoLogsOut() {
            window.isLocked = [true, false, true, false, false, false, false, false, true]
            window.g_tab_isComp = false
            window.g_tab_isEq = false
            mouseClick(child(header, "logoutButton"))
            compare(comm.loginState, 2)
            click("closeConfirmation", "noButton")
            compare(comm.loginState, 0)
            verify(!comm.isDemoMode)
            compare(window.isLocked, [false, false, false, false, false, false, false, false, false])
            verify(window.g_tab_isComp)
            verify(window.g_tab_isEq)
            compare(window.closeRequests, 0)
        }

        function test_cancelKeepsOfflineEditing() {
            window.isClosAccept = false  // a window close was deferred
            header.openCloseConfPop()
            click("closeConfirmation", "cancelButton")
            verify(window.isClosAccept)
            compare(comm.loginState, 2)
            compare(window.closeRequests, 0)
        }

        function test_noWithPendingCloseClosesTheWindow() {
            window.isClosAccept = false
            header.openCloseConfPop()
            click("closeConfirmation", "noButton")
            compare(window.closeRequests, 1)
            compare(comm.loginState, 2)
        }

        // "YES" goes through the pattern-memory notice to the save dialog,
        // whose answers are given directly (it needs a widget application).
        function test_yesThenSaveDialog_data() {
            return [
                { tag: "savedLogsOut", file: tempFile("mixdesk-toptab-yes.qrtsys"), rejected: false,
                  loginState: 0, notice: false },
                { tag: "rejectedKeepsOfflineEditing", file: "", rejected: true, loginState: 2, notice: false },
                { tag: "failedSaveKeepsOfflineEditingAndSaysSo", file: "file:///nonexistent-folder/x.qrtsys",
                  rejected: false, loginState: 2, notice: true }
            ]
        }

        function test_yesThenSaveDialog(data) {
            mouseClick(child(header, "logoutButton"))
            click("closeConfirmation", "yesButton")
            tryCompare(child(header, "closeConfirmation"), "visible", false)
            const memoryNotice = child(header, "patternMemoryNotice")
            tryCompare(memoryNotice, "opened", true)
            compare(memoryNotice.message, "\n現在の設定はパターンメモリーに保存しないと\nパターンファイルに保存されません")
            if (data.rejected)
                header.saveDialogRejected()
            else
                header.saveSystemFile(data.file)
            compare(comm.loginState, data.loginState)
            compare(window.closeRequests, 0)
            verify(window.isClosAccept)
            const fileNotice = child(header, "fileNotice")
            compare(fileNotice.visible, data.notice)
            if (data.notice)
                compare(fileNotice.message, "\n設定の保存に失敗しました\nファイルに書き込めません")
        }

        function test_saveButtonSavesAndStaysOffline() {
            mouseClick(child(header, "saveButton"))
            tryCompare(child(header, "patternMemoryNotice"), "opened", true)
            header.saveSystemFile(tempFile("mixdesk-toptab-save.qrtsys"))
            compare(comm.loginState, 2)
            compare(window.closeRequests, 0)
            verify(!child(header, "fileNotice").visible)
        }

        function test_offlineOpenAppliesPresetOne() {
            const file = tempFile("mixdesk-toptab-open.qrtsys")
            verify(presetQRT2408.exportOfflineModePreset(file, auxQRT2408, remoteioQRT2408, extQRT2408, systemQRT2408))
            window.currentPresetName = "before"
            header.openSystemFile(file)
            compare(window.currentPresetName, presetQRT2408.presetName[0])
            compare(presetQRT2408.currentPreset, 1)
            verify(!child(header, "fileNotice").visible)
        }

        function test_offlineOpenOfAMissingFileChangesNothing() {
            window.currentPresetName = "before"
            header.openSystemFile("file:///nonexistent-folder/missing.qrtsys")
            compare(window.currentPresetName, "before")
            const notice = child(header, "fileNotice")
            tryCompare(notice, "opened", true)
            compare(notice.message, "\n設定の読み込みに失敗しました\nファイルを読み込めません")
        }

        function test_lockTogglesTheCurrentTabOnly() {
            window.currentTab = 5
            const lock = child(header, "lockButton")
            mouseClick(lock)
            compare(window.isLocked, [false, false, false, false, false, true, false, false, false])
            verify(header.tabLocked)
            window.currentTab = 2
            verify(!header.tabLocked)
            mouseClick(lock)
            compare(window.isLocked, [false, false, true, false, false, true, false, false, false])
        }

        function test_lampAndPatternField_data() {
            return [
                { tag: "offline", loggedOut: false, text: "オフライン", color: "#828282" },
                { tag: "notOffline", loggedOut: true, text: "オンライン", color: "#61d43f" }
            ]
        }

        function test_lampAndPatternField(data) {
            window.currentPresetName = "Window name"
            if (data.loggedOut)
                comm.logoutRequest()
            compare(child(header, "statusText").text, data.text)
            verify(Qt.colorEqual(child(header, "statusLamp").color, data.color))
            compare(child(header, "patternNameField").text,
                    data.loggedOut ? presetQRT2408.presetCurrentName : "Window name")
        }

        function test_nameFieldsReportClicks() {
            systemQRT2408.setSystemName("Hall <b>A</b>")
            compare(child(header, "systemNameField").text, "Hall <b>A</b>")
            mouseClick(child(header, "systemNameField"))
            compare(systemClicks.count, 1)
            mouseClick(child(header, "patternNameField"))
            compare(patternClicks.count, 1)
        }
    }
}
