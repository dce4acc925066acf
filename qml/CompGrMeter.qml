import QtQuick 2.15

// The gain-reduction meter of a compressor: a bar growing down from the top
// in 8 steps of 3 dB of the unit's reduction meter value (-60 dB and below:
// no step; above -39 dB: all 8).
Rectangle {
    id: meter

    property real value: 0          // the model's gain-reduction level in dB
    property bool offline: false    // offline nothing is compressed: no step

    readonly property int steps: 8
    readonly property int step: offline ? 0 : stepFor(value)

    width: 13
    height: 169
    color: "black"
    border.color: "#434343"
    border.width: 1

    // The idle value of the meter is 0.0 (or -0.0 after a reset), which the
    // scale would read as full reduction; 0 and above, minus infinity (a
    // zero meter word) and no number at all show no reduction.
    function stepFor(v) {
        if (!(v < 0) || !isFinite(v))
            return 0
        for (var s = 0; s < steps; ++s) {
            if (v <= -60 + 3 * s)
                return s
        }
        return steps
    }

    Rectangle {
        objectName: "bar"
        x: 1
        y: 1
        width: meter.width - 2
        height: (meter.height - 2) / meter.steps * meter.step
        color: "#00C775"
    }
}
