import QtQuick 2.15
import "MatrixLevel.js" as Level

// One row of the matrix: the source's name and label, then one cell per mix
// bus 1 to 4. A send row switches the source's send into each mix (and, for
// the mono inputs, shows and steps its level); a selector row switches which
// mixes feed the USB output (selector 0) or the recording output (selector 1).
// The row only reads the mix model and calls its setters; what it shows
// changes when the report (offline, the echo) has been parsed.
Item {
    id: row

    property string label: ""
    property string name: ""
    property string key: ""          // objectName part of the cells
    property string source: ""       // send rows: "Anlgin<k>" or "Usbin1"
    property int selector: -1        // selector rows: entry of the rec-out switches
    property bool hasLevel: false
    property int pressAndHoldInterval: Qt.styleHints.mousePressAndHoldInterval

    // Press-and-hold of a step button; the tab runs one repeat timer for all.
    signal holdStarted(int mix, int direction)
    signal holdEnded(int mix, int direction)

    readonly property real _nameX: 122
    readonly property real _labelX: 222
    readonly property real _gridX: 300
    readonly property real _pitch: 178

    width: 1184
    height: hasLevel ? 24 : 14

    function isMuted(m) {
        var list = selector < 0 ? mixQRT2408["mix" + source + "Mute"]
                                : mixQRT2408["recOutMix" + (m + 1) + "Mute"]
        var entry = selector < 0 ? m : selector
        return list !== undefined && list[entry] === true
    }

    function toggle(m) {
        var muted = isMuted(m)
        if (selector < 0)
            mixQRT2408["setMix" + source + "Mute"](m, !muted)
        else
            mixQRT2408["setRecOutMix" + (m + 1) + "Mute"](selector, !muted)
    }

    function levelAt(m) {
        var list = mixQRT2408["mix" + source + "Fader"]
        return list !== undefined ? list[m] : ""
    }

    // The setter itself drops a level equal to the stored text.
    function stepLevel(m, direction) {
        mixQRT2408["setMix" + source + "Fader"](m, Level.step(levelAt(m), direction))
    }

    MatrixNameBox {
        x: row._nameX
        anchors.verticalCenter: parent.verticalCenter
        text: row.name
    }

    Text {
        objectName: "label"
        x: row._labelX
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font.family: "Noto Sans"
        font.pixelSize: 14
        font.bold: true
        color: "white"
    }

    Repeater {
        model: 4

        Item {
            id: cell

            readonly property int mix: index

            x: row._gridX + index * row._pitch
            width: row.hasLevel ? 112 : 38
            height: row.height

            MatrixMuteCell {
                objectName: "mute:" + row.key + ":" + cell.mix
                anchors.verticalCenter: parent.verticalCenter
                muted: row.isMuted(cell.mix)
                onClicked: row.toggle(cell.mix)
            }

            Rectangle {
                visible: row.hasLevel
                x: 44
                width: 50
                height: 24
                color: "black"
                border.color: "#606060"
                border.width: 1

                Text {
                    objectName: "level:" + row.key + ":" + cell.mix
                    anchors.centerIn: parent
                    text: row.hasLevel ? Level.display(row.levelAt(cell.mix)) : ""
                    font.family: "Noto Sans"
                    font.pixelSize: 14
                    font.bold: true
                    color: "#BABABA"
                }
            }

            Repeater {
                model: row.hasLevel ? [1, -1] : []

                MatrixStepButton {
                    readonly property int direction: modelData

                    objectName: (direction > 0 ? "up:" : "down:") + row.key + ":" + cell.mix
                    x: 96
                    y: direction > 0 ? 1 : 12
                    up: direction > 0
                    pressAndHoldInterval: row.pressAndHoldInterval
                    onClicked: row.stepLevel(cell.mix, direction)
                    onPressAndHold: row.holdStarted(cell.mix, direction)
                    onReleased: row.holdEnded(cell.mix, direction)
                    onCanceled: row.holdEnded(cell.mix, direction)
                    // A button that goes away under a held press (the MONO 8
                    // row when the pair is linked) must not leave it repeating.
                    Component.onDestruction: row.holdEnded(cell.mix, direction)
                }
            }
        }
    }
}
