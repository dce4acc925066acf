import QtQuick 2.15
import QtQuick.Controls 2.15

// The preset a remote input recalls: "設定なし" or one of the 16 presets.
// Choosing an entry reports its number (0 for none) and closes the list; a
// press outside or Escape closes it without a choice.
Popup {
    id: popup

    property int curPreset: 0

    signal chosen(int k)

    function entryText(k) {
        if (k === 0)
            return "    設定なし"
        var name = presetQRT2408.presetName[k - 1]
        return (k < 10 ? "0" : "") + k + ": " + (name === undefined ? "" : name)
    }

    width: 340
    height: 17 * 32 + 16 * 2 + 8
    padding: 4
    background: Rectangle {
        color: "#101010"
        border.color: "#4E4E4E"
        border.width: 1
    }

    contentItem: Column {
        spacing: 2

        Repeater {
            model: 17

            Rectangle {
                objectName: "entry" + index
                readonly property bool current: index === popup.curPreset
                width: 332
                height: 32
                color: current ? "#3F96D6" : "white"
                opacity: current || area.containsMouse ? 1.0 : 0.8

                Text {
                    objectName: "entryText"
                    x: 10
                    width: parent.width - 20
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: popup.entryText(index)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: "Noto Sans JP"
                    font.pixelSize: 16
                    font.bold: true
                    color: "black"
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: {
                        popup.chosen(index)
                        popup.close()
                    }
                }
            }
        }
    }
}
