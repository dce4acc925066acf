import QtQuick 2.15
import "InputTab.js" as Logic

// The stereo-linked MONO 7-8 pair as one wide strip over strips 6 and 7. It
// edits channel 6 (MONO 7) for everything but the EQ, which the input model
// keeps in record 12: the pair opens the EQ popup on record 12, and the
// popup sends to channel 6. Its input is fixed on LINE.
Item {
    id: strip

    readonly property int channel: Logic.pairChannel
    readonly property int eqRecord: Logic.pairEqRecord
    property alias faderPressed: faderColumn.faderPressed

    readonly property bool _mic: inputQRT2408.anlginSel[channel] === true
    readonly property var _trim: inputQRT2408.anlginTrim[channel]
    readonly property bool _eqOpen: eqpop1.visible && eqpop1.currentInputNumber === eqRecord
    readonly property real _left: 13

    width: 178
    height: 592

    function stepTrim(direction) {
        var next = Logic.trimStep(_mic, _trim, direction)
        if (next !== null)
            inputQRT2408.setAnlginTrim(channel, String(next))
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // Also keeps every click away from the two strips below.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            inputScreen.selectedCh = -1
            inputScreen.focus = false
            faderColumn.fader.focus = false
        }
    }

    Image {
        x: strip._left
        y: 18
        width: 152
        height: 18
        sourceSize: Qt.size(width * 2, height * 2)
        smooth: true
        source: "Resource/input/lineLinkOn.png"
    }

    Text {
        x: strip._left
        y: 85
        text: "INPUT TRIM"
        color: "#9B9B9B"
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }

    Rectangle {
        x: strip._left
        y: 103
        width: 152
        height: 19
        color: "#24516C"

        Text {
            objectName: "trimText"
            anchors.right: parent.right
            anchors.rightMargin: 63
            anchors.verticalCenter: parent.verticalCenter
            text: Logic.levelText(strip._trim)
            color: "white"
            font.family: "Noto Sans"
            font.pixelSize: 11
            font.bold: true
        }
        Text {
            x: 105
            anchors.verticalCenter: parent.verticalCenter
            text: "dB"
            color: "white"
            font.family: "Noto Sans"
            font.pixelSize: 11
            font.bold: true
        }
    }

    InputTabStepButton {
        objectName: "trimMinus"
        x: 126
        y: 126
        allowed: Logic.trimStep(strip._mic, strip._trim, -1) !== null
        onStep: strip.stepTrim(-1)
    }

    InputTabStepButton {
        objectName: "trimPlus"
        x: 148
        y: 126
        plus: true
        allowed: Logic.trimStep(strip._mic, strip._trim, 1) !== null
        onStep: strip.stepTrim(1)
    }

    MeterIndicator {
        x: 22
        y: 149
        real_dB: inputQRT2408.anlginPreMeterData[strip.channel]
    }

    // The selected look follows the record the button opens (12), so it
    // shows exactly while the popup edits the pair.
    InputTabButton {
        objectName: "eq"
        x: strip._eqOpen ? strip._left - 1 : strip._left
        y: strip._eqOpen ? 207 : 208
        width: strip._eqOpen ? 154 : 152
        height: strip._eqOpen ? 20 : 18
        stem: "eqLink"
        on: inputQRT2408.anlginEqEnable[strip.eqRecord] === true
        fixedImage: strip._eqOpen ? (on ? "eqLinkOnSelect.png" : "eqLinkOffSelect.png") : ""
        onClicked: inputScreen.openEq(strip.channel, strip.eqRecord)
    }

    InputTabSends {
        x: strip._left
        y: 277
        source: strip.channel
        stemSuffix: "Link"
        buttonWidth: 74
        columnGap: 78
    }

    Text {
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 321
        text: "MONO 7-8"
        color: "#E3E3E3"
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }

    Text {
        objectName: "name"
        x: strip._left
        y: 336
        width: 152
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
        stemSuffix: "Link"
        buttonX: strip._left
        buttonWidth: 152
        faderX: 68
        presetMarkerX: 43
        panelMarkerX: 115
    }
}
