import QtQuick 2.15

// The four send buttons OUT 1 to OUT 4 of a strip, in two rows of two. OUT n
// is fed by MIX n; a button is lit while its send is audible (not muted).
// Placed at the strip's top left; it goes through the tab's getMute/setMute.
Item {
    id: sends

    property int source: 0            // 0-11 the analog inputs, 12 the USB input
    property string stemSuffix: ""    // "Link" for the wide pair strip
    property real buttonWidth: 39
    property real columnGap: 42       // from one column's left edge to the next
    readonly property real rowGap: 21

    width: columnGap + buttonWidth
    height: rowGap + 16

    Repeater {
        model: 4
        InputTabButton {
            objectName: "out" + (index + 1)
            x: (index % 2) * sends.columnGap
            y: Math.floor(index / 2) * sends.rowGap
            width: sends.buttonWidth
            height: 16
            stem: "out" + (index + 1) + sends.stemSuffix
            on: !inputScreen.getMute(index, sends.source)
            onClicked: inputScreen.setMute(index, sends.source, !inputScreen.getMute(index, sends.source))
        }
    }
}
