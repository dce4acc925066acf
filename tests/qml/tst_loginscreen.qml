import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The login screen's fields, popups and masks against the real controller
// and protocol. The logins made here go to texts that are no IP address, so
// the protocol fails them at once without a single packet: the login state
// runs 1 and then -1, as for a unit that cannot be reached.
LoginHost {
    id: window

    LoginScreen { id: screen; anchors.fill: parent }

    TestCase {
        id: test
        name: "LoginScreen"
        when: windowShown

        readonly property string noAddress: "unit-without-address"

        function child(name) { return findChild(screen, name) }
        function popupChild(popup, name) { return findChild(popup.contentItem, name) }

        function addTile(ip, uuid) {
            udpmachine.toUiAddNode(JSON.stringify({ "action": "add", "m_ipaddr": ip, "m_nickname": "HALL",
                                                    "m_uuid": uuid, "m_modelname": "QR-T2408" }))
            var list = child("udpListView")
            return list.tile(list.count - 1)
        }

        // Waits for a login started by the test to fail, so every case
        // starts and ends idle.
        function settle() {
            tryVerify(function() { return comm.loginState !== 1 }, 3000)
        }

        // Every login state the controller went through since init().
        property var states: []
        Connections {
            target: comm
            function onLoginStateChanged() { test.states.push(comm.loginState) }
        }

        function init() {
            settle()
            udpmachine.clearUdp()
            states = []
            window.loginTransfer = false
            window.g_tab_isComp = true
            window.g_tab_isEq = true
            child("manualIpField").text = ""
            child("manualPasswordField").text = ""
        }

        function cleanup() {
            settle()
            var failure = child("failurePopup")
            failure.close()
            tryCompare(failure, "visible", false)
            child("licenceView").visible = false
            comm.setIsTransferMode(false)
            screen.visible = true
        }

        // Other test files share these objects: leave them offline as found.
        function cleanupTestCase() {
            comm.enableDemoMode()
        }

        function test_failurePopups_data() {
            return [
                { tag: "wrong password", emit: function() { protocol.passwordFailed() }, text: "ログインに失敗しました" },
                { tag: "unit busy", emit: function() { protocol.alreadyConnected() }, text: "他のユーザーによって既に接続されています" }
            ]
        }

        function test_failurePopups(data) {
            var popup = child("failurePopup"), mask = child("mask")
            verify(!mask.visible)
            data.emit()
            tryCompare(popup, "opened", true)
            compare(popupChild(popup, "failureText").text, data.text)
            verify(mask.visible)
            // No automatic close: Escape and clicks elsewhere leave it.
            keyClick(Qt.Key_Escape)
            mouseClick(window, 10, 10)
            verify(popup.opened)
            mouseClick(popupChild(popup, "okButton"))
            tryCompare(popup, "visible", false)
            verify(!mask.visible)
        }

        function test_loggingInShownExactlyWhileStateOne() {
            var panel = child("loggingInPanel"), mask = child("mask")
            verify(!panel.visible)
            child("manualIpField").text = noAddress
            child("manualPasswordField").text = "pass"
            mouseClick(child("manualLoginButton"))
            compare(states[0], 1)
            verify(panel.visible)
            verify(mask.visible)
            tryCompare(comm, "loginState", -1)
            verify(!panel.visible)
            verify(!mask.visible)
            // A connection that fails is no refused password: no popup.
            verify(!child("failurePopup").visible)
        }

        // The bar's four blocks, left to right.
        function busyBlocks(bar) {
            var blocks = []
            for (var i = 0; i < bar.contentItem.children.length; ++i) {
                var c = bar.contentItem.children[i]
                if (c.width === 16)
                    blocks.push(c)
            }
            return blocks.sort(function(a, b) { return a.x - b.x })
        }

        // The busy bar is stepped by a timer: hidden it must not step (every
        // step is a frame drawn), shown its blocks slide in and come to rest
        // together in the middle of the 280 wide bar.
        function test_busyBarStepsOnlyWhileShown() {
            var panel = child("loggingInPanel"), bar = child("loggingInBar")
            verify(!panel.visible)
            verify(bar.indeterminate)
            compare(bar.width, 280)
            var hiddenTime = bar._time
            wait(100)
            compare(bar._time, hiddenTime)

            panel.visible = true
            var blocks = busyBlocks(bar)
            compare(blocks.length, 4)
            tryVerify(function() {
                var b = busyBlocks(bar)
                return b[0].x === 102 && b[1].x === 122 && b[2].x === 142 && b[3].x === 162
            }, 3000, "the blocks rest together in the middle")
            tryVerify(function() { return busyBlocks(bar)[3].x > 162 }, 2000, "then they leave to the right")

            panel.visible = Qt.binding(function() { return comm.loginState === 1 })
            verify(!panel.visible)
            var stoppedTime = bar._time
            wait(100)
            compare(bar._time, stoppedTime)
        }

        function test_passwordFieldsRefuseTheTwentiethCharacter_data() {
            return [ { tag: "tile", tile: true }, { tag: "manual tile", tile: false } ]
        }

        function test_passwordFieldsRefuseTheTwentiethCharacter(data) {
            var field = data.tile ? findChild(addTile("192.0.2.10", "u-20"), "passwordField") : child("manualPasswordField")
            mouseClick(field)
            verify(field.activeFocus)
            for (var i = 0; i < 20; ++i)
                keyClick(String.fromCharCode(65 + i))
            compare(field.text, "ABCDEFGHIJKLMNOPQRS")
            verify(field.acceptableInput)
            field.focus = false
        }

        function test_passwordCharacters_data() {
            return [
                { tag: "letters and digits", text: "Az09", accepted: true },
                { tag: "blank and marks ! to / but the double quote", text: " !#$%&'()*+,-./", accepted: true },
                { tag: "double quote", text: "a\"b", accepted: false },
                { tag: "; = @ [ ] ^ _ ` { } ~", text: ";=@[]^_`{}~", accepted: true },
                { tag: "carriage return", text: "ab\rcd", accepted: false },
                { tag: "line feed", text: "ab\ncd", accepted: false },
                { tag: "NUL", text: "ab\u0000cd", accepted: false },
                { tag: "tab", text: "a\tb", accepted: false },
                { tag: "escape", text: "\u001b", accepted: false },
                { tag: "colon", text: ":", accepted: false },
                { tag: "less than", text: "<", accepted: false },
                { tag: "question mark", text: "?", accepted: false },
                { tag: "backslash", text: "\\", accepted: false },
                { tag: "bar", text: "|", accepted: false },
                { tag: "delete", text: "\u007f", accepted: false },
                { tag: "kana", text: "あ", accepted: false }
            ]
        }

        // Typed or pasted, the field takes the text whole or not at all.
        function test_passwordCharacters(data) {
            var field = child("manualPasswordField")
            field.text = "x"
            field.insert(1, data.text)
            compare(field.text, data.accepted ? "x" + data.text : "x")
        }

        function test_manualIpField_data() {
            return [
                { tag: "address", typed: "192.168.0.10", shown: "192.168.0.10", complete: true },
                { tag: "zeros and top values", typed: "0.255.250.199", shown: "0.255.250.199", complete: true },
                { tag: "three parts", typed: "192.168.0", shown: "192.168.0", complete: false },
                { tag: "part above 255", typed: "192.168.256", shown: "192.168.25", complete: false },
                { tag: "leading zero", typed: "192.068.0.1", shown: "192.0.0.1", complete: true },
                { tag: "fifth part", typed: "10.0.0.1.5", shown: "10.0.0.15", complete: true },
                { tag: "letters", typed: "1a.b2", shown: "1.2", complete: false }
            ]
        }

        function test_manualIpField(data) {
            var field = child("manualIpField"), password = child("manualPasswordField")
            mouseClick(field)
            keyClick(Qt.Key_End)
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            compare(field.text, data.shown)
            compare(field.acceptableInput, data.complete)
            // Enter moves on to the password only with a whole address.
            keyClick(Qt.Key_Return)
            compare(password.activeFocus, data.complete)
            verify(field.activeFocus !== data.complete)
            compare(states, [], "Enter in the IP field never logs in")
            password.focus = false
            field.focus = false
        }

        function test_manualEnterLogsInOnlyWithAcceptablePassword() {
            var password = child("manualPasswordField")
            child("manualIpField").text = noAddress
            mouseClick(password)
            keyClick(Qt.Key_Return)
            compare(states, [], "an empty password does not log in on Enter")
            keyClick("p")
            keyClick(Qt.Key_Enter)
            compare(states[0], 1)
            compare(comm.nowIp, noAddress)
            verify(!password.activeFocus)
            settle()
        }

        function test_tileLoginButtonSetsTheDetailFlags() {
            var tile = addTile(noAddress, "u-1")
            window.g_tab_isComp = false
            window.g_tab_isEq = false
            // The button acts whatever the field holds, an empty password included.
            mouseClick(findChild(tile, "loginButton"))
            compare(states[0], 1)
            compare(comm.nowIp, noAddress)
            verify(window.g_tab_isComp)
            verify(window.g_tab_isEq)
        }

        function test_tileEnterLogsInAndKeepsTheDetailFlags() {
            var tile = addTile(noAddress, "u-2")
            var field = findChild(tile, "passwordField")
            window.g_tab_isComp = false
            window.g_tab_isEq = false
            mouseClick(field)
            keyClick(Qt.Key_Return)
            compare(states, [], "an empty password does not log in on Enter")
            keyClick("a")
            keyClick(Qt.Key_Return)
            compare(states[0], 1)
            compare(comm.nowIp, noAddress)
            verify(!field.activeFocus)
            verify(!window.g_tab_isComp)
            verify(!window.g_tab_isEq)
        }

        function test_maskTakesTheClicks() {
            var tile = addTile(noAddress, "u-3")
            protocol.passwordFailed()
            tryCompare(child("failurePopup"), "opened", true)
            states = []
            mouseClick(findChild(tile, "loginButton"))
            mouseClick(child("offlineButton"))
            compare(states, [])
        }

        function test_offlineButton() {
            window.currentPresetName = "PATTERN 3"
            mouseClick(child("offlineButton"))
            compare(window.currentPresetName, "")
            verify(comm.isDemoMode)
            compare(comm.loginState, 2)
            compare(states, [2])
        }

        function test_licenceView() {
            var view = child("licenceView")
            verify(!view.visible)
            mouseClick(child("licenceButton"))
            verify(view.visible)
            verify(child("mask").visible)
            var text = findChild(child("licenceList"), "licenceText")
            verify(text.text.length > 0)
            compare(text.text, osslicenselist.getOFLLicense())
            compare(text.textFormat, Text.PlainText)
            mouseClick(child("licenceCloseButton"))
            verify(!view.visible)
            verify(!child("mask").visible)
        }

        function test_versionText_data() {
            return [
                { tag: "release", beta: "", shown: "V" + ver.getVersion() + " build" + ver.getBuild(), colour: "#787878" },
                { tag: "beta", beta: "b", shown: "V" + ver.getVersion() + "b build" + ver.getBuild(), colour: "#ff0000" }
            ]
        }

        function test_versionText(data) {
            window.isBeta = data.beta
            var v = child("versionText")
            compare(v.text, data.shown)
            compare(v.color.toString(), data.colour)
            window.isBeta = ""
        }

        function test_transferPopupFollowsTransferModeWhileLoggedIn_data() {
            return [ { tag: "screen shown", shown: true }, { tag: "screen hidden", shown: false } ]
        }

        function test_transferPopupFollowsTransferModeWhileLoggedIn(data) {
            comm.enableDemoMode()
            screen.visible = data.shown
            var popup = child("transferPopup")
            verify(!popup.visible)
            comm.setIsTransferMode(true)
            tryCompare(popup, "opened", true)
            keyClick(Qt.Key_Escape)
            mouseClick(window, 10, 10)
            verify(popup.opened, "the user cannot close it")
            comm.setIsTransferMode(false)
            tryCompare(popup, "visible", false)
        }

        function test_tileImportDialogLogsInForTheTransfer() {
            var tile = addTile(noAddress, "u-4")
            findChild(tile, "passwordField").text = "secret"
            var dialog = child("importDialog")
            mouseClick(findChild(tile, "transferButton"))
            compare(dialog.ip, noAddress)
            compare(dialog.password, "secret")
            compare(dialog.uuid, "u-4")
            dialog.currentFile = "file:///tmp/system.qrtsys"
            dialog.accept()
            compare(dialog.password, "", "the dialog does not keep the password")
            compare(screen.importUrl, "file:///tmp/system.qrtsys")
            verify(window.loginTransfer)
            verify(comm.isTransferMode)
            compare(states[0], 1)
            compare(comm.nowIp, noAddress)
            // The login fails: transfer mode ends and nothing is sent.
            tryCompare(comm, "loginState", -1)
            verify(!window.loginTransfer)
            verify(!comm.isTransferMode)
        }

        function test_manualImportDialogReadsTheFieldsWhenAccepted() {
            var dialog = child("manualImportDialog")
            mouseClick(child("manualTransferButton"))
            child("manualIpField").text = noAddress
            dialog.currentFile = "file:///tmp/other.qrtsys"
            dialog.accept()
            compare(comm.nowIp, noAddress)
            compare(screen.importUrl, "file:///tmp/other.qrtsys")
            verify(comm.isTransferMode)
            tryCompare(comm, "isTransferMode", false)
        }

        function test_importDialogSettings() {
            var dialog = child("importDialog")
            compare(dialog.title, "インポートする設定パラメータを選択")
            compare(dialog.defaultSuffix, "qrtsys")
            compare(dialog.nameFilters, ["Preset files (*.qrtsys)"])
            compare(child("manualImportDialog").title, dialog.title)
        }
    }
}
