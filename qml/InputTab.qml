import QtQuick 2.15
import "InputTab.js" as Logic

// The INPUT tab: one strip per input (MONO 1-8, STEREO 1-4, USB IN), the
// stereo link of MONO 7-8 with the wide pair strip shown while the unit
// reports the link, and the compressor, EQ and copy popups. The strips and
// popups find what they need here by name: inputScreen, selectedCh, getMute,
// setMute, chMask, eqpop1, inparamcopypop1 (and comppop1 through each
// strip's comppop).
Item {
    id: inputScreen

    property int selectedCh: -1       // 0-11 an analog fader (6 also the pair), 12 USB, -1 none
    readonly property bool popupShown: comppop1.visible || eqpop1.visible

    // Every held fader knob is let go (see releaseFaders).
    signal fadersReleased()

    readonly property bool _linked: inputQRT2408.anlginStlink[Logic.pairChannel] === true
    // The send mutes of sources 0-11 (ANLGIN 1-12) and 12 (USBIN 1), entry
    // m of each being the send into MIX m+1.
    readonly property var _sendMutes: [
        mixQRT2408.mixAnlgin1Mute, mixQRT2408.mixAnlgin2Mute, mixQRT2408.mixAnlgin3Mute,
        mixQRT2408.mixAnlgin4Mute, mixQRT2408.mixAnlgin5Mute, mixQRT2408.mixAnlgin6Mute,
        mixQRT2408.mixAnlgin7Mute, mixQRT2408.mixAnlgin8Mute, mixQRT2408.mixAnlgin9Mute,
        mixQRT2408.mixAnlgin10Mute, mixQRT2408.mixAnlgin11Mute, mixQRT2408.mixAnlgin12Mute,
        mixQRT2408.mixUsbin1Mute
    ]

    width: 1184
    height: 666
    focus: true

    // Whether send source i (0-11 analog, 12 USB) into mix bus mix is muted.
    function getMute(mix, i) {
        var list = _sendMutes[i]
        return list !== undefined && list[mix] === true
    }

    function setMute(mix, i, data) {
        if (i === 12)
            mixQRT2408.setMixUsbin1Mute(mix, data)
        else if (i >= 0 && i < 12)
            mixQRT2408["setMixAnlgin" + (i + 1) + "Mute"](mix, data)
    }

    // Releasing any knob clears the held mark of every strip.
    function releaseFaders() {
        fadersReleased()
    }

    function openComp(ch) {
        chMask.currentInputNumber = ch
        comppop1.currentInputNumber = ch
        inputQRT2408.setCompGrMeterEnable(true)
        comppop1.visible = true
    }

    // maskCh is the strip left uncovered, record the record the popup edits
    // (the pair: strip 6, record 12).
    function openEq(maskCh, record) {
        chMask.currentInputNumber = maskCh
        eqpop1.currentInputNumber = record
        eqpop1.visible = true
    }

    // Linking or splitting MONO 7-8. A pair is always on LINE, so MONO 7 on
    // MIC goes to LINE first (offline with what the unit would do itself);
    // splitting hands MONO 7's settings and sends to MONO 8. Each call is its
    // own queued set, in this order.
    function toggleStereoLink() {
        var a = Logic.pairChannel, b = a + 1
        if (inputQRT2408.anlginSel[a] === true) {
            inputQRT2408.setAnlginTrim(a, 0)
            inputQRT2408.setAnlginSel(a, false)
            inputQRT2408.setAnlginSel(b, false)
            if (comm.isDemoMode) {
                inputQRT2408.setAnlginPad(a, true)
                inputQRT2408.setAnlginPad(b, true)
                inputQRT2408.setAnlginPhantom(a, false)
                inputQRT2408.setAnlginPhantom(b, false)
            }
        }
        if (_linked) {
            inputQRT2408.setAnlginTrim(b, inputQRT2408.anlginTrim[a])
            inputQRT2408.setAnlginFader(b, inputQRT2408.anlginFader[a])
            inputQRT2408.setAnlginFlink(b, inputQRT2408.anlginFlink[a])
            inputQRT2408.setAnlginFlock(b, inputQRT2408.anlginFlock[a])
            inputQRT2408.setAnlginSel(b, false)
            var k
            for (k = 0; k < 4; ++k)
                mixQRT2408.setMixAnlgin8Mute(k, mixQRT2408.mixAnlgin7Mute[k])
            for (k = 0; k < 4; ++k)
                mixQRT2408.setMixAnlgin8Fader(k, mixQRT2408.mixAnlgin7Fader[k])
        }
        inputQRT2408.setAnlginStlink(a, !_linked)
    }

    // Keys go nowhere from here: a pressed fader hands its focus to the tab.
    Keys.onPressed: event.accepted = true

    Row {
        x: 2
        y: 39
        spacing: 4

        Repeater {
            id: strips
            model: 12
            InputTabStrip {
                objectName: "strip" + index
                channel: index
                comppop: comppop1
            }
        }

        InputTabUsbStrip {
            objectName: "usbStrip"
        }
    }

    InputTabStereoStrip {
        objectName: "stereoStrip"
        x: 548
        y: 39
        visible: inputScreen._linked
    }

    InputTabButton {
        objectName: "stereoLink"
        x: 548
        y: 39
        width: 178
        height: 18
        stem: "link"
        on: inputScreen._linked
        onClicked: inputScreen.toggleStereoLink()
    }

    // While the compressor or EQ popup is open: takes every click outside it
    // and shades every strip but the one it edits.
    Item {
        id: chMask
        objectName: "chMask"

        property int currentInputNumber: 0
        readonly property bool _pair: currentInputNumber === Logic.pairChannel && inputScreen._linked

        y: 39
        width: inputScreen.width
        height: 592
        visible: inputScreen.popupShown

        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            objectName: "leftShade"
            width: chMask._pair ? 547 : chMask.currentInputNumber * 91
            height: parent.height
            color: "black"
            opacity: 0.5
        }
        Rectangle {
            objectName: "rightShade"
            anchors.right: parent.right
            width: chMask._pair ? 458 : (12 - chMask.currentInputNumber) * 91
            height: parent.height
            color: "black"
            opacity: 0.5
        }
    }

    CompPopup {
        id: comppop1
        objectName: "comppop1"
        comppop: comppop1
        visible: false
        x: Logic.popupX(currentInputNumber)
        y: 60
        onVisibleChanged: {
            if (!visible)
                inputQRT2408.setCompGrMeterEnable(false)
        }
    }

    EQPopup {
        id: eqpop1
        objectName: "eqpop1"
        visible: false
        x: Logic.popupX(currentInputNumber)
        y: 60
    }

    // While the copy popup is open nothing else takes a click.
    MouseArea {
        objectName: "copyMask"
        y: 39
        width: inputScreen.width
        height: 592
        visible: inparamcopypop1.visible
    }

    ParamCopyPopup {
        id: inparamcopypop1
        objectName: "inparamcopypop1"
        currentCh: 0
        effectType: 0
        selfpopup: inparamcopypop1
        visible: false
        x: Logic.popupX(currentInputNumber)
        y: 60
    }
}
