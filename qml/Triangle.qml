import QtQuick 2.15

// A filled triangle pointing right over the whole item: bottom-left corner,
// middle of the right edge, top-left corner. Owners turn it with rotation
// (180 left, 90 down, -90 up).
Canvas {
    id: triangle

    property color strokeColor: "#60ff8b"
    property color fillColor: "#60ff8b"
    property real strokeWidth: 1

    onStrokeColorChanged: requestPaint()
    onFillColorChanged: requestPaint()
    onStrokeWidthChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.lineWidth = strokeWidth
        ctx.strokeStyle = strokeColor
        ctx.fillStyle = fillColor
        ctx.beginPath()
        ctx.moveTo(0, height)
        ctx.lineTo(width, height / 2)
        ctx.lineTo(0, 0)
        ctx.closePath()
        ctx.fill()
        ctx.stroke()
    }
}
