import QtQuick 2.15

// The USB IN strip: level meter, the four sends (source 12 of the tab's
// send map), name, fader link and lock and the fader with the knob law of
// the USB input. It hands record 0 to the USB setters.
Item {
    id: strip

    readonly property int channel: 0
    readonly property int sendSource: 12
    property alias faderPressed: faderColumn.faderPressed

    width: 87
    height: 592

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            inputScreen.selectedCh = -1
            inputScreen.focus = false
            faderColumn.fader.focus = false
        }
    }

    MeterIndicator {
        x: 6
        y: 149
        real_dB: inputQRT2408.usbinPreMeterData[strip.channel]
    }

    InputTabSends {
        x: 3
        y: 277
        source: strip.sendSource
    }

    Text {
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 321
        text: "USB IN"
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
        text: inputQRT2408.usbinName[strip.channel] === undefined ? "" : inputQRT2408.usbinName[strip.channel]
        color: "#7E7E7E"
        font.family: "Noto Sans JP"
        font.pixelSize: 11
        font.bold: true
    }

    InputTabFaderColumn {
        id: faderColumn
        channel: strip.channel
        usb: true
        selectIndex: 12
        focusTab: false
    }
}
