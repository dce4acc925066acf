import QtQuick 2.15
import MeterClock 1.0

// The signal and peak lamps of a channel strip. The shown level holds the
// input's peak and falls at decaySpeed dB per second, on a 50 ms tick that
// runs whether or not new meter values arrive.
Item {
    id: meter

    // Bound by the owner to a model meter, straight into the ballistics: an
    // input of 0 dB or more is held as 0.0, the rest to a tenth of a dB, and
    // a level that is no number (a meter not yet bound or a broken value)
    // as the floor.
    property alias real_dB: ballistics.input
    property real signalLevel: -30
    property string signalText: "-30dBFS"
    property real decaySpeed: 30.0        // dB per second

    readonly property real _peakLevel: -3
    readonly property real _floor: -60.1
    readonly property int _tickMs: 50
    readonly property real _shown: ballistics.shown

    implicitWidth: 13 + 5 + Math.max(peakLabel.implicitWidth, signalLabel.implicitWidth)
    implicitHeight: 17 + 13

    MeterBallistics {
        id: ballistics
        interval: meter._tickMs
        running: true
        floor: meter._floor
        decaySpeed: meter.decaySpeed
        // The lamps follow the thresholds reached, not every step of the
        // level; the signal level is the lower of the two.
        thresholds: [meter._peakLevel, Math.min(meter.signalLevel, meter._peakLevel)]
    }

    Rectangle {
        id: peakLamp
        objectName: "peakLamp"
        width: 13
        height: 13
        radius: 6.5
        border.color: "white"
        border.width: 1
        color: ballistics.reached === 2 ? "#FB0000" : "black"
    }

    Text {
        id: peakLabel
        anchors.left: peakLamp.right
        anchors.leftMargin: 5
        anchors.verticalCenter: peakLamp.verticalCenter
        text: "PEAK"
        color: "#9B9B9B"
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }

    Rectangle {
        id: signalLamp
        objectName: "signalLamp"
        y: 17
        width: 13
        height: 13
        radius: 6.5
        border.color: "white"
        border.width: 1
        color: ballistics.reached >= 1 ? "#61D43F" : "black"
    }

    Text {
        id: signalLabel
        anchors.left: signalLamp.right
        anchors.leftMargin: 5
        anchors.verticalCenter: signalLamp.verticalCenter
        text: meter.signalText
        color: "#9B9B9B"
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }
}
