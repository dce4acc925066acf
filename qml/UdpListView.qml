import QtQuick 2.15
import QtQuick.Controls 2.15

// The scrolling list of discovered units, one UdpDevice tile per address,
// fed by the discovery list's messages (JSON texts with "action" and the
// m_ fields of the unit).
//
// An add text waits in objList until a tile has loaded and then fills the
// oldest waiting text into it, so adds that arrive faster than tiles load
// are applied in arrival order. An update or removal goes to the first tile
// with the message's m_ipaddr; one address never gets a second tile.
Item {
    id: listView

    property real ptSize: 1.0
    property var objList: []
    readonly property int count: listModel.count

    signal transferClicked(string ip, string password, string uuid)

    // The data of a tile that a message may set; the tile's bookkeeping
    // (m_f_new, m_indexNumber) is never taken from a message.
    readonly property var _fields: ["m_modelname", "m_nickname", "m_state", "m_count", "m_version", "m_ipaddr", "m_uuid"]

    function tile(index) {
        var loader = repeater.itemAt(index)
        return loader ? loader.item : null
    }

    function indexOfAddress(ip) {
        for (var i = 0; i < repeater.count; ++i) {
            var t = tile(i)
            if (t && !t.m_f_new && t.m_ipaddr === ip)
                return i
        }
        return -1
    }

    function addNode(text) {
        var o = _parse(text)
        if (!o)
            return
        if (indexOfAddress(o.m_ipaddr) >= 0 || _isQueued(o.m_ipaddr)) {
            updateNode(text)
            return
        }
        objList.push(text)
        listModel.append({ "pageSource": "UdpDevice.qml" })
    }

    function updateNode(text) {
        var o = _parse(text)
        if (!o)
            return
        var i = indexOfAddress(o.m_ipaddr)
        if (i >= 0)
            _copy(tile(i), o, true)
    }

    function removeNode(text) {
        var o = _parse(text)
        if (!o)
            return
        var i = indexOfAddress(o.m_ipaddr)
        if (i < 0)
            return
        listModel.remove(i)
        for (var k = 0; k < repeater.count; ++k) {
            var t = tile(k)
            if (t)
                t.m_indexNumber = k
        }
    }

    function clearNodes() {
        listModel.clear()
        objList = []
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

    function _isQueued(ip) {
        for (var i = 0; i < objList.length; ++i) {
            var o = _parse(objList[i])
            if (o && o.m_ipaddr === ip)
                return true
        }
        return false
    }

    function _copy(t, o, onlyChanged) {
        for (var i = 0; i < _fields.length; ++i) {
            var key = _fields[i]
            if (!o.hasOwnProperty(key))
                continue
            var value = typeof t[key] === "number" ? (parseInt(o[key], 10) || 0) : String(o[key])
            if (!onlyChanged || t[key] !== value)
                t[key] = value
        }
    }

    function _tileLoaded(t, index) {
        t.m_indexNumber = index
        t.transferClicked.connect(listView.transferClicked)
        var text = objList.shift()
        if (text === undefined)
            return
        var o = _parse(text)
        if (o && t.m_f_new) {
            t.m_f_new = false
            _copy(t, o, false)
        }
    }

    ListModel {
        id: listModel
    }

    Flickable {
        id: flick
        objectName: "tileFlick"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: grid.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid
            columns: 1
            rowSpacing: listView.ptSize * 30

            Repeater {
                id: repeater
                model: listModel
                delegate: Loader {
                    source: pageSource
                    onLoaded: listView._tileLoaded(item, index)
                }
            }
        }

        ScrollBar.vertical: ScrollBar {
            id: bar
            objectName: "scrollBar"
            parent: listView
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.rightMargin: 11
            width: listView.ptSize * 43
            padding: 0
            policy: ScrollBar.AlwaysOn
            visible: flick.contentHeight > flick.height

            background: Item {
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 8
                    height: parent.height
                    color: "#323232"
                }
            }

            contentItem: Item {
                implicitWidth: 16
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: parent.height
                    radius: 5
                    color: bar.pressed ? "#a0a0a0" : "#828282"
                }
            }
        }
    }

    Connections {
        target: udpmachine
        function onToUiAddNode(text) { listView.addNode(text) }
        function onToUiUpdateNode(text) { listView.updateNode(text) }
        function onToUiRemoveNode(text) { listView.removeNode(text) }
        function onClearUdp() { listView.clearNodes() }
    }
}
