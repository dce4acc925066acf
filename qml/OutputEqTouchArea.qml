import QtQuick 2.15
import "EqGraphParams.js" as EqGraphParams

// The drag areas over the EQ graph's band handles, one 16 x 16 square per
// band. Dragging a square sideways sends the band's frequency, dragging a
// bell or shelf up or down its gain, on every pointer move. The square stays
// where it was pressed until the release (its own frame is the frame every
// move is measured in); the handle mark moves as the unit's reports come
// back. The areas are stacked in band order, so where two squares overlap
// the higher band takes the press.
//
// The tab provides: currentCh, isA and aAndB (through sendBand), bands (the
// shown side's values), eqGainPixelStep, roundHalf, eqGainMax, eqGainMin.
Item {
    id: touch

    property Item tab

    readonly property real _positions: EqGraphParams.kEQ_GRAPH_SCALE_X_DOT

    // Cut filters, and a type this program does not know (drawn as a
    // high-cut), have no gain.
    function _hasGain(type) {
        return type === "PEQ" || type === "SHVL" || type === "SHVH"
    }

    // Where a band's square stands while it is not pressed.
    function followX(band) {
        return EqGraphParams.freqToTable(band.freq) * width / _positions - 8
    }
    function followY(band) {
        var g = Number(band.gain)
        if (!_hasGain(band.type) || !isFinite(g))
            g = 0
        return height / 2 - 8 - g / tab.eqGainMax * height / 2
    }

    Repeater {
        model: 6

        MouseArea {
            id: area

            readonly property int band: index + 1
            readonly property var _b: touch.tab.bands[index]
            property real startAreaX: 0
            property real startAreaY: 0
            property real _lastX: 0
            property real _lastY: 0

            objectName: "dragArea" + band
            width: 16
            height: 16
            x: touch.followX(_b)
            y: touch.followY(_b)
            preventStealing: true

            function _follow() {
                x = Qt.binding(function() { return touch.followX(area._b) })
                y = Qt.binding(function() { return touch.followY(area._b) })
            }

            function _sendFreq(pointerX) {
                var p = (x + pointerX - startAreaX) * touch._positions / touch.width
                touch.tab.sendBand(band, "Freq", String(EqGraphParams.tableToFreq(p)))
            }

            function _sendGain(pointerY) {
                var t = touch.tab
                var g = t.roundHalf(-(y - (startAreaY - pointerY - 8) - touch.height / 2) / t.eqGainPixelStep / 2)
                var text = g > t.eqGainMax ? String(t.eqGainMax)
                         : g < t.eqGainMin ? String(t.eqGainMin)
                         : g.toFixed(1)
                t.sendBand(band, "Gain", text)
            }

            onPressed: {
                // Frozen: the handle may move under the finger as reports
                // arrive, the frame of the drag must not.
                x = x
                y = y
                startAreaX = mouse.x
                startAreaY = mouse.y
                _lastX = mouse.x
                _lastY = mouse.y
            }
            onPositionChanged: {
                if (mouse.x !== _lastX) {
                    _lastX = mouse.x
                    _sendFreq(mouse.x)
                }
                if (mouse.y !== _lastY) {
                    _lastY = mouse.y
                    if (touch._hasGain(_b.type))
                        _sendGain(mouse.y)
                }
            }
            onReleased: _follow()
            onCanceled: _follow()
        }
    }
}
