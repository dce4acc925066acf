import QtQuick 2.15
import "InputTab.js" as Logic

// One analog input strip of the input tab: MONO 1-8 (channel 0-7) with the
// whole front end, STEREO 1-4 (channel 8-11) with EQ, music-muting trigger,
// sends and fader. Everything shown is the model's value at this channel;
// every control calls a setter and waits for the report.
Item {
    id: strip

    property int channel: 0
    property Item comppop: null       // the tab's compressor popup
    property alias faderPressed: faderColumn.faderPressed

    readonly property bool _mono: channel < 8
    readonly property bool _mic: inputQRT2408.anlginSel[channel] === true
    readonly property bool _pad: inputQRT2408.anlginPad[channel] === true
    readonly property bool _phantom: inputQRT2408.anlginPhantom[channel] === true
    readonly property var _trim: inputQRT2408.anlginTrim[channel]
    readonly property bool _compOpen: comppop !== null && comppop.visible && comppop.currentInputNumber === channel
    readonly property bool _eqOpen: eqpop1.visible && eqpop1.currentInputNumber === channel

    width: 87
    height: 592

    // The unit resets the trim with every change of input select; offline
    // nothing does what the unit would do by itself, so the strip does it.
    function toggleSelect() {
        var toLine = _mic
        inputQRT2408.setAnlginTrim(channel, 0)
        if (comm.isDemoMode) {
            inputQRT2408.setAnlginPad(channel, toLine)
            inputQRT2408.setAnlginPhantom(channel, false)
        }
        inputQRT2408.setAnlginSel(channel, !_mic)
    }

    function stepTrim(direction) {
        var next = Logic.trimStep(_mic, _trim, direction)
        if (next !== null)
            inputQRT2408.setAnlginTrim(channel, String(next))
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // A click on the bare strip drops the fader selection and the focus.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            inputScreen.selectedCh = -1
            inputScreen.focus = false
            faderColumn.fader.focus = false
        }
    }

    InputTabButton {
        objectName: "select"
        x: 3
        y: 18
        width: 81
        height: 19
        visible: strip._mono
        plain: true
        stem: strip._mic ? "mic" : "line"
        onClicked: strip.toggleSelect()
    }

    // The pad, labelled by the gain range it gives: HIGH while off, LOW while on.
    Rectangle {
        objectName: "pad"
        x: 3
        y: 41
        width: 81
        height: 19
        radius: 2
        visible: strip._mono
        readonly property bool _hover: padArea.containsMouse && !inputScreen.popupShown
        color: !strip._mic ? "#1F1F1F"
               : strip._pad ? (padArea.pressed ? "#414141" : _hover ? "#6F6E6E" : "#4E4E4E")
               : (padArea.pressed ? "#8D8D8D" : _hover ? "#FFFFFF" : "#E3E3E3")
        readonly property color _textColor: !strip._mic ? "#434343"
                                            : strip._pad ? (padArea.pressed ? "#858585" : _hover ? "#B7B7B7" : "#AAAAAA")
                                            : "black"

        Text {
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            text: "GAIN "
            color: parent._textColor
            font.family: "Noto Sans"
            font.pixelSize: 12
            font.bold: true
        }
        Text {
            x: strip._pad ? 48 : 46
            anchors.verticalCenter: parent.verticalCenter
            visible: strip._mic
            text: strip._pad ? "LOW" : "HIGH"
            color: parent._textColor
            font.family: "Noto Sans"
            font.pixelSize: 12
            font.bold: true
        }
        MouseArea {
            id: padArea
            anchors.fill: parent
            hoverEnabled: true
            enabled: strip._mic
            onClicked: inputQRT2408.setAnlginPad(strip.channel, !strip._pad)
        }
    }

    InputTabButton {
        objectName: "phantom"
        x: 3
        y: 65
        width: 81
        height: 19
        visible: strip._mono
        stem: "Phantom"
        on: strip._phantom
        active: strip._mic
        fixedImage: strip._mic ? "" : "PhantomDisable.png"
        onClicked: inputQRT2408.setAnlginPhantom(strip.channel, !strip._phantom)
    }

    Image {
        x: 0
        y: 88
        width: 87
        height: 35
        visible: strip._mono
        sourceSize: Qt.size(width * 2, height * 2)
        smooth: true
        source: "Resource/input/" + (strip._mic ? "inputGain.png" : "inputTrim.png")

        Text {
            objectName: "trimText"
            anchors.right: parent.right
            anchors.rightMargin: 33.5
            y: 15
            height: 20
            verticalAlignment: Text.AlignVCenter
            text: Logic.levelText(strip._trim)
            color: "white"
            font.family: "Noto Sans"
            font.pixelSize: 11
            font.bold: true
        }
    }

    InputTabStepButton {
        objectName: "trimMinus"
        x: 44
        y: 126
        visible: strip._mono
        allowed: Logic.trimStep(strip._mic, strip._trim, -1) !== null
        onStep: strip.stepTrim(-1)
    }

    InputTabStepButton {
        objectName: "trimPlus"
        x: 66
        y: 126
        plus: true
        visible: strip._mono
        allowed: Logic.trimStep(strip._mic, strip._trim, 1) !== null
        onStep: strip.stepTrim(1)
    }

    MeterIndicator {
        x: 6
        y: 149
        real_dB: inputQRT2408.anlginPreMeterData[strip.channel]
    }

    InputTabButton {
        objectName: "comp"
        x: strip._compOpen ? 2 : 3
        y: strip._compOpen ? 184 : 185
        width: strip._compOpen ? 83 : 81
        height: strip._compOpen ? 20 : 18
        visible: strip._mono
        stem: "comp"
        on: inputQRT2408.anlginCompEnable[strip.channel] === true
        fixedImage: strip._compOpen ? (on ? "compOnSelect.png" : "compOffSelect.png") : ""
        onClicked: inputScreen.openComp(strip.channel)
    }

    InputTabButton {
        objectName: "eq"
        x: strip._eqOpen ? 2 : 3
        y: strip._eqOpen ? 207 : 208
        width: strip._eqOpen ? 83 : 81
        height: strip._eqOpen ? 20 : 18
        stem: "eq"
        on: inputQRT2408.anlginEqEnable[strip.channel] === true
        fixedImage: strip._eqOpen ? (on ? "eqOnSelect.png" : "eqOffSelect.png") : ""
        onClicked: inputScreen.openEq(strip.channel, strip.channel)
    }

    InputTabButton {
        objectName: "hsup"
        x: 3
        y: 231
        width: 81
        height: 18
        visible: strip._mono
        stem: "hsup"
        on: inputQRT2408.anlginHsup[strip.channel] === true
        onClicked: inputQRT2408.setAnlginHsup(strip.channel, !on)
    }

    // MONO strips trigger the announce muting, STEREO strips the music muting.
    InputTabButton {
        objectName: "muting"
        x: 3
        y: 254
        width: 81
        height: 18
        stem: strip._mono ? "amuting" : "mmuting"
        on: (strip._mono ? inputQRT2408.anlginAmuting : inputQRT2408.anlginMmuting)[strip.channel] === true
        onClicked: {
            if (strip._mono)
                inputQRT2408.setAnlginAmuting(strip.channel, !on)
            else
                inputQRT2408.setAnlginMmuting(strip.channel, !on)
        }
    }

    InputTabSends {
        x: 3
        y: 277
        source: strip.channel
    }

    Text {
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 321
        text: strip._mono ? "MONO " + (strip.channel + 1) : "STEREO " + (strip.channel - 7)
        color: "#E3E3E3"
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }

    Text {
        objectName: "name"
        x: 3
        y: 336
        width: parent.width - 6
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: inputQRT2408.anlginName[strip.channel] === undefined ? "" : inputQRT2408.anlginName[strip.channel]
        color: "#7E7E7E"
        font.family: "Noto Sans JP"
        font.pixelSize: 11
        font.bold: true
    }

    InputTabFaderColumn {
        id: faderColumn
        channel: strip.channel
    }
}
