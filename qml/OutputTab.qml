import QtQuick 2.15

// The OUTPUT tab: one strip per analog output and one for the USB output,
// with the delay, oscillator and compressor popups, the compressor copy
// popup and the A/B confirm popup. The popups find each other here by the
// names paramcopypop1 and confrimpop. The tab keeps no copy of a unit
// parameter: it shows the output model and sends through its setters.
Item {
    id: outputScreen

    property int selectedCh: -1         // 0-3 an analog fader, 4 the USB fader, -1 none

    readonly property bool effectPopupShown: comppop1.visible || delaypop.visible || oscpop.visible
    readonly property int delayShownFor: delaypop.visible ? delaypop.currentOutputNumber : -1
    readonly property int oscShownFor: oscpop.visible ? oscpop.currentOutputNumber : -1
    readonly property int compShownFor: comppop1.visible ? comppop1.currentOutputNumber : -1

    // Every held knob of a row is let go: the four analog strips, or the USB strip.
    signal fadersReleased(bool usbRow)

    readonly property real _stripPitch: 234
    readonly property real _rowX: 10
    readonly property real _rowY: 39
    readonly property real _rowHeight: 592

    width: 1184
    height: 666

    function releaseFaders(usbRow) {
        fadersReleased(usbRow)
    }

    // A popup of output n stands right of its strip for outputs 1 and 2,
    // left of it for outputs 3 and 4 (leftShift is how far left of the strip).
    function popupX(n, leftShift) {
        return n < 2 ? n * _stripPitch + 238 : n * _stripPitch - leftShift
    }

    function openDelay(n) {
        chMask.currentOutputNumber = n
        delaypop.currentOutputNumber = n
        delaypop.visible = true
    }

    function openOsc(n) {
        chMask.currentOutputNumber = n
        oscpop.currentOutputNumber = n
        confrimpop.currentOutputNumber = n
        oscpop.visible = true
    }

    function openComp(n) {
        chMask.currentOutputNumber = n
        confrimpop.currentOutputNumber = n
        comppop1.currentOutputNumber = n
        comppop1.visible = true
    }

    function openEq(n) {
        outputeqtab.currentOutputCh = n
        window.changeCurrentTab(4)
    }

    // OK of the A/B confirm popup: the side being edited (in the compressor
    // popup, or else in the oscillator popup) goes to the other side, the
    // compressor and the test-tone switch alike, and the sides are linked.
    // The test-tone switches are read before any call: offline each call
    // changes the model at once.
    function confirmBothSides() {
        var o = confrimpop.currentOutputNumber
        var fromA = comppop1.visible ? comppop1.isA : oscpop.isA
        var toneA = outputQRT2408.anlgoutTestToneAEnable[o] === true
        var toneB = outputQRT2408.anlgoutTestToneBEnable[o] === true
        comppop1.currentOutputNumber = o
        if (!comppop1.visible)
            comppop1.isA = oscpop.isA
        comppop1.toAAndB()
        if (fromA)
            outputQRT2408.setAnlgoutTestToneBEnable(o, toneA)
        else
            outputQRT2408.setAnlgoutTestToneAEnable(o, toneB)
        comppop1.isA = true
        oscpop.isA = true
        outputQRT2408.setAnlgoutCompAb(o, true)
        confrimpop.visible = false
    }

    // Keys go nowhere from here: a pressed fader hands its focus to the tab.
    Keys.onPressed: event.accepted = true

    Row {
        x: outputScreen._rowX
        y: outputScreen._rowY
        spacing: outputScreen._stripPitch - 228

        Repeater {
            id: strips
            model: 4
            OutputTabStrip {
                objectName: "strip" + index
                tab: outputScreen
                comppop: comppop1
                onDelayClicked: outputScreen.openDelay(index)
                onOscClicked: outputScreen.openOsc(index)
                onEqClicked: outputScreen.openEq(index)
                onCompClicked: outputScreen.openComp(index)
            }
        }

        OutputTabUsbStrip {
            objectName: "usbStrip"
            tab: outputScreen
            comppop: comppop1
        }
    }

    // While the compressor, delay or oscillator popup is open: takes every
    // click that reaches it and darkens every strip but the edited one.
    Item {
        id: chMask
        objectName: "chMask"

        property int currentOutputNumber: 0

        y: outputScreen._rowY
        width: outputScreen.width
        height: outputScreen._rowHeight
        clip: true
        visible: outputScreen.effectPopupShown

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
        Rectangle {
            objectName: "leftShade"
            width: chMask.currentOutputNumber * outputScreen._stripPitch + 10
            height: parent.height
            color: "black"
            opacity: 0.5
        }
        Rectangle {
            objectName: "rightShade"
            x: parent.width - width
            width: (4 - chMask.currentOutputNumber) * outputScreen._stripPitch + 12
            height: parent.height
            color: "black"
            opacity: 0.5
        }
    }

    DelayPopup {
        id: delaypop
        objectName: "delaypop"
        property int currentOutputNumber: 0
        x: outputScreen.popupX(currentOutputNumber, 210)
        y: 59
        visible: false
        selfPop: delaypop
    }

    OSCPopup {
        id: oscpop
        objectName: "oscpop"
        property int currentOutputNumber: 0
        x: outputScreen.popupX(currentOutputNumber, 216)
        y: 60
        visible: false
        selfPop: oscpop
    }

    // The gain-reduction meters are asked for while it shows, whatever shows
    // or hides it.
    OutputCompPopup {
        id: comppop1
        objectName: "comppop1"
        property int currentOutputNumber: 0
        x: outputScreen.popupX(currentOutputNumber, 390)
        y: 60
        width: 400
        height: 517
        visible: false
        comppop: comppop1
        onVisibleChanged: outputQRT2408.setCompGrMeterEnable(visible)
    }

    // While the copy popup is open the compressor popup under it takes no
    // clicks.
    MouseArea {
        objectName: "copyMask"
        y: outputScreen._rowY
        width: outputScreen.width
        height: outputScreen._rowHeight
        visible: paramcopypop1.visible
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    OutputParamCopyPopup {
        id: paramcopypop1
        objectName: "paramcopypop1"
        property int currentOutputNumber: comppop1.currentOutputNumber
        x: outputScreen.popupX(comppop1.currentOutputNumber, 390)
        y: 60
        width: 325
        height: 518
        visible: false
        selfpopup: paramcopypop1
    }

    ConfirmPopup {
        id: confrimpop
        objectName: "confrimpop"
        property int currentOutputNumber: 0
        x: outputScreen.popupX(currentOutputNumber, 390)
        y: 50
        visible: false
        mainMessage: "編集中のオシレーター、コンプレッサー設定を\nAB同じにしますか?"
        onOkPushed: outputScreen.confirmBothSides()
        onCancelPushed: visible = false
    }
}
