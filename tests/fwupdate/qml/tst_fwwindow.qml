import QtQuick 2.15
import QtTest 1.15

// The tool's window on a stand-in udpmachine: list, password and progress
// screens, the progress rules and the scaling.
TestCase {
    id: test
    name: "FwWindow"
    when: windowShown

    property var win: null

    function child(name) {
        var o = findChild(win.contentItem, name)
        verify(o !== null, "no " + name)
        return o
    }

    function listView() { return child("udpListView") }

    function addMessage(ip, model, nickname, version) {
        return JSON.stringify({ "action": "add", "m_modelname": model || "QR-T2408", "m_nickname": nickname || "Hall",
                                "m_state": "0", "m_count": "0", "m_version": version || "1.10", "m_uuid": "u-" + ip,
                                "m_ipaddr": ip }, null, 4)
    }

    function addUnits(ips) {
        for (var i = 0; i < ips.length; ++i)
            udpmachine.toUiAddNode(addMessage(ips[i]))
        tryCompare(listView(), "count", ips.length)
        for (var k = 0; k < ips.length; ++k)
            tryVerify(function() { return listView().card(k) !== null && listView().card(k).m_ipaddr === ips[k] })
        // Laid out one below the other, so a click meets the card it aims at.
        var last = listView().card(ips.length - 1)
        tryCompare(last, "y", (ips.length - 1) * last.height)
    }

    function clickItem(item) {
        mouseClick(item, item.width / 2, item.height / 2)
    }

    // Listed, selected, Next pressed: the password screen is up.
    function openPasswordScreen(ip) {
        addUnits([ip])
        clickItem(listView().card(0))
        clickItem(child("nextButton"))
        verify(child("passwordScreen").visible)
    }

    function progress(texts) {
        for (var i = 0; i < texts.length; ++i)
            udpmachine.toui_fwup_progress(texts[i])
    }

    // The progress screen's animations, which live among its resources.
    function animation(name) {
        var resources = child("progressScreen").resources
        for (var i = 0; i < resources.length; ++i) {
            if (resources[i].objectName === name)
                return resources[i]
        }
        verify(false, "no " + name)
    }

    function rate() {
        return child("progressFill").width / child("progressTrack").width
    }

    function init() {
        var component = Qt.createComponent("qrc:/main.qml")
        verify(component.status === Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
        tryCompare(win, "visible", true)
        waitForRendering(win.contentItem)
        udpmachine.clearWrites()
    }

    function cleanup() {
        win.destroy()
        win = null
        wait(0)
    }

    function test_header() {
        compare(win.title, "VORTAN QR-T2408 firmware")
        compare(child("headerText").text, "QR-T2408 firmware updater\nTo V1.00, build 12")
        compare(child("headerText").textFormat, Text.PlainText)
    }

    function test_nextNeedsASelectedUnit() {
        var next = child("nextButton")
        var label = findChild(next, "label")
        verify(!next.enabled)
        verify(Qt.colorEqual(label.color, "gray"))
        clickItem(next)
        verify(!child("passwordScreen").visible)

        addUnits(["192.0.2.2"])
        verify(!next.enabled)
        clickItem(listView().card(0))
        compare(listView().selectedIndex, 0)
        verify(listView().card(0).m_f_selected)
        verify(next.enabled)
        verify(Qt.colorEqual(label.color, "black"))
        clickItem(next)
        verify(child("passwordScreen").visible)
        verify(child("passwordInput").activeFocus)
    }

    function test_cardsShowTheUnit() {
        udpmachine.toUiAddNode(addMessage("192.0.2.7", "QR-T2408", "会議室 A", "1.10"))
        tryCompare(listView(), "count", 1)
        var card = listView().card(0)
        tryCompare(card, "m_f_new", false)
        compare(findChild(card, "modelText").text, "Model: QR-T2408")
        compare(findChild(card, "nicknameText").text, "Nickname: 会議室 A")
        compare(findChild(card, "ipText").text, "IP address: 192.0.2.7")
        compare(findChild(card, "versionText").text, "Now firmware version: V1.10 ")
        compare(card.m_uuid, "u-192.0.2.7")
        compare(card.m_indexNumber, 0)
    }

    // Unit texts are shown as they are, markup included.
    TextMetrics { id: metrics }

    function test_unitTextsArePlain_data() {
        return [
            { tag: "model", name: "modelText", text: "Model: <b>QR</b>" },
            { tag: "nickname", name: "nicknameText", text: "Nickname: <i>WWWW</i>&amp;" },
            { tag: "address", name: "ipText", text: "IP address: <u>1</u>" },
            { tag: "version", name: "versionText", text: "Now firmware version: V<s>2</s> " }
        ]
    }

    function test_unitTextsArePlain(data) {
        udpmachine.toUiAddNode(JSON.stringify({ "action": "add", "m_modelname": "<b>QR</b>", "m_nickname": "<i>WWWW</i>&amp;",
                                                "m_ipaddr": "<u>1</u>", "m_version": "<s>2</s>", "m_uuid": "", "m_state": "0",
                                                "m_count": "0" }))
        tryCompare(listView(), "count", 1)
        var line = findChild(listView().card(0), data.name)
        tryCompare(line, "text", data.text)
        metrics.font = line.font
        metrics.text = data.text
        fuzzyCompare(line.contentWidth, metrics.advanceWidth, 1)
    }

    function test_statusIsPlain() {
        progress(["<b>Connection lost.<b>"])
        var status = child("statusText")
        compare(status.text, "<b>Connection lost.<b>")
        metrics.font = status.font
        metrics.text = status.text
        fuzzyCompare(status.contentWidth, metrics.advanceWidth, 1)
    }

    // Adds that come faster than cards are made keep their order.
    function test_addsKeepTheirOrder() {
        addUnits(["192.0.2.2", "192.0.2.3", "192.0.2.4"])
        for (var i = 0; i < 3; ++i)
            compare(listView().card(i).m_indexNumber, i)
    }

    function test_updateChangesOnlyThatCard() {
        addUnits(["192.0.2.2", "192.0.2.3"])
        udpmachine.toUiUpdateNode(JSON.stringify({ "action": "update", "m_version": "1.00", "m_ipaddr": "192.0.2.3" }))
        udpmachine.toUiUpdateNode(JSON.stringify({ "action": "update", "m_build": "0012", "m_ipaddr": "192.0.2.3" }))
        compare(findChild(listView().card(1), "versionText").text, "Now firmware version: V1.00 0012")
        compare(findChild(listView().card(0), "versionText").text, "Now firmware version: V1.10 ")
    }

    function test_changeSelect() {
        addUnits(["192.0.2.2", "192.0.2.3"])
        var list = listView()
        list.changeSelect(0)
        list.changeSelect(1)
        verify(!list.card(0).m_f_selected)
        verify(list.card(1).m_f_selected)
        list.changeSelect(1)
        verify(list.card(1).m_f_selected)
        compare(list.getSelectItemIpaddr(), "192.0.2.3")
        compare(list.getSelectItemModelname(), "QR-T2408")
        compare(list.getSelectItemNickname(), "Hall")
        compare(list.getSelectItemVersion(), "1.10")
    }

    // A removal leaves selectedIndex at its position, whatever is there now.
    function test_removalKeepsSelectedIndex() {
        addUnits(["192.0.2.2", "192.0.2.3", "192.0.2.4"])
        var list = listView()
        list.changeSelect(1)
        udpmachine.toUiRemoveNode(JSON.stringify({ "action": "delete", "m_ipaddr": "192.0.2.3" }))
        tryCompare(list, "count", 2)
        compare(list.selectedIndex, 1)
        compare(list.card(1).m_ipaddr, "192.0.2.4")
        compare(list.card(0).m_indexNumber, 0)
        compare(list.card(1).m_indexNumber, 1)
        udpmachine.toUiRemoveNode(JSON.stringify({ "action": "delete", "m_ipaddr": "192.0.2.4" }))
        tryCompare(list, "count", 1)
        compare(list.selectedIndex, 1)
        compare(list.getSelectItemIpaddr(), "")
    }

    function test_writeCallsTheList() {
        openPasswordScreen("192.0.2.2")
        var input = child("passwordInput")
        keyClick(Qt.Key_S)
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_C)
        compare(input.text, "s3c")
        verify(input.displayText.indexOf("s3c") < 0)
        compare(input.displayText.length, 3)
        compare(findChild(child("passwordScreen"), "ipText").text, "IP address: 192.0.2.2")
        clickItem(child("writeButton"))
        compare(udpmachine.writes.length, 1)
        compare(udpmachine.writes[0], ["192.0.2.2", "s3c", "54726"])
        verify(child("passwordScreen").visible)
        verify(!child("progressScreen").visible)
    }

    function test_passwordBackReturnsToTheList() {
        openPasswordScreen("192.0.2.2")
        clickItem(child("passwordBackButton"))
        verify(!child("passwordScreen").visible)
        verify(!child("passwordInput").activeFocus)
    }

    // The screen over the list takes the clicks meant for what is below it.
    function test_passwordScreenShieldsTheList() {
        addUnits(["192.0.2.2", "192.0.2.3"])
        var list = listView()
        clickItem(list.card(0))
        clickItem(child("nextButton"))
        var second = list.card(1)
        var p = second.mapToItem(win.contentItem, second.width / 2, second.height / 2)
        mouseClick(win.contentItem, p.x, p.y)
        compare(list.selectedIndex, 0)
    }

    function test_progress_data() {
        return [
            { tag: "positionFillsUpToHalf", texts: ["0x200/0x400"], rate: 0.25, status: "Writing", back: false },
            { tag: "endLineIsHalf", texts: ["0x0/0x400", "0x400/0x400"], rate: 0.5, status: "Writing", back: false },
            { tag: "retryKeepsTheBar", texts: ["0x200/0x400", "Retry: 3 0x400/0x400"], rate: 0.25, status: "Writing", back: false },
            { tag: "messageShowsBack", texts: ["0x200/0x400", "The password is incorrect."], rate: 0.25,
              status: "The password is incorrect.", back: true },
            { tag: "connectingShowsBack", texts: ["Connecting..."], rate: 0, status: "Connecting...", back: true },
            { tag: "lostConnectionShowsBack", texts: ["Connecting...", "0x0/0x400", "0x200/0x400", "Connection lost."], rate: 0.25,
              status: "Connection lost.", back: true },
            { tag: "positionHidesBackAgain", texts: ["Connecting...", "0x0/0x400"], rate: 0, status: "Writing", back: false }
        ]
    }

    function test_progress(data) {
        progress(data.texts)
        verify(child("progressScreen").visible)
        fuzzyCompare(rate(), data.rate, 0.001)
        compare(child("statusText").text, data.status)
        compare(child("progressBackButton").visible, data.back)
        verify(!child("exitButton").visible)
    }

    function test_unitWorksThenConfirms() {
        var slow = animation("slowRun")
        var finish = animation("finishRun")
        compare(slow.duration, 45000)
        compare(finish.duration, 9000)
        progress(["0x0/0x400", "0x200/0x400", "0x400/0x400"])
        verify(slow.running)
        progress(["fwup_completed"])
        verify(!slow.running)
        fuzzyCompare(rate(), 0.9, 0.001)
        verify(finish.running)
        compare(child("statusText").text, "Writing")
        verify(!child("exitButton").visible)
        finish.complete()
        fuzzyCompare(rate(), 1, 0.001)
        compare(child("statusText").text, "Update completed.")
        verify(child("exitButton").visible)
        verify(!child("progressBackButton").visible)
    }

    function test_confirmationWithoutEndLineText() {
        progress(["0x0/0x400", "0x200/0x400", "fwup_completed"])
        var finish = animation("finishRun")
        verify(finish.running)
        verify(rate() < 0.3)
        finish.complete()
        fuzzyCompare(rate(), 1, 0.001)
        compare(child("statusText").text, "Update completed.")
    }

    // A message stops the slow run, so the bar does not creep on behind it;
    // Back then leads to the list.
    function test_messageStopsTheRun() {
        openPasswordScreen("192.0.2.2")
        progress(["0x400/0x400"])
        verify(animation("slowRun").running)
        progress(["Connection lost."])
        verify(!animation("slowRun").running)
        clickItem(child("progressBackButton"))
        verify(!child("progressScreen").visible)
        verify(!child("passwordScreen").visible)
        progress(["Connecting...", "0x0/0x400"])
        fuzzyCompare(rate(), 0, 0.001)
        verify(child("progressScreen").visible)
    }

    function test_scaling_data() {
        return [
            { tag: "designSize", width: 400, height: 600, ptSize: 1 },
            { tag: "doubleSize", width: 800, height: 1200, ptSize: 2 },
            { tag: "widerKeepsTheHeightScale", width: 800, height: 600, ptSize: 1 },
            { tag: "tallerKeepsTheWidthScale", width: 400, height: 900, ptSize: 1 }
        ]
    }

    function test_scaling(data) {
        win.width = data.width
        win.height = data.height
        tryCompare(win.contentItem, "width", data.width)
        tryCompare(win.contentItem, "height", data.height)
        compare(win.ptSize, data.ptSize)
        addUnits(["192.0.2.2"])
        var card = listView().card(0)
        compare(card.height, 92 * data.ptSize)
        compare(card.width, data.width)
        compare(child("nextButton").width, 150 * data.ptSize)
        compare(child("nextButton").height, 36 * data.ptSize)
        compare(findChild(card, "modelText").font.pixelSize, 16 * data.ptSize)
        compare(child("progressTrack").width, data.width - 20 * data.ptSize)
    }
}
