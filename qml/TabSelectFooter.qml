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

            // The longest Japanese label is wider than the button at 17 px.
            // Shrunk to fit it would be unreadably small beside the others,
            // so such a label is set a little smaller and condensed to the
            // button's width, as Japanese type is.
            TextMetrics {
                id: fullSize
                font.family: label.font.family
                font.bold: true
                font.pixelSize: 17
                text: modelData
            }
            Text {
                id: label
                objectName: "label"
                readonly property real room: tabButton.width - 6
                readonly property bool condensed: fullSize.advanceWidth > room
                anchors.centerIn: parent
                text: modelData
                font.pixelSize: condensed ? 15 : 17
                font.bold: true
                font.family: /^[\x00-\x7f]*$/.test(modelData) ? "Noto Sans" : "Noto Sans JP"
                color: tabButton.current ? "black" : "#767676"
                transform: Scale {
                    objectName: "condense"
                    origin.x: label.width / 2
                    xScale: Math.min(1, label.room / label.width)
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: window.changeCurrentTab(index)
            }
        }
    }
}
