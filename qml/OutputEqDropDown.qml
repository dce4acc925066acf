import QtQuick 2.15
import QtQuick.Controls 2.15

// A drop-down list of the EQ tab. The box shows entry `currentIndex`, which
// the owner binds to the model; choosing an entry only emits activated(), so
// the box changes when the unit's report comes back. A click on the box or
// its arrow opens the list and a second click closes it; a press anywhere
// else closes it too.
Item {
    id: dropDown

    property var entries: []
    property int currentIndex: 0
    property string unit: ""              // drawn at the right of the box ("Hz")
    property color boxColor: "white"
    property color borderColor: "#6A6A6A"
    property color rowColor: "white"
    property color currentRowColor: "#DFDFDF"
    property color textColor: "black"
    property int fontSize: 14
    property int rowHeight: height
    property bool showArrow: true
    readonly property bool opened: list.visible

    signal activated(int index)

    width: 120
    height: 26

    function toggle() {
        if (list.visible)
            list.close()
        else
            list.open()
    }

    Rectangle {
        objectName: "box"
        width: dropDown.showArrow ? dropDown.width - arrow.width - 2 : dropDown.width
        height: dropDown.height
        color: dropDown.boxColor
        border.color: dropDown.borderColor
        border.width: 1

        Text {
            objectName: "shown"
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: unitText.width + 6
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: dropDown.entries[dropDown.currentIndex] !== undefined
                  ? dropDown.entries[dropDown.currentIndex] : ""
            font.family: "Noto Sans"
            font.pixelSize: dropDown.fontSize
            font.bold: true
            color: dropDown.textColor
        }
        Text {
            id: unitText
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: dropDown.unit
            font.family: "Noto Sans"
            font.pixelSize: dropDown.fontSize - 3
            font.bold: true
            color: "#575757"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: dropDown.toggle()
        }
    }

    Rectangle {
        id: arrow
        objectName: "arrow"
        visible: dropDown.showArrow
        x: dropDown.width - width
        width: 20
        height: dropDown.height
        radius: 3
        color: arrowArea.pressed ? "#8D8D8D" : "#EDEDED"
        border.color: "#4D4D4D"
        border.width: 1

        Triangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            rotation: 90
            strokeColor: "#202020"
            fillColor: "#202020"
        }
        MouseArea {
            id: arrowArea
            anchors.fill: parent
            onClicked: dropDown.toggle()
        }
    }

    Popup {
        id: list
        objectName: "list"
        y: dropDown.height
        width: dropDown.showArrow ? dropDown.width - arrow.width - 2 : dropDown.width
        padding: 0
        // The box and the arrow toggle the list themselves.
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            color: dropDown.rowColor
            border.color: "black"
            border.width: 1
        }

        contentItem: Column {
            Repeater {
                model: dropDown.entries
                Rectangle {
                    objectName: "entry" + index
                    width: list.width
                    height: dropDown.rowHeight
                    color: index === dropDown.currentIndex ? dropDown.currentRowColor : dropDown.rowColor
                    border.color: "#9A9A9A"
                    border.width: 1

                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        font.family: "Noto Sans"
                        font.pixelSize: dropDown.fontSize
                        font.bold: true
                        color: dropDown.textColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            list.close()
                            dropDown.activated(index)
                        }
                    }
                }
            }
        }
    }
}
