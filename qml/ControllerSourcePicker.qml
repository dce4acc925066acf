import QtQuick 2.15
import QtQuick.Controls 2.15

// The choice of one source of a wall controller: a scrolling column of
// entries, each an upper text, a line and a name. `entries` holds
// { upper, lower, value, enabled }; the entry numbered `selectedSrc` is
// framed. Choosing an entry reports its value and closes the picker.
Popup {
    id: picker

    property var entries: []
    property int selectedNo: 0    // the source row being chosen for
    property int selectedSrc: 0   // number of the entry the row holds now

    signal chosen(string value)

    width: 195
    height: 420
    padding: 0

    background: Rectangle {
        color: "#D9D9D9"
        radius: 8
        border.color: "black"
        border.width: 2
    }

    // At most 17 entries: all of them are made, so each can be found and
    // framed at once.
    contentItem: Flickable {
        objectName: "entryList"
        clip: true
        contentHeight: picker.entries.length * 52 + 8
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Item {
            x: 8
            y: 6

            Repeater {
                model: picker.entries

                delegate: Rectangle {
                    objectName: "entry" + index
                    y: index * 52
                    readonly property bool framed: index === picker.selectedSrc
                    readonly property bool usable: modelData.enabled !== false
                    width: 168
                    height: 48
                    radius: 4
                    color: !usable ? "#5A5A5A" : area.containsMouse ? "#FFFFFF" : "#F0F0F0"
                    border.color: "black"
                    border.width: framed ? 3 : 0

                    Text {
                        objectName: "upperText"
                        x: 8
                        y: 3
                        width: parent.width - 16
                        height: 20
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.upper
                        elide: Text.ElideRight
                        font.family: "Noto Sans JP"
                        font.pixelSize: 14
                        font.bold: true
                        color: parent.usable ? "black" : "#8B8B8B"
                    }
                    Rectangle {
                        x: 8
                        y: 24
                        width: parent.width - 16
                        height: 1
                        color: parent.usable ? "black" : "#8B8B8B"
                    }
                    Text {
                        objectName: "lowerText"
                        x: 8
                        y: 26
                        width: parent.width - 16
                        height: 19
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.lower
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: "Noto Sans JP"
                        font.pixelSize: 12
                        font.bold: true
                        color: parent.usable ? "#4E4E4E" : "#8B8B8B"
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: parent.usable
                        onClicked: {
                            picker.chosen(modelData.value)
                            picker.close()
                        }
                    }
                }
            }
        }
    }
}
