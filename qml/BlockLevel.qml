import QtQuick 2.15
import MeterClock 1.0

// The level a lamp or meter of the block diagram shows: it holds the input's
// peak and falls at decaySpeed dB per second on a 50 ms tick that runs whether
// or not new meter values arrive. Levels above 0 dB are held as 0.0, the rest
// to a tenth of a dB, and the shown level never goes below the floor.
Item {
    id: level

    // Straight into the ballistics, which hold it as the meters show it: a
    // binding in between would run again for every meter of every batch.
    property alias real_dB: ballistics.input
    // Or the level straight from a model: entry meterChannel of its list
    // named meterList.
    property alias meterSource: ballistics.source
    property alias meterList: ballistics.list
    property alias meterChannel: ballistics.channel
    property real decaySpeed: 15.0        // dB per second
    // The levels a lamp or segment lights from, the highest first; reached
    // counts those the shown level stands at or above, so the lit ones are
    // the last `reached` of them.
    property var thresholds: []
    readonly property alias reached: ballistics.reached

    readonly property real _floor: -60.1
    readonly property int _tickMs: 50

    width: 0
    height: 0

    MeterBallistics {
        id: ballistics
        interval: level._tickMs
        running: true
        floor: level._floor
        decaySpeed: level.decaySpeed
        thresholds: level.thresholds
    }
}
