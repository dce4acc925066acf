import QtQuick 2.15
import MeterClock 1.0

// The six-lamp level meter of one side of outputs 1 and 2: PEAK, +6, 0, -6,
// -18 and -30 dBu from the top, 0 dBu standing at -24 dB of the meter. The
// shown level holds the input's peak and falls at decaySpeed dB per second
// on a 50 ms tick that runs from creation, whether or not meter data arrive.
Item {
    id: meter

    property real real_dB: -60.1                 // the model's level in dB
    property real tmp_dB: -60.1                  // the last input, as the next tick takes it
    property real currentdB: -60.1               // the shown level
    property real decay_dB: -60.1                // the lowest the next tick may show
    property real decaySpeed: 30
    property int timeinterval: 50

    readonly property real _floor: -60.1
    readonly property var _thresholds: [-3.0, -18.0, -24.0, -30.0, -42.0, -54.0]
    readonly property var _colors: ["#E62A23", "#FEFC57", "#FEFC57", "#57A72F", "#57A72F", "#57A72F"]

    width: 40
    height: 88

    // Above 0 dB is held as 0.0, the rest to one decimal; a level that is no
    // number (nothing bound yet) as the floor.
    onReal_dBChanged: tmp_dB = isNaN(real_dB) ? _floor : real_dB > 0 ? 0.0 : Number(real_dB.toFixed(1))

    function tick() {
        currentdB = Math.max(tmp_dB, decay_dB, _floor)
        decay_dB = currentdB - decaySpeed * timeinterval / 1000
    }

    MeterClock {
        objectName: "tickTimer"
        interval: meter.timeinterval
        running: true
        onTriggered: meter.tick()
    }

    Repeater {
        model: 6
        Rectangle {
            objectName: "lamp" + index
            y: index * 16
            width: 40
            height: 8
            color: meter.currentdB >= meter._thresholds[index] ? meter._colors[index] : "#5C5C5C"
        }
    }
}
