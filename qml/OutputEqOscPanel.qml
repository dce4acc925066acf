import QtQuick 2.15

// The oscillator panel of the EQ tab: the shown output's test-tone switch
// and the unit's one test-tone generator (pattern, frequency, level). The
// tab holds the side choice and sends every edit.
Rectangle {
    id: panel

    property Item tab

    readonly property var modes: ["OFF", "PINK", "WHITE", "SINE"]
    readonly property var samples: [100, 1000, 10000, 18000]
    readonly property string _mode: String(outputQRT2408.testToneMode)
    readonly property int _sample: Number(outputQRT2408.testToneSample)
    readonly property real _level: Math.round(Number(outputQRT2408.testToneVolume))

    radius: 6
    color: "#303030"
    border.color: "#4A4A4A"
    border.width: 1

    component Caption: Text {
        x: 8
        font.family: "Noto Sans"
        font.pixelSize: 13
        font.bold: true
        color: "#C8C8C8"
    }

    Text {
        x: 8
        y: 10
        text: "オシレーター"
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "#F4F4F4"
    }

    OutputEqSwitch {
        objectName: "toneSwitch"
        x: (panel.width - width) / 2
        y: 40
        checked: panel.tab.testToneEnabled
        onClicked: panel.tab.toggleTestTone()
    }

    Caption {
        y: 100
        text: "TYPE"
    }
    OutputEqDropDown {
        objectName: "toneType"
        x: 8
        y: 120
        width: panel.width - 16
        height: 27
        fontSize: 13
        entries: ["Off", "Pink Noise", "White Noise", "Sine Wave"]
        currentIndex: panel._mode === "OFF" ? 0 : panel._mode === "PINK" ? 1 : panel._mode === "WHITE" ? 2 : 3
        onActivated: outputQRT2408.setTestToneMode(panel.modes[index])
    }

    Caption {
        y: 162
        text: "FREQUENCY"
    }
    OutputEqDropDown {
        objectName: "toneFrequency"
        x: 8
        y: 182
        width: panel.width - 16
        height: 27
        visible: panel._mode === "SINE"
        fontSize: 16
        unit: "Hz"
        boxColor: "#9EF1B9"
        rowColor: "#9EF1B9"
        currentRowColor: "#7ED199"
        entries: ["100", "1k", "10k", "18k"]
        currentIndex: panel._sample === 100 ? 0 : panel._sample === 1000 ? 1 : panel._sample === 10000 ? 2 : 3
        onActivated: outputQRT2408.setTestToneSample(panel.samples[index])
    }

    Caption {
        y: 224
        text: "LEVEL"
    }
    Rectangle {
        objectName: "toneLevel"
        x: 8
        y: 244
        width: panel.width - 16
        height: 27
        color: "#B3D9F4"
        border.color: "#6A6A6A"
        border.width: 1
        Text {
            objectName: "value"
            anchors.fill: parent
            anchors.rightMargin: 38
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: isNaN(panel._level) ? "" : String(panel._level)
            font.family: "Noto Sans"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "dB"
            font.family: "Noto Sans"
            font.pixelSize: 14
            font.bold: true
            color: "#575757"
        }
    }
    ParamStepButton {
        objectName: "levelDown"
        x: 30
        y: 276
        width: 24
        height: 20
        label: "-"
        repeatInterval: 50
        canStep: !isNaN(panel.tab.nextLevel(-1))
        onStep: panel.tab.stepLevel(-1)
    }
    ParamStepButton {
        objectName: "levelUp"
        x: panel.width - 30 - width
        y: 276
        width: 24
        height: 20
        label: "+"
        repeatInterval: 50
        canStep: !isNaN(panel.tab.nextLevel(1))
        onStep: panel.tab.stepLevel(1)
    }
}
