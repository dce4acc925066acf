import QtQuick 2.15

// Stands in for the auxiliary settings tab until its screen is built: the main window's loader
// creates it like the real document.
Item {
    width: 1184
    height: 666

    // The main window calls this after creating the tab.
    function initialize() {
    }

    Text {
        anchors.centerIn: parent
        text: "補助設定"
        font.family: "Noto Sans JP"
        font.pixelSize: 24
        font.bold: true
        color: "#464646"
    }
}
