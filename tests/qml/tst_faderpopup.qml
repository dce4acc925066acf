import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "qrc:/Fader.js" as SlideLaw
import "qrc:/FaderKnob.js" as KnobLaw

// The home tab's fader popups against the real input and output models,
// offline: every setter goes to the protocol, which echoes its tokens back
// into the models, so the spy on the protocol's readyRead sees exactly what
// the popups sent. A report of the unit is fed where the connection
// controller hands the unit's tokens to the models (comm.recievedData), so it
// changes the models without showing up as sent.
TestWindow {
    id: window
    width: 640
    height: 420

    Component {
        id: popupComponent
        FaderPopup { x: 10; y: 10; visible: false }
    }

    Component {
        id: usbPopupComponent
        FaderUsbPopup { x: 320; y: 10; visible: false }
    }

    SignalSpy {
        id: sentSpy
        target: protocol
        signalName: "readyRead"
    }

    TestCase {
        name: "FaderPopup"
        when: windowShown

        property Item popup: null
        property Item usbPopup: null

        SignalSpy { id: closeSpy; signalName: "closeClicked" }

        function fader(p) { return findChild(p, "fader") }
        function knob(p) { return findChild(p, "knob") }
        function travel(p) { return fader(p).shuttleY / fader(p).shuttleMaxY }

        // The tokens sent since the last clear.
        function sent() {
            var out = []
            for (var i = 0; i < sentSpy.count; ++i)
                out.push(sentSpy.signalArguments[i][0])
            return out
        }

        // The unit reports "<block><n>/<rest>" of an analog (usb false) or
        // USB channel; n is 0-based here, 1-based on the wire.
        function report(isIn, usb, n, rest) {
            var block = usb ? (isIn ? "USBIN/" : "OUTUSB/") : (isIn ? "ANLGIN/" : "ANLGOUT/")
            comm.recievedData(block + (n + 1) + "/" + rest)
        }

        function reportFader(isIn, n, text, usb) { report(isIn, usb === true, n, "FADER:" + text) }
        function reportMute(n, on, usb) { report(false, usb === true, n, "MUTE:" + (on ? "ON" : "OFF")) }
        function reportPositions(isIn, n, panel, preset, usb) {
            report(isIn, usb === true, n, "PNLFADER:\"" + panel + "\"")
            report(isIn, usb === true, n, "PSTFADER:" + preset)
        }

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

        // The demo values, then every fader at -INF with link and lock off:
        // the demo's -120.0 would be shown as minus infinity and an input
        // popup sends what it shows, and its link covers every fader.
        function init() {
            comm.enableDemoMode()
            var channels = [[true, false, 13], [true, true, 1], [false, false, 4], [false, true, 1]]
            for (var c of channels) {
                for (var n = 0; n < c[2]; ++n) {
                    for (var rest of ["FADER:-INF", "FLINK:OFF", "FLOCK:OFF"])
                        report(c[0], c[1], n, rest)
                }
            }
            popup = createTemporaryObject(popupComponent, window)
            usbPopup = createTemporaryObject(usbPopupComponent, window)
            verify(popup !== null && usbPopup !== null, "the popups load")
            closeSpy.target = popup
            closeSpy.clear()
            sentSpy.clear()
        }

        // The popups go first: a live one would send what it shows when the
        // demo values come back.
        function cleanup() {
            for (var p of [popup, usbPopup]) {
                if (p)
                    p.destroy()
            }
            popup = null
            usbPopup = null
            wait(0)
            comm.enableDemoMode()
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
            reportFader(true, 3, "-10.0")
            show(popup, true, 3)
            compare(fader(popup).text_dB, "-10.0")
            fuzzyCompare(travel(popup), 0.4, 1e-9)
            compare(sent(), [], "showing the model's value sends nothing")
            dragKnob(popup, 400)
            compare(sent(), ["ANLGIN/4/FADER:-INF"])
            compare(inputQRT2408.anlginFader[3], "-INF")
        }

        // The model may hold a level in a form the fader shows differently
        // ("-120.0" and "-INF" both show as minus infinity): showing or
        // following it is still not an edit.
        function test_modelLevelInAnotherFormSendsNothing_data() {
            return [{ tag: "minus120", text: "-120.0" }, { tag: "twoDecimals", text: "-10.04" },
                    { tag: "wholeNumber", text: "-6" }]
        }
        function test_modelLevelInAnotherFormSendsNothing(data) {
            reportFader(true, 2, data.text)
            show(popup, true, 2)
            reportFader(true, 2, data.text === "-6" ? "-7" : "-130.0")
            compare(sent(), [])
        }

        function test_inputFollowsModelUnlessHeld() {
            show(popup, true, 3)
            reportFader(true, 3, "-20.0")
            compare(fader(popup).text_dB, "-20.0")
            mousePress(knob(popup), 11, 16)
            reportFader(true, 3, "-30.0")
            compare(fader(popup).text_dB, "-20.0", "a held knob stays")
            mouseRelease(knob(popup), 11, 16)
            reportFader(true, 3, "-31.0")
            compare(fader(popup).text_dB, "-31.0")
            compare(sent(), [])
        }

        function test_inputKeysAndClicksSend() {
            reportFader(true, 0, "-10.0")
            show(popup, true, 0)
            var f = fader(popup)
            mouseClick(f, 4, f.height - 2)
            compare(sent(), ["ANLGIN/1/FADER:-13.0"])
        }

        function test_outputSendsOnlyWhileHeld() {
            reportFader(false, 0, "-10.0")
            show(popup, false, 0)
            compare(fader(popup).text_dB, "-10.0")
            fader(popup).forceActiveFocus()
            keyClick(Qt.Key_Down)
            reportFader(false, 0, "-12.0")
            compare(fader(popup).text_dB, "-12.0")
            compare(sent(), [], "echoes and keys send nothing for an output")
            dragKnob(popup, -400)
            compare(sent(), ["ANLGOUT/1/FADER:10.0"])
            compare(outputQRT2408.anlgoutFader[0], "10.0")
        }

        function test_mutedOutputParksKnob() {
            reportFader(false, 1, "-10.0")
            reportMute(1, true)
            show(popup, false, 1)
            compare(fader(popup).shuttleY, fader(popup).shuttleMaxY)
            reportFader(false, 1, "-15.0")
            compare(fader(popup).shuttleY, fader(popup).shuttleMaxY, "stays parked while muted")
            reportMute(1, false)
            fuzzyCompare(travel(popup), SlideLaw.dBtoTravel("-15.0"), 1e-9)
            reportMute(2, true)
            fuzzyCompare(travel(popup), SlideLaw.dBtoTravel("-15.0"), 1e-9, "another output's mute")
            reportMute(1, true)
            compare(fader(popup).shuttleY, fader(popup).shuttleMaxY)
            compare(sent(), [])
        }

        function test_inputIsNeverParked() {
            reportMute(0, true)
            reportFader(true, 0, "-10.0")
            show(popup, true, 0)
            fuzzyCompare(travel(popup), 0.4, 1e-9)
        }

        function test_law_data() {
            return [
                { tag: "MONO 1 slide law", usb: false, isIn: true, ch: 0, knob: false },
                { tag: "STEREO 4 slide law", usb: false, isIn: true, ch: 11, knob: false },
                { tag: "OUT 2 slide law", usb: false, isIn: false, ch: 1, knob: false },
                { tag: "OUT 3 knob law", usb: false, isIn: false, ch: 2, knob: true },
                { tag: "OUT 4 knob law", usb: false, isIn: false, ch: 3, knob: true },
                { tag: "USB IN knob law", usb: true, isIn: true, ch: 0, knob: true },
                { tag: "USB OUT knob law", usb: true, isIn: false, ch: 0, knob: true }
            ]
        }

        // Knob, preset marker and panel marker all follow the channel's law.
        function test_law(data) {
            var p = data.usb ? usbPopup : popup
            reportFader(data.isIn, data.ch, "-50.0", data.usb)
            reportPositions(data.isIn, data.ch, "17", "-25.0", data.usb)
            show(p, data.isIn, data.ch)
            var law = data.knob ? KnobLaw : SlideLaw
            compare(fader(p).isKnob, data.knob)
            fuzzyCompare(travel(p), law.dBtoTravel(-50), 1e-9)
            fuzzyCompare(findChild(p, "presetMarker").y, 15 - 5.5 + 160 * law.dBtoTravel(-25), 1e-9)
            fuzzyCompare(findChild(p, "panelMarker").y, 15 - 5.5 + 160 - 160 * law.posTravels[17], 1e-9)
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
            reportPositions(true, 2, data.panel, data.preset)
            show(popup, true, 2)
            fuzzyCompare(findChild(popup, "panelMarker").y, data.panelY, 1e-9)
            fuzzyCompare(findChild(popup, "presetMarker").y, data.presetY, 1e-9)
        }

        function test_linkCoversFader() {
            reportFader(true, 0, "-10.0")
            show(popup, true, 0)
            mousePress(knob(popup), 11, 16)
            mouseRelease(knob(popup), 11, 16)
            verify(fader(popup).activeFocus)
            report(true, false, 0, "FLINK:ON")
            verify(findChild(popup, "linkCover").visible)
            verify(!fader(popup).activeFocus, "the cover takes the focus")
            dragKnob(popup, 60)
            mouseClick(fader(popup), 4, fader(popup).height - 2)
            compare(fader(popup).text_dB, "-10.0")
            compare(sent(), [])
            mouseClick(findChild(popup, "linkButton"))
            compare(sent(), ["ANLGIN/1/FLINK:OFF"])
            verify(!findChild(popup, "linkCover").visible)
            mouseClick(findChild(popup, "lockButton"))
            compare(sent()[1], "ANLGIN/1/FLOCK:ON")
            compare(inputQRT2408.anlginFlock[0], true)
        }

        function test_usbButtons() {
            show(usbPopup, false, 0)
            mouseClick(findChild(usbPopup, "linkButton"))
            mouseClick(findChild(usbPopup, "lockButton"))
            compare(sent(), ["OUTUSB/1/FLINK:ON", "OUTUSB/1/FLOCK:ON"])
        }

        function test_usbInputSendsDrag() {
            reportFader(true, 0, "0.0", true)
            show(usbPopup, true, 0)
            dragKnob(usbPopup, 400)
            compare(sent(), ["USBIN/1/FADER:-INF"])
        }

        function test_usbOutputMute() {
            reportFader(false, 0, "-10.0", true)
            show(usbPopup, false, 0)
            reportMute(0, true, true)
            compare(fader(usbPopup).shuttleY, fader(usbPopup).shuttleMaxY)
            reportMute(0, true)
            reportMute(0, false, true)
            fuzzyCompare(travel(usbPopup), KnobLaw.dBtoTravel(-10), 1e-9)
            compare(sent(), [])
        }

        function test_closeButton() {
            show(popup, true, 0)
            mouseClick(findChild(popup, "closeButton"))
            verify(!popup.visible)
            compare(closeSpy.count, 1)
        }
    }
}
