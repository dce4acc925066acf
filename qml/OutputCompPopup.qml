import QtQuick 2.15
import "ParamStep.js" as ParamStep

// The compressor of one analog output, sides A and B: threshold, ratio,
// attack, release and on/off, with its static curve and gain-reduction
// meter. Its host declares `property int currentOutputNumber` (the 0-based
// output) on the instance, sets comppop to the instance and shows and hides
// it through visible; "A & B" shows the host's confrimpop and "Copy to" its
// paramcopypop1. Everything shown is the model's value.
//
// Which side a click changes: both (STEREO, or MONO with the compressor
// link on), side A (MONO, link off, isA) or side B (MONO, link off, !isA).
Rectangle {
    id: popup

    property Item comppop: popup
    property bool isA: true              // side edited while not linked; the host sets it back to true

    readonly property int _o: popup.currentOutputNumber || 0
    readonly property real attackA: ParamStep.toNumber(_at(outputQRT2408.anlgoutCompAAttack))
    readonly property real attackB: ParamStep.toNumber(_at(outputQRT2408.anlgoutCompBAttack))
    readonly property real releaseA: ParamStep.toNumber(_at(outputQRT2408.anlgoutCompARelease))
    readonly property real releaseB: ParamStep.toNumber(_at(outputQRT2408.anlgoutCompBRelease))
    readonly property int threshA: _at(outputQRT2408.anlgoutCompAThreshold) || 0
    readonly property int threshB: _at(outputQRT2408.anlgoutCompBThreshold) || 0
    readonly property string ratioA: _text(_at(outputQRT2408.anlgoutCompARatio))
    readonly property string ratioB: _text(_at(outputQRT2408.anlgoutCompBRatio))
    readonly property int ratioIndexA: textToindex(ratioA)
    readonly property int ratioIndexB: textToindex(ratioB)
    readonly property bool enableA: _at(outputQRT2408.anlgoutCompAEnable) === true
    readonly property bool enableB: _at(outputQRT2408.anlgoutCompBEnable) === true
    readonly property bool isMono: _at(outputQRT2408.anlgoutMonoEnable) === true
    readonly property bool aAndB: _at(outputQRT2408.anlgoutCompAb) === true
    readonly property string chName: _text(_at(outputQRT2408.anlgoutName))

    readonly property int threshMin: -32
    readonly property int threshMax: 0
    readonly property int attackMin: 2
    readonly property int attackMax: 200
    readonly property int releaseMin: 10
    readonly property int releaseMax: 1000
    readonly property int ratioMin: 0
    readonly property int ratioMax: 14
    // 1000 stands for an infinite ratio.
    readonly property var ratioEnum: [1, 1.1, 1.3, 1.5, 1.7, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 16, 1000]

    readonly property bool bothSides: !isMono || aAndB
    readonly property bool editsB: !bothSides && !isA

    signal closeClicked()

    width: 401
    height: 518
    color: "#CCCCCC"
    radius: 15
    border.color: "black"
    border.width: 3

    function _at(list) { return list ? list[_o] : undefined }
    function _text(v) { return v === undefined ? "" : String(v) }

    // The ratio list position of a ratio text by exact text; any other
    // text, "1000" included, is the last position.
    function textToindex(text) {
        for (var i = ratioMin; i < ratioMax; ++i) {
            if (text === String(ratioEnum[i]))
                return i
        }
        return ratioMax
    }

    // The parameters: their values on each side as steps count them, the
    // step, the range and the setter stem.
    readonly property var _params: ({
        threshold: { step: 1, min: threshMin, max: threshMax, setter: "Threshold" },
        ratio: { step: 1, min: ratioMin, max: ratioMax, setter: "Ratio" },
        attack: { step: 2, min: attackMin, max: attackMax, setter: "Attack" },
        release: { step: 10, min: releaseMin, max: releaseMax, setter: "Release" }
    })

    function _value(name, sideB) {
        switch (name) {
        case "threshold": return sideB ? threshB : threshA
        case "ratio": return sideB ? ratioIndexB : ratioIndexA
        case "attack": return sideB ? attackB : attackA
        default: return sideB ? releaseB : releaseA
        }
    }

    // The value one step on, NaN at the end of the range (or for a value
    // that is no number). The ratio steps its list position, so a ratio the
    // list does not hold steps from the last one.
    function nextValue(name, sideB, direction) {
        var p = _params[name]
        return ParamStep.numberStep(_value(name, sideB), direction, p.step, p.min, p.max)
    }

    function canStep(name, direction) {
        return !isNaN(nextValue(name, editsB, direction))
    }

    function _send(name, side, v) {
        var p = _params[name]
        var value = name === "ratio" ? ratioEnum[v] : v
        outputQRT2408["setAnlgoutComp" + side + p.setter](_o, value)
    }

    // A click or a tick of a held arrow. Only the edited side's value is
    // tested against the range; linked, side B simply takes side A's new
    // value.
    function step(name, direction) {
        if (!editsB) {
            var a = nextValue(name, false, direction)
            if (isNaN(a))
                return
            _send(name, "A", a)
            if (bothSides)
                _send(name, "B", a)
        } else {
            var b = nextValue(name, true, direction)
            if (!isNaN(b))
                _send(name, "B", b)
        }
    }

    function toggleEnable() {
        if (editsB) {
            outputQRT2408.setAnlgoutCompBEnable(_o, !enableB)
            return
        }
        var on = !enableA
        outputQRT2408.setAnlgoutCompAEnable(_o, on)
        if (bothSides)
            outputQRT2408.setAnlgoutCompBEnable(_o, on)
    }

    // Called by the confirm popup's OK: the edited side's attack, ratio,
    // release, threshold and on/off go to the other side, as the model holds
    // them.
    function toAAndB() {
        var from = isA ? "A" : "B"
        var to = isA ? "B" : "A"
        var m = outputQRT2408
        var attack = m["anlgoutComp" + from + "Attack"][_o]
        var ratio = m["anlgoutComp" + from + "Ratio"][_o]
        var release = m["anlgoutComp" + from + "Release"][_o]
        var threshold = m["anlgoutComp" + from + "Threshold"][_o]
        var enable = m["anlgoutComp" + from + "Enable"][_o] === true
        m["setAnlgoutComp" + to + "Attack"](_o, attack)
        m["setAnlgoutComp" + to + "Ratio"](_o, ratio)
        m["setAnlgoutComp" + to + "Release"](_o, release)
        m["setAnlgoutComp" + to + "Threshold"](_o, threshold)
        m["setAnlgoutComp" + to + "Enable"](_o, enable)
    }

    function _selectSide(a) {
        outputQRT2408.setAnlgoutCompAb(_o, false)
        isA = a
    }

    function _askBoth() {
        if (aAndB)
            return
        confrimpop.currentOutputNumber = _o
        confrimpop.visible = true
    }

    // The copy popup's source: side B of outputs 1 and 2 while side B is
    // edited, else side A.
    function copyChannel() {
        switch (_o) {
        case 0: return editsB ? 1 : 0
        case 1: return editsB ? 3 : 2
        case 2: return 4
        default: return 5
        }
    }

    function _openCopy() {
        paramcopypop1.currentCh = copyChannel()
        paramcopypop1.isMono = isMono
        paramcopypop1.aAndB = aAndB
        paramcopypop1.visible = true
        paramcopypop1.initialize()
    }

    function _close() {
        comppop.visible = false
        outputQRT2408.setCompGrMeterEnable(false)
        closeClicked()
    }

    // Swallows the clicks that hit no control.
    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 33
        y: 8
        text: "出力コンプレッサー調節"
        font.family: "Noto Sans JP"
        font.pixelSize: 22
        font.bold: true
        color: "black"
    }

    Rectangle {
        x: 33
        y: 48
        width: 214
        height: 27
        color: "#E6E6E6"
        Text {
            objectName: "chName"
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            text: popup.chName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.family: "Noto Sans JP"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
    }

    Image {
        objectName: "closeButton"
        x: 359
        y: 10
        width: 36
        height: 32
        source: "Resource/common/closeButton.png"
        MouseArea {
            anchors.fill: parent
            onClicked: popup._close()
        }
    }

    PopupImageButton {
        objectName: "copyButton"
        x: 291
        y: 52
        width: 100
        height: 26
        stem: "copyto"
        onClicked: popup._openCopy()
    }

    Rectangle {
        x: popup.width - width
        y: 82
        width: 368
        height: 2
        color: "black"
    }

    component ScaleText: Text {
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
        color: "black"
    }

    Rectangle {
        id: graph
        x: 92
        y: 129
        width: 169
        height: 169
        color: "black"

        Repeater {
            model: 7
            Rectangle {
                x: (index + 1) * graph.width / 8
                width: 1
                height: graph.height
                color: "#434343"
            }
        }
        Repeater {
            model: 7
            Rectangle {
                y: (index + 1) * graph.height / 8
                width: graph.width
                height: 1
                color: "#434343"
            }
        }

        // The curve's ratio is the list entry at the side's position, so a
        // ratio the list does not hold is drawn as infinite.
        Comp {
            objectName: "curve"
            anchors.fill: parent
            threshold: popup.editsB ? popup.threshB : popup.threshA
            ratio: popup.ratioEnum[popup.editsB ? popup.ratioIndexB : popup.ratioIndexA]
            strokeColor: "#00C775"
            fillColor: "#00C775"
            strokeWidth: window.ptSize
            opacity: 0.6
        }
    }

    Repeater {
        model: ["0dB", "-12", "-24", "-36"]
        ScaleText {
            x: graph.x - width - 5
            y: graph.y + index * graph.height / 4 - height / 2
            text: modelData
        }
    }
    Repeater {
        model: ["-48", "-36", "-24", "-12", "0dB"]
        ScaleText {
            x: graph.x + index * graph.width / 4 - width / 2
            y: graph.y + graph.height + 4
            text: modelData
        }
    }

    ScaleText {
        x: grMeter.x + (grMeter.width - width) / 2
        y: grMeter.y - height - 4
        text: "GR"
    }
    CompGrMeter {
        id: grMeter
        objectName: "grMeter"
        x: 313
        y: 129
        width: 13
        height: 169
        // Linked, the larger reduction of the two sides; else the edited side's.
        // Hidden, the popup follows no meter: its bar would ask for frames.
        value: {
            if (!popup.visible)
                return 0
            var a = popup._at(outputQRT2408.anlgoutCompAGrMeterData)
            var b = popup._at(outputQRT2408.anlgoutCompBGrMeterData)
            var v = popup.bothSides ? Math.max(a, b) : (popup.isA ? a : b)
            return v === undefined || isNaN(v) ? -60 : v
        }
        offline: comm.isDemoMode
    }
    Repeater {
        model: 7
        Rectangle {
            x: grMeter.x - 4
            y: grMeter.y + (index + 1) * grMeter.height / 8
            width: 4
            height: 1
            color: "#434343"
        }
    }
    Repeater {
        model: ["0", "6", "12", "18", "24"]
        ScaleText {
            x: grMeter.x - width - 6
            y: grMeter.y + index * grMeter.height / 4 - height / 2
            text: modelData
        }
    }

    // One parameter: its caption, the value box and the two arrows, which
    // repeat every 100 ms while held.
    component ParamBox: Rectangle {
        id: box
        property string caption
        property string value
        property string unit
        property color boxColor
        property bool canDown
        property bool canUp
        property alias downButton: down
        property alias upButton: up
        signal stepped(int direction)

        width: 90
        height: 88
        radius: 5
        color: "#6A6A6A"

        Text {
            x: 9
            y: 8
            text: box.caption
            font.family: "Noto Sans"
            font.pixelSize: 12
            font.bold: true
            color: "#F4F4F4"
        }
        Rectangle {
            x: 9
            y: 31
            width: 72
            height: 27
            color: box.boxColor
            Row {
                anchors.centerIn: parent
                spacing: 2
                Text {
                    id: valueText
                    objectName: "value"
                    text: box.value
                    textFormat: Text.PlainText
                    font.family: "Noto Sans"
                    font.pixelSize: 20
                    font.bold: true
                    color: "black"
                }
                Text {
                    objectName: "unit"
                    y: valueText.baselineOffset - baselineOffset
                    text: box.unit
                    font.family: "Noto Sans"
                    font.pixelSize: 12
                    font.bold: true
                    color: "#575757"
                }
            }
        }
        ParamStepButton {
            id: down
            objectName: "downButton"
            x: 23
            y: 65
            width: 20
            height: 15
            stem: "left"
            repeatInterval: 100
            canStep: box.canDown
            onStep: box.stepped(-1)
        }
        ParamStepButton {
            id: up
            objectName: "upButton"
            x: 46
            y: 65
            width: 20
            height: 15
            stem: "right"
            repeatInterval: 100
            canStep: box.canUp
            onStep: box.stepped(1)
        }
    }

    ParamBox {
        objectName: "thresholdBox"
        x: 16
        y: 324
        caption: "THRESHOLD"
        boxColor: "#B3D9F4"
        value: String(popup.editsB ? popup.threshB : popup.threshA)
        unit: "dB"
        canDown: popup.canStep("threshold", -1)
        canUp: popup.canStep("threshold", 1)
        onStepped: popup.step("threshold", direction)
    }
    ParamBox {
        objectName: "ratioBox"
        x: 111
        y: 324
        caption: "RATIO"
        boxColor: "#9EF1B9"
        value: {
            var r = popup.editsB ? popup.ratioB : popup.ratioA
            return r === "1000" ? "∞" : r
        }
        unit: " : 1"
        canDown: popup.canStep("ratio", -1)
        canUp: popup.canStep("ratio", 1)
        onStepped: popup.step("ratio", direction)
    }
    ParamBox {
        objectName: "attackBox"
        x: 206
        y: 324
        caption: "ATTACK"
        boxColor: "#FFFE9E"
        value: popup._text(popup._at(popup.editsB ? outputQRT2408.anlgoutCompBAttack : outputQRT2408.anlgoutCompAAttack))
        unit: "ms"
        canDown: popup.canStep("attack", -1)
        canUp: popup.canStep("attack", 1)
        onStepped: popup.step("attack", direction)
    }
    ParamBox {
        objectName: "releaseBox"
        x: 301
        y: 324
        caption: "RELEASE"
        boxColor: "#FFFE9E"
        value: popup._text(popup._at(popup.editsB ? outputQRT2408.anlgoutCompBRelease : outputQRT2408.anlgoutCompARelease))
        unit: "ms"
        canDown: popup.canStep("release", -1)
        canUp: popup.canStep("release", 1)
        onStepped: popup.step("release", direction)
    }

    OutputABSelector {
        objectName: "abSelector"
        x: 16
        y: 425
        visible: popup._o < 2 && popup.isMono
        buttonWidth: 90
        linked: popup.aAndB
        isA: popup.isA
        onBothClicked: popup._askBoth()
        onAClicked: popup._selectSide(true)
        onBClicked: popup._selectSide(false)
    }

    Text {
        x: 106
        y: 462
        text: "COMP"
        font.family: "Noto Sans"
        font.pixelSize: 20
        font.bold: true
        color: "black"
    }

    OutputOnOffSwitch {
        objectName: "enableSwitch"
        x: 176
        y: 459
        on: popup.editsB ? popup.enableB : popup.enableA
        onClicked: popup.toggleEnable()
    }
}
