import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The device list of the login screen, fed the way discovery feeds it: by
// emitting the real discovery list's signals.
LoginHost {
    id: window

    LoginScreen { id: screen; anchors.fill: parent }

    TestCase {
        name: "LoginDeviceList"
        when: windowShown

        property var list: findChild(screen, "udpListView")

        function message(action, ip, fields) {
            var o = { "action": action, "m_ipaddr": ip }
            for (var k in fields)
                o[k] = fields[k]
            return JSON.stringify(o, null, 4)
        }

        function add(ip, nickname, uuid) {
            udpmachine.toUiAddNode(message("add", ip, {
                "m_modelname": "QR-T2408", "m_nickname": nickname, "m_state": "0", "m_count": "0",
                "m_version": "1.10", "m_uuid": uuid === undefined ? "uuid-" + ip : uuid }))
        }

        function nicknames() {
            var out = []
            for (var i = 0; i < list.count; ++i)
                out.push(list.tile(i).m_nickname)
            return out
        }

        function init() {
            udpmachine.clearUdp()
            compare(list.count, 0)
        }

        function test_addsFillTilesInArrivalOrder() {
            add("192.0.2.10", "HALL A")
            add("192.0.2.11", "HALL B")
            add("192.0.2.12", "HALL C")
            compare(list.count, 3)
            compare(list.objList.length, 0, "every queued add went to a tile")
            compare(nicknames(), ["HALL A", "HALL B", "HALL C"])
            for (var i = 0; i < 3; ++i) {
                var t = list.tile(i)
                compare(t.m_indexNumber, i)
                verify(!t.m_f_new)
                compare(t.m_ipaddr, "192.0.2.1" + i)
                compare(t.m_uuid, "uuid-192.0.2.1" + i)
                compare(t.m_modelname, "QR-T2408")
                compare(t.m_version, "1.10")
                compare(t.m_state, 0)
                compare(t.m_count, 0)
                compare(findChild(t, "nicknameText").text, t.m_nickname)
                compare(findChild(t, "ipText").text, t.m_ipaddr)
            }
        }

        function test_secondAddForOneAddressMakesNoSecondTile() {
            add("192.0.2.10", "HALL A")
            add("192.0.2.10", "HALL A NEW")
            compare(list.count, 1)
            compare(list.tile(0).m_nickname, "HALL A NEW")
        }

        function test_updateGoesToTheTileOfItsAddress_data() {
            return [
                { tag: "nickname", key: "m_nickname", value: "LOBBY", expected: "LOBBY" },
                { tag: "uuid", key: "m_uuid", value: "uuid-new", expected: "uuid-new" },
                { tag: "count as a number", key: "m_count", value: "3", expected: 3 },
                { tag: "version", key: "m_version", value: "1.20", expected: "1.20" }
            ]
        }

        function test_updateGoesToTheTileOfItsAddress(data) {
            add("192.0.2.10", "HALL A")
            add("192.0.2.11", "HALL B")
            var f = {}
            f[data.key] = data.value
            udpmachine.toUiUpdateNode(message("update", "192.0.2.11", f))
            compare(list.tile(1)[data.key], data.expected)
            compare(list.tile(0).m_nickname, "HALL A")
            compare(list.tile(0).m_uuid, "uuid-192.0.2.10")
            compare(list.tile(0).m_count, 0)
            compare(list.count, 2)
        }

        function test_updateForUnknownAddressChangesNothing() {
            add("192.0.2.10", "HALL A")
            udpmachine.toUiUpdateNode(message("update", "192.0.2.99", { "m_nickname": "GHOST" }))
            compare(list.count, 1)
            compare(nicknames(), ["HALL A"])
        }

        function test_removeTakesTheTileAndRenumbers() {
            add("192.0.2.10", "HALL A")
            add("192.0.2.11", "HALL B")
            add("192.0.2.12", "HALL C")
            udpmachine.toUiRemoveNode(message("delete", "192.0.2.11", {}))
            compare(nicknames(), ["HALL A", "HALL C"])
            compare(list.tile(0).m_indexNumber, 0)
            compare(list.tile(1).m_indexNumber, 1)
            udpmachine.toUiRemoveNode(message("delete", "192.0.2.99", {}))
            compare(list.count, 2)
            // Gone means gone: the address can come back as a new tile.
            add("192.0.2.11", "HALL B AGAIN")
            compare(nicknames(), ["HALL A", "HALL C", "HALL B AGAIN"])
        }

        function test_clearEmptiesTheList() {
            add("192.0.2.10", "HALL A")
            add("192.0.2.11", "HALL B")
            udpmachine.clearUdp()
            compare(list.count, 0)
            add("192.0.2.11", "HALL B")
            compare(nicknames(), ["HALL B"])
            compare(list.tile(0).m_indexNumber, 0)
        }

        function test_malformedMessagesAddNothing_data() {
            return [
                { tag: "empty", text: "" },
                { tag: "not JSON", text: "add 192.0.2.10" },
                { tag: "array", text: "[1,2]" },
                { tag: "no address", text: "{\"action\":\"add\",\"m_nickname\":\"X\"}" },
                { tag: "address not text", text: "{\"action\":\"add\",\"m_ipaddr\":7}" }
            ]
        }

        function test_malformedMessagesAddNothing(data) {
            udpmachine.toUiAddNode(data.text)
            udpmachine.toUiUpdateNode(data.text)
            udpmachine.toUiRemoveNode(data.text)
            compare(list.count, 0)
            compare(list.objList.length, 0)
        }

        // Bookkeeping of the tile is not the message's to set.
        function test_messageCannotSetTheTileBookkeeping() {
            udpmachine.toUiAddNode(message("add", "192.0.2.10", { "m_nickname": "A", "m_f_new": true, "m_indexNumber": "7" }))
            compare(list.tile(0).m_indexNumber, 0)
            verify(!list.tile(0).m_f_new)
        }

        function test_networkTextsShownPlain_data() {
            return [
                { tag: "markup", nickname: "<b>HALL</b> <font color='red'>A</font>" },
                { tag: "entity", nickname: "R&amp;D &lt;1&gt;" },
                { tag: "image tag", nickname: "<img src='file:///etc/passwd'>" },
                { tag: "japanese", nickname: "会議室 A" }
            ]
        }

        function test_networkTextsShownPlain(data) {
            add("192.0.2.10", data.nickname)
            var t = list.tile(0)
            var shown = findChild(t, "nicknameText")
            compare(shown.textFormat, Text.PlainText)
            compare(shown.text, data.nickname)
            compare(findChild(t, "ipText").textFormat, Text.PlainText)
        }

        function test_unitSeenForTheFirstTimeHasAnEmptyPassword() {
            add("192.0.2.10", "HALL A", "never-logged-in")
            compare(findChild(list.tile(0), "passwordField").text, "")
        }

        // The tiles are laid out on the next frame, so the heights are waited for.
        function test_scrollBarOnlyWhenTheTilesOverflow() {
            var bar = findChild(list, "scrollBar"), flick = findChild(list, "tileFlick")
            add("192.0.2.10", "A")
            add("192.0.2.11", "B")
            add("192.0.2.12", "C")
            tryCompare(flick, "contentHeight", 3 * 150 + 2 * 30)
            verify(!bar.visible, "three tiles and two gaps fit in 571")
            add("192.0.2.13", "D")
            tryCompare(flick, "contentHeight", 4 * 150 + 3 * 30)
            verify(bar.visible)
            compare(bar.width, 43 * window.ptNoWide)
            compare(bar.x + bar.width, list.width - 11)
            udpmachine.clearUdp()
            tryCompare(bar, "visible", false)
        }

        function test_tileTransferButtonReportsItsUnit() {
            add("192.0.2.10", "HALL A", "uuid-a")
            var spy = createTemporaryObject(spyComponent, this, { target: list, signalName: "transferClicked" })
            var t = list.tile(0)
            findChild(t, "passwordField").text = "secret"
            mouseClick(findChild(t, "transferButton"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "192.0.2.10")
            compare(spy.signalArguments[0][1], "secret")
            compare(spy.signalArguments[0][2], "uuid-a")
        }

        Component { id: spyComponent; SignalSpy {} }
    }
}
