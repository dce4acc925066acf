import QtQuick 2.15

// One analog output on the output tab: its level meters, the DELAY, OSC, EQ
// and COMP buttons, for outputs 1 and 2 the balance dial and the STEREO/MONO
// switch, its caption and name, and the fader section. It reads the output
// model and calls its setters; the popups are the tab's, opened through the
// signals below.
Rectangle {
    id: strip

    required property int index        // the strip's output, 0 to 3
    property Item tab                   // the output tab
    property Item comppop               // the tab's compressor popup
    readonly property int faderCount: 2 // outputs below it use the slide-fader law
    readonly property int effectButtonWidth: 81
    readonly property int effectLongButtonWidth: 152
    readonly property int effectButtonHeight: 18
    readonly property int panBal: outputQRT2408.anlgoutBalance[index] || 0
    property alias faderPressed: faderSection.faderPressed

    readonly property bool _pair: index < 2
    // The effect buttons give no hover feedback while a popup of theirs is
    // open; the other buttons none while the compressor popup is.
    readonly property bool _effectsHoverable: tab === null || !tab.effectPopupShown
    readonly property bool _controlsHoverable: comppop === null || !comppop.visible

    signal delayClicked()
    signal oscClicked()
    signal eqClicked()
    signal compClicked()

    width: 228
    height: 592
    color: "black"

    function _entry(list) {
        return list ? list[index] : undefined
    }

    // A click that hits no control lets go of the selection and the focus.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (strip.tab) {
                strip.tab.selectedCh = -1
                strip.tab.focus = false
            }
            faderSection.fader.focus = false
        }
    }

    component ScaleText: Text {
        font.family: "Noto Sans"
        font.pixelSize: 10
        font.bold: true
        color: "#E3E3E3"
    }

    Item {
        objectName: "meters"
        x: 37
        y: 7
        width: 154
        height: 118
        visible: strip._pair

        Repeater {
            model: 2
            Rectangle {
                x: index === 0 ? 0 : 154 - width
                width: 58
                height: 118
                color: "transparent"
                border.color: "#5C5C5C"
                border.width: 1

                OutputMeter {
                    objectName: index === 0 ? "meterA" : "meterB"
                    x: (parent.width - width) / 2
                    y: (parent.height - height) / 2
                    real_dB: strip._entry(index === 0 ? outputQRT2408.anlgoutMeterDataA : outputQRT2408.anlgoutMeterDataB)
                }
            }
        }

        Repeater {
            model: ["PEAK", "+6", "0", "-6", "-18", "-30"]
            ScaleText {
                x: (154 - width) / 2
                y: 15 + index * 16 + 4 - height / 2
                text: modelData
            }
        }
        ScaleText {
            x: (154 - width) / 2
            y: 15 + 6 * 16
            text: "dBu"
            color: "#7E7E7E"
        }
    }

    MeterIndicator {
        objectName: "indicator"
        x: 86
        y: 59
        visible: !strip._pair
        signalLevel: -54.0
        signalText: "SIGNAL(-30dBu)"
        real_dB: strip._entry(outputQRT2408.anlgoutMeterDataA)
    }

    OutputTabButton {
        objectName: "delayButton"
        x: 26
        y: 134
        width: strip.effectButtonWidth
        height: strip.effectButtonHeight
        text: "DELAY"
        on: Number(strip._entry(outputQRT2408.anlgoutDelayTime)) > 0
        litColor: "#97af59"
        litHover: "#cce198"
        litPressed: "#f0ffcb"
        hoverable: strip._effectsHoverable
        framed: strip.tab !== null && strip.tab.delayShownFor === strip.index
        onClicked: strip.delayClicked()
    }

    OutputTabButton {
        objectName: "oscButton"
        x: 121
        y: 134
        width: strip.effectButtonWidth
        height: strip.effectButtonHeight
        text: "OSC"
        on: strip._entry(outputQRT2408.anlgoutTestToneAEnable) === true
            || strip._entry(outputQRT2408.anlgoutTestToneBEnable) === true
        litColor: "#c490bf"
        litHover: "#ffbcf9"
        litPressed: "#91728e"
        hoverable: strip._effectsHoverable
        framed: strip.tab !== null && strip.tab.oscShownFor === strip.index
        onClicked: strip.oscClicked()
    }

    // Side B's EQ counts only where the screens show side B.
    OutputTabButton {
        objectName: "eqButton"
        x: 26
        y: 159
        width: strip.effectButtonWidth
        height: strip.effectButtonHeight
        text: "EQ"
        on: strip._entry(outputQRT2408.anlgoutEqAEnable) === true
            || (strip._pair && strip._entry(outputQRT2408.anlgoutEqBEnable) === true)
        litColor: "#219bf5"
        litHover: "#76baff"
        litPressed: "#147ac6"
        hoverable: strip._effectsHoverable
        onClicked: strip.eqClicked()
    }

    OutputTabButton {
        objectName: "compButton"
        x: 121
        y: 159
        width: strip.effectButtonWidth
        height: strip.effectButtonHeight
        text: "COMP"
        on: strip._entry(outputQRT2408.anlgoutCompAEnable) === true
            || strip._entry(outputQRT2408.anlgoutCompBEnable) === true
        litColor: "#25ba6e"
        litHover: "#54e69c"
        litPressed: "#1e9156"
        hoverable: strip._effectsHoverable
        framed: strip.tab !== null && strip.tab.compShownFor === strip.index
        onClicked: strip.compClicked()
    }

    Item {
        objectName: "balance"
        anchors.fill: parent
        visible: strip._pair

        ScaleText {
            x: (strip.width - width) / 2
            y: 181
            text: "BALANCE"
            font.pixelSize: 12
        }

        OutputBalanceDial {
            id: dial
            objectName: "dial"
            x: 79
            y: 203
            output: strip.index
        }

        Rectangle {
            x: 159
            y: 227
            width: 50
            height: 20
            color: "#D0D0D0"
            Text {
                objectName: "balanceText"
                anchors.centerIn: parent
                text: dial.valueText
                font.family: "Noto Sans"
                font.pixelSize: 14
                font.bold: true
                color: "black"
            }
        }

        ScaleText {
            x: 65
            y: 256
            text: "A"
            font.pixelSize: 12
        }
        ScaleText {
            x: 153
            y: 256
            text: "B"
            font.pixelSize: 12
        }

        OutputTabButton {
            readonly property bool mono: strip._entry(outputQRT2408.anlgoutMonoEnable) === true
            objectName: "monoButton"
            x: (strip.width - width) / 2
            y: 280
            width: strip.effectButtonWidth
            height: strip.effectButtonHeight
            text: mono ? "MONO" : "STEREO"
            fontSize: 11
            on: mono
            litColor: "#8DC2DE"
            litHover: "#CEEEFF"
            litPressed: "#6B9DB7"
            hoverable: strip._controlsHoverable
            onClicked: outputQRT2408.setAnlgoutMonoEnable(strip.index, !mono)
        }
    }

    Text {
        objectName: "caption"
        x: (strip.width - width) / 2
        y: 305
        text: "OUT " + (strip.index + 1)
        font.family: "Noto Sans"
        font.pixelSize: 15
        font.bold: true
        color: "#E3E3E3"
    }

    Text {
        objectName: "name"
        x: 14
        y: 327
        width: strip.width - 28
        horizontalAlignment: Text.AlignHCenter
        text: strip._entry(outputQRT2408.anlgoutName) || ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: "Noto Sans JP"
        font.pixelSize: 11
        font.bold: true
        color: "#7E7E7E"
    }

    OutputTabFader {
        id: faderSection
        tab: strip.tab
        channel: strip.index
        knobLaw: strip.index >= strip.faderCount
        controlsHoverable: strip._controlsHoverable
    }
}
