import QtQuick 2.15

// The compressor panel of the EQ tab: switch, static curve, gain-reduction
// meter and the four stepped values of the side the tab edits. The tab
// holds the side choice and sends every edit.
Rectangle {
    id: panel

    property Item tab

    readonly property int _threshold: Number(tab.compValue("Threshold")) || 0
    readonly property string _ratio: tab.textOf(tab.compValue("Ratio"))

    radius: 6
    color: "#303030"
    border.color: "#4A4A4A"
    border.width: 1

    component ScaleText: Text {
        font.family: "Noto Sans"
        font.pixelSize: 10
        font.bold: true
        color: "#C8C8C8"
    }

    Text {
        x: 8
        y: 10
        text: "出力コンプレッサー"
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "#F4F4F4"
    }

    OutputEqSwitch {
        objectName: "compSwitch"
        x: (panel.width - width) / 2
        y: 40
        checked: panel.tab.compEnabled
        onClicked: panel.tab.toggleComp()
    }

    Rectangle {
        id: curveBox
        objectName: "compCurve"
        x: 30
        y: 100
        width: 114
        height: 114
        color: "black"

        Repeater {
            model: 7
            Rectangle {
                x: Math.round((index + 1) * curveBox.width / 8)
                width: 1
                height: curveBox.height
                color: "#434343"
            }
        }
        Repeater {
            model: 7
            Rectangle {
                y: Math.round((index + 1) * curveBox.height / 8)
                width: curveBox.width
                height: 1
                color: "#434343"
            }
        }
        Comp {
            objectName: "curve"
            anchors.fill: parent
            threshold: panel._threshold
            ratio: panel.tab.ratioEnum[panel.tab.ratioIndex(panel._ratio)]
            strokeColor: "#00C775"
            fillColor: "#00C775"
            strokeWidth: typeof window !== "undefined" ? window.ptSize : 1
            opacity: 0.6
        }
    }
    Repeater {
        model: ["0dB", "-12", "-24", "-36"]
        ScaleText {
            x: curveBox.x - width - 3
            y: curveBox.y + index * curveBox.height / 4 - height / 2
            text: modelData
        }
    }
    Repeater {
        model: ["-48", "-36", "-24", "-12", "0dB"]
        ScaleText {
            x: curveBox.x + index * curveBox.width / 4 - width / 2
            y: curveBox.y + curveBox.height + 2
            text: modelData
        }
    }

    ScaleText {
        x: grMeter.x + (grMeter.width - width) / 2
        y: grMeter.y - height - 2
        text: "GR"
    }
    CompGrMeter {
        id: grMeter
        objectName: "grMeter"
        x: 162
        y: 100
        width: 11
        height: 113
        value: panel.tab.compGrValue
        offline: comm.isDemoMode
    }
    Repeater {
        model: ["0", "6", "12", "18", "24"]
        ScaleText {
            x: grMeter.x - width - 2
            y: grMeter.y + index * grMeter.height / 4 - height / 2
            text: modelData
        }
    }

    // One stepped value: caption, value box, down (left) and up (right).
    component StepRow: Item {
        id: row
        property string field
        property string caption
        property string value
        property color boxColor
        x: 8
        width: panel.width - 16
        height: 54

        Text {
            text: row.caption
            font.family: "Noto Sans"
            font.pixelSize: 12
            font.bold: true
            color: "#F4F4F4"
        }
        ParamStepButton {
            objectName: "down"
            y: 18
            width: 22
            height: 27
            label: "-"
            canStep: !isNaN(panel.tab.nextComp(row.field, -1))
            onStep: panel.tab.stepComp(row.field, -1)
        }
        Rectangle {
            x: 26
            y: 18
            width: row.width - 52
            height: 27
            color: row.boxColor
            border.color: "#6A6A6A"
            border.width: 1
            Text {
                objectName: "value"
                anchors.fill: parent
                anchors.leftMargin: 2
                anchors.rightMargin: 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: row.value
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Noto Sans"
                font.pixelSize: 16
                font.bold: true
                color: "black"
            }
        }
        ParamStepButton {
            objectName: "up"
            x: row.width - width
            y: 18
            width: 22
            height: 27
            label: "+"
            canStep: !isNaN(panel.tab.nextComp(row.field, 1))
            onStep: panel.tab.stepComp(row.field, 1)
        }
    }

    Column {
        y: 238
        StepRow {
            objectName: "threshold"
            field: "Threshold"
            caption: "THRESHOLD"
            boxColor: "#B3D9F4"
            value: panel._threshold + " dB"
        }
        StepRow {
            objectName: "ratio"
            field: "Ratio"
            caption: "RATIO"
            boxColor: "#9EF1B9"
            value: panel.tab.ratioText(panel._ratio)
        }
        StepRow {
            objectName: "attack"
            field: "Attack"
            caption: "ATTACK"
            boxColor: "#FFFE9E"
            value: panel.tab.textOf(panel.tab.compValue("Attack")) + " ms"
        }
        StepRow {
            objectName: "release"
            field: "Release"
            caption: "RELEASE"
            boxColor: "#FFFE9E"
            value: panel.tab.textOf(panel.tab.compValue("Release")) + " ms"
        }
    }
}
