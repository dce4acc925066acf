import QtQuick 2.15

// The row of tab buttons along the bottom of the main window; a click asks
// the window to change tabs (it may refuse while controller edits are unsaved).
Rectangle {
    id: footer

    readonly property var labels: ["ブロック", "INPUT", "MATRIX", "OUTPUT", "OUTPUT EQ",
                                   "補助設定", "端子設定", "コントローラー設定", "パターン設定"]

    width: 1184
    height: 35
    color: "#464646"

    Repeater {
        model: footer.labels

        Item {
            id: tabButton
            objectName: "tabButton" + index
            readonly property bool current: window.currentTab === index
            readonly property color fill: current ? "#a3a3a3" : "#262626"

            x: 27 + index * 120
            y: 4
            width: 110
            height: 28

            // Rounded at the bottom only: the square top joins the tab area.
            Rectangle {
                anchors.fill: parent
                radius: 5
                color: tabButton.fill
            }
            Rectangle {
                width: parent.width
                height: 5
                color: tabButton.fill
            }

            // The longest Japanese label is wider than the button at 17 px:
            // it shrinks to fit instead of running into its neighbours.
            Text {
                anchors.fill: parent
                anchors.leftMargin: 3
                anchors.rightMargin: 3
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                font.pixelSize: 17
                font.bold: true
                font.family: /^[\x00-\x7f]*$/.test(modelData) ? "Noto Sans" : "Noto Sans JP"
                color: tabButton.current ? "black" : "#767676"
            }

            MouseArea {
                anchors.fill: parent
                onClicked: window.changeCurrentTab(index)
            }
        }
    }
}
