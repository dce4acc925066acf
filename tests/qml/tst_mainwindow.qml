import QtQuick 2.15
import QtTest 1.15
import Qt.labs.platform 1.1
import "MeterCalls.js" as MeterCalls

// The real main window, offline: the meter switches of every tab and of a
// login, the tab lock, the disconnect notice, the name popups, the end and
// failure of file transfers, and closing the window while offline edits
// are open.
Item {
    id: host

    property var mainWindow: null

    TestCase {
        id: test
        name: "MainWindow"
        when: windowShown

        SignalSpy { id: echoSpy; target: protocol; signalName: "readyRead" }

        readonly property var tabMeters: [
            ["pre+", "post-", "mix-", "out+"],
            ["pre+", "mix-", "post-", "out-"],
            ["pre-", "post-", "mix-", "out-"],
            ["mix-", "pre-", "post-", "out+", "mix1-"],
            ["mix-", "pre-", "post-", "out-", "mix1-", "gr+"],
            ["mix-", "pre-", "post-", "out-", "mix1-", "gr-"],
            ["mix-", "pre-", "post-", "out-", "mix1-", "gr-"],
            ["mix-", "pre-", "post-", "out-", "mix1-", "gr-"],
            ["mix-", "post-", "out-", "mix1-", "gr-"]
        ]
        readonly property var loginMeters: ["mix-", "mix1+", "pre+", "post-", "out+", "gr-"]

        function backOffline() {
            comm.setIsTransferMode(false)
            if (!comm.isDemoMode || comm.loginState !== 2)
                comm.enableDemoMode()
        }

        function init() {
            backOffline()
            const component = Qt.createComponent("qrc:/MainWindow.qml")
            verify(component.status === Component.Ready, component.errorString())
            host.mainWindow = component.createObject(host)
            verify(host.mainWindow !== null)
            tryCompare(host.mainWindow, "visible", true)
            tryCompare(host.mainWindow.contentItem, "width", 1184)  // laid out once shown
            tryCompare(host.mainWindow.contentItem, "height", 666)
            echoSpy.clear()
        }

        function cleanup() {
            if (host.mainWindow)
                host.mainWindow.destroy()
            host.mainWindow = null
            wait(0)
            backOffline()
        }

        function tempFile(name) {
            return String(StandardPaths.writableLocation(StandardPaths.TempLocation)) + "/" + name
        }

        function child(parent, name) {
            const found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        // The home tab's fader popup has a lock button of its own.
        function headerLock() {
            return child(child(host.mainWindow.contentItem, "header"), "lockButton")
        }

        function popup(name) {
            return child(host.mainWindow, name)
        }

        function clickIn(popupName, buttonName) {
            const p = popup(popupName)
            tryCompare(p, "opened", true)
            mouseClick(child(p.contentItem, buttonName))
        }

        function test_geometryOnThisDesktop() {
            const w = host.mainWindow
            compare(w.width, 1184)
            compare(w.height, 666)
            verify(w.isWide)
            compare(w.orgHeight, 708)
            fuzzyCompare(w.ptSize, 666 / 708, 1e-9)
            fuzzyCompare(w.ptNoWide, 666 / 748, 1e-9)
            compare(w.currentTab, 1)
        }

        function test_tabMeterCalls_data() {
            const names = ["home", "input", "matrix", "output", "outputEq", "auxiliary", "terminal",
                           "controller", "pattern"]
            return names.map(function(n, i) { return { tag: n + "TabLoaded", tab: i } })
        }

        // Each tab document is made anew when its footer button is clicked,
        // and its meter switches reach the unit in the tab's order.
        function test_tabMeterCalls(data) {
            const w = host.mainWindow
            const footerButton = function(i) { return child(w.contentItem, "tabButton" + i) }
            mouseClick(footerButton(data.tab === 1 ? 2 : 1))
            echoSpy.clear()
            mouseClick(footerButton(data.tab))
            compare(w.currentTab, data.tab)
            compare(MeterCalls.fromEcho(echoSpy), tabMeters[data.tab])
        }

        function test_outputEqLoaderTakesTheChannel() {
            const w = host.mainWindow
            w.changeCurrentTab(4)
            const loader = child(w.contentItem, "outputeqtab")
            compare(loader.currentOutputCh, 0)
            verify(loader.item !== null)
            loader.currentOutputCh = 2
            compare(loader.item.width, 1184)
            compare(loader.item.height, 666)
        }

        // The home tab is loaded first (its switches), then the login's own.
        function test_loginReadyMeterCalls() {
            comm.enableDemoMode()
            compare(host.mainWindow.currentTab, 0)
            compare(MeterCalls.fromEcho(echoSpy), tabMeters[0].concat(loginMeters))
        }

        // A login made only to import a file: the login screen starts the
        // import (offline the transfer waits for ever), the meters stay off.
        function test_loginReadyInTransferModeLeavesMeters() {
            const w = host.mainWindow
            const file = tempFile("mixdesk-transfer-login.qrtsys")
            verify(presetQRT2408.exportOfflineModePreset(file, auxQRT2408, remoteioQRT2408, extQRT2408, systemQRT2408))
            child(w.contentItem, "loginScreen").importUrl = file
            comm.setIsTransferMode(true)
            w.loginTransfer = true
            echoSpy.clear()
            comm.enableDemoMode()
            compare(w.currentTab, 0)
            verify(comm.isTransferMode)
            compare(MeterCalls.fromEcho(echoSpy), tabMeters[0])
        }

        function test_everyLoginStateChangeGoesHome() {
            const w = host.mainWindow
            w.changeCurrentTab(6)
            comm.logoutRequest()
            compare(w.currentTab, 0)
            compare(w.prevLoginState, 0)
        }

        // The lock belongs to the tab: it is shown again when the tab comes back.
        function test_tabLockFollowsTheTab() {
            const w = host.mainWindow
            const mask = child(w.contentItem, "tabLockMask")
            const lockButton = child(w.contentItem, "lockButton")
            w.changeCurrentTab(3)
            verify(!mask.visible)
            mouseClick(lockButton)
            verify(mask.visible)
            compare(w.isLocked, [false, false, false, true, false, false, false, false, false])
            verify(String(lockButton.source).endsWith("lock.svg") && !String(lockButton.source).endsWith("unlock.svg"))
            w.changeCurrentTab(1)
            verify(!mask.visible)
            verify(String(lockButton.source).endsWith("unlock.svg"))
            w.changeCurrentTab(3)
            verify(mask.visible)

            const notice = child(w.contentItem, "lockNotice")
            const timer = child(w, "lockNoticeTimer")
            verify(!notice.visible)
            mouseClick(mask)
            verify(notice.visible)
            timer.interval = 10
            timer.restart()
            tryCompare(notice, "visible", false)

            mouseClick(lockButton)
            verify(!mask.visible)
        }

        function test_homeTabPopupMasksHeaderAndFooter_data() {
            return [
                { tag: "inputCompressor", strip: "inputStrip0", button: "compButton", popup: "inputcomp" },
                { tag: "outputDelay", strip: "outputStrip1", button: "delayButton", popup: "delay" }
            ]
        }

        function test_homeTabPopupMasksHeaderAndFooter(data) {
            const w = host.mainWindow
            w.changeCurrentTab(0)
            const tab = child(w.contentItem, "blockTabLoader").item
            verify(tab !== null)
            mouseClick(child(child(tab, data.strip), data.button))
            const pop = child(tab, data.popup)
            verify(pop.visible)
            mouseClick(child(w.contentItem, "tabButton2"))
            compare(w.currentTab, 0, "a footer click switches no tab under the popup")
            mouseClick(headerLock())
            compare(w.isLocked[0], false, "the header takes no click either")
            mouseClick(child(w.contentItem, "systemNameField"))
            verify(!popup("systemNamePopup").visible)
            verify(pop.visible)

            pop.visible = false
            mouseClick(child(w.contentItem, "tabButton2"))
            compare(w.currentTab, 2, "without a popup the footer works again")
        }

        // No 10 px label beside the 17 px ones: a label is at least 15 px and
        // drawn inside its button.
        function test_footerLabelsStayReadable() {
            const w = host.mainWindow
            for (let i = 0; i < 9; ++i) {
                const button = child(w.contentItem, "tabButton" + i)
                const label = child(button, "label")
                const scale = label.transform[0].xScale
                verify(label.fontInfo.pixelSize >= 15, label.text + " " + label.fontInfo.pixelSize)
                verify(scale >= 0.75, label.text + " condensed to " + scale)
                verify(label.contentWidth * scale <= button.width - 6, label.text + " fits")
                verify(label.contentHeight <= button.height)
            }
            compare(child(child(w.contentItem, "tabButton1"), "label").fontInfo.pixelSize, 17)
        }

        function test_tabLockMaskTakesTheHover() {
            const w = host.mainWindow
            w.changeCurrentTab(0)
            const tab = child(w.contentItem, "blockTabLoader").item
            const button = child(child(tab, "inputStrip0"), "compButton")
            mouseMove(button, button.width / 2, button.height / 2)
            verify(!Qt.colorEqual(button.color, button.baseColor), "hover lights the button")
            mouseMove(w.contentItem, 5, 5)
            mouseClick(headerLock())
            verify(child(w.contentItem, "tabLockMask").visible)
            mouseMove(button, button.width / 2, button.height / 2)
            verify(Qt.colorEqual(button.color, button.baseColor), "not through the lock")
            mouseMove(w.contentItem, 5, 5)
            mouseClick(headerLock())
        }

        function test_outputEqConfirmMasksHeaderAndFooter() {
            const w = host.mainWindow
            w.changeCurrentTab(4)
            const tab = child(w.contentItem, "outputeqtab").item
            verify(tab !== null)
            const confirm = child(tab, "eqConfirm")
            confirm.visible = true
            verify(tab.popupShown)
            mouseClick(child(w.contentItem, "tabButton2"))
            compare(w.currentTab, 4, "a footer click switches no tab under the confirmation")
            mouseClick(child(w.contentItem, "lockButton"))
            compare(w.isLocked[4], false, "the header takes no click either")
            verify(confirm.visible)

            confirm.visible = false
            mouseClick(child(w.contentItem, "tabButton2"))
            compare(w.currentTab, 2, "without the confirmation the footer works again")
        }

        function test_logoutFromHeaderClearsLocks() {
            const w = host.mainWindow
            w.changeCurrentTab(2)
            mouseClick(child(w.contentItem, "lockButton"))
            mouseClick(child(w.contentItem, "logoutButton"))
            clickIn("closeConfirmation", "noButton")
            compare(comm.loginState, 0)
            compare(w.isLocked, [false, false, false, false, false, false, false, false, false])
            verify(!child(w.contentItem, "tabLockMask").visible)
        }

        function test_lostConnectionShowsDisconnectPopup() {
            const w = host.mainWindow
            comm.enableDemoMode()  // the window sees the login
            protocol.passwordFailed()  // the unit was lost after a full login
            compare(comm.loginState, -1)
            const overlay = child(w.contentItem, "blackOverlay")
            verify(overlay.visible)
            compare(overlay.opacity, 0.4)
            clickIn("disconnectPopup", "okButton")
            tryCompare(popup("disconnectPopup"), "visible", false)
            verify(!overlay.visible)
        }

        function test_failedLoginBeforeReadyShowsNoDisconnectPopup() {
            comm.logoutRequest()
            protocol.passwordFailed()
            compare(comm.loginState, -1)
            verify(!popup("disconnectPopup").visible)
            verify(!child(host.mainWindow.contentItem, "blackOverlay").visible)
        }

        function test_systemNamePopupSendsTheName() {
            const w = host.mainWindow
            mouseClick(child(w.contentItem, "systemNameField"))
            const p = popup("systemNamePopup")
            tryCompare(p, "opened", true)
            compare(p.title, "システム名称")
            compare(p.messagetext, "システム名称を入力してください")
            compare(p.x, 340)
            compare(p.y, 40)
            p.nameText = "HALL A"
            mouseClick(child(p.contentItem, "okButton"))
            tryCompare(p, "visible", false)
            compare(systemQRT2408.systemName, "HALL A")  // through the offline echo
        }

        function test_patternNamePopupOfflineSetsTheWindowName() {
            const w = host.mainWindow
            w.currentPresetName = "Morning"
            mouseClick(child(w.contentItem, "patternNameField"))
            const p = popup("patternNamePopup")
            tryCompare(p, "opened", true)
            compare(p.nameText, "Morning")
            compare(p.x, 800)
            p.nameText = "Evening"
            mouseClick(child(p.contentItem, "okButton"))
            tryCompare(p, "visible", false)
            compare(w.currentPresetName, "Evening")
        }

        function test_transferEnds_data() {
            return [
                { tag: "importEndAfterTransferLogin", signal: "notify_import_end", transferLogin: true,
                  loggedOut: true, notice: "" },
                { tag: "importEndFromHeader", signal: "notify_import_end", transferLogin: false,
                  loggedOut: false, notice: "" },
                { tag: "exportEnd", signal: "notify_export_end", transferLogin: false,
                  loggedOut: false, notice: "" },
                { tag: "importFailedAfterTransferLogin", signal: "notify_import_failed", transferLogin: true,
                  loggedOut: true, notice: "\n設定の読み込みに失敗しました\nファイルを本体に転送できませんでした" },
                { tag: "importFailedFromHeader", signal: "notify_import_failed", transferLogin: false,
                  loggedOut: false, notice: "\n設定の読み込みに失敗しました\nファイルを本体に転送できませんでした" },
                { tag: "exportFailed", signal: "notify_export_failed", transferLogin: false,
                  loggedOut: false, notice: "\n設定の保存に失敗しました\nファイルを保存できませんでした" }
            ]
        }

        function test_transferEnds(data) {
            const w = host.mainWindow
            comm.setIsTransferMode(true)
            w.loginTransfer = data.transferLogin
            protocol[data.signal]()
            verify(!comm.isTransferMode)
            verify(!w.loginTransfer)
            compare(comm.loginState, data.loggedOut ? 0 : 2)
            const notice = popup("transferNotice")
            if (data.notice === "") {
                verify(!notice.visible)
            } else {
                tryCompare(notice, "opened", true)
                compare(notice.message, data.notice)
            }
        }

        // An import end that belongs to no transfer of this window changes nothing.
        function test_importEndOutsideTransferModeIgnored() {
            const w = host.mainWindow
            w.loginTransfer = true
            protocol.notify_import_end()
            verify(w.loginTransfer)
            compare(comm.loginState, 2)
        }

        function test_loginScreenCoversTheWindow_data() {
            return [
                { tag: "hiddenWhileLoggedIn", logout: false, transferLogin: false, shown: false },
                { tag: "shownWhileLoggedOut", logout: true, transferLogin: false, shown: true },
                { tag: "keptDuringATransferLogin", logout: false, transferLogin: true, shown: true }
            ]
        }

        function test_loginScreenCoversTheWindow(data) {
            const w = host.mainWindow
            if (data.logout)
                comm.logoutRequest()
            if (data.transferLogin) {
                comm.setIsTransferMode(true)
                w.loginTransfer = true
            }
            const screen = child(w.contentItem, "loginScreen")
            compare(screen.visible, data.shown)
            compare(screen.width, 1184)
            compare(screen.height, 666)
            // The lock mask never takes clicks meant for the login screen.
            compare(child(w.contentItem, "tabLockMask").enabled, !data.shown)
        }

        function test_focusRobberTakesTheFocusBack() {
            const w = host.mainWindow
            const field = Qt.createQmlObject("import QtQuick 2.15; TextInput { width: 80; height: 20 }", w.contentItem)
            field.forceActiveFocus()
            verify(field.activeFocus)
            const robber = child(w.contentItem, "focusRobber")
            robber.victim = field
            robber.visible = true
            mouseClick(w.contentItem, 600, 300)
            verify(!field.activeFocus)
            verify(!robber.visible)
            compare(robber.victim, null)
            field.destroy()
        }

        // A window made while nobody is logged in builds its first tab, under
        // the login screen, in the background; once the login state moves,
        // every tab is made at once again, its meter calls with it.
        function test_firstTabBuiltInTheBackgroundUntilALogin() {
            comm.logoutRequest()
            const component = Qt.createComponent("qrc:/MainWindow.qml")
            const w = component.createObject(host)
            verify(w !== null)
            const inputLoader = child(w.contentItem, "inputTabLoader")
            compare(w.currentTab, 1)
            compare(inputLoader.status, Loader.Loading)
            tryCompare(inputLoader, "status", Loader.Ready)
            comm.enableDemoMode()
            const ready = child(w.contentItem, "blockTabLoader").status === Loader.Ready
            w.destroy()
            wait(0)
            verify(ready, "the home tab is made at once")
        }

        function test_closeWhileLoggedOutClosesAtOnce() {
            comm.logoutRequest()
            host.mainWindow.close()
            verify(!host.mainWindow.visible)
            verify(!popup("closeConfirmation").visible)
        }

        function test_offlineCloseWaitsForTheAnswer_data() {
            return [
                { tag: "noClosesWithoutSaving", answer: "noButton", closes: true },
                { tag: "cancelKeepsEditing", answer: "cancelButton", closes: false }
            ]
        }

        function test_offlineCloseWaitsForTheAnswer(data) {
            const w = host.mainWindow
            w.close()
            verify(w.visible)
            verify(!w.isClosAccept)
            const question = popup("closeConfirmation")
            tryCompare(question, "opened", true)
            w.close()  // a second close before the answer changes nothing
            verify(w.visible)
            verify(question.opened)

            clickIn("closeConfirmation", data.answer)
            compare(w.visible, !data.closes)
            compare(comm.loginState, 2)  // closing is no logout
            if (!data.closes) {
                tryCompare(question, "visible", false)
                verify(w.isClosAccept)
                w.close()  // asks again
                verify(w.visible)
                tryCompare(question, "opened", true)
            }
        }

        function test_offlineCloseAfterSave_data() {
            return [
                { tag: "savedFileClosesTheWindow", file: tempFile("mixdesk-close-test.qrtsys"), rejected: false,
                  closes: true },
                { tag: "rejectedDialogKeepsTheWindow", file: "", rejected: true, closes: false },
                { tag: "failedSaveKeepsTheWindowAndSaysSo", file: "file:///nonexistent-folder/x.qrtsys",
                  rejected: false, closes: false }
            ]
        }

        function test_offlineCloseAfterSave(data) {
            const w = host.mainWindow
            const header = child(w.contentItem, "header")
            w.close()
            clickIn("closeConfirmation", "yesButton")
            tryCompare(popup("closeConfirmation"), "visible", false)
            const notice = popup("patternMemoryNotice")
            tryCompare(notice, "opened", true)
            w.close()  // still waiting for the save
            verify(w.visible)
            // The notice's OK opens the platform save dialog, which needs a
            // widget application; its two answers are given directly here.

            if (data.rejected)
                header.saveDialogRejected()
            else
                header.saveSystemFile(data.file)
            compare(w.visible, !data.closes)
            compare(comm.loginState, 2)
            if (!data.closes) {
                verify(w.isClosAccept)
                const failed = data.file !== ""
                compare(popup("fileNotice").visible, failed)
            }
        }
    }
}
