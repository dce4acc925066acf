import QtQuick 2.15
import QtTest 1.15
import Qt.labs.platform 1.1
import "qrc:/"

// The header bar's open and save offline, with the real models: an opened
// file replaces the image and recalls its first preset; a refused file or a
// failed save changes nothing and says so.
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
    }

    TestCase {
        name: "TopTabOffline"
        when: windowShown

        function init() {
            comm.setIsTransferMode(false)
            comm.enableDemoMode()
            window.isClosAccept = true
            window.currentPresetName = ""
            window.closeRequests = 0
        }

        function cleanup() {
            for (const name of ["patternMemoryNotice", "oldFileNotice", "fileNotice", "closeConfirmation"]) {
                const p = findChild(header, name)
                p.close()
                tryCompare(p, "visible", false)
            }
        }

        function tempFile(name) {
            return String(StandardPaths.writableLocation(StandardPaths.TempLocation)) + "/" + name
        }

        function loadBlock(n) {
            presetQRT2408.loadOfflineModePreset(n, inputQRT2408, outputQRT2408, mixQRT2408, auxQRT2408,
                                                remoteioQRT2408, extQRT2408, systemQRT2408)
        }

        function saveBlock(n) {
            presetQRT2408.saveOfflineModePreset(n, inputQRT2408, outputQRT2408, mixQRT2408, auxQRT2408,
                                                remoteioQRT2408, extQRT2408, systemQRT2408)
        }

        // A file whose first preset is "Opened" with MONO 1 named "Lectern"
        // and output 2 at -12 dB; afterwards the models hold other values.
        function writeFile(name) {
            const file = tempFile(name)
            presetQRT2408.setPresetName(1, "Opened")
            inputQRT2408.setAnlginName(0, "Lectern")
            outputQRT2408.setAnlgoutFader(1, "-12.0")
            saveBlock(0)
            verify(presetQRT2408.exportOfflineModePreset(file, auxQRT2408, remoteioQRT2408, extQRT2408, systemQRT2408))
            presetQRT2408.setPresetName(1, "Other")
            inputQRT2408.setAnlginName(0, "Changed")
            outputQRT2408.setAnlgoutFader(1, "-3.0")
            protocol.readyRead("PRESET/CUR:5")  // as the unit's report is handed on
            window.currentPresetName = "before"
            return file
        }

        function test_openingAGoodFileRecallsItsFirstPreset() {
            const file = writeFile("mixdesk-toptab-offline-good.qrtsys")
            header.openSystemFile(file)
            compare(presetQRT2408.presetName[0], "Opened")
            compare(window.currentPresetName, "Opened")
            compare(inputQRT2408.anlginName[0], "Lectern")
            compare(outputQRT2408.anlgoutFader[1], "-12.0")
            compare(presetQRT2408.currentPreset, 1)
            compare(findChild(header, "patternNameField").text, "Opened")
            verify(!findChild(header, "fileNotice").visible)
        }

        // This document is no system data file: its size alone refuses it.
        function test_aRefusedFileChangesNothing() {
            writeFile("mixdesk-toptab-offline-unused.qrtsys")
            header.openSystemFile(Qt.resolvedUrl("tst_toptab_offline.qml"))
            compare(window.currentPresetName, "before")
            compare(presetQRT2408.presetName[0], "Other")
            compare(inputQRT2408.anlginName[0], "Changed")
            compare(outputQRT2408.anlgoutFader[1], "-3.0")
            compare(presetQRT2408.currentPreset, 5)
            const notice = findChild(header, "fileNotice")
            tryCompare(notice, "opened", true)
            compare(notice.message, "\n設定の読み込みに失敗しました\nファイルを読み込めません")
            // The image is the one before: its first block still holds what was saved.
            loadBlock(0)
            compare(inputQRT2408.anlginName[0], "Lectern")
        }

        // A save asked for by a window close that fails keeps the window and
        // the offline editing, and tells the user.
        function test_failedSaveKeepsTheWindowOpen() {
            window.isClosAccept = false
            header.openCloseConfPop()
            header.saveSystemFile("file:///nonexistent-folder/x.qrtsys")
            compare(window.closeRequests, 0)
            verify(window.isClosAccept)
            compare(comm.loginState, 2)
            verify(comm.isDemoMode)
            const notice = findChild(header, "fileNotice")
            tryCompare(notice, "opened", true)
            compare(notice.message, "\n設定の保存に失敗しました\nファイルに書き込めません")
        }
    }
}
