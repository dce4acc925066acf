import QtQuick 2.15

// The signal line and the EQ, DELAY, FADER and COMP buttons that both output
// strips share, at the same x in both. chNo 4 is the USB output, whose fader
// popup is the USB one.
Item {
    id: buttons

    property real buttonY: 41
    property real lineY: 50
    property int chNo: 0
    property bool compEnable: false
    property bool eqEnable: false
    property bool eqVisible: true
    property bool delayVisible: true
    property bool faderVisible: true
    property bool compVisible: true
    property bool hoverable: true

    signal eqBtnClicked()
    signal delayBtnClicked()
    signal faderBtnClicked()
    signal compBtnClicked()

    readonly property int _usbOutput: 4

    height: parent.height

    Rectangle {
        y: buttons.lineY - 1
        width: buttons.width
        height: 2
        color: "#707070"
    }

    Image {
        x: buttons.width - width
        y: buttons.lineY - height / 2
        width: 10
        height: 12
        source: "Resource/block/signalArrow.svg"
    }

    BlockButton {
        objectName: "eqButton"
        x: 97
        y: buttons.buttonY
        width: 40
        visible: buttons.eqVisible
        text: "EQ"
        baseColor: buttons.eqEnable ? "#219BF5" : "#4E4E4E"
        textColor: buttons.eqEnable ? "black" : "#C3C3C3"
        hoverable: buttons.hoverable
        onClicked: buttons.eqBtnClicked()
    }

    BlockButton {
        objectName: "delayButton"
        x: 149
        y: buttons.buttonY
        width: 50
        visible: buttons.delayVisible
        text: "DELAY"
        baseColor: "#CCE198"
        hoverable: buttons.hoverable
        framed: delay.visible && delay.currentOutputNumber === buttons.chNo
        onClicked: buttons.delayBtnClicked()
    }

    BlockButton {
        objectName: "faderButton"
        x: 263
        y: buttons.buttonY
        width: 60
        visible: buttons.faderVisible
        text: "FADER"
        baseColor: "#1E9E96"
        hoverable: buttons.hoverable
        framed: buttons.chNo === buttons._usbOutput ? faderusbpop.visible && !faderusbpop.isIn
                                                    : faderpop.visible && !faderpop.isIn && faderpop.chNo === buttons.chNo
        onClicked: buttons.faderBtnClicked()
    }

    BlockButton {
        objectName: "compButton"
        x: 335
        y: buttons.buttonY
        width: 50
        visible: buttons.compVisible
        text: "COMP"
        baseColor: buttons.compEnable ? "#25BA6E" : "#4E4E4E"
        textColor: buttons.compEnable ? "black" : "#C3C3C3"
        hoverable: buttons.hoverable
        framed: outcomp.visible && outcomp.currentOutputNumber === buttons.chNo
        onClicked: buttons.compBtnClicked()
    }
}
