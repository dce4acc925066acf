import QtQuick 2.15
import "EqParam.js" as EqParam
import "EqPopupLayout.js" as Layout
import "ParamStep.js" as ParamStep

// The 4-band EQ of one analog input, opened from the home tab or the input
// tab with currentInputNumber 0-11, or 12 for the stereo-linked MONO 7-8
// pair (whose EQ the model keeps in record 12 and the unit takes on
// ANLGIN/7). The host provides eqpop1 (this popup) and inparamcopypop1.
// Everything shown is the model's value.
Item {
    id: popup

    property int currentInputNumber: 0

    signal closeClicked()

    readonly property int _pairCh: 6
    readonly property int _pairRecord: 12
    readonly property bool _linked: inputQRT2408.anlginStlink[_pairCh] === true
    readonly property bool _pair: _linked && currentInputNumber === _pairRecord
    // The channel every setter gets: the pair's EQ goes to ANLGIN/7.
    readonly property int target: _pair ? _pairCh : currentInputNumber
    // MONO 1-8 have four bands; STEREO 1-4 and the pair only LOW and HIGH.
    readonly property bool _mono: currentInputNumber < 8

    readonly property string chName: _text(inputQRT2408.anlginName[_pair ? _pairCh : currentInputNumber])
    readonly property string lFreq: _text(inputQRT2408.anlginEqLowFreq[currentInputNumber])
    readonly property string lMFreq: _text(inputQRT2408.anlginEqLowMidFreq[currentInputNumber])
    readonly property string hMFreq: _text(inputQRT2408.anlginEqHighMidFreq[currentInputNumber])
    readonly property string hFreq: _text(inputQRT2408.anlginEqHighFreq[currentInputNumber])
    readonly property int lMQ: _int(inputQRT2408.anlginEqLowMidQ[currentInputNumber])
    readonly property int hMQ: _int(inputQRT2408.anlginEqHighMidQ[currentInputNumber])
    readonly property bool _enabled: inputQRT2408.anlginEqEnable[currentInputNumber] === true

    readonly property real gainMin: -15.0
    readonly property real gainMax: 15.0
    readonly property real gainStep: 0.5

    // One row per band: its model values, the names of its setters and its
    // frequency range.
    readonly property var bands: [
        { gains: inputQRT2408.anlginEqLowGain, freq: lFreq, q: -1,
          minFreq: 40, maxFreq: 2000,
          setGain: "setAnlginEqLowGain", setFreq: "setAnlginEqLowFreq", setQ: "" },
        { gains: inputQRT2408.anlginEqLowMidGain, freq: lMFreq, q: lMQ,
          minFreq: 40, maxFreq: 18000,
          setGain: "setAnlginEqLowMidGain", setFreq: "setAnlginEqLowMidFreq", setQ: "setAnlginEqLowMidQ" },
        { gains: inputQRT2408.anlginEqHighMidGain, freq: hMFreq, q: hMQ,
          minFreq: 40, maxFreq: 18000,
          setGain: "setAnlginEqHighMidGain", setFreq: "setAnlginEqHighMidFreq", setQ: "setAnlginEqHighMidQ" },
        { gains: inputQRT2408.anlginEqHighGain, freq: hFreq, q: -1,
          minFreq: 2000, maxFreq: 18000,
          setGain: "setAnlginEqHighGain", setFreq: "setAnlginEqHighFreq", setQ: "" }
    ]

    // The value columns of a band row: gain, frequency and (mid bands) Q.
    readonly property var _columns: [
        { kind: "gain", x: Layout.gainX },
        { kind: "freq", x: Layout.freqX },
        { kind: "q", x: Layout.qX }
    ]

    width: Layout.width
    height: Layout.height
    z: 1

    function _text(v) { return v === undefined ? "" : String(v) }
    function _int(v) { return v === undefined ? 0 : v }

    function gainOf(band) {
        return _text(bands[band].gains[currentInputNumber])
    }

    // The next value of a band's gain, frequency or Q; NaN at the range's end.
    function nextGain(band, direction) {
        return ParamStep.numberStep(gainOf(band), direction, gainStep, gainMin, gainMax)
    }
    function nextFreq(band, direction) {
        var b = bands[band]
        return EqParam.stepFreq(b.freq, direction, b.minFreq, b.maxFreq)
    }
    function nextQ(band, direction) {
        return ParamStep.numberStep(bands[band].q, direction, 1, 0, EqParam.qEnum.length - 1)
    }

    function sendGain(band, value) {
        inputQRT2408[bands[band].setGain](target, ParamStep.text(value))
    }
    function stepGain(band, direction) {
        var g = nextGain(band, direction)
        if (!isNaN(g))
            sendGain(band, g)
    }
    function stepFreq(band, direction) {
        var f = nextFreq(band, direction)
        if (!isNaN(f))
            inputQRT2408[bands[band].setFreq](target, ParamStep.text(f))
    }
    function stepQ(band, direction) {
        var q = nextQ(band, direction)
        if (!isNaN(q))
            inputQRT2408[bands[band].setQ](target, EqParam.qText(q))
    }

    function _hasQ(band) {
        return band === 1 || band === 2
    }

    function valueText(band, kind) {
        if (kind === "gain") {
            var g = ParamStep.toNumber(gainOf(band))
            return isNaN(g) ? gainOf(band) : g.toFixed(1)
        }
        if (kind === "freq")
            return EqParam.freqLabel(bands[band].freq)
        return EqParam.qText(bands[band].q)
    }

    function next(band, kind, direction) {
        if (kind === "gain")
            return nextGain(band, direction)
        if (kind === "freq")
            return nextFreq(band, direction)
        return _hasQ(band) ? nextQ(band, direction) : NaN
    }

    function step(band, kind, direction) {
        if (kind === "gain")
            stepGain(band, direction)
        else if (kind === "freq")
            stepFreq(band, direction)
        else if (_hasQ(band))
            stepQ(band, direction)
    }

    function _gainValue(band) {
        var g = ParamStep.toNumber(gainOf(band))
        return isNaN(g) ? 0 : g
    }

    function _close() {
        eqpop1.visible = false
        inputQRT2408.setCompGrMeterEnable(false)
        closeClicked()
    }

    function _openCopy() {
        inparamcopypop1.effectType = inparamcopypop1.eq
        inparamcopypop1.currentCh = currentInputNumber
        inparamcopypop1.currentInputNumber = currentInputNumber
        inparamcopypop1.initialize()
        inparamcopypop1.visible = true
    }

    // Swallows every click on the popup.
    MouseArea {
        anchors.fill: parent
    }

    // Carries the heading, the band names and the column captions.
    Image {
        anchors.fill: parent
        source: "Resource/inputSetting/Input_EQ_Popup.png"
    }

    Image {
        objectName: "closeButton"
        x: 355
        y: 9
        width: 36
        height: 32
        source: "Resource/common/closeButton.png"
        MouseArea {
            anchors.fill: parent
            onClicked: popup._close()
        }
    }

    Rectangle {
        x: 66
        y: 52
        width: 214
        height: 27
        color: "#E6E6E6"
        Text {
            objectName: "chName"
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            text: popup.chName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Noto Sans JP"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
    }

    PopupImageButton {
        objectName: "copyButton"
        x: 292
        y: 52
        width: 100
        height: 26
        stem: "copyto"
        onClicked: popup._openCopy()
    }

    // One row per band; the captions are in the background picture.
    Repeater {
        model: Layout.bandNames.length
        Item {
            id: row
            readonly property int bandIndex: index
            readonly property real gainValue: popup._gainValue(index)
            objectName: ["lowBand", "lowMidBand", "highMidBand", "highBand"][index]
            visible: popup._mono || !popup._hasQ(index)
            y: Layout.rowTop[index]
            width: popup.width
            height: (index < 3 ? Layout.rowTop[index + 1] : Layout.rowBottom) - y

            onGainValueChanged: {
                if (!dial.pressed)
                    dial.value = gainValue
            }

            // The pointer shows the model's gain; a drag sends the dial's
            // value and the dial goes back to the model's when let go.
            QRTDial {
                id: dial
                objectName: "gainDial"
                x: Layout.dialX
                y: Layout.dialY
                width: Layout.dialSize
                height: Layout.dialSize
                from: popup.gainMin
                to: popup.gainMax
                stepSize: popup.gainStep
                realVal: row.gainValue
                Component.onCompleted: value = row.gainValue
                onMoved: popup.sendGain(row.bandIndex, value)
                onPressedChanged: {
                    if (!pressed)
                        value = row.gainValue
                }
            }

            Repeater {
                model: popup._columns
                Item {
                    readonly property string kind: modelData.kind
                    objectName: kind
                    visible: kind !== "q" || popup._hasQ(row.bandIndex)
                    x: modelData.x
                    width: Layout.boxWidth
                    height: row.height

                    Rectangle {
                        y: Layout.boxY
                        width: Layout.boxWidth
                        height: Layout.boxHeight
                        radius: 4
                        color: "#24516C"
                        border.color: "black"
                        border.width: 1
                        Text {
                            objectName: "value"
                            anchors.fill: parent
                            anchors.leftMargin: 3
                            anchors.rightMargin: 3
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: popup.valueText(row.bandIndex, kind)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "white"
                            font.family: "Noto Sans"
                            font.pixelSize: 15
                            font.bold: true
                        }
                    }
                    ParamStepButton {
                        objectName: "minus"
                        x: 2
                        y: Layout.buttonY
                        width: Layout.buttonWidth
                        height: Layout.buttonHeight
                        label: "-"
                        canStep: !isNaN(popup.next(row.bandIndex, kind, -1))
                        onStep: popup.step(row.bandIndex, kind, -1)
                    }
                    ParamStepButton {
                        objectName: "plus"
                        x: Layout.boxWidth - width - 2
                        y: Layout.buttonY
                        width: Layout.buttonWidth
                        height: Layout.buttonHeight
                        label: "+"
                        canStep: !isNaN(popup.next(row.bandIndex, kind, 1))
                        onStep: popup.step(row.bandIndex, kind, 1)
                    }
                }
            }
        }
    }

    // Stereo inputs and the linked pair have no mid bands: the plain panel
    // hides their captions in the background picture.
    Rectangle {
        objectName: "midCover"
        visible: !popup._mono
        x: 3
        y: Layout.midTop
        width: popup.width - 6
        height: Layout.midHeight
        color: "#cccccc"
    }

    Image {
        objectName: "enableButton"
        x: Layout.enableX
        y: Layout.enableY
        width: 96
        height: 44
        source: popup._enabled ? "Resource/inputSetting/on.png" : "Resource/inputSetting/off.png"
        MouseArea {
            anchors.fill: parent
            onClicked: inputQRT2408.setAnlginEqEnable(popup.target, !popup._enabled)
        }
    }
}
