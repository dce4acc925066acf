import QtQuick 2.15
import "Fader.js" as SlideLaw
import "FaderKnob.js" as KnobLaw

// A vertical level fader, +10 dB at the top, minus infinity at the bottom.
// It never talks to the unit: it reports a changed value text through
// faderValueChanged() and its owner hands text_dB to the model setter.
// Owners write set_dB imperatively (the fader writes it too, for its clicks).
Item {
    id: fader

    // Every write shows that level, also a write of the value already held
    // (a var property notifies on every write): a number or numeric text,
    // "-INF" and other non-numbers meaning minus infinity.
    property var set_dB
    readonly property string text_dB: _text
    property bool isKnob: false          // the knob law instead of the slide law
    property bool isSelected: false      // enables the +-3 dB clicks on the scale
    property bool faderPressed: false    // kept by the owner while the knob is held
    property real margin: window.ptSize  // the scale unit of groove and marks
    property alias shuttleY: knob.y
    property real shuttleMaxY: height - _knobHeight

    signal faderValueChanged()
    signal shuttlePressed()
    signal shuttleReleased()
    signal textFocusReleased()           // for the owners' handlers; never emitted here

    readonly property real _knobHeight: 32
    readonly property real _knobHalf: 15.5
    readonly property string _minusInf: "-inf."
    property string _text: _minusInf
    property string _oldText: ""
    property bool _placing: false
    property real _dragStartY: 0
    property real _pressY: 0
    readonly property real _scaleTop: _knobHalf
    readonly property real _scaleHeight: Math.max(0, height - 2 * _knobHalf)

    implicitWidth: 44
    implicitHeight: 192

    // Without a track (no height yet) a knob position means nothing: the
    // fader then computes and reports nothing rather than dividing by zero.
    // (A function, not a binding: the handlers of shuttleMaxY need it current.)
    function _hasTrack() {
        return shuttleMaxY > 0
    }

    function _toTravel(dB) {
        return isKnob ? KnobLaw.dBtoTravel(dB) : SlideLaw.dBtoTravel(dB)
    }

    function _toDB(travel) {
        return isKnob ? KnobLaw.travelToDB(travel) : SlideLaw.travelToDB(travel)
    }

    // One decimal; minus infinity as "-inf.", never "-0.0".
    function _format(dB) {
        if (isNaN(dB) || dB === -Infinity)
            return _minusInf
        var s = dB.toFixed(1)
        return s === "-0.0" ? "0.0" : s
    }

    // The held form of any value text or number.
    function _normalise(v) {
        if (typeof v === "number")
            return v < -119.9 || isNaN(v) ? _minusInf : (v > 10 ? "10.0" : _format(v))
        var s = (v === undefined || v === null) ? "" : String(v).trim()
        if (s === "")
            return "0.0"
        if (s === "-" || s.charAt(0) === "-" && (s.charAt(1) === "i" || s.charAt(1) === "I"))
            return _minusInf
        var n = Number(s)
        return isNaN(n) ? _minusInf : _normalise(n)
    }

    function _value() {
        return _text === _minusInf ? -Infinity : Number(_text)
    }

    function _report() {
        if (!_hasTrack() || _text === _oldText)
            return
        _oldText = _text
        faderValueChanged()
    }

    function _placeKnob() {
        _placing = true
        knob.y = _hasTrack() ? _toTravel(_text) * shuttleMaxY : 0
        _placing = false
    }

    function _knobMoved() {
        if (_placing || !_hasTrack())
            return
        _text = _format(_toDB(knob.y / shuttleMaxY))
        _report()
    }

    // Level one pixel below (+1) or above (-1) the knob; the knob itself
    // follows only when the owner writes the model's value back.
    function _stepPixel(direction) {
        if (!_hasTrack())
            return
        if (direction > 0 && _text === _minusInf)
            return
        if (direction < 0 && !(_text === _minusInf || _value() < 10))
            return
        _text = _format(_toDB(Math.max(0, knob.y + direction) / shuttleMaxY))
        _report()
    }

    // Clicks on the scale step by 3.0 dB, counted in tenths to stay exact.
    function _stepClick(down) {
        var v = _value()
        if (down) {
            if (v === -Infinity)
                return
            var lower = Math.round(v * 10) - 30
            set_dB = lower < -1199 ? "-INF" : lower / 10
        } else {
            set_dB = v === -Infinity ? -116.0 : Math.min(Math.round(v * 10) + 30, 100) / 10
        }
    }

    onSet_dBChanged: {
        _text = _normalise(set_dB)
        _placeKnob()
        _report()
    }
    onShuttleMaxYChanged: _placeKnob()
    onIsKnobChanged: _placeKnob()
    Component.onCompleted: _placeKnob()

    Keys.onPressed: {
        if (event.key === Qt.Key_Down) {
            _stepPixel(1)
            event.accepted = true
        } else if (event.key === Qt.Key_Up) {
            _stepPixel(-1)
            event.accepted = true
        }
    }

    // Clicks outside the knob: below its top edge -3 dB, at or above it +3 dB.
    MouseArea {
        anchors.fill: parent
        enabled: fader.isSelected
        onClicked: fader._stepClick(mouse.y > knob.y)
    }

    Rectangle {
        id: groove
        anchors.centerIn: parent
        width: 6 * fader.margin
        height: 1.1 * fader._scaleHeight
        color: "black"
        opacity: 0.65
    }

    Repeater {
        model: 6
        Item {
            y: fader._scaleTop + index * fader._scaleHeight / 5
            width: fader.width
            Rectangle {
                id: majorMark
                anchors.horizontalCenter: parent.horizontalCenter
                y: -height / 2
                width: 44
                height: fader.margin
                color: "#A2A2A2"
            }
            Text {
                anchors.right: majorMark.left
                anchors.rightMargin: 3 * fader.margin
                anchors.verticalCenter: majorMark.verticalCenter
                text: String(10 - 2 * index)
                color: "#9B9B9B"
                font.family: "Noto Sans"
                font.pixelSize: 11
                font.bold: true
            }
        }
    }

    Repeater {
        model: 5
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: fader._scaleTop + (index + 0.5) * fader._scaleHeight / 5 - height / 2
            width: 34
            height: fader.margin
            color: "#6C6C6C"
        }
    }

    Image {
        id: knob
        objectName: "knob"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 22
        height: fader._knobHeight
        sourceSize: Qt.size(44, 64)
        source: "Resource/common/faderKnob.svg"
        onYChanged: fader._knobMoved()

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: {
                fader._dragStartY = knob.y
                fader._pressY = mapToItem(fader, mouse.x, mouse.y).y
                fader.forceActiveFocus()
                fader.shuttlePressed()
            }
            onPositionChanged: {
                if (!pressed || !fader._hasTrack())
                    return
                var dy = mapToItem(fader, mouse.x, mouse.y).y - fader._pressY
                knob.y = Math.min(Math.max(fader._dragStartY + dy, 0), fader.shuttleMaxY)
            }
            onReleased: fader.shuttleReleased()
            onCanceled: fader.shuttleReleased()
            onDoubleClicked: fader.set_dB = 0.0
        }
    }
}
