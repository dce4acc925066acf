import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The terminal tab against the program's real models, offline unless a row
// says online: every setter comes back through the protocol's echo, which
// the spy on `protocol` records token by token.
TestWindow {
    id: window
    width: 1184
    height: 666

    TanshiTab {
        id: tab
    }

    Component {
        id: onlineHost
        SettingsOnlineHost {
            tabSource: "qrc:/TanshiTab.qml"
        }
    }

    Component {
        id: loginField
        LoginPasswordField {}
    }

    SignalSpy {
        id: sent
        target: protocol
        signalName: "readyRead"
    }

    TestCase {
        name: "TanshiTab"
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

        function popupChild(owner, popupName, name) {
            return child(child(owner, popupName).contentItem, name)
        }

        // What the unit reported last, as the tests expect it at the start.
        function report(tokens) {
            for (var i = 0; i < tokens.length; ++i)
                comm.recievedData(tokens[i])
        }

        function init() {
            report(["NETWORK/DHCP/ENABLE:ON", "NETWORK/IP:10.0.0.5", "NETWORK/SUB:255.0.0.0",
                    "NETWORK/GATE:10.0.0.1", "NETWORK/DHCP/SUB:255.255.0.0", "NETWORK/DHCP/GATE:192.0.2.254",
                    "DEVICE/MODELNAME:\"QR-T2408\"", "PRESET/3/NAME:\"Hall\"", "PRESET/16/NAME:\"Last\""])
            for (var i = 1; i <= 8; ++i)
                report(["DSUBIN/" + i + "/PRESET:0", "DSUBOUT/" + i + "/ENABLE:OFF", "DSUBOUT/" + i + "/NAME:\"\""])
            report(["DSUBOUT/9/ENABLE:OFF"])
            sent.clear()
        }

        function cleanup() {
            var popups = ["remoteInSelect", "remoteOutName", "ipSetting", "passwordPopup", "deviceName"]
            for (var i = 0; i < popups.length; ++i)
                child(tab, popups[i]).close()
            child(tab, "ipConfirm").visible = false
            tryCompare(child(tab, "remoteInSelect"), "visible", false)
        }

        // ---- remote inputs ----

        function test_remoteInLabel_data() {
            return [
                { tag: "noneShowsNoSetting", reported: "0", shown: "設定なし" },
                { tag: "presetThreeWithItsName", reported: "3", shown: "03:Hall" },
                { tag: "presetSixteen", reported: "16", shown: "16:Last" },
                { tag: "emptyNameLeavesTheNumber", reported: "5", shown: "05:" }
            ]
        }

        function test_remoteInLabel(data) {
            report(["PRESET/5/NAME:\"\"", "DSUBIN/4/PRESET:" + data.reported])
            compare(child(child(tab, "remoteIn4"), "presetText").text, data.shown)
        }

        function test_remoteInChoice_data() {
            return [
                { tag: "noSettingSendsZero", entry: 0, token: "DSUBIN/2/PRESET/:0" },
                { tag: "presetTwelve", entry: 12, token: "DSUBIN/2/PRESET/:12" }
            ]
        }

        function test_remoteInChoice(data) {
            report(["DSUBIN/2/PRESET:3"])
            sent.clear()
            var row = child(tab, "remoteIn2")
            mouseClick(child(row, "presetButton"))
            var list = child(tab, "remoteInSelect")
            tryCompare(list, "opened", true)
            compare(tab.remoteInSelNo, 1)
            compare(child(row, "presetButton").open, true)
            compare(child(list.contentItem, "entry3").current, true, "the present preset is marked")
            compare(child(child(list.contentItem, "entry0"), "entryText").text, "    設定なし")
            compare(child(child(list.contentItem, "entry3"), "entryText").text, "03: Hall")

            mouseClick(child(list.contentItem, "entry" + data.entry))
            compare(sentTokens(), [data.token])
            tryCompare(list, "visible", false)
            compare(tab.remoteInSelNo, -1)
            compare(child(row, "presetButton").open, false)
        }

        function test_remoteInListClosedWithoutChoiceSendsNothing() {
            mouseClick(child(child(tab, "remoteIn5"), "presetButton"))
            var list = child(tab, "remoteInSelect")
            tryCompare(list, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(list, "visible", false)
            compare(tab.remoteInSelNo, -1)
            compare(sentTokens(), [])
        }

        // ---- remote outputs and power ----

        function test_outputSwitches_data() {
            return [
                { tag: "remoteOutThree", row: "remoteOut3", control: "enableToggle", token: "DSUBOUT/3/ENABLE:ON" },
                { tag: "powerOutput", row: "", control: "powerSwitch", token: "DSUBOUT/9/ENABLE:ON" }
            ]
        }

        function test_outputSwitches(data) {
            var control = child(data.row === "" ? tab : child(tab, data.row), data.control)
            compare(control.on, false)
            mouseClick(control)
            compare(sentTokens(), [data.token])
            compare(control.on, true, "shown once the echo has come back")
        }

        function test_remoteOutName() {
            report(["DSUBOUT/3/NAME:\"Door\""])
            mouseClick(child(child(tab, "remoteOut3"), "nameButton"))
            var popup = child(tab, "remoteOutName")
            tryCompare(popup, "opened", true)
            compare(child(popup.contentItem, "titleText").text, "外部出力(3)名称")
            var field = child(popup.contentItem, "nameField")
            compare(field.text, "Door")
            field.text = ""
            field.forceActiveFocus()
            var typed = "ABCDEFGHIJKLMNOPQRSTU"
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            compare(field.text, typed.substring(0, 20), "a 21st character is refused")
            sent.clear()
            mouseClick(child(popup.contentItem, "okButton"))
            compare(sentTokens(), ["DSUBOUT/3/NAME:\"" + typed.substring(0, 20) + "\""])
            tryCompare(popup, "visible", false)
            compare(child(child(tab, "remoteOut3"), "nameText").text, typed.substring(0, 20))
        }

        // ---- IP setup ----

        function test_ipPopupFill_data() {
            return [
                { tag: "onlineDhcpShowsLoginAddressAndLease", online: true, dhcp: "ON",
                  fields: ["192.0.2.10", "255.255.0.0", "192.0.2.254"], editable: false },
                { tag: "onlineStaticShowsStaticSettings", online: true, dhcp: "OFF",
                  fields: ["10.0.0.5", "255.0.0.0", "10.0.0.1"], editable: true },
                { tag: "offlineShowsNothing", online: false, dhcp: "OFF", fields: ["", "", ""], editable: true }
            ]
        }

        function test_ipPopupFill(data) {
            report(["NETWORK/DHCP/ENABLE:" + data.dhcp])
            var owner = data.online ? createTemporaryObject(onlineHost, window).tab : tab
            mouseClick(child(owner, "ipButton"))
            var popup = child(owner, "ipSetting")
            tryCompare(popup, "opened", true)
            verify(child(owner, "ipRing").visible)
            var names = ["ipField", "subnetField", "gatewayField"]
            for (var i = 0; i < 3; ++i) {
                var field = child(popup.contentItem, names[i])
                compare(field.text, data.fields[i], names[i])
                compare(field.enabled, data.editable, names[i])
            }
            // STATIC makes the fields editable and leaves what they hold.
            mouseClick(child(popup.contentItem, "staticButton"))
            for (var j = 0; j < 3; ++j) {
                var f = child(popup.contentItem, names[j])
                compare(f.text, data.fields[j], names[j])
                verify(f.enabled)
            }
            mouseClick(child(popup.contentItem, "cancelButton"))
            tryCompare(popup, "visible", false)
            verify(!child(owner, "ipConfirm").visible)
            compare(sentTokens(), [])
        }

        function test_ipPopupSends_data() {
            return [
                { tag: "staticConfirmedSendsFourPaths", online: true, dhcp: "OFF", mode: "staticButton", answer: "okButton",
                  tokens: ["NETWORK/IP:10.0.0.5", "NETWORK/SUB:255.0.0.0", "NETWORK/GATE:10.0.0.1", "NETWORK/DHCP/ENABLE:OFF"] },
                { tag: "staticCancelledSendsNothing", online: true, dhcp: "OFF", mode: "staticButton", answer: "cancelButton",
                  tokens: [] },
                { tag: "autoOnlineLeavesStaticSettings", online: true, dhcp: "ON", mode: "autoButton", answer: "okButton",
                  tokens: ["NETWORK/DHCP/ENABLE:ON"] },
                { tag: "autoOfflineLeavesStaticSettings", online: false, dhcp: "OFF", mode: "autoButton", answer: "okButton",
                  tokens: ["NETWORK/DHCP/ENABLE:ON"] }
            ]
        }

        function test_ipPopupSends(data) {
            report(["NETWORK/DHCP/ENABLE:" + data.dhcp])
            sent.clear()
            var owner = data.online ? createTemporaryObject(onlineHost, window).tab : tab
            mouseClick(child(owner, "ipButton"))
            var popup = child(owner, "ipSetting")
            tryCompare(popup, "opened", true)
            mouseClick(child(popup.contentItem, data.mode))
            mouseClick(child(popup.contentItem, "okButton"))
            tryCompare(popup, "visible", false)
            var confirm = child(owner, "ipConfirm")
            verify(confirm.visible)
            verify(child(owner, "ipRing").visible, "the ring stays while the question is open")
            compare(sentTokens(), [], "nothing before the answer")
            mouseClick(child(confirm, data.answer))
            verify(!confirm.visible)
            compare(sentTokens(), data.tokens)
            compare(systemQRT2408.manualIp, "10.0.0.5", "the static address is never overwritten by another")
        }

        // ---- password ----

        function test_passwordPopup_data() {
            return [
                { tag: "offlineOkStaysOpenAndSendsNothing", online: false, answer: "okButton", open: true, tokens: [] },
                { tag: "offlineCancelCloses", online: false, answer: "cancelButton", open: false, tokens: [] },
                { tag: "onlineEmptyOkSendsEmptyPassword", online: true, answer: "okButton", open: false,
                  tokens: ["NETWORK/PASS:\"\""] }
            ]
        }

        function test_passwordPopup(data) {
            var owner = data.online ? createTemporaryObject(onlineHost, window).tab : tab
            var popup = child(owner, "passwordPopup")
            popup.open()
            tryCompare(popup, "opened", true)
            popup.passwordText = "left over"
            popup.close()
            tryCompare(popup, "visible", false)
            mouseClick(child(owner, "passwordButton"))
            tryCompare(popup, "opened", true)
            compare(child(popup.contentItem, "passwordField").text, "", "empty each time it opens")
            mouseClick(child(popup.contentItem, data.answer))
            compare(sentTokens(), data.tokens)
            if (data.open) {
                wait(0)
                verify(popup.visible)
            } else {
                tryCompare(popup, "visible", false)
            }
        }

        // One rule for the popup's field and the login screen's fields.
        function test_passwordCharacters_data() {
            return [
                { tag: "nineteenPass", text: "abcdefghijklmnopqrs", accepted: true },
                { tag: "twentyRefused", text: "abcdefghijklmnopqrst", accepted: false },
                { tag: "marksAndDigitsPass", text: "!#$%&'()*+,-./09 ", accepted: true },
                { tag: "otherMarksPass", text: ";=@[]^_`{}~AZ", accepted: true },
                { tag: "doubleQuoteRefused", text: "ab\"cd", accepted: false },
                { tag: "controlCharacterRefused", text: "ab\u0001cd", accepted: false },
                { tag: "lineFeedRefused", text: "ab\ncd", accepted: false },
                { tag: "colonRefused", text: "a:b", accepted: false }
            ]
        }

        function test_passwordCharacters(data) {
            var fields = [popupChild(tab, "passwordPopup", "passwordField"), createTemporaryObject(loginField, window)]
            for (var i = 0; i < fields.length; ++i) {
                var field = fields[i]
                field.text = ""
                field.insert(0, data.text)
                compare(field.text, data.accepted ? data.text : "", i === 0 ? "password popup" : "login field")
            }
        }

        // ---- device name ----

        function test_deviceNameSentAndShownAfterTheReport() {
            mouseClick(child(tab, "deviceNameButton"))
            var popup = child(tab, "deviceName")
            tryCompare(popup, "opened", true)
            var field = child(popup.contentItem, "nameField")
            compare(field.text, "QR-T2408")
            field.text = "STAGE-1"
            mouseClick(child(popup.contentItem, "okButton"))
            compare(sentTokens(), ["DEVICE/MODELNAME:\"STAGE-1\""])
            tryCompare(popup, "visible", false)
            compare(child(tab, "deviceNameText").text, "STAGE-1")
        }

        function test_deviceNameCloseButtonSendsNothing() {
            mouseClick(child(tab, "deviceNameButton"))
            var popup = child(tab, "deviceName")
            tryCompare(popup, "opened", true)
            child(popup.contentItem, "nameField").text = "OTHER"
            mouseClick(child(popup.contentItem, "closeButton"))
            tryCompare(popup, "visible", false)
            compare(sentTokens(), [])
        }

        function test_deviceNameCharacters_data() {
            return [
                { tag: "twentyPass", text: "ABCDEFGHIJ0123456789", accepted: true },
                { tag: "twentyOneRefused", text: "ABCDEFGHIJ01234567890", accepted: false },
                { tag: "blankRefused", text: "A B", accepted: false },
                { tag: "doubleQuoteRefused", text: "A\"B", accepted: false },
                { tag: "kanaRefused", text: "あ", accepted: false },
                { tag: "marksPass", text: "!#$%&()*+,-.=;@[]^_`", accepted: true },
                { tag: "otherMarksPass", text: "{}~'a-b.c_d@e", accepted: true }
            ]
        }

        function test_deviceNameCharacters(data) {
            var field = popupChild(tab, "deviceName", "nameField")
            field.text = ""
            field.insert(0, data.text)
            compare(field.text, data.accepted ? data.text : "")
        }
    }
}
