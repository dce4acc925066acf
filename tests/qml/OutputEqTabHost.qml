import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// Test host of the OUTPUT EQ tab: stands in for the main window (window,
// and the tab-4 loader outputeqtab with its currentOutputCh) and makes a
// fresh tab document for every test, as the main window does each time the
// tab is chosen. sent() lists the tokens the protocol's offline echo has
// emitted since clearSent(): the exact texts the setters handed on.
TestWindow {
    id: window

    property Item tab: null
    property alias loader: outputeqtab

    width: 1184
    height: 666

    function sent() {
        var out = []
        for (var i = 0; i < echo.count; ++i)
            out.push(echo.signalArguments[i][0])
        return out
    }

    function clearSent() {
        echo.clear()
    }

    // Offline defaults, then a new tab on output ch, initialised like the
    // main window does it.
    function reset(ch) {
        if (tab) {
            tab.visible = false
            tab.destroy()
        }
        comm.enableDemoMode()
        outputeqtab.currentOutputCh = ch === undefined ? 0 : ch
        tab = tabComponent.createObject(window)
        tab.init()
        clearSent()
    }

    Item {
        id: outputeqtab
        property int currentOutputCh: 0
    }

    Component {
        id: tabComponent
        OutputEqTab {}
    }

    SignalSpy {
        id: echo
        target: protocol
        signalName: "readyRead"
    }
}
