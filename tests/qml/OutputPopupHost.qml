import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// Test host of the output popups, under the ids the popups look each other
// up by, all hidden: the compressor popup (outcomp) with its copy popup
// (paramcopypop1) and A/B confirm popup (confrimpop), the EQ copy popup that
// the output-EQ tab opens, and the delay, oscillator and balance popups.
// sent() lists the tokens the protocol's offline echo has emitted since
// clearSent(): the exact texts the setters handed to the protocol, in order.
TestWindow {
    id: window

    property alias compPopup: outcomp
    property alias compCopyPopup: paramcopypop1
    property alias eqCopyPopup: eqcopy
    property alias confirmPopup: confrimpop
    property alias delayPopup: delay
    property alias oscPopup: osc
    property alias balancePopup: balance

    width: 1184
    height: 666

    // All tokens, or without the gain-reduction meter switches that showing
    // and closing the compressor popup sends for every output.
    function sent(withMeterSwitches) {
        var out = []
        for (var i = 0; i < echo.count; ++i) {
            var token = echo.signalArguments[i][0]
            if (withMeterSwitches || token.indexOf("/COMP/METER:") < 0)
                out.push(token)
        }
        return out
    }

    function clearSent() {
        echo.clear()
    }

    // The model back to the offline defaults, every popup hidden and editing
    // side A again.
    function reset() {
        for (var p of [outcomp, paramcopypop1, eqcopy, confrimpop, delay, osc, balance])
            p.visible = false
        outcomp.isA = true
        osc.isA = true
        comm.enableDemoMode()
        clearSent()
    }

    SignalSpy {
        id: echo
        target: protocol
        signalName: "readyRead"
    }

    OutputCompPopup {
        id: outcomp
        property int currentOutputNumber: 0
        x: 238
        y: 60
        visible: false
        comppop: outcomp
    }

    OSCPopup {
        id: osc
        property int currentOutputNumber: 0
        x: 238
        y: 60
        visible: false
        selfPop: osc
    }

    DelayPopup {
        id: delay
        property int currentOutputNumber: 0
        x: 238
        y: 59
        visible: false
        selfPop: delay
    }

    BalancePopup {
        id: balance
        x: 853
        y: 75
        visible: false
    }

    OutputParamCopyPopup {
        id: paramcopypop1
        property int currentOutputNumber: 0
        x: 238
        y: 60
        z: 2
        visible: false
        selfpopup: paramcopypop1
    }

    OutputEqParamCopyPopup {
        id: eqcopy
        x: 600
        y: 60
        z: 2
        visible: false
        selfpopup: eqcopy
    }

    ConfirmPopup {
        id: confrimpop
        property int currentOutputNumber: 0
        x: 238
        y: 50
        z: 3
        visible: false
        mainMessage: "編集中のオシレーター、コンプレッサー設定を\nAB同じにしますか?"
        onOkPushed: {
            var n = currentOutputNumber
            outcomp.currentOutputNumber = n
            outcomp.toAAndB()
            outcomp.isA = true
        osc.isA = true
            outputQRT2408.setAnlgoutCompAb(n, true)
            visible = false
        }
        onCancelPushed: visible = false
    }
}
