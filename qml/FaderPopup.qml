import QtQuick 2.15
import "Fader.js" as SlideLaw
import "FaderKnob.js" as KnobLaw
import "PanelPosition.js" as PanelPosition

// The fader popup of the home tab for an analog input (MONO 1-8, STEREO 1-4)
// or an analog output (OUT 1-4); FaderUsbPopup is this popup on the USB input
// and output. The owner positions it, sets isIn, chNo and chName and shows or
// hides it. Its model connections stay live while hidden, so a hidden popup
// keeps its fader in step with the channel last shown.
Item {
    id: popup

    property bool isIn: true
    property int chNo: 0
    property string chName: ""
    property Item selfPop: popup

    signal closeClicked()

    // Set by FaderUsbPopup: the USB input or output instead of an analog one.
    property bool _usb: false
    property bool _showing: false
    readonly property int _inputFaderCount: 12
    readonly property int _outputFaderCount: 2
    // OUT 3-4 and the USB channels follow the unit's rotary knob law; knob,
    // preset marker and panel marker all use the one law.
    readonly property bool _knobLaw: _usb || (isIn ? chNo >= _inputFaderCount : chNo >= _outputFaderCount)

    // The shown channel's model members, one selection per member.
    readonly property var _faders: _usb ? (isIn ? inputQRT2408.usbinFader : outputQRT2408.usboutFader)
                                        : (isIn ? inputQRT2408.anlginFader : outputQRT2408.anlgoutFader)
    readonly property var _flinks: _usb ? (isIn ? inputQRT2408.usbinFlink : outputQRT2408.usboutFlink)
                                        : (isIn ? inputQRT2408.anlginFlink : outputQRT2408.anlgoutFlink)
    readonly property var _flocks: _usb ? (isIn ? inputQRT2408.usbinFlock : outputQRT2408.usboutFlock)
                                        : (isIn ? inputQRT2408.anlginFlock : outputQRT2408.anlgoutFlock)
    readonly property var _panelPos: _usb ? (isIn ? inputQRT2408.usbinPanelFaderPos : outputQRT2408.usboutPanelFaderPos)
                                          : (isIn ? inputQRT2408.anlginPanelFaderPos : outputQRT2408.anlgoutPanelFaderPos)
    readonly property var _presetPos: _usb ? (isIn ? inputQRT2408.usbinPresetFaderPos : outputQRT2408.usboutPresetFaderPos)
                                           : (isIn ? inputQRT2408.anlginPresetFaderPos : outputQRT2408.anlgoutPresetFaderPos)
    readonly property bool _flink: _flinks[chNo] === true
    readonly property bool _flock: _flocks[chNo] === true

    readonly property real _presetTravel: _travel(_presetPos[chNo])
    readonly property real _panelHeight: PanelPosition.height(_panelPos[chNo], _knobLaw)

    width: 280
    height: 387

    function _travel(dB) {
        return _knobLaw ? KnobLaw.dBtoTravel(dB) : SlideLaw.dBtoTravel(dB)
    }

    function _muted() {
        if (isIn)
            return false
        return (_usb ? outputQRT2408.usboutMute : outputQRT2408.anlgoutMute)[chNo] === true
    }

    function _park() {
        fader.shuttleY = fader.shuttleMaxY
    }

    // Show the model's level; a muted output keeps its knob at the bottom.
    // What the fader reports while it takes the model's value is not an edit:
    // the model may write a level in another form ("-120.0" shown as minus
    // infinity), and sending that back would change the unit on opening.
    function _showModel() {
        _showing = true
        fader.set_dB = _faders[chNo]
        _showing = false
        if (_muted())
            _park()
    }

    function _followFader() {
        if (!fader.faderPressed)
            _showModel()
    }

    function _followMute() {
        if (_muted())
            _park()
        else if (!fader.faderPressed)
            fader.shuttleY = _travel(_faders[chNo]) * fader.shuttleMaxY
    }

    // An input sends every value (its model drops a value it already holds);
    // an output only while the knob is held, so parking it for a mute, model
    // echoes and arrow keys send nothing.
    function _send(text) {
        if (_showing || (!isIn && !fader.faderPressed))
            return
        var value = text === "-inf." ? "-INF" : text
        if (_usb) {
            if (isIn)
                inputQRT2408.setUsbinFader(chNo, value)
            else
                outputQRT2408.setUsboutFader(chNo, value)
        } else {
            if (isIn)
                inputQRT2408.setAnlginFader(chNo, value)
            else
                outputQRT2408.setAnlgoutFader(chNo, value)
        }
    }

    function _toggleLink() {
        if (_usb) {
            if (isIn)
                inputQRT2408.setUsbinFlink(chNo, !_flink)
            else
                outputQRT2408.setUsboutFlink(chNo, !_flink)
        } else {
            if (isIn)
                inputQRT2408.setAnlginFlink(chNo, !_flink)
            else
                outputQRT2408.setAnlgoutFlink(chNo, !_flink)
        }
    }

    function _toggleLock() {
        if (_usb) {
            if (isIn)
                inputQRT2408.setUsbinFlock(chNo, !_flock)
            else
                outputQRT2408.setUsboutFlock(chNo, !_flock)
        } else {
            if (isIn)
                inputQRT2408.setAnlginFlock(chNo, !_flock)
            else
                outputQRT2408.setAnlgoutFlock(chNo, !_flock)
        }
    }

    onVisibleChanged: _showModel()
    onChNoChanged: _showModel()
    onIsInChanged: _showModel()
    Component.onCompleted: _showModel()

    Connections {
        target: inputQRT2408
        function onAnlginFaderChanged(i) {
            if (!popup._usb && popup.isIn)
                popup._followFader()
        }
        function onUsbinFaderChanged(i) {
            if (popup._usb && popup.isIn)
                popup._followFader()
        }
    }

    Connections {
        target: outputQRT2408
        function onAnlgoutFaderChanged(i) {
            if (!popup._usb && !popup.isIn)
                popup._followFader()
        }
        function onUsboutFaderChanged(i) {
            if (popup._usb && !popup.isIn)
                popup._followFader()
        }
        function onAnlgoutMuteChanged(i) {
            if (!popup._usb && !popup.isIn && i === popup.chNo)
                popup._followMute()
        }
        function onUsboutMuteChanged(i) {
            if (popup._usb && !popup.isIn && i === popup.chNo)
                popup._followMute()
        }
    }

    // Swallows every click inside the popup.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        color: "#CCCCCC"
        radius: 20
        border.color: "black"
        border.width: 3
    }

    Text {
        x: 18
        y: 10
        text: "フェーダー調節"
        font.family: "Noto Sans JP"
        font.pixelSize: 22
        font.bold: true
        color: "black"
    }

    Image {
        objectName: "closeButton"
        x: popup.width - width - 10
        y: 8
        width: 36
        height: 31.5
        source: "Resource/common/closeButton.png"
        MouseArea {
            anchors.fill: parent
            onClicked: {
                popup.selfPop.visible = false
                popup.closeClicked()
            }
        }
    }

    Rectangle {
        x: (popup.width - width) / 2
        y: 50
        width: 200
        height: 27
        color: "#E6E6E6"
        Text {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            text: popup.chName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Noto Sans JP"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
    }

    Rectangle {
        x: 10
        y: 92
        width: popup.width - 20
        height: 2
        color: "black"
    }

    component ToggleButton: Rectangle {
        id: button
        property string label
        property bool lit: false
        property color litColor
        property color litHover
        property color litPressed
        signal clicked()

        width: 152
        height: 18
        radius: 3
        color: lit ? (area.pressed ? litPressed : area.containsMouse ? litHover : litColor)
                  : (area.pressed ? "#414141" : area.containsMouse ? "#6f6e6e" : "#4e4e4e")
        Text {
            anchors.centerIn: parent
            text: button.label
            color: button.lit ? "#000000" : "#aaaaaa"
            font.family: "Noto Sans"
            font.pixelSize: 12
            font.bold: true
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
        }
    }

    ToggleButton {
        objectName: "linkButton"
        x: (popup.width - width) / 2
        y: 113
        label: "FADER LINK"
        lit: popup._flink
        litColor: "#1e9e96"
        litHover: "#2af0e4"
        litPressed: "#1e9e96"
        onClicked: popup._toggleLink()
    }

    Rectangle {
        id: field
        x: (popup.width - width) / 2
        y: 138
        width: 152
        height: 191
        color: "black"

        Fader {
            id: fader
            objectName: "fader"
            anchors.fill: parent
            isKnob: popup._knobLaw
            isSelected: true
            onShuttlePressed: faderPressed = true
            onShuttleReleased: faderPressed = false
            onFaderValueChanged: popup._send(text_dB)
        }

        Triangle {
            objectName: "presetMarker"
            x: 28
            y: 15 - height / 2 + 160 * popup._presetTravel
            width: 11
            height: 11
        }

        Triangle {
            objectName: "panelMarker"
            x: 104
            y: 15 - height / 2 + 160 - 160 * popup._panelHeight
            width: 11
            height: 11
            rotation: 180
            strokeColor: "#f33dfa"
            fillColor: "#f33dfa"
        }

        // While the link is on the fader follows its linked channels only.
        MouseArea {
            objectName: "linkCover"
            anchors.fill: parent
            visible: popup._flink
            onVisibleChanged: {
                if (visible)
                    fader.focus = false
            }
        }
    }

    ToggleButton {
        objectName: "lockButton"
        x: (popup.width - width) / 2
        y: 336
        label: "FADER LOCK"
        lit: popup._flock
        litColor: "#ccb500"
        litHover: "#ffe200"
        litPressed: "#a08f04"
        onClicked: popup._toggleLock()
    }
}
