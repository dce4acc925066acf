import QtQuick 2.15
import "EqParam.js" as EqParam

// Copies the compressor or the EQ settings of one input (currentCh) to
// another (pasteCh) as a series of input-model setter calls with the
// source's values. The compressor and EQ popups open it through their host's
// inparamcopypop1: they set effectType and currentCh, call initialize() and
// show it. The copy stays inside the source's group: MONO 1-8, or STEREO 1-4
// with the linked MONO 7-8 pair.
Item {
    id: popup

    readonly property int eq: 0
    readonly property int comp: 1

    property int effectType: eq
    property int currentCh: 0
    property int pasteCh: 0
    property int currentInputNumber: 0
    property Item selfpopup: popup
    readonly property bool stlink: inputQRT2408.anlginStlink[_pairCh] === true

    readonly property int _pairCh: 6
    readonly property int _pairRecord: 12
    readonly property bool _monoSource: isMonoGroup(currentCh)
    // The rows of the list: a record and its label.
    readonly property var _rows: {
        var rows = []
        if (_monoSource) {
            for (var m = 0; m < 8; ++m) {
                if (!stlink || m < _pairCh)
                    rows.push({ record: m, label: "MONO " + (m + 1), name: m })
            }
        } else {
            for (var s = 8; s < 12; ++s)
                rows.push({ record: s, label: "STEREO " + (s - 7), name: s })
            if (stlink)
                rows.push({ record: _pairRecord, label: "MONO 7-8", name: _pairCh })
        }
        return rows
    }
    // The row stripes of the background picture (resources/tools/inputpopups.qml
    // draws them by the same numbers).
    readonly property int _rowCount: 8
    readonly property real _stripeTop: 70
    readonly property real _stripeHeight: 38
    readonly property real _rowPitch: 46

    width: 325
    height: 518
    z: 1

    // MONO 1-6, and MONO 7 and 8 while they are not linked.
    function isMonoGroup(record) {
        return record < _pairCh || ((record === _pairCh || record === _pairCh + 1) && !stlink)
    }

    // The channel the unit knows a record by: the pair's record is ANLGIN/7.
    function channelOf(record) {
        return record === _pairRecord ? _pairCh : record
    }

    // The record that holds a source's EQ values: the linked pair's EQ is
    // kept in record 12, whichever of its numbers the opener used.
    function _eqRecord(record) {
        return stlink && (record === _pairCh || record === _pairRecord) ? _pairRecord : record
    }

    function _same(a, b) {
        return _eqRecord(a) === _eqRecord(b)
    }

    // The source's label in the heading.
    function _label(record) {
        if (record === _pairRecord || (record === _pairCh && stlink))
            return "MONO 7-8"
        return record < 8 ? "MONO " + (record + 1) : "STEREO " + (record - 7)
    }

    // The default target, which becomes the paste target at once: a paste
    // never goes to the channel of an earlier opening.
    function initialize() {
        if (isMonoGroup(currentCh))
            pasteCh = currentCh === 0 ? 1 : 0
        else
            pasteCh = currentCh === 8 ? 9 : 8
        _checkTarget()
    }

    // Checking a button that is not checkable makes it checkable for good
    // (the binding is lost), so the source's row is never checked here.
    function _checkTarget() {
        for (var i = 0; i < rowRepeater.count; ++i) {
            var row = rowRepeater.itemAt(i)
            if (row)
                row.checked = row.checkable && row.record === pasteCh
        }
    }

    // One setter call per value of the source, for the target's channel, in
    // a fixed order; the target changes when the unit reports each value.
    function copyComp(from, to) {
        if (!isMonoGroup(from))
            return
        var ch = channelOf(to)
        var m = inputQRT2408
        m.setAnlginCompAttack(ch, m.anlginCompAttack[from])
        m.setAnlginCompRelease(ch, m.anlginCompRelease[from])
        m.setAnlginCompThreshold(ch, m.anlginCompThreshold[from])
        m.setAnlginCompRatio(ch, m.anlginCompRatio[from])
        m.setAnlginCompEnable(ch, m.anlginCompEnable[from])
    }

    function copyEq(from, to) {
        var ch = channelOf(to)
        var m = inputQRT2408
        var r = _eqRecord(from)
        m.setAnlginEqLowFreq(ch, m.anlginEqLowFreq[r])
        m.setAnlginEqLowGain(ch, m.anlginEqLowGain[r])
        if (isMonoGroup(from)) {
            m.setAnlginEqLowMidFreq(ch, m.anlginEqLowMidFreq[r])
            m.setAnlginEqLowMidGain(ch, m.anlginEqLowMidGain[r])
            m.setAnlginEqLowMidQ(ch, EqParam.qText(m.anlginEqLowMidQ[r]))
            m.setAnlginEqHighMidFreq(ch, m.anlginEqHighMidFreq[r])
            m.setAnlginEqHighMidGain(ch, m.anlginEqHighMidGain[r])
            m.setAnlginEqHighMidQ(ch, EqParam.qText(m.anlginEqHighMidQ[r]))
        }
        m.setAnlginEqHighFreq(ch, m.anlginEqHighFreq[r])
        m.setAnlginEqHighGain(ch, m.anlginEqHighGain[r])
        m.setAnlginEqEnable(ch, m.anlginEqEnable[r])
    }

    function paste() {
        if (_same(pasteCh, currentCh))
            return
        selfpopup.visible = false
        if (effectType === comp)
            copyComp(currentCh, pasteCh)
        else
            copyEq(currentCh, pasteCh)
    }

    // Linking or unlinking MONO 7-8 while the list is open changes the rows:
    // the target is picked again rather than left on a row that went away.
    onStlinkChanged: {
        if (visible)
            initialize()
    }

    // Swallows every click on the popup.
    MouseArea {
        anchors.fill: parent
    }

    // The picture reaches past the popup for its shadow.
    Image {
        x: -35
        y: -35
        width: 415
        height: 608
        source: "Resource/inputSetting/inputParamCopyPopBg.png"
    }

    Text {
        objectName: "sourceLabel"
        x: 20
        y: 46
        width: popup.width - 40
        horizontalAlignment: Text.AlignHCenter
        text: (popup.effectType === popup.comp ? "COMP" : "EQ") + "  コピー元: " + popup._label(popup.currentCh)
        font.family: "Noto Sans JP"
        font.pixelSize: 14
        font.bold: true
        color: "#4D4D4D"
    }

    Item {
        id: list
        x: 0
        y: 0
        width: popup.width
        height: popup.height

        Repeater {
            id: rowRepeater
            model: popup._rows
            PopupRadioButton {
                readonly property int record: modelData.record
                objectName: "row" + modelData.record
                x: 38
                y: popup._stripeTop + index * popup._rowPitch + (popup._stripeHeight - height) / 2
                text: modelData.label
                chName: inputQRT2408.anlginName[modelData.name] !== undefined ? inputQRT2408.anlginName[modelData.name] : ""
                checkable: !popup._same(record, popup.currentCh)
                // The source's own row reads as not choosable.
                opacity: checkable ? 1.0 : 0.45
                onClicked: {
                    if (checkable)
                        popup.pasteCh = record
                }
            }
            onItemAdded: popup._checkTarget()
        }
    }

    // Covers the rows of the picture that the shown list does not use.
    Rectangle {
        objectName: "unusedRows"
        visible: popup._rows.length < popup._rowCount
        x: 14
        y: popup._stripeTop + popup._rows.length * popup._rowPitch - 4
        width: popup.width - 28
        height: (popup._rowCount - popup._rows.length) * popup._rowPitch
        color: "#CCCCCC"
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
