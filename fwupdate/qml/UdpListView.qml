import QtQuick 2.15

// The list of units, one UdpDevice card per address, fed by the discovery
// list's messages (JSON texts with "action", "m_ipaddr" and other m_ keys).
//
// An add text waits in the waiting list until its card has been created and
// then fills the oldest waiting text into it, so adds that arrive faster than
// cards are made are applied in arrival order. An update or removal goes to
// the first card with the message's address. A removal leaves selectedIndex
// where it was.
Rectangle {
    id: listView

    property real ptSize: 1
    property int selectedIndex: -1
    readonly property int count: listModel.count
    // The card at selectedIndex, or null; followed by the other screens.
    readonly property Item selectedItem: _cardAt(selectedIndex, _revision)

    property var _waiting: []
    property int _revision: 0  // counts cards made and removed, so selectedItem follows them

    color: "#6d6d6d"

    function card(n) {
        return _cardAt(n, _revision)
    }

    function changeSelect(n) {
        selectedIndex = n
        var selected = null
        for (var i = 0; i < repeater.count; ++i) {
            var c = repeater.itemAt(i)
            if (c && c.m_f_selected) {
                selected = c
                break
            }
        }
        var target = repeater.itemAt(n)
        if (selected === target)
            return
        if (selected)
            selected.m_f_selected = false
        if (target && !target.m_f_selected)
            target.m_f_selected = true
    }

    function getSelectItemIpaddr() { return _selected("m_ipaddr") }
    function getSelectItemModelname() { return _selected("m_modelname") }
    function getSelectItemNickname() { return _selected("m_nickname") }
    function getSelectItemVersion() { return _selected("m_version") }

    function addNode(text) {
        _waiting.push(text)
        listModel.append({})
    }

    function updateNode(text) {
        var o = _parse(text)
        if (!o)
            return
        var c = _cardOf(o.m_ipaddr)
        if (c)
            _copy(c, o, true)
    }

    function removeNode(text) {
        var o = _parse(text)
        if (!o)
            return
        for (var i = 0; i < repeater.count; ++i) {
            var c = repeater.itemAt(i)
            if (c && c.m_ipaddr === o.m_ipaddr) {
                listModel.remove(i)
                break
            }
        }
        for (var k = 0; k < repeater.count; ++k) {
            var rest = repeater.itemAt(k)
            if (rest)
                rest.m_indexNumber = k
        }
    }

    function _cardAt(n, revision) {
        return n >= 0 && n < repeater.count ? repeater.itemAt(n) : null
    }

    function _selected(key) {
        var c = card(selectedIndex)
        return c ? c[key] : ""
    }

    function _cardOf(ip) {
        for (var i = 0; i < repeater.count; ++i) {
            var c = repeater.itemAt(i)
            if (c && c.m_ipaddr === ip)
                return c
        }
        return null
    }

    // A message is taken only as an object with a text address.
    function _parse(text) {
        var o
        try {
            o = JSON.parse(text)
        } catch (e) {
            return null
        }
        if (o === null || typeof o !== "object" || typeof o.m_ipaddr !== "string")
            return null
        return o
    }

    // Every "m_" key of the message that the card has sets that property;
    // the values arrive as text.
    function _copy(c, o, onlyChanged) {
        for (var key in o) {
            if (key.indexOf("m_") !== 0 || !(key in c))
                continue
            var value
            if (typeof c[key] === "number")
                value = parseInt(o[key], 10) || 0
            else if (typeof c[key] === "boolean")
                value = String(o[key]) === "true"
            else
                value = String(o[key])
            if (!onlyChanged || c[key] !== value)
                c[key] = value
        }
    }

    function _cardCreated(c, index) {
        c.m_indexNumber = index
        var text = _waiting.shift()
        if (text === undefined)
            return
        var o = _parse(text)
        if (o && c.m_f_new) {
            _copy(c, o, false)
            c.m_f_new = false
        }
    }

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Select device"
        color: "#d8d8d8"
        font.pixelSize: listView.ptSize * 16
    }

    ListModel {
        id: listModel
    }

    Flickable {
        objectName: "cardFlick"
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: listView.ptSize * 46
        clip: true
        contentWidth: width
        contentHeight: column.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width

            Repeater {
                id: repeater
                model: listModel
                delegate: UdpDevice {
                    width: column.width
                    ptSize: listView.ptSize
                    onSelectRequested: listView.changeSelect(number)
                    Component.onCompleted: listView._cardCreated(this, index)
                }
                onItemAdded: listView._revision++
                onItemRemoved: listView._revision++
            }
        }
    }
}
