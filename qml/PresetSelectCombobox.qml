import QtQuick 2.15
import QtQuick.Controls 2.15

// A choice of the unit's 16 presets, shown "01:" to "16:" and the preset's
// name. The user binds currentIndex (preset number - 1) and handles
// activated(index); the box changes nothing itself.
ComboBox {
    id: box

    // "01:" to "16:" for 0 to 15; nothing for any other index.
    function getCurrentNo(i) {
        if (i >= 0 && i < 16)
            return (i < 9 ? "0" : "") + (i + 1) + ":"
        return undefined
    }

    function _name(i) {
        var name = presetQRT2408.presetName[i]
        return name === undefined ? "" : name
    }

    width: 188
    height: 30
    padding: 0
    model: ["01:", "02:", "03:", "04:", "05:", "06:", "07:", "08:",
            "09:", "10:", "11:", "12:", "13:", "14:", "15:", "16:"]
    currentIndex: 0

    indicator: Item {}
    background: Item {}

    contentItem: Rectangle {
        color: "#808080"
        Text {
            objectName: "shownText"
            x: 3
            width: parent.width - 6
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: {
                var no = box.getCurrentNo(box.currentIndex)
                return no === undefined ? "" : no + box._name(box.currentIndex)
            }
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Sans JP"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
    }

    delegate: ItemDelegate {
        width: 188
        height: 30
        padding: 0
        highlighted: box.highlightedIndex === index
        background: Rectangle {
            color: box.currentIndex === index ? "#FFFFFF" : "#B5B5B5"
        }
        contentItem: Text {
            leftPadding: 3
            verticalAlignment: Text.AlignVCenter
            text: modelData + box._name(index)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Sans JP"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
    }

    popup: Popup {
        y: 41
        width: 188
        height: 300
        padding: 0
        contentItem: ListView {
            clip: true
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: 3
                    color: "black"
                }
            }
        }
        background: Rectangle {
            color: "#B5B5B5"
        }
    }
}
