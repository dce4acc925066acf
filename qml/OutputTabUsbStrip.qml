import QtQuick 2.15

// The USB output on the output tab: its signal and peak lamps, caption and
// name, and the fader section with the knob law. It has no effect buttons.
Rectangle {
    id: strip

    property Item tab                   // the output tab
    property Item comppop               // the tab's compressor popup
    property alias faderPressed: faderSection.faderPressed

    width: 228
    height: 592
    color: "black"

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

    MeterIndicator {
        objectName: "indicator"
        x: 86
        y: 59
        signalLevel: -54.0
        signalText: "SIGNAL(-30dBu)"
        real_dB: outputQRT2408.usboutMeterDataA[0]
    }

    Text {
        objectName: "caption"
        x: (strip.width - width) / 2
        y: 305
        text: "USB"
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
        text: outputQRT2408.usboutName[0] || ""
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
        channel: 0
        usb: true
        selectIndex: 4
        controlsHoverable: strip.comppop === null || !strip.comppop.visible
    }
}
