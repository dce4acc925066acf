import QtQuick 2.15
import "ParamStep.js" as ParamStep

// The compressor of one analog input (MONO 1-8): threshold, ratio, attack,
// release and on/off, with its static curve and gain-reduction meter. The
// host (home tab or input tab) sets currentInputNumber, switches the
// gain-reduction meters on and shows it; "Copy to" opens the host's
// inparamcopypop1. Everything shown is the model's value.
Rectangle {
    id: popup

    property int currentInputNumber: 0
    property Item comppop: popup

    readonly property int thresh: _number(inputQRT2408.anlginCompThreshold[currentInputNumber], 0)
    readonly property string ratio: _text(inputQRT2408.anlginCompRatio[currentInputNumber])
    readonly property int ratioIndex: ratioTextToIndex(ratio)
    readonly property string attack: _text(inputQRT2408.anlginCompAttack[currentInputNumber])
    readonly property string release: _text(inputQRT2408.anlginCompRelease[currentInputNumber])
    readonly property string chName: _text(inputQRT2408.anlginName[currentInputNumber])

    readonly property int threshMin: -32
    readonly property int threshMax: 0
    readonly property int ratioMin: 0
    readonly property int ratioMax: 14
    readonly property int attackMin: 2
    readonly property int attackMax: 200
    readonly property int releaseMin: 10
    readonly property int releaseMax: 1000
    // 1000 stands for an infinite ratio.
    readonly property var ratioEnum: [1, 1.1, 1.3, 1.5, 1.7, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 16, 1000]

    signal closeClicked()

    readonly property bool _enabled: inputQRT2408.anlginCompEnable[currentInputNumber] === true
    // The ratio as a number for stepping and drawing. A text that is no
    // number counts as infinite, as its list index (14) says; a number the
    // list does not hold ("1.2") keeps its value, so it steps to its list
    // neighbours and draws as what it is.
    readonly property real _ratioValue: {
        var r = ParamStep.toNumber(ratio)
        return isNaN(r) ? ratioEnum[ratioMax] : r
    }

    width: 401
    height: 518
    z: 1
    color: "#CCCCCC"
    radius: 15
    border.color: "black"
    border.width: 3

    function _text(v) { return v === undefined ? "" : String(v) }
    function _number(v, fallback) { return v === undefined ? fallback : v }

    // The ratio list index of a ratio text by exact text; any other text,
    // "1000" included, is the last index.
    function ratioTextToIndex(text) {
        for (var i = ratioMin; i < ratioMax; ++i) {
            if (text === String(ratioEnum[i]))
                return i
        }
        return ratioMax
    }

    // The next value of each parameter, NaN at the end of its range.
    function nextThreshold(direction) {
        return ParamStep.numberStep(thresh, direction, 1, threshMin, threshMax)
    }
    function nextRatio(direction) {
        return ParamStep.listStep(ratioEnum, _ratioValue, direction, ratioEnum[ratioMin], ratioEnum[ratioMax])
    }
    function nextAttack(direction) {
        return ParamStep.numberStep(attack, direction, 2, attackMin, attackMax)
    }
    function nextRelease(direction) {
        return ParamStep.numberStep(release, direction, 10, releaseMin, releaseMax)
    }

    function stepThreshold(direction) {
        var v = nextThreshold(direction)
        if (!isNaN(v))
            inputQRT2408.setAnlginCompThreshold(currentInputNumber, Math.round(v))
    }
    function stepRatio(direction) {
        var v = nextRatio(direction)
        if (!isNaN(v))
            inputQRT2408.setAnlginCompRatio(currentInputNumber, ParamStep.text(v))
    }
    function stepAttack(direction) {
        var v = nextAttack(direction)
        if (!isNaN(v))
            inputQRT2408.setAnlginCompAttack(currentInputNumber, ParamStep.text(v))
    }
    function stepRelease(direction) {
        var v = nextRelease(direction)
        if (!isNaN(v))
            inputQRT2408.setAnlginCompRelease(currentInputNumber, ParamStep.text(v))
    }

    function _close() {
        comppop.visible = false
        inputQRT2408.setCompGrMeterEnable(false)
        closeClicked()
    }

    function _openCopy() {
        inparamcopypop1.effectType = inparamcopypop1.comp
        inparamcopypop1.currentCh = currentInputNumber
        inparamcopypop1.pasteCh = currentInputNumber
        inparamcopypop1.currentInputNumber = currentInputNumber
        inparamcopypop1.initialize()
        inparamcopypop1.visible = true
    }

    // Swallows every click on the popup.
    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 18
        y: 12
        text: "入力コンプレッサー調節"
        font.family: "Noto Sans JP"
        font.pixelSize: 22
        font.bold: true
        color: "black"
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
        x: 291
        y: 52
        width: 100
        height: 26
        stem: "copyto"
        onClicked: popup._openCopy()
    }

    Rectangle {
        x: 12
        y: 92
        width: popup.width - 24
        height: 2
        color: "#7A7A7A"
    }

    component ScaleText: Text {
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
        color: "#333333"
    }

    // The curve graph: a black square with an 8 x 8 grid.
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

        Comp {
            objectName: "curve"
            anchors.fill: parent
            threshold: popup.thresh
            ratio: popup._ratioValue
            strokeColor: "#00C775"
            fillColor: "#00C775"
            strokeWidth: window.ptSize
            opacity: 0.6
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: "#434343"
            border.width: 1
        }
    }

    Repeater {
        model: ["0dB", "-12", "-24", "-36"]
        ScaleText {
            x: graph.x - width - 6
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
        x: graph.x - 2
        y: graph.y - height - 4
        text: "OUT"
    }
    ScaleText {
        x: graph.x + graph.width - width
        y: graph.y + graph.height + 20
        text: "IN"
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
        // Hidden, the popup follows no meter: its bar would ask for frames.
        value: popup.visible ? _number(inputQRT2408.anlginCompGrMeterData[popup.currentInputNumber], 0) : 0
        offline: comm.isDemoMode
    }
    Repeater {
        model: ["0", "6", "12", "18", "24"]
        ScaleText {
            x: grMeter.x + grMeter.width + 5
            y: grMeter.y + index * grMeter.height / 4 - height / 2
            text: modelData
        }
    }

    component ValueBox: Item {
        id: box
        property string caption
        property string value
        property string unit
        property bool canDown
        property bool canUp
        property alias minusButton: minus
        property alias plusButton: plus
        signal stepped(int direction)
        width: 85
        height: 100

        Text {
            width: box.width
            horizontalAlignment: Text.AlignHCenter
            text: box.caption
            font.family: "Noto Sans"
            font.pixelSize: 13
            font.bold: true
            color: "#333333"
        }
        Rectangle {
            y: 20
            width: box.width
            height: 30
            radius: 4
            color: "#24516C"
            border.color: "black"
            border.width: 1
            Text {
                objectName: "value"
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: box.value + " " + box.unit
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.family: "Noto Sans"
                font.pixelSize: 15
                font.bold: true
            }
        }
        ParamStepButton {
            id: minus
            x: 6
            y: 60
            width: 32
            height: 26
            label: "-"
            canStep: box.canDown
            onStep: box.stepped(-1)
        }
        ParamStepButton {
            id: plus
            x: box.width - width - 6
            y: 60
            width: 32
            height: 26
            label: "+"
            canStep: box.canUp
            onStep: box.stepped(1)
        }
    }

    ValueBox {
        objectName: "thresholdBox"
        x: 15
        y: 351
        caption: "THRESHOLD"
        value: String(popup.thresh)
        unit: "dB"
        canDown: !isNaN(popup.nextThreshold(-1))
        canUp: !isNaN(popup.nextThreshold(1))
        onStepped: popup.stepThreshold(direction)
    }
    ValueBox {
        objectName: "ratioBox"
        x: 111
        y: 351
        caption: "RATIO"
        value: popup.ratio === "1000" ? "∞" : popup.ratio
        unit: ": 1"
        canDown: !isNaN(popup.nextRatio(-1))
        canUp: !isNaN(popup.nextRatio(1))
        onStepped: popup.stepRatio(direction)
    }
    ValueBox {
        objectName: "attackBox"
        x: 206
        y: 351
        caption: "ATTACK"
        value: popup.attack
        unit: "ms"
        canDown: !isNaN(popup.nextAttack(-1))
        canUp: !isNaN(popup.nextAttack(1))
        onStepped: popup.stepAttack(direction)
    }
    ValueBox {
        objectName: "releaseBox"
        x: 301
        y: 351
        caption: "RELEASE"
        value: popup.release
        unit: "ms"
        canDown: !isNaN(popup.nextRelease(-1))
        canUp: !isNaN(popup.nextRelease(1))
        onStepped: popup.stepRelease(direction)
    }

    Image {
        objectName: "enableButton"
        x: 176
        y: 459
        width: 96
        height: 44
        source: popup._enabled ? "Resource/inputSetting/on.png" : "Resource/inputSetting/off.png"
        MouseArea {
            anchors.fill: parent
            onClicked: inputQRT2408.setAnlginCompEnable(popup.currentInputNumber, !popup._enabled)
        }
    }
}
