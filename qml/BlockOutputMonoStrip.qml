import QtQuick 2.15

// The strip of OUT 3, OUT 4 or the USB output on the block diagram: EQ,
// delay, fader and compressor buttons on the signal line and one
// signal/peak lamp that lights "S" from -54 dB.
Item {
    id: strip

    property bool compEnable: false
    property bool eqEnable: false
    property int chNo: 2                 // 2-3 OUT 3-4, 4 USB OUT
    property alias real_dB: lamp.real_dB
    // The lamp's level straight from a model's meter list (see BlockLevel).
    property alias meterSource: lamp.meterSource
    property alias meterList: lamp.meterList
    property alias meterChannel: lamp.meterChannel
    property bool eqVisible: true
    property bool delayVisible: true
    property bool faderVisible: true
    property bool compVisible: true

    signal eqBtnClicked()
    signal delayBtnClicked()
    signal faderBtnClicked()
    signal compBtnClicked()

    width: 475
    height: 54         // the frames of the buttons reach 2 below them
    // Everything of the strip lies within it. Clipped, the hover that Qt Quick
    // sends with every frame while the pointer rests on the window passes
    // over strips the pointer is not on, instead of visiting their buttons.
    clip: true

    BlockOutputButtons {
        buttonY: 34
        lineY: 43
        width: strip.width
        chNo: strip.chNo
        compEnable: strip.compEnable
        eqEnable: strip.eqEnable
        eqVisible: strip.eqVisible
        delayVisible: strip.delayVisible
        faderVisible: strip.faderVisible
        compVisible: strip.compVisible
        hoverable: !bgmask.visible
        onEqBtnClicked: strip.eqBtnClicked()
        onDelayBtnClicked: strip.delayBtnClicked()
        onFaderBtnClicked: strip.faderBtnClicked()
        onCompBtnClicked: strip.compBtnClicked()
    }

    Text {
        x: 374
        y: 14
        text: "SIG(-30dBu)/PEAK"
        color: "#9B9B9B"
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
    }

    BlockLamp {
        id: lamp
        objectName: "lamp"
        x: 424
        y: 34
        signalLevel: -54.0
    }
}
