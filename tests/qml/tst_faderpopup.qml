import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "qrc:/Fader.js" as SlideLaw
import "qrc:/FaderKnob.js" as KnobLaw

// The home tab's fader popups against stand-ins of the input and output
// models' fader surface (handed over under the models' names).
TestWindow {
    id: window
    width: 640
    height: 420

    property QtObject inputQRT2408: fakeInputFaders
    property QtObject outputQRT2408: fakeOutputFaders

    FaderPopup { id: popup; x: 10; y: 10; visible: false }
    FaderUsbPopup { id: usbPopup; x: 320; y: 10; visible: false }

    TestCase {
        name: "FaderPopup"
        when: windowShown

        SignalSpy { id: closeSpy; target: popup; signalName: "closeClicked" }

        function fader(p) { return findChild(p, "fader") }
        function knob(p) { return findChild(p, "knob") }
        function travel(p) { return fader(p).shuttleY / fader(p).shuttleMaxY }

        function show(p, isIn, chNo) {
            p.visible = false
            p.isIn = isIn
            p.chNo = chNo
            p.visible = true
        }

        function dragKnob(p, dy) {
            var k = knob(p)
            mousePress(k, 11, 16)
            mouseMove(k, 11, 16 + dy)
            mouseRelease(k, 11, 16 + dy)
        }

        function init() {
            popup.visible = false
            usbPopup.visible = false
            fakeInputFaders.reset()
            fakeOutputFaders.reset()
        }

        function test_layout() {
            compare(popup.width, 280)
            compare(popup.height, 387)
            compare(fader(popup).width, 152)
            compare(fader(popup).height, 191)
            compare(popup.selfPop, popup)
            compare(usbPopup.selfPop, usbPopup)
        }

        function test_inputShowsModelAndSendsDrag() {
            fakeInputFaders.reportFader(3, "-10.0")
            show(popup, true, 3)
            compare(fader(popup).text_dB, "-10.0")
            fuzzyCompare(travel(popup), 0.4, 1e-9)
            compare(fakeInputFaders.calls, [], "showing the model's value sends nothing")
            dragKnob(popup, 400)
            compare(fakeInputFaders.calls, ["setAnlginFader(3,-INF)"])
        }

        function test_inputFollowsModelUnlessHeld() {
            show(popup, true, 3)
            fakeInputFaders.reportFader(3, "-20.0")
            compare(fader(popup).text_dB, "-20.0")
            mousePress(knob(popup), 11, 16)
            fakeInputFaders.reportFader(3, "-30.0")
            compare(fader(popup).text_dB, "-20.0", "a held knob stays")
            mouseRelease(knob(popup), 11, 16)
            fakeInputFaders.reportFader(3, "-31.0")
            compare(fader(popup).text_dB, "-31.0")
            compare(fakeInputFaders.calls, [])
        }

        function test_inputKeysAndClicksSend() {
            fakeInputFaders.reportFader(0, "-10.0")
            show(popup, true, 0)
            var f = fader(popup)
            mouseClick(f, 4, f.height - 2)
            compare(fakeInputFaders.calls, ["setAnlginFader(0,-13.0)"])
        }

        function test_outputSendsOnlyWhileHeld() {
            fakeOutputFaders.reportFader(0, "-10.0")
            show(popup, false, 0)
            compare(fader(popup).text_dB, "-10.0")
            fader(popup).forceActiveFocus()
            keyClick(Qt.Key_Down)
            fakeOutputFaders.reportFader(0, "-12.0")
            compare(fader(popup).text_dB, "-12.0")
            compare(fakeOutputFaders.calls, [], "echoes and keys send nothing for an output")
            dragKnob(popup, -400)
            compare(fakeOutputFaders.calls, ["setAnlgoutFader(0,10.0)"])
        }

        function test_mutedOutputParksKnob() {
            fakeOutputFaders.reportFader(1, "-10.0")
            fakeOutputFaders.reportMute(1, true)
            show(popup, false, 1)
            compare(fader(popup).shuttleY, fader(popup).shuttleMaxY)
            fakeOutputFaders.reportFader(1, "-15.0")
            compare(fader(popup).shuttleY, fader(popup).shuttleMaxY, "stays parked while muted")
            fakeOutputFaders.reportMute(1, false)
            fuzzyCompare(travel(popup), SlideLaw.dBtoTravel("-15.0"), 1e-9)
            fakeOutputFaders.reportMute(2, true)
            fuzzyCompare(travel(popup), SlideLaw.dBtoTravel("-15.0"), 1e-9, "another output's mute")
            fakeOutputFaders.reportMute(1, true)
            compare(fader(popup).shuttleY, fader(popup).shuttleMaxY)
            compare(fakeOutputFaders.calls, [])
        }

        function test_inputIsNeverParked() {
            fakeOutputFaders.reportMute(0, true)
            fakeInputFaders.reportFader(0, "-10.0")
            show(popup, true, 0)
            fuzzyCompare(travel(popup), 0.4, 1e-9)
        }

        function test_law_data() {
            return [
                { tag: "MONO 1 slide law", p: popup, isIn: true, ch: 0, knob: false },
                { tag: "STEREO 4 slide law", p: popup, isIn: true, ch: 11, knob: false },
                { tag: "OUT 2 slide law", p: popup, isIn: false, ch: 1, knob: false },
                { tag: "OUT 3 knob law", p: popup, isIn: false, ch: 2, knob: true },
                { tag: "OUT 4 knob law", p: popup, isIn: false, ch: 3, knob: true },
                { tag: "USB IN knob law", p: usbPopup, isIn: true, ch: 0, knob: true },
                { tag: "USB OUT knob law", p: usbPopup, isIn: false, ch: 0, knob: true }
            ]
        }

        // Knob, preset marker and panel marker all follow the channel's law.
        function test_law(data) {
            var model = data.isIn ? fakeInputFaders : fakeOutputFaders
            var usb = data.p === usbPopup
            model.reportFader(data.ch, "-50.0", usb)
            model.reportPositions(data.ch, "17", "-25.0", usb)
            show(data.p, data.isIn, data.ch)
            var law = data.knob ? KnobLaw : SlideLaw
            compare(fader(data.p).isKnob, data.knob)
            fuzzyCompare(travel(data.p), law.dBtoTravel(-50), 1e-9)
            fuzzyCompare(findChild(data.p, "presetMarker").y, 15 - 5.5 + 160 * law.dBtoTravel(-25), 1e-9)
            fuzzyCompare(findChild(data.p, "panelMarker").y, 15 - 5.5 + 160 - 160 * law.posTravels[17], 1e-9)
        }

        function test_markerEnds_data() {
            return [
                { tag: "panel 0 at the bottom", panel: "0", preset: "-INF", panelY: 169.5, presetY: 169.5 },
                { tag: "panel 127 at the top", panel: "127", preset: "10.0", panelY: 9.5, presetY: 9.5 },
                { tag: "preset -120.0 at the bottom", panel: "0", preset: "-120.0", panelY: 169.5, presetY: 169.5 },
                { tag: "panel past the table at the top", panel: "300", preset: "-INF", panelY: 9.5, presetY: 169.5 },
                { tag: "panel no number at the bottom", panel: "x", preset: "-INF", panelY: 169.5, presetY: 169.5 }
            ]
        }

        function test_markerEnds(data) {
            fakeInputFaders.reportPositions(2, data.panel, data.preset)
            show(popup, true, 2)
            fuzzyCompare(findChild(popup, "panelMarker").y, data.panelY, 1e-9)
            fuzzyCompare(findChild(popup, "presetMarker").y, data.presetY, 1e-9)
        }

        function test_linkCoversFader() {
            fakeInputFaders.reportFader(0, "-10.0")
            show(popup, true, 0)
            mousePress(knob(popup), 11, 16)
            mouseRelease(knob(popup), 11, 16)
            verify(fader(popup).activeFocus)
            fakeInputFaders.reportLink(0, true)
            verify(findChild(popup, "linkCover").visible)
            verify(!fader(popup).activeFocus, "the cover takes the focus")
            dragKnob(popup, 60)
            mouseClick(fader(popup), 4, fader(popup).height - 2)
            compare(fader(popup).text_dB, "-10.0")
            compare(fakeInputFaders.calls, [])
            mouseClick(findChild(popup, "linkButton"))
            compare(fakeInputFaders.calls, ["setAnlginFlink(0,false)"])
            verify(!findChild(popup, "linkCover").visible)
            mouseClick(findChild(popup, "lockButton"))
            compare(fakeInputFaders.calls[1], "setAnlginFlock(0,true)")
        }

        function test_usbButtons() {
            show(usbPopup, false, 0)
            mouseClick(findChild(usbPopup, "linkButton"))
            mouseClick(findChild(usbPopup, "lockButton"))
            compare(fakeOutputFaders.calls, ["setUsboutFlink(0,true)", "setUsboutFlock(0,true)"])
        }

        function test_usbInputSendsDrag() {
            fakeInputFaders.reportFader(0, "0.0", true)
            show(usbPopup, true, 0)
            dragKnob(usbPopup, 400)
            compare(fakeInputFaders.calls, ["setUsbinFader(0,-INF)"])
        }

        function test_usbOutputMute() {
            fakeOutputFaders.reportFader(0, "-10.0", true)
            show(usbPopup, false, 0)
            fakeOutputFaders.reportMute(0, true, true)
            compare(fader(usbPopup).shuttleY, fader(usbPopup).shuttleMaxY)
            fakeOutputFaders.reportMute(0, true)
            fakeOutputFaders.reportMute(0, false, true)
            fuzzyCompare(travel(usbPopup), KnobLaw.dBtoTravel(-10), 1e-9)
            compare(fakeOutputFaders.calls, [])
        }

        function test_closeButton() {
            show(popup, true, 0)
            closeSpy.clear()
            mouseClick(findChild(popup, "closeButton"))
            verify(!popup.visible)
            compare(closeSpy.count, 1)
        }
    }
}
