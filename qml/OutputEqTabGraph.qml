import QtQuick 2.15
import "EqGraphParams.js" as EqGraphParams

// The response curve of a six-band EQ. It is not computed from filter
// equations: each band adds its stored shape, shifted so that the shape's
// centre entry sits on the band's position, bells and shelves scaled by the
// band's gain, cut filters at a fixed 11/15 of their shape. A redraw is
// therefore 611 positions times six table look-ups, cheap enough for every
// pointer move of a handle drag. The item keeps no state but its inputs.
Canvas {
    property real gain1: 0
    property int freq1: 1000
    property int q1: 0
    property string type1: "PEQ"
    property real gain2: 0
    property int freq2: 1000
    property int q2: 0
    property string type2: "PEQ"
    property real gain3: 0
    property int freq3: 1000
    property int q3: 0
    property string type3: "PEQ"
    property real gain4: 0
    property int freq4: 1000
    property int q4: 0
    property string type4: "PEQ"
    property real gain5: 0
    property int freq5: 1000
    property int q5: 0
    property string type5: "PEQ"
    property real gain6: 0
    property int freq6: 1000
    property int q6: 0
    property string type6: "PEQ"
    property color strokeColor: "#41ccff"
    property real strokeWidth: 2

    // Cut shapes are stored at full depth and drawn at 11/15 of it.
    readonly property real _cutScale: 11
    // The full-scale sum: a +15 dB shape entry (120) times a gain of 15.
    readonly property real _fullScale: 120 * EqGraphParams.kEQ_GRAPH_SCALE_Y_DB
    // +15 dB is drawn just inside the top edge rather than on it.
    readonly property real _headroom: 0.97

    // Each band once per input change, so that a redraw reads no property
    // per position. Any input change replaces it and repaints.
    readonly property var _bands: [
        _band(type1, q1, freq1, gain1), _band(type2, q2, freq2, gain2),
        _band(type3, q3, freq3, gain3), _band(type4, q4, freq4, gain4),
        _band(type5, q5, freq5, gain5), _band(type6, q6, freq6, gain6)
    ]

    renderStrategy: Canvas.Threaded

    // One band's contribution at a graph position, in shape units times gain;
    // offset is kEQ_GRAPH_CENTER minus the band's position; band (1 to 6)
    // only names the band, the result follows from the other arguments.
    function calcCh(band, type, q, position, offset, gain) {
        var i = position + offset
        switch (type) {
        case "PEQ":
            return EqGraphParams.sEqTableBell[q][i] * gain
        case "LCF":
            return EqGraphParams.sEqTablePass[0][i] * _cutScale
        case "SHVL":
            return EqGraphParams.sEqTableShelf[0][i] * gain
        case "SHVH":
            return EqGraphParams.sEqTableShelf[1][i] * gain
        default:
            // "HCF", and any type text the unit may report that this
            // program does not know.
            return EqGraphParams.sEqTablePass[1][i] * _cutScale
        }
    }

    // The curve's level in dots at a graph position, within the scale.
    function calcEqGraph(position) {
        return _level(_bands, position)
    }

    function _band(type, q, freq, gain) {
        return { type: type, q: q, gain: gain,
                 offset: EqGraphParams.kEQ_GRAPH_CENTER - EqGraphParams.freqToTable(freq) }
    }

    function _level(bands, position) {
        var sum = 0
        for (var k = 0; k < bands.length; ++k) {
            var b = bands[k]
            sum += calcCh(k + 1, b.type, b.q, position, b.offset, b.gain)
        }
        var dots = EqGraphParams.kEQ_GRAPH_SCALE_Y_DOT
        var v = dots * sum / _fullScale * _headroom
        return Math.max(-dots, Math.min(dots, v))
    }

    on_BandsChanged: requestPaint()
    onStrokeColorChanged: requestPaint()
    onStrokeWidthChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = strokeColor
        ctx.lineWidth = strokeWidth
        ctx.lineJoin = "round"
        var bands = _bands
        var last = EqGraphParams.kEQ_GRAPH_SCALE_X_DOT
        var mid = EqGraphParams.kY_DOT / 2
        var xScale = width / last
        var yScale = height / EqGraphParams.kY_DOT
        ctx.beginPath()
        ctx.moveTo(0, (mid - _level(bands, 0)) * yScale)
        for (var p = 1; p <= last; ++p)
            ctx.lineTo(p * xScale, (mid - _level(bands, p)) * yScale)
        ctx.stroke()
    }
}
