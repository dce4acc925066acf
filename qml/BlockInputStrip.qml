import QtQuick 2.15

// One input's strip of the block diagram: input select, compressor, EQ and
// fader buttons on the signal line, and the signal/peak lamp. It reaches the
// tab's popups by their ids to frame the button whose popup is open for it.
Item {
    id: strip

    property bool sel: false             // true "MIC", false "LINE"
    property bool compEnable: false
    property bool eqEnable: false
    property bool trimVisible: true
    property bool compVisible: true
    property bool eqVisible: true
    property int chNo: 0                 // 0-11 analog, 12 USB
    property alias real_dB: lamp.real_dB
    // The lamp's level straight from a model's meter list (see BlockLevel).
    property alias meterSource: lamp.meterSource
    property alias meterList: lamp.meterList
    property alias meterChannel: lamp.meterChannel

    signal trimClicked()
    signal compBtnClicked()
    signal eqBtnClicked()
    signal faderBtnClicked()

    readonly property int _usbStrip: 12
    readonly property int _pairStrip: 6
    readonly property int _pairRecord: 12
    readonly property bool _hoverable: !bgmask.visible
    // While MONO 7-8 are linked the EQ popup edits the pair in record 12,
    // which is this strip's when it is MONO 7.
    readonly property bool _showsPair: chNo === _pairStrip && inputQRT2408.anlginStlink[_pairStrip] === true

    width: 365
    height: 36         // the frames of the buttons reach 2 below them
    // Everything of the strip lies within it. Clipped, the hover that Qt Quick
    // sends with every frame while the pointer rests on the window passes
    // over strips the pointer is not on, instead of visiting their buttons.
    clip: true

    Rectangle {
        y: 24
        width: strip.width
        height: 2
        color: "#707070"
    }

    Image {
        x: strip.width - width
        y: 25 - height / 2
        width: 10
        height: 12
        source: "Resource/block/signalArrow.svg"
    }

    BlockButton {
        objectName: "trimButton"
        x: 37
        y: 16
        width: 50
        visible: strip.trimVisible
        text: strip.sel ? "MIC" : "LINE"
        baseColor: strip.sel ? "#7E9BFF" : "#76A1BC"
        hoverable: strip._hoverable
        framed: inputgain.visible && inputgain.chNo === strip.chNo
        onClicked: strip.trimClicked()
    }

    BlockLamp {
        id: lamp
        objectName: "lamp"
        x: 118
        y: 16
    }

    BlockButton {
        objectName: "compButton"
        x: 161
        y: 16
        width: 50
        visible: strip.compVisible
        text: "COMP"
        baseColor: strip.compEnable ? "#25BA6E" : "#4E4E4E"
        textColor: strip.compEnable ? "black" : "#C3C3C3"
        hoverable: strip._hoverable
        framed: inputcomp.visible && inputcomp.currentInputNumber === strip.chNo
        onClicked: strip.compBtnClicked()
    }

    BlockButton {
        objectName: "eqButton"
        x: 229
        y: 16
        width: 40
        visible: strip.eqVisible
        text: "EQ"
        baseColor: strip.eqEnable ? "#219BF5" : "#4E4E4E"
        textColor: strip.eqEnable ? "black" : "#C3C3C3"
        hoverable: strip._hoverable
        framed: inputeq.visible && (strip._showsPair ? inputeq.currentInputNumber === strip._pairRecord
                                                     : inputeq.currentInputNumber === strip.chNo)
        onClicked: strip.eqBtnClicked()
    }

    BlockButton {
        objectName: "faderButton"
        x: 287
        y: 16
        width: 60
        text: "FADER"
        baseColor: "#1E9E96"
        hoverable: strip._hoverable
        framed: strip.chNo === strip._usbStrip ? faderusbpop.visible && faderusbpop.isIn
                                               : faderpop.visible && faderpop.isIn && faderpop.chNo === strip.chNo
        onClicked: strip.faderBtnClicked()
    }
}
