import QtQuick 2.15

// The strip of OUT 1 or OUT 2 on the block diagram: MONO/STEREO, EQ, delay,
// balance, fader and compressor buttons on the signal line, and the level
// meters of sides A and B. Frames the button whose popup is open for it.
Item {
    id: strip

    property bool isMono: false
    property bool compEnable: false
    property bool eqEnable: false
    property int chNo: 0                 // 0-1
    property alias real_dB_L: meterA.real_dB
    property alias real_dB_R: meterB.real_dB
    // The meters' levels straight from the model's lists of sides A and B,
    // entry meterChannel (see BlockLevel).
    property QtObject meterSource: null
    property int meterChannel: 0

    signal monoClicked()
    signal eqBtnClicked()
    signal delayBtnClicked()
    signal balBtnClicked()
    signal faderBtnClicked()
    signal compBtnClicked()

    readonly property bool _hoverable: !bgmask.visible

    width: 475
    height: 61         // the frames of the buttons reach 2 below them
    // Everything of the strip lies within it. Clipped, the hover that Qt Quick
    // sends with every frame while the pointer rests on the window passes
    // over strips the pointer is not on, instead of visiting their buttons.
    clip: true

    BlockOutputButtons {
        id: buttons
        buttonY: 41
        lineY: 50
        width: strip.width
        chNo: strip.chNo
        compEnable: strip.compEnable
        eqEnable: strip.eqEnable
        hoverable: strip._hoverable
        onEqBtnClicked: strip.eqBtnClicked()
        onDelayBtnClicked: strip.delayBtnClicked()
        onFaderBtnClicked: strip.faderBtnClicked()
        onCompBtnClicked: strip.compBtnClicked()
    }

    BlockButton {
        objectName: "monoButton"
        x: 25
        y: 41
        width: 60
        text: strip.isMono ? "MONO" : "STEREO"
        baseColor: strip.isMono ? "#8DC2DE" : "#CBCBCB"
        hoverable: strip._hoverable
        onClicked: strip.monoClicked()
    }

    BlockButton {
        objectName: "balButton"
        x: 211
        y: 41
        width: 40
        text: "BAL"
        baseColor: "#74F4B2"
        hoverable: strip._hoverable
        framed: balance.visible && balance.chNo === strip.chNo
        onClicked: strip.balBtnClicked()
    }

    BlockSegmentMeter {
        id: meterA
        objectName: "meterA"
        meterSource: strip.meterSource
        meterList: "anlgoutMeterDataA"
        meterChannel: strip.meterChannel
        x: 396
        y: 4
    }

    BlockSegmentMeter {
        id: meterB
        objectName: "meterB"
        meterSource: strip.meterSource
        meterList: "anlgoutMeterDataB"
        meterChannel: strip.meterChannel
        x: 430
        y: 4
    }
}
