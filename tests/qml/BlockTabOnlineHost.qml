import QtQuick 2.15
import "qrc:/"

// The home tab as it runs logged in to a unit: the connection controller's
// offline flag reads false here, while the protocol underneath still echoes
// every command, so a test sees what the tab would send.
Item {
    property QtObject comm: QtObject {
        property bool isDemoMode: false
        property int loginState: 2
    }
    readonly property alias tab: tab

    width: 1184
    height: 666

    BlockTab {
        id: tab
    }
}
