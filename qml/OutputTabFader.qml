import QtQuick 2.15
import "Fader.js" as SlideLaw
import "FaderKnob.js" as KnobLaw
import "PanelPosition.js" as PanelPosition

// The lower part of an output strip: FADER LINK, the fader with its preset
// and panel markers, FADER LOCK, and the guard that keeps the fader still
// while the link is on. It lies over the whole strip, in strip coordinates.
//
// The fader shows the model's level and sends only what the user moves
// while holding the knob; a muted output keeps its knob at the bottom.
Item {
    id: section

    property Item tab                   // the output tab: selectedCh, focus, releases
    property int channel: 0             // analog output 0-3, or 0 for the USB output
    property bool usb: false            // the USB output: its members, the knob law
    property bool knobLaw: usb
    property int selectIndex: channel   // what the tab's selectedCh holds while this strip is selected
    property bool controlsHoverable: true
    property alias faderPressed: fader.faderPressed
    readonly property alias fader: fader

    readonly property bool _flink: (usb ? outputQRT2408.usboutFlink : outputQRT2408.anlgoutFlink)[channel] === true
    readonly property bool _flock: (usb ? outputQRT2408.usboutFlock : outputQRT2408.anlgoutFlock)[channel] === true
    readonly property var _presetPos: (usb ? outputQRT2408.usboutPresetFaderPos : outputQRT2408.anlgoutPresetFaderPos)[channel]
    readonly property var _panelPos: (usb ? outputQRT2408.usboutPanelFaderPos : outputQRT2408.anlgoutPanelFaderPos)[channel]
    readonly property bool _selected: tab !== null && tab.selectedCh === selectIndex
    readonly property real _markerHeight: 11
    readonly property real _scaleTop: 391
    readonly property real _scaleHeight: 161
    property bool _live: false

    anchors.fill: parent

    function _modelLevel() {
        return (usb ? outputQRT2408.usboutFader : outputQRT2408.anlgoutFader)[channel]
    }

    function _muted() {
        return (usb ? outputQRT2408.usboutMute : outputQRT2408.anlgoutMute)[channel] === true
    }

    function _travel(dB) {
        return knobLaw ? KnobLaw.dBtoTravel(dB) : SlideLaw.dBtoTravel(dB)
    }

    function _park() {
        fader.shuttleY = fader.shuttleMaxY
    }

    // The model's level; a muted output's knob stays at the bottom, also when
    // the level changes meanwhile.
    function _showModel() {
        fader.set_dB = _modelLevel()
        if (_muted())
            _park()
    }

    function _followLevel() {
        if (!fader.faderPressed)
            _showModel()
    }

    function _followMute() {
        if (_muted())
            _park()
        else if (!fader.faderPressed)
            fader.shuttleY = _travel(_modelLevel()) * fader.shuttleMaxY
    }

    function _send(text) {
        if (!_live || !fader.faderPressed)
            return
        var value = text === "-inf." ? "-INF" : text
        if (usb)
            outputQRT2408.setUsboutFader(channel, value)
        else
            outputQRT2408.setAnlgoutFader(channel, value)
    }

    Connections {
        target: outputQRT2408
        function onAnlgoutFaderChanged(i) {
            if (!section.usb && i === section.channel)
                section._followLevel()
        }
        function onUsboutFaderChanged(i) {
            if (section.usb && i === section.channel)
                section._followLevel()
        }
        function onAnlgoutMuteChanged(i) {
            if (!section.usb && i === section.channel)
                section._followMute()
        }
        function onUsboutMuteChanged(i) {
            if (section.usb && i === section.channel)
                section._followMute()
        }
    }

    Connections {
        target: section.tab
        function onFadersReleased(usbRow) {
            if (usbRow === section.usb)
                fader.faderPressed = false
        }
    }

    OutputTabButton {
        objectName: "flinkButton"
        x: (section.width - width) / 2
        y: 353
        width: 152
        height: 18
        text: "FADER LINK"
        on: section._flink
        litColor: "#1e9e96"
        litHover: "#2af0e4"
        litPressed: "#1e9e96"
        hoverable: section.controlsHoverable
        onClicked: {
            if (section.usb)
                outputQRT2408.setUsboutFlink(section.channel, !section._flink)
            else
                outputQRT2408.setAnlgoutFlink(section.channel, !section._flink)
        }
    }

    Rectangle {
        objectName: "selection"
        x: (section.width - width) / 2
        y: 375
        width: 152
        height: 194
        visible: section._selected
        color: "#242424"
        border.color: "white"
        border.width: 1
    }

    Fader {
        id: fader
        objectName: "fader"
        x: 96
        y: 376
        width: 44
        height: 192
        isKnob: section.knobLaw
        margin: window.ptSize

        onFaderValueChanged: section._send(text_dB)
        onShuttlePressed: {
            faderPressed = true
            if (section.tab) {
                section.tab.selectedCh = section.selectIndex
                section.tab.forceActiveFocus()
            }
        }
        onShuttleReleased: {
            if (section.tab)
                section.tab.releaseFaders(section.usb)
            else
                faderPressed = false
        }
        // Shows the model's level first and only then starts sending, so
        // creating the tab sends nothing.
        Component.onCompleted: {
            section._showModel()
            section._live = true
        }
    }

    Triangle {
        objectName: "presetMarker"
        x: 70
        y: section._scaleTop - section._markerHeight / 2 + section._scaleHeight * section._travel(section._presetPos)
        width: 11
        height: 11
    }

    Triangle {
        objectName: "panelMarker"
        x: 142
        y: section._scaleTop - section._markerHeight / 2 + section._scaleHeight
           - section._scaleHeight * PanelPosition.height(section._panelPos, section.knobLaw)
        width: 11
        height: 11
        rotation: 180
        strokeColor: "#f33dfa"
        fillColor: "#f33dfa"
    }

    // While the link is on the fader follows its linked channels only.
    MouseArea {
        objectName: "linkGuard"
        x: (section.width - width) / 2
        y: 378
        width: 87
        height: 191
        visible: section._flink
        onVisibleChanged: {
            if (!visible)
                return
            fader.focus = false
            if (section._selected)
                section.tab.selectedCh = -1
        }
    }

    OutputTabButton {
        objectName: "flockButton"
        x: (section.width - width) / 2
        y: 572
        width: 152
        height: 18
        text: "FADER LOCK"
        on: section._flock
        litColor: "#ccb500"
        litHover: "#ffe200"
        litPressed: "#a08f04"
        hoverable: section.controlsHoverable
        onClicked: {
            if (section.usb)
                outputQRT2408.setUsboutFlock(section.channel, !section._flock)
            else
                outputQRT2408.setAnlgoutFlock(section.channel, !section._flock)
        }
    }
}
