import QtQuick 2.15
import "EqGraphParams.js" as EqGraphParams
import "EqParam.js" as EqParam
import "ParamStep.js" as ParamStep

// The OUTPUT EQ tab: one analog output at a time, its delay, the six-band EQ
// of side A or B with the response graph, draggable band handles and the
// loudspeaker presets, and at the right the output's oscillator and
// compressor. Everything shown is the model's value; every control computes
// its new value from it and sends it through a setter, and shows it once
// the unit's report (offline the echo) is back.
//
// Two side choices live here. The EQ's follows the unit's EQ link (AB):
// linked, side A is shown and edits go to both sides. The oscillator's and
// compressor's is the tab's own (compAAndB, compIsA) and matters only while
// the output is mono.
Item {
    id: eqTab

    // The output shown, 0-3. The main window's channel; the tab's own list
    // replaces it.
    property int currentCh: typeof outputeqtab !== "undefined" ? outputeqtab.currentOutputCh : 0
    property bool isA: true                  // EQ side shown while the sides are not linked
    readonly property bool aAndB: outputQRT2408.anlgoutAb[currentCh] === true
    readonly property bool isMono: outputQRT2408.anlgoutMonoEnable[currentCh] === true
    property int eqChCurIndex: 0
    property bool compAAndB: true            // oscillator and compressor sides edited together
    property bool compIsA: true              // their side while not together

    readonly property real delayMin: 0
    readonly property real delayMax: 300
    readonly property real eqGainMax: 15.0
    readonly property real eqGainMin: -15.0
    // Half the height of 1 dB on the +/-15 dB graph.
    readonly property real eqGainPixelStep: graph.height / 60
    readonly property int minLevel: -36
    readonly property int maxLevel: 0
    readonly property int compAttStep: 2
    readonly property int compRelStep: 10
    readonly property var ratioEnum: [1, 1.1, 1.3, 1.5, 1.7, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 16, 1000]

    readonly property var bandColors: ["#8D8D8D", "#E8B08D", "#F7EC68", "#90D664", "#5DC2E0", "#DE60EF"]

    // ---- EQ side ----

    readonly property string eqSide: isA || aAndB ? "A" : "B"
    readonly property bool eqEnabled: outputQRT2408["anlgoutEq" + eqSide + "Enable"][currentCh] === true
    // The shown side's six bands: gain and frequency as the unit's texts,
    // Q as its index, type as its text.
    readonly property var bands: [_band(1), _band(2), _band(3), _band(4), _band(5), _band(6)]
    // Where "COPY to" copies from: OUT 1 A/B, OUT 2 A/B, OUT 3, OUT 4.
    readonly property int eqCopyCh: currentCh < 2 ? currentCh * 2 + (eqSide === "A" ? 0 : 1) : currentCh + 2

    readonly property real delayTime: ParamStep.toNumber(outputQRT2408.anlgoutDelayTime[currentCh])

    // ---- Oscillator and compressor side ----

    // The side shown, and the one new values are computed from.
    readonly property string compSide: _compOnA ? "A" : "B"
    readonly property bool compEnabled: compValue("Enable") === true
    readonly property bool testToneEnabled: outputQRT2408["anlgoutTestTone" + compSide + "Enable"][currentCh] === true
    // OUT 3 and 4 show side A's reduction; OUT 1 and 2 the larger of both
    // while both sides are edited, else the edited side's.
    readonly property real compGrValue: {
        var a = Number(outputQRT2408.anlgoutCompAGrMeterData[currentCh])
        var b = Number(outputQRT2408.anlgoutCompBGrMeterData[currentCh])
        if (currentCh >= 2)
            return a
        if (!isMono || compAAndB)
            return Math.max(a, b)
        return compIsA ? a : b
    }

    // The EQ copy popup lives with the output popups and is made by name,
    // so that the tab stands where it is not built in.
    property QtObject eqCopyPopup: null
    // A popup of the tab shows and the mask takes every click. The header
    // and footer lie above the tab, so the window has to cover those.
    readonly property bool popupShown: mask.visible

    readonly property bool _compOnA: !isMono || compAAndB || compIsA

    width: 1184
    height: 666

    onCurrentChChanged: isA = true

    // Called by the main window when the tab is made and whenever its
    // channel changes. The handles follow the model by themselves.
    function init() {
        if (typeof outputeqtab !== "undefined")
            currentCh = outputeqtab.currentOutputCh
        eqChCurIndex = currentCh
    }

    // A model entry as text; a missing one (no such output) as "".
    function textOf(v) { return v === undefined || v === null ? "" : String(v) }

    function _band(k) {
        var prefix = "anlgoutEq" + eqSide + k
        return {
            gain: textOf(outputQRT2408[prefix + "Gain"][currentCh]),
            freq: textOf(outputQRT2408[prefix + "Freq"][currentCh]),
            q: Number(outputQRT2408[prefix + "Q"][currentCh]) || 0,
            type: textOf(outputQRT2408[prefix + "Type"][currentCh])
        }
    }

    // An EQ edit goes to the shown side, and with the sides linked (side A
    // shown) to side B as well. key is "Enable" or band and field ("3Gain").
    function sendEq(key, value) {
        var sides = eqSide === "A" ? (aAndB ? ["A", "B"] : ["A"]) : ["B"]
        for (var i = 0; i < sides.length; ++i)
            outputQRT2408["setAnlgoutEq" + sides[i] + key](currentCh, value)
    }

    function sendBand(band, field, value) {
        sendEq(band + field, value)
    }

    function toggleEq() {
        sendEq("Enable", !eqEnabled)
    }

    // Gains, frequencies, types and Q values of the shown side, then its
    // switch, onto the other side; then the link on.
    function linkEqSides() {
        var from = eqSide, to = from === "A" ? "B" : "A"
        var fields = ["Gain", "Freq", "Type", "Q"]
        for (var f = 0; f < fields.length; ++f) {
            for (var k = 1; k <= 6; ++k) {
                var value = outputQRT2408["anlgoutEq" + from + k + fields[f]][currentCh]
                if (fields[f] === "Q")
                    value = EqParam.qText(value)
                outputQRT2408["setAnlgoutEq" + to + k + fields[f]](currentCh, textOf(value))
            }
        }
        outputQRT2408["setAnlgoutEq" + to + "Enable"](currentCh, outputQRT2408["anlgoutEq" + from + "Enable"][currentCh] === true)
        outputQRT2408.setAnlgoutAb(currentCh, true)
        isA = true
    }

    // "A" and "B": the link goes off, also when it is off already.
    function showEqSide(a) {
        outputQRT2408.setAnlgoutAb(currentCh, false)
        isA = a
    }

    function openEqCopy() {
        if (!eqCopyPopup)
            return
        eqCopyPopup.initialize()
        eqCopyPopup.visible = true
    }

    // A dragged gain taken down to a multiple of 0.5 dB. The tolerance keeps
    // a pointer back on its press point on the press gain: the arithmetic
    // of the drag may land a hair below it.
    function roundHalf(gain) {
        return Math.floor(gain * 2 + 1e-9) * 0.5
    }

    // ---- Delay ----

    // Whole milliseconds inside the range; NaN at its end.
    function nextDelay(direction) {
        var t = ParamStep.numberStep(delayTime, direction, 1, delayMin, delayMax)
        return isNaN(t) ? NaN : Math.round(t)
    }

    function stepDelay(direction) {
        var t = nextDelay(direction)
        if (!isNaN(t))
            outputQRT2408.setAnlgoutDelayTime(currentCh, ParamStep.text(t))
    }

    // ---- Oscillator and compressor ----

    // An edit goes to side A (and to B as well while they go together or the
    // output is stereo), or to side B alone; the new value is computed from
    // the side shown.
    function _compSides() {
        return _compOnA ? (compAAndB || !isMono ? ["A", "B"] : ["A"]) : ["B"]
    }

    function compValue(field) {
        return outputQRT2408["anlgoutComp" + compSide + field][currentCh]
    }

    // Exact texts only: any other ratio, "1000" among them, is infinity.
    function ratioIndex(text) {
        var i = ratioEnum.slice(0, ratioEnum.length - 1).map(String).indexOf(textOf(text))
        return i < 0 ? ratioEnum.length - 1 : i
    }

    function ratioText(text) {
        var s = textOf(text)
        if (s === "1000")
            return "∞ : 1"
        var r = ParamStep.toNumber(s)
        return (isNaN(r) ? s : r.toFixed(1)) + " : 1"
    }

    // The next value of a compressor field in a direction, NaN at the end of
    // its range: a number of dB or ms, or the ratio list's entry.
    function nextComp(field, direction) {
        switch (field) {
        case "Threshold":
            return ParamStep.numberStep(compValue(field), direction, 1, -32, 0)
        case "Attack":
            return ParamStep.numberStep(compValue(field), direction, compAttStep, 2, 200)
        case "Release":
            return ParamStep.numberStep(compValue(field), direction, compRelStep, 10, 1000)
        case "Ratio":
            var i = ParamStep.numberStep(ratioIndex(compValue(field)), direction, 1, 0, ratioEnum.length - 1)
            return isNaN(i) ? NaN : ratioEnum[i]
        }
        return NaN
    }

    function stepComp(field, direction) {
        var v = nextComp(field, direction)
        if (isNaN(v))
            return
        var sides = _compSides()
        for (var i = 0; i < sides.length; ++i) {
            var setter = outputQRT2408["setAnlgoutComp" + sides[i] + field]
            if (field === "Threshold")
                setter(currentCh, v)
            else
                setter(currentCh, ParamStep.text(v))
        }
    }

    function toggleComp() {
        var on = !compEnabled
        var sides = _compSides()
        for (var i = 0; i < sides.length; ++i)
            outputQRT2408["setAnlgoutComp" + sides[i] + "Enable"](currentCh, on)
    }

    function toggleTestTone() {
        var on = !testToneEnabled
        var sides = _compSides()
        for (var i = 0; i < sides.length; ++i)
            outputQRT2408["setAnlgoutTestTone" + sides[i] + "Enable"](currentCh, on)
    }

    // The edited side's attack, ratio, release, threshold, compressor switch
    // and test-tone switch onto the other side; the link itself is the tab's.
    function linkCompSides() {
        var from = compIsA ? "A" : "B", to = compIsA ? "B" : "A"
        var comp = "anlgoutComp" + from, set = "setAnlgoutComp" + to
        outputQRT2408[set + "Attack"](currentCh, textOf(outputQRT2408[comp + "Attack"][currentCh]))
        outputQRT2408[set + "Ratio"](currentCh, textOf(outputQRT2408[comp + "Ratio"][currentCh]))
        outputQRT2408[set + "Release"](currentCh, textOf(outputQRT2408[comp + "Release"][currentCh]))
        outputQRT2408[set + "Threshold"](currentCh, Number(outputQRT2408[comp + "Threshold"][currentCh]) || 0)
        outputQRT2408[set + "Enable"](currentCh, outputQRT2408[comp + "Enable"][currentCh] === true)
        outputQRT2408["setAnlgoutTestTone" + to + "Enable"](currentCh,
                outputQRT2408["anlgoutTestTone" + from + "Enable"][currentCh] === true)
        compAAndB = true
        compIsA = true
    }

    function nextLevel(direction) {
        var level = Math.round(ParamStep.toNumber(outputQRT2408.testToneVolume))
        return ParamStep.numberStep(level, direction, 1, minLevel, maxLevel)
    }

    function stepLevel(direction) {
        var level = nextLevel(direction)
        if (!isNaN(level))
            outputQRT2408.setTestToneVolume(ParamStep.text(level))
    }

    // ---- Layout ----

    component PanelTitle: Text {
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "#F4F4F4"
    }

    component Panel: Rectangle {
        radius: 6
        color: "#303030"
        border.color: "#4A4A4A"
        border.width: 1
    }

    // A side button: lit "#B3D9F4" with a black border, else dark.
    component SideButton: Rectangle {
        id: sideButton
        property string text
        property bool lit: false
        signal clicked()
        width: 80
        height: 18
        color: lit ? "#B3D9F4" : sideArea.pressed ? "#707070" : "#5A5A5A"
        border.color: "black"
        border.width: lit ? 1 : 0
        Text {
            anchors.centerIn: parent
            text: sideButton.text
            font.family: "Noto Sans"
            font.pixelSize: 14
            font.bold: true
            color: sideButton.lit ? "black" : "#AAAAAA"
        }
        MouseArea {
            id: sideArea
            anchors.fill: parent
            onClicked: sideButton.clicked()
        }
    }

    component ValueBox: Rectangle {
        property alias text: valueText.text
        property string unit
        height: 27
        border.color: "#6A6A6A"
        border.width: 1
        Text {
            id: valueText
            objectName: "value"
            anchors.fill: parent
            anchors.rightMargin: unitText.width + 10
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Sans"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
        Text {
            id: unitText
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: parent.unit
            font.family: "Noto Sans"
            font.pixelSize: 14
            font.bold: true
            color: "#575757"
        }
    }

    // Channel panel.
    Panel {
        id: channelPanel
        x: 6
        y: 44
        width: 152
        height: 150

        PanelTitle {
            x: 12
            y: 10
            text: "編集チャンネル"
        }
        Rectangle {
            x: 12
            y: 42
            width: 128
            height: 27
            color: "#E6E6E6"
            Text {
                objectName: "channelName"
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                verticalAlignment: Text.AlignVCenter
                text: eqTab.textOf(outputQRT2408.anlgoutName[eqTab.currentCh])
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Noto Sans JP"
                font.pixelSize: 16
                font.bold: true
                color: "#6A6A6A"
            }
        }
        OutputEqDropDown {
            objectName: "channelList"
            x: 12
            y: 92
            width: 128
            height: 30
            fontSize: 16
            entries: ["OUT 1", "OUT 2", "OUT 3", "OUT 4"]
            currentIndex: eqTab.eqChCurIndex
            onActivated: {
                eqTab.currentCh = index
                eqTab.eqChCurIndex = index
            }
        }
    }

    // Delay panel.
    Panel {
        objectName: "delayPanel"
        x: 6
        y: 202
        width: 152
        height: 132

        PanelTitle {
            x: 12
            y: 10
            text: "ディレイ調節"
        }
        ValueBox {
            objectName: "delayTime"
            x: 12
            y: 46
            width: 100
            color: "#9EF1B9"
            unit: "ms"
            text: isNaN(eqTab.delayTime) ? "" : String(Math.round(eqTab.delayTime))
        }
        ValueBox {
            objectName: "delayDistance"
            x: 12
            y: 86
            width: 100
            color: "#9EF1B9"
            unit: "m"
            text: isNaN(eqTab.delayTime) ? "" : (eqTab.delayTime * 0.33).toFixed(2)
        }
        ParamStepButton {
            objectName: "delayUp"
            x: 120
            y: 46
            width: 22
            height: 27
            label: "+"
            repeatInterval: 50
            canStep: !isNaN(eqTab.nextDelay(1))
            onStep: eqTab.stepDelay(1)
        }
        ParamStepButton {
            objectName: "delayDown"
            x: 120
            y: 86
            width: 22
            height: 27
            label: "-"
            repeatInterval: 50
            canStep: !isNaN(eqTab.nextDelay(-1))
            onStep: eqTab.stepDelay(-1)
        }
    }

    // EQ panel.
    Panel {
        id: eqPanel
        objectName: "eqPanel"
        x: 164
        y: 40
        width: 700
        height: 590

        Text {
            x: 16
            y: 14
            text: "EQ"
            font.family: "Noto Sans"
            font.pixelSize: 24
            font.bold: true
            color: "#F4F4F4"
        }
        OutputEqSwitch {
            objectName: "eqSwitch"
            x: 60
            y: 8
            checked: eqTab.eqEnabled
            onClicked: eqTab.toggleEq()
        }

        Row {
            objectName: "eqSideButtons"
            x: 172
            y: 21
            spacing: 6
            visible: eqTab.currentCh < 2
            SideButton {
                objectName: "eqAAndB"
                width: 64
                text: "A & B"
                lit: eqTab.aAndB
                onClicked: {
                    if (!eqTab.aAndB)
                        eqConfirm.visible = true
                }
            }
            SideButton {
                objectName: "eqA"
                width: 64
                text: "A"
                lit: !eqTab.aAndB && eqTab.isA
                onClicked: eqTab.showEqSide(true)
            }
            SideButton {
                objectName: "eqB"
                width: 64
                text: "B"
                lit: !eqTab.aAndB && !eqTab.isA
                onClicked: eqTab.showEqSide(false)
            }
        }

        Image {
            objectName: "copyButton"
            x: 392
            y: 17
            width: 100
            height: 26
            source: copyArea.pressed ? "Resource/inputSetting/copytoPush.png"
                  : copyArea.containsMouse ? "Resource/inputSetting/copytoHover.png"
                  : "Resource/inputSetting/copyto.png"
            MouseArea {
                id: copyArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: eqTab.openEqCopy()
            }
        }

        Rectangle {
            x: speakerList.x
            y: speakerList.y
            width: speakerList.width
            height: speakerList.height
            radius: 4
            color: speakerList.pressed ? "#C8C8C8" : "#E5E5E5"
            border.color: "#707070"
            border.width: 1
            Text {
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                text: "スピーカーパラメーター\n呼び出し"
                lineHeight: 0.9
                font.family: "Noto Sans JP"
                font.pixelSize: 12
                font.bold: true
                color: "black"
            }
        }
        OutputEqSpeakerParam {
            id: speakerList
            objectName: "speakerList"
            x: 520
            y: 9
            currentCh: eqTab.currentCh
            isA: eqTab.isA
        }

        OutputEqGraphScale {
            id: graph
            objectName: "graph"
            x: 60
            y: 86
            width: 610
            height: 234

            OutputEqTabGraph {
                objectName: "curve"
                anchors.fill: parent
                strokeColor: eqTab.eqEnabled ? "#41ccff" : "#DDDDDD"
                strokeWidth: 2
                gain1: Number(eqTab.bands[0].gain) || 0
                freq1: Number(eqTab.bands[0].freq) || 0
                q1: eqTab.bands[0].q
                type1: eqTab.bands[0].type
                gain2: Number(eqTab.bands[1].gain) || 0
                freq2: Number(eqTab.bands[1].freq) || 0
                q2: eqTab.bands[1].q
                type2: eqTab.bands[1].type
                gain3: Number(eqTab.bands[2].gain) || 0
                freq3: Number(eqTab.bands[2].freq) || 0
                q3: eqTab.bands[2].q
                type3: eqTab.bands[2].type
                gain4: Number(eqTab.bands[3].gain) || 0
                freq4: Number(eqTab.bands[3].freq) || 0
                q4: eqTab.bands[3].q
                type4: eqTab.bands[3].type
                gain5: Number(eqTab.bands[4].gain) || 0
                freq5: Number(eqTab.bands[4].freq) || 0
                q5: eqTab.bands[4].q
                type5: eqTab.bands[4].type
                gain6: Number(eqTab.bands[5].gain) || 0
                freq6: Number(eqTab.bands[5].freq) || 0
                q6: eqTab.bands[5].q
                type6: eqTab.bands[5].type
            }

            Repeater {
                model: 6
                EqTabIcon {
                    readonly property var _b: eqTab.bands[index]
                    // Cut filters, and a type this program does not know
                    // (drawn as a high-cut), sit on the 0 dB line.
                    readonly property bool _cut: _b.type !== "PEQ" && _b.type !== "SHVL" && _b.type !== "SHVH"
                    objectName: "handle" + band
                    band: index + 1
                    color: eqTab.bandColors[index]
                    x: EqGraphParams.freqToTable(_b.freq) * graph.width / EqGraphParams.kEQ_GRAPH_SCALE_X_DOT - width / 2
                    y: graph.height / 2 - (_cut ? 0 : (Number(_b.gain) || 0) / eqTab.eqGainMax * graph.height / 2) - height / 2
                }
            }

            OutputEqTouchArea {
                objectName: "touchArea"
                anchors.fill: parent
                tab: eqTab
            }
        }

        Row {
            x: 21
            y: 370
            spacing: 14
            Repeater {
                model: 6
                OutputEqParamSelector {
                    readonly property var _b: eqTab.bands[index]
                    objectName: "band" + band
                    band: index + 1
                    bandColor: eqTab.bandColors[index]
                    type: _b.type
                    freq: _b.freq
                    gain: _b.gain
                    q: _b.q
                    onEdited: eqTab.sendBand(band, field, value)
                }
            }
        }
    }

    // Side bar of the oscillator and the compressor: OUT 1 and 2 in mono only.
    Row {
        objectName: "compSideButtons"
        x: 874
        y: 44
        spacing: 10
        visible: eqTab.currentCh < 2 && eqTab.isMono
        SideButton {
            objectName: "compAAndB"
            text: "A & B"
            lit: eqTab.compAAndB
            onClicked: compConfirm.visible = true
        }
        SideButton {
            objectName: "compA"
            text: "A"
            lit: !eqTab.compAAndB && eqTab.compIsA
            onClicked: {
                eqTab.compIsA = true
                eqTab.compAAndB = false
            }
        }
        SideButton {
            objectName: "compB"
            text: "B"
            lit: !eqTab.compAAndB && !eqTab.compIsA
            onClicked: {
                eqTab.compIsA = false
                eqTab.compAAndB = false
            }
        }
    }

    OutputEqOscPanel {
        objectName: "oscPanel"
        x: 868
        y: 68
        width: 130
        height: 562
        tab: eqTab
    }

    OutputEqCompPanel {
        objectName: "compPanel"
        x: 1002
        y: 68
        width: 178
        height: 562
        tab: eqTab
    }

    Component.onCompleted: {
        var component = Qt.createComponent("OutputEqParamCopyPopup.qml")
        if (component.status === Component.Ready)
            eqCopyPopup = component.createObject(eqTab, { x: 352, y: 80, z: 20, visible: false })
    }
    Binding {
        target: eqTab.eqCopyPopup
        property: "currentCh"
        value: eqTab.eqCopyCh
        when: eqTab.eqCopyPopup !== null
    }
    Binding {
        target: eqTab.eqCopyPopup
        property: "aAndB"
        value: eqTab.aAndB
        when: eqTab.eqCopyPopup !== null
    }

    // While a popup of the tab is open nothing else takes a click.
    Rectangle {
        id: mask
        objectName: "mask"
        anchors.fill: parent
        z: 10
        color: "black"
        opacity: 0.3
        visible: eqConfirm.visible || compConfirm.visible
                 || (eqCopyPopup !== null && eqCopyPopup.visible === true)
        MouseArea {
            anchors.fill: parent
        }
    }

    ConfirmPopup {
        id: eqConfirm
        objectName: "eqConfirm"
        anchors.centerIn: parent
        z: 20
        visible: false
        mainMessage: "編集中のEQ特性をAB同じにしますか?"
        onOkPushed: {
            eqTab.linkEqSides()
            visible = false
        }
        onCancelPushed: visible = false
    }

    ConfirmPopup {
        id: compConfirm
        objectName: "compConfirm"
        anchors.centerIn: parent
        z: 20
        visible: false
        mainMessage: "編集中のオシレーター、コンプレッサー設定を\nAB同じにしますか?"
        onOkPushed: {
            eqTab.linkCompSides()
            visible = false
        }
        onCancelPushed: visible = false
    }
}
