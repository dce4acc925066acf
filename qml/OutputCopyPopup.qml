import QtQuick 2.15
import QtQuick.Controls 2.15

// The picker both output copy popups are made of: the source (currentCh) is
// set by the opener, the user checks one target (pasteCh) in a list of
// outputs and presses Paste; the document built on it then sends the
// source's values to the target through the output setters.
//
// Copy channels: 0 "OUT 1A", 1 "OUT 1B", 2 "OUT 2A", 3 "OUT 2B", 4 "OUT 3",
// 5 "OUT 4". The first list offers whole outputs and is shown when the paste
// goes to both sides of the target (bothSides); the second offers each side
// of outputs 1 and 2 and is shown otherwise.
Popup {
    id: popup

    property QtObject selfpopup: popup
    property int currentCh: 0           // copy channel of the source
    property bool aAndB: true           // the source output's A/B link
    property int pasteCh: 0             // copy channel of the chosen target

    // Set by the document: a both-sides paste, and so the first list.
    property bool bothSides: aAndB || currentCh >= 4
    // Set by the document: the target it offers first, { second, ch }.
    property var preferredTarget: ({ second: false, ch: 0 })
    // Set by the document: a click on the source's own row of the second
    // list leaves the target alone.
    property bool keepTargetOnSourceClick: false

    // Paste was pressed with a target other than the source: the document
    // copies now; the popup hides right after.
    signal pasteRequested()
    signal pasted()

    readonly property var firstEntries: [
        { label: "OUT 1", ch: 0 }, { label: "OUT 2", ch: 2 }, { label: "OUT 3", ch: 4 }, { label: "OUT 4", ch: 5 }
    ]
    readonly property var secondEntries: [
        { label: "OUT 1A", ch: 0 }, { label: "OUT 1B", ch: 1 }, { label: "OUT 2A", ch: 2 },
        { label: "OUT 2B", ch: 3 }, { label: "OUT 3", ch: 4 }, { label: "OUT 4", ch: 5 }
    ]
    readonly property real _rowPitch: 56

    width: 325
    height: 518
    padding: 0

    // The output index a copy channel belongs to.
    function outputOf(ch) {
        return [0, 0, 1, 1, 2, 3][ch]
    }

    // The side a copy channel reads from: B for "OUT 1B" and "OUT 2B", else A.
    function sideOf(ch) {
        return ch === 1 || ch === 3 ? "B" : "A"
    }

    // The sides a paste writes on the target: both for a both-sides paste
    // and for OUT 3 and OUT 4, else the target's own side.
    function targetSides(ch) {
        return bothSides || ch >= 4 ? ["A", "B"] : [sideOf(ch)]
    }

    // Picks the target the user sees checked: the document's choice where
    // the shown list holds it, else the first row of the shown list that is
    // not the source. A target the list does not show could be pasted to
    // without the user seeing where.
    function initialize() {
        var pref = preferredTarget
        var target = -1
        if (pref.second === !bothSides && pref.ch !== currentCh) {
            target = pref.ch
        } else {
            var rows = bothSides ? firstEntries : secondEntries
            for (var i = 0; i < rows.length && target < 0; ++i) {
                if (rows[i].ch !== currentCh)
                    target = rows[i].ch
            }
        }
        pasteCh = target
        _showTarget()
    }

    // Checks the row of pasteCh in the shown list and no other, so the
    // checked row and the target always agree (none is checked while the
    // target is the source itself).
    function _showTarget() {
        var rows = bothSides ? firstRows : secondRows
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAt(i)
            if (row)
                row.checked = row.ch === pasteCh && !row.isSource
        }
    }

    function _choose(ch, inSecond) {
        if (ch === currentCh && inSecond && keepTargetOnSourceClick)
            return
        pasteCh = ch
        if (ch === currentCh)
            _showTarget()
    }

    function paste() {
        if (pasteCh === currentCh)
            return
        pasteRequested()
        selfpopup.visible = false
        pasted()
    }

    // One target row; its data come from the instance, since an inline
    // component does not see the ids of this document.
    component TargetRow: PopupRadioButton {
        property int ch
        property bool inSecond
        property bool isSource
        objectName: (inSecond ? "second" : "first") + ch
        checkable: !isSource
        // The source's own row reads as not choosable.
        opacity: isSource ? 0.45 : 1.0
    }

    background: Rectangle {
        color: "#CCCCCC"
        radius: 15
        border.color: "#000000"
        border.width: 3
    }

    contentItem: Item {
        // Swallows the clicks that hit no control.
        MouseArea {
            anchors.fill: parent
        }

        Text {
            x: 36
            y: 24
            text: "ペースト先の出力先チャンネルを\n選択してください"
            font.family: "Noto Sans JP"
            font.pixelSize: 16
            font.bold: true
            color: "#626262"
        }

        Rectangle {
            x: 30
            y: 81
            width: 280
            height: 2
            color: "black"
        }

        // Radio buttons are exclusive within their parent: one item per list.
        Item {
            objectName: "firstList"
            x: 48
            y: 104
            visible: popup.bothSides
            Repeater {
                id: firstRows
                model: popup.firstEntries
                TargetRow {
                    y: index * popup._rowPitch
                    ch: modelData.ch
                    inSecond: false
                    isSource: modelData.ch === popup.currentCh
                    text: modelData.label
                    chName: outputQRT2408.anlgoutName[popup.outputOf(modelData.ch)] || ""
                    onClicked: popup._choose(ch, inSecond)
                }
            }
        }

        Item {
            objectName: "secondList"
            x: 48
            y: 104
            visible: !popup.bothSides
            Repeater {
                id: secondRows
                model: popup.secondEntries
                TargetRow {
                    y: index * popup._rowPitch
                    ch: modelData.ch
                    inSecond: true
                    isSource: modelData.ch === popup.currentCh
                    text: modelData.label
                    chName: outputQRT2408.anlgoutName[popup.outputOf(modelData.ch)] || ""
                    onClicked: popup._choose(ch, inSecond)
                }
            }
        }

        PopupImageButton {
            objectName: "pasteButton"
            x: 53
            y: 476
            width: 100
            height: 26
            stem: "paste"
            onClicked: popup.paste()
        }

        PopupImageButton {
            objectName: "cancelButton"
            x: 173
            y: 476
            width: 100
            height: 26
            stem: "cancel"
            onClicked: popup.selfpopup.visible = false
        }
    }
}
