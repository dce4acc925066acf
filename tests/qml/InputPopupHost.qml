import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// Test host of the input popups: the home tab's popups under the names the
// popups look each other up by (inputgain, inputcomp, inputeq, published
// also as eqpop1, and inparamcopypop1), at the home tab's positions, all
// hidden. The tests reach them through the aliases. sent() lists the tokens
// the protocol's offline echo has emitted since clearSent(): the exact texts
// the setters handed to the protocol.
TestWindow {
    id: window

    property Item eqpop1: inputeq

    property alias gainPopup: inputgain
    property alias compPopup: inputcomp
    property alias eqPopup: inputeq
    property alias copyPopup: inparamcopypop1

    width: 1184
    height: 666

    // All tokens, or without the gain-reduction meter switches that closing
    // the compressor and EQ popups sends for every channel.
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

    // The model back to the offline defaults, every popup hidden.
    function reset() {
        for (var p of [inputgain, inputcomp, inputeq, inparamcopypop1])
            p.visible = false
        comm.enableDemoMode()
        clearSent()
    }

    SignalSpy {
        id: echo
        target: protocol
        signalName: "readyRead"
    }

    GainTrimPopup { id: inputgain; x: 269; y: 85; visible: false }
    CompPopup { id: inputcomp; x: 396; y: 61; visible: false }
    EQPopup { id: inputeq; x: 451; y: 48; visible: false }
    ParamCopyPopup { id: inparamcopypop1; x: 516; y: 60; width: 325; height: 518; visible: false; z: 2 }
}
