import QtQuick 2.15
import "Fader.js" as SlideLaw
import "FaderKnob.js" as KnobLaw
import "PanelPosition.js" as PanelPosition
import "InputTab.js" as Logic

// The lower part of a strip: FADER LINK, the channel fader with its preset
// and panel markers, FADER LOCK, and the guard that keeps the fader still
// while the link is on. It lies over the whole strip, in strip coordinates.
//
// The fader shows the model's level and sends what the user moves: it takes
// the model's value when it is created and whenever the model reports this
// channel's level (unless its knob is held), and every value it reports
// beyond that goes to the setter, minus infinity as "-INF".
Item {
    id: column

    property int channel: 0           // record index handed to the setters
    property bool usb: false          // the USB input: its members and the knob law
    property int selectIndex: channel // what selectedCh holds while this fader is selected
    property bool focusTab: true      // a press moves keyboard focus to the tab
    property string stemSuffix: ""    // "Link" for the wide pair strip
    property real buttonX: 3
    property real buttonWidth: 81
    property real faderX: 27
    property real presetMarkerX: 1
    property real panelMarkerX: 74
    property alias faderPressed: fader.faderPressed
    readonly property alias fader: fader

    readonly property bool _flink: (usb ? inputQRT2408.usbinFlink : inputQRT2408.anlginFlink)[channel] === true
    readonly property bool _flock: (usb ? inputQRT2408.usbinFlock : inputQRT2408.anlginFlock)[channel] === true
    readonly property var _presetPos: (usb ? inputQRT2408.usbinPresetFaderPos : inputQRT2408.anlginPresetFaderPos)[channel]
    readonly property var _panelPos: (usb ? inputQRT2408.usbinPanelFaderPos : inputQRT2408.anlginPanelFaderPos)[channel]
    readonly property bool _selected: inputScreen.selectedCh === selectIndex
    readonly property real _markerHeight: 11
    readonly property real _scaleTop: 391
    readonly property real _scaleHeight: 161

    function _modelLevel() {
        return (usb ? inputQRT2408.usbinFader : inputQRT2408.anlginFader)[channel]
    }

    function _travel(dB) {
        return usb ? KnobLaw.dBtoTravel(dB) : SlideLaw.dBtoTravel(dB)
    }

    function _send(text) {
        // A value the fader took from the model goes nowhere, also when the
        // model writes it in another form ("-120.0" shown as minus infinity).
        if (!fader.faderPressed && text === Logic.faderText(_modelLevel()))
            return
        var value = text === "-inf." ? "-INF" : text
        if (usb)
            inputQRT2408.setUsbinFader(channel, value)
        else
            inputQRT2408.setAnlginFader(channel, value)
    }

    function _follow() {
        if (!fader.faderPressed)
            fader.set_dB = _modelLevel()
    }

    anchors.fill: parent

    Connections {
        target: inputQRT2408
        function onAnlginFaderChanged(i) {
            if (!column.usb && i === column.channel)
                column._follow()
        }
        function onUsbinFaderChanged(i) {
            if (column.usb && i === column.channel)
                column._follow()
        }
    }

    Connections {
        target: inputScreen
        function onFadersReleased() { fader.faderPressed = false }
    }

    InputTabButton {
        objectName: "flink"
        x: column.buttonX
        y: 354
        width: column.buttonWidth
        height: 18
        stem: "flink" + column.stemSuffix
        on: column._flink
        onClicked: {
            if (column.usb)
                inputQRT2408.setUsbinFlink(column.channel, !column._flink)
            else
                inputQRT2408.setAnlginFlink(column.channel, !column._flink)
        }
    }

    Rectangle {
        x: 1
        y: 375
        width: column.width - 2
        height: 194
        visible: column._selected
        color: "#242424"
        border.color: "white"
        border.width: 1
    }

    Fader {
        id: fader
        objectName: "fader"
        x: column.faderX
        y: 376
        width: 44
        height: 192
        isKnob: column.usb
        margin: window.ptSize
        isSelected: column._selected

        property bool _live: false

        onFaderValueChanged: {
            if (_live)
                column._send(text_dB)
        }
        onShuttlePressed: {
            faderPressed = true
            inputScreen.selectedCh = column.selectIndex
            if (column.focusTab)
                inputScreen.forceActiveFocus()
        }
        onShuttleReleased: inputScreen.releaseFaders()
        // Shows the model's level first and only then starts sending, so
        // creating the tab sends nothing.
        Component.onCompleted: {
            set_dB = column._modelLevel()
            _live = true
        }
    }

    Triangle {
        objectName: "presetMarker"
        x: column.presetMarkerX
        y: column._scaleTop - column._markerHeight / 2 + column._scaleHeight * column._travel(column._presetPos)
        width: 11
        height: column._markerHeight
    }

    Triangle {
        objectName: "panelMarker"
        x: column.panelMarkerX
        y: column._scaleTop - column._markerHeight / 2 + column._scaleHeight
           - column._scaleHeight * PanelPosition.height(column._panelPos, column.usb)
        width: 11
        height: column._markerHeight
        rotation: 180
        strokeColor: "#f33dfa"
        fillColor: "#f33dfa"
    }

    InputTabButton {
        objectName: "flock"
        x: column.buttonX
        y: 572
        width: column.buttonWidth
        height: 18
        stem: "flock" + column.stemSuffix
        on: column._flock
        onClicked: {
            if (column.usb)
                inputQRT2408.setUsbinFlock(column.channel, !column._flock)
            else
                inputQRT2408.setAnlginFlock(column.channel, !column._flock)
        }
    }

    // While FADER LINK is on the fader follows its link partner only: every
    // press over it lands here.
    MouseArea {
        objectName: "faderGuard"
        x: (column.width - width) / 2
        y: 378
        width: 87
        height: 191
        visible: column._flink
        onVisibleChanged: {
            if (visible) {
                fader.focus = false
                inputScreen.selectedCh = -1
            }
        }
    }
}
