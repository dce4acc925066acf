import QtQuick 2.15

// The level a lamp or meter of the block diagram shows: it holds the input's
// peak and falls at decaySpeed dB per second on a 50 ms tick that runs whether
// or not new meter values arrive. Levels above 0 dB are held as 0.0, and the
// shown level never goes below the floor.
Item {
    id: level

    property real real_dB: -99.9
    property real decaySpeed: 15.0        // dB per second
    readonly property real shown: _shown

    readonly property real _floor: -60.1
    readonly property int _tickMs: 50
    readonly property real _held: isNaN(real_dB) ? _floor
                                  : real_dB > 0 ? 0.0 : Number(real_dB.toFixed(1))
    property real _shown: _floor
    property real _decayed: _floor

    width: 0
    height: 0

    Timer {
        interval: level._tickMs
        repeat: true
        running: true
        onTriggered: {
            level._shown = Math.max(level._decayed, level._held, level._floor)
            level._decayed = level._shown - level.decaySpeed * level._tickMs / 1000
        }
    }
}
