import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    visible: true
    width: 400
    height: 600
    title: "VORTAN " + "QR-T2408 " + "firmware"

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        text: "QR-T2408 " + "firmware updater\nTo V" + firmVersion + ", build " + firmBuild
    }
}
