import QtQuick 2.15

// A drop-down list of the oscillator popup: a box showing the current row
// and, once clicked, the rows under it. Choosing a row closes the list and
// emits activated(index); the box keeps showing currentIndex, which the
// owner binds to the model, so it changes only when the unit reports.
Item {
    id: drop

    property var labels: []
    property int currentIndex: 0
    property string unit: ""
    property real unitX: 128
    property bool showArrow: false
    property color boxColor: "white"
    property color boxBorderColor: "transparent"
    property color rowColor: "white"
    property color currentRowColor: "#DFDFDF"
    property int fontSize: 16
    readonly property bool open: rows.visible

    signal activated(int index)

    width: 188
    height: 27
    z: open ? 10 : 0

    function close() {
        rows.visible = false
    }

    onVisibleChanged: {
        if (!visible)
            close()
    }

    Rectangle {
        objectName: "box"
        width: 150
        height: drop.height
        color: drop.boxColor
        border.color: drop.boxBorderColor
        border.width: drop.unit !== "" ? 1 : 0

        Text {
            objectName: "current"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            text: drop.labels[drop.currentIndex] !== undefined ? drop.labels[drop.currentIndex] : ""
            font.family: "Noto Sans"
            font.pixelSize: drop.fontSize
            font.bold: true
            color: "black"
        }
        Text {
            visible: drop.unit !== ""
            x: drop.unitX
            anchors.verticalCenter: parent.verticalCenter
            text: drop.unit
            font.family: "Noto Sans"
            font.pixelSize: 14
            font.bold: true
            color: "#575757"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: rows.visible = !rows.visible
        }
    }

    // The left arrow turned to point down.
    Image {
        visible: drop.showArrow
        x: 168
        y: (drop.height - height) / 2
        width: 20
        height: 20
        rotation: -90
        source: "Resource/inputSetting/left.png"
        fillMode: Image.PreserveAspectFit
        MouseArea {
            anchors.fill: parent
            onClicked: rows.visible = !rows.visible
        }
    }

    Column {
        id: rows
        objectName: "rows"
        y: drop.height
        visible: false

        Repeater {
            model: drop.labels
            Rectangle {
                objectName: "row" + index
                width: 150
                height: 27
                color: index === drop.currentIndex ? drop.currentRowColor : drop.rowColor
                border.color: "#6A6A6A"
                border.width: 1
                Text {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    font.family: "Noto Sans"
                    font.pixelSize: drop.fontSize
                    font.bold: true
                    color: "black"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        drop.close()
                        drop.activated(index)
                    }
                }
            }
        }
    }
}
