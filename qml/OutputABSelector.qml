import QtQuick 2.15

// "A & B", "A" and "B": which side of output 1 or 2 in MONO the compressor
// and oscillator popups edit. The owner binds the lit button from the model's
// link and its own side and handles the clicks.
Row {
    id: selector

    property bool linked: true       // the output's A/B link
    property bool isA: true          // the side edited while not linked
    property real buttonWidth: 90

    signal bothClicked()
    signal aClicked()
    signal bClicked()

    spacing: 5

    Repeater {
        model: [{ label: "A & B", name: "abButton" }, { label: "A", name: "aButton" }, { label: "B", name: "bButton" }]
        Rectangle {
            readonly property bool lit: index === 0 ? selector.linked
                                      : !selector.linked && (index === 1) === selector.isA
            objectName: modelData.name
            width: selector.buttonWidth
            height: 18
            color: lit ? "#B3D9F4" : "#5A5A5A"
            border.color: "black"
            border.width: lit ? 1 : 0

            Text {
                anchors.centerIn: parent
                text: modelData.label
                color: parent.lit ? "black" : "#AAAAAA"
                font.family: "Noto Sans"
                font.pixelSize: 14
                font.bold: true
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (index === 0)
                        selector.bothClicked()
                    else if (index === 1)
                        selector.aClicked()
                    else
                        selector.bClicked()
                }
            }
        }
    }
}
