import QtQuick 2.15
import "EqParam.js" as EqParam
import "ParamStep.js" as ParamStep

// The controls of one EQ band: type, frequency, gain and Q of the side the
// tab shows. Every value shown is the model's; a control computes the next
// value from it and emits edited(field, text) with "Type", "Freq", "Gain" or
// "Q" and the text the unit takes. The tab decides which sides receive it.
Rectangle {
    id: selector

    property int band: 1
    property color bandColor: "#8D8D8D"
    property string type: "PEQ"
    property string freq: "1000"
    property string gain: "0"
    property int q: 0

    readonly property var typeValues: ["PEQ", "LCF", "SHVL", "SHVH", "HCF"]
    readonly property var typeLabels: ["P.EQ", "LCF", "SHV-L", "SHV-H", "HCF"]
    readonly property real freqMin: 40
    readonly property real freqMax: 18000
    readonly property real gainMin: -15.0
    readonly property real gainMax: 15.0
    readonly property real gainStep: 0.5

    // Any type the unit may report that is none of the first four counts as
    // a high-cut, as the curve draws it.
    readonly property int typeIndex: {
        var i = typeValues.indexOf(type)
        return i < 0 ? typeValues.length - 1 : i
    }
    readonly property bool hasGain: type === "PEQ" || type === "SHVL" || type === "SHVH"
    readonly property bool hasQ: type === "PEQ"

    signal edited(string field, string value)

    width: 98
    height: 186
    radius: 4
    color: "#5A5A5A"

    // The next value in a direction; NaN where the range ends.
    function nextFreq(direction) {
        return EqParam.stepFreq(freq, direction, freqMin, freqMax)
    }
    function nextGain(direction) {
        return ParamStep.numberStep(gain, direction, gainStep, gainMin, gainMax)
    }
    function nextQ(direction) {
        return ParamStep.numberStep(q, direction, 1, 0, EqParam.qEnum.length - 1)
    }

    function stepFreq(direction) {
        var f = nextFreq(direction)
        if (!isNaN(f))
            edited("Freq", ParamStep.text(f))
    }
    function stepGain(direction) {
        var g = nextGain(direction)
        if (!isNaN(g))
            edited("Gain", ParamStep.text(g))
    }
    function stepQ(direction) {
        var i = nextQ(direction)
        if (!isNaN(i))
            edited("Q", EqParam.qText(i))
    }

    function gainText() {
        var g = ParamStep.toNumber(gain)
        return isNaN(g) ? gain : g.toFixed(1)
    }

    Rectangle {
        objectName: "header"
        width: selector.width
        height: 20
        radius: 4
        color: selector.bandColor
        Text {
            anchors.centerIn: parent
            text: selector.band
            font.family: "Noto Sans"
            font.pixelSize: 14
            font.bold: true
            color: "black"
        }
    }

    OutputEqDropDown {
        objectName: "typeList"
        x: 4
        y: 24
        width: selector.width - 8
        height: 22
        entries: selector.typeLabels
        currentIndex: selector.typeIndex
        fontSize: 13
        onActivated: selector.edited("Type", selector.typeValues[index])
    }

    // One value row: its letter, the value box and the two step buttons
    // (down or left first).
    component ValueRow: Item {
        id: row
        property string letter
        property string value
        property color boxColor
        property bool active: true
        property bool canDown: false
        property bool canUp: false
        signal stepped(int direction)

        x: 4
        width: selector.width - 8
        height: 42

        Text {
            objectName: "letter"
            y: 1
            width: 12
            text: row.letter
            opacity: row.active ? 1 : 0.3
            font.family: "Noto Sans"
            font.pixelSize: 14
            font.bold: true
            color: "#F4F4F4"
        }
        Rectangle {
            objectName: "box"
            x: 14
            width: row.width - 14
            height: 20
            color: row.active ? row.boxColor : "black"
            opacity: row.active ? 1 : 0.2
            border.color: "#6A6A6A"
            border.width: row.active ? 1 : 0
        }
        Text {
            objectName: "value"
            x: 14
            width: row.width - 14
            height: 20
            visible: row.active
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: row.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Noto Sans"
            font.pixelSize: 14
            font.bold: true
            color: "black"
        }
        ParamStepButton {
            objectName: "down"
            x: 18
            y: 22
            width: 24
            height: 18
            visible: row.active
            label: "-"
            canStep: row.canDown
            onStep: row.stepped(-1)
        }
        ParamStepButton {
            objectName: "up"
            x: row.width - width - 4
            y: 22
            width: 24
            height: 18
            visible: row.active
            label: "+"
            canStep: row.canUp
            onStep: row.stepped(1)
        }
    }

    ValueRow {
        objectName: "freqRow"
        y: 50
        letter: "F"
        value: EqParam.freqLabel(selector.freq)
        boxColor: "#9EF1B9"
        canDown: !isNaN(selector.nextFreq(-1))
        canUp: !isNaN(selector.nextFreq(1))
        onStepped: selector.stepFreq(direction)
    }

    ValueRow {
        objectName: "gainRow"
        y: 96
        letter: "G"
        value: selector.gainText()
        boxColor: "#B3D9F4"
        active: selector.hasGain
        canDown: !isNaN(selector.nextGain(-1))
        canUp: !isNaN(selector.nextGain(1))
        onStepped: selector.stepGain(direction)
    }

    ValueRow {
        objectName: "qRow"
        y: 142
        letter: "Q"
        value: EqParam.qText(selector.q)
        boxColor: "#FFFE9E"
        active: selector.hasQ
        canDown: !isNaN(selector.nextQ(-1))
        canUp: !isNaN(selector.nextQ(1))
        onStepped: selector.stepQ(direction)
    }
}
