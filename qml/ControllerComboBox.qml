import QtQuick 2.15
import QtQuick.Controls 2.15

// A drop-down list of the controller tab. `model` holds the entry texts;
// `rightTexts` an optional text shown at the right of each entry (an
// output's name), and `hiddenIndexes` entries the open list leaves out while
// the closed box can still show them.
ComboBox {
    id: box

    property var rightTexts: []
    property var hiddenIndexes: []

    function _right(i) {
        var t = rightTexts[i]
        return t === undefined ? "" : t
    }

    width: 216
    height: 26
    padding: 0

    background: Rectangle {
        color: "#F4F4F4"
        border.color: "#4E4E4E"
        border.width: 1
        radius: 2
    }

    indicator: Triangle {
        x: box.width - width - 8
        y: (box.height - height) / 2
        width: 10
        height: 10
        rotation: 90
        strokeColor: "#262626"
        fillColor: "#262626"
    }

    contentItem: Item {
        Text {
            objectName: "shownText"
            x: 8
            width: box.width - 36
            height: box.height
            verticalAlignment: Text.AlignVCenter
            text: box.currentIndex >= 0 && box.currentIndex < box.count ? box.model[box.currentIndex] : ""
            elide: Text.ElideRight
            font.family: "Noto Sans JP"
            font.pixelSize: 14
            font.bold: true
            color: "black"
        }
        Text {
            x: box.width - 130
            width: 100
            height: box.height
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: box._right(box.currentIndex)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Sans JP"
            font.pixelSize: 13
            font.bold: true
            color: "#4E4E4E"
        }
    }

    delegate: ItemDelegate {
        readonly property bool hidden: box.hiddenIndexes.indexOf(index) >= 0
        width: box.width
        height: hidden ? 0 : 28
        visible: !hidden
        enabled: !hidden
        padding: 0
        background: Rectangle {
            color: box.highlightedIndex === index ? "#BDE3FF" : box.currentIndex === index ? "#FFFFFF" : "#E3E3E3"
        }
        contentItem: Item {
            Text {
                x: 8
                width: parent.width - 16
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: modelData
                elide: Text.ElideRight
                font.family: "Noto Sans JP"
                font.pixelSize: 14
                font.bold: true
                color: "black"
            }
            Text {
                x: parent.width - 128
                width: 120
                height: parent.height
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: box._right(index)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Noto Sans JP"
                font.pixelSize: 13
                font.bold: true
                color: "#4E4E4E"
            }
        }
    }

    popup: Popup {
        y: box.height
        width: box.width
        implicitHeight: Math.min(contentItem.implicitHeight, 320)
        padding: 1
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
        }
        background: Rectangle {
            color: "#E3E3E3"
            border.color: "#4E4E4E"
            border.width: 1
        }
    }
}
