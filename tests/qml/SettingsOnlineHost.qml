import QtQuick 2.15

// A settings tab as it runs logged in to a unit: the connection controller
// reads as online at the address `nowIp`, while the protocol underneath still
// echoes every command, so a test sees what the tab sends and the models
// change as the unit's reports would change them.
Item {
    id: host

    property url tabSource: ""  // the tab's document, made in this file's scope
    property QtObject comm: QtObject {
        property bool isDemoMode: false
        property int loginState: 2
        property string nowIp: "192.0.2.10"
    }
    readonly property alias tab: loader.item

    width: 1184
    height: 666

    Loader {
        id: loader
        source: host.tabSource
    }
}
