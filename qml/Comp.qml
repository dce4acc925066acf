import QtQuick 2.15

// The static curve of a compressor on a 48 dB square: input level -48 dB
// (left) to 0 dB (right), output level 0 dB (top) to -48 dB (bottom). The
// filled shape runs from the lower left corner straight to the knee at the
// threshold, then to the right edge at threshold + (0 - threshold) / ratio
// (level with the knee when the ratio counts as infinite, above 100), down
// the right edge and back along the bottom.
Canvas {
    id: curve

    property int threshold: -32
    property real ratio: 1
    property color strokeColor: "#000"
    property color fillColor: "#000"
    property real strokeWidth: 1

    readonly property real _range: 48
    readonly property real _infiniteAbove: 100
    // A threshold outside the square is drawn at its edge; a ratio below 1 or
    // no number at all is drawn as 1 (no compression), never as a division
    // by zero.
    readonly property real _t: Math.max(-_range, Math.min(0, threshold))
    readonly property real _r: ratio >= 1 ? ratio : 1

    // The corner points of the shape, in item pixels, in drawing order.
    readonly property var points: {
        var kneeX = (_range + _t) / _range * width
        var kneeY = -_t / _range * height
        var endY = _r > _infiniteAbove ? kneeY : (-_t + _t / _r) / _range * height
        return [Qt.point(0, height), Qt.point(kneeX, kneeY), Qt.point(width, endY), Qt.point(width, height)]
    }

    onPointsChanged: requestPaint()
    onStrokeColorChanged: requestPaint()
    onFillColorChanged: requestPaint()
    onStrokeWidthChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.lineWidth = strokeWidth
        ctx.strokeStyle = strokeColor
        ctx.fillStyle = fillColor
        ctx.beginPath()
        ctx.moveTo(points[0].x, points[0].y)
        for (var i = 1; i < points.length; ++i)
            ctx.lineTo(points[i].x, points[i].y)
        ctx.closePath()
        ctx.fill()
        ctx.stroke()
    }
}
