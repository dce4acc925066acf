import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "qrc:/Fader.js" as SlideLaw
import "qrc:/FaderKnob.js" as KnobLaw

// The shared fader: value texts, knob placement, drag, clicks, double-click,
// arrow keys, and a fader that has no track yet.
TestWindow {
    id: window
    width: 300
    height: 300

    Fader {
        id: fader
        x: 40
        y: 20
        width: 44
        height: 192
    }

    Fader {
        id: flat
        x: 150
        y: 20
        width: 44
        height: 0
    }

    TestCase {
        id: test
        name: "Fader"
        when: windowShown

        SignalSpy { id: reports; target: fader; signalName: "faderValueChanged" }
        SignalSpy { id: pressedSpy; target: fader; signalName: "shuttlePressed" }
        SignalSpy { id: releasedSpy; target: fader; signalName: "shuttleReleased" }
        SignalSpy { id: flatReports; target: flat; signalName: "faderValueChanged" }

        property var knob: findChild(fader, "knob")

        function init() {
            fader.height = 192
            fader.isKnob = false
            fader.isSelected = true
            fader.set_dB = "-10.0"
            reports.clear()
            pressedSpy.clear()
            releasedSpy.clear()
        }

        function travelOf(f) {
            return f.shuttleY / f.shuttleMaxY
        }

        function test_geometry() {
            compare(fader.shuttleMaxY, 160)
            compare(knob.width, 22)
            compare(knob.height, 32)
            compare(fader.margin, window.ptSize)
        }

        function test_setValue_data() {
            return [
                { tag: "-INF at the bottom", v: "-INF", text: "-inf.", travel: 1.0 },
                { tag: "-120.0 at the bottom", v: "-120.0", text: "-inf.", travel: 1.0 },
                { tag: "-120 number at the bottom", v: -120, text: "-inf.", travel: 1.0 },
                { tag: "-Infinity at the bottom", v: "-Infinity", text: "-inf.", travel: 1.0 },
                { tag: "-infinity lower case", v: "-infinity", text: "-inf.", travel: 1.0 },
                { tag: "lone minus", v: "-", text: "-inf.", travel: 1.0 },
                { tag: "not a number", v: "ERR1", text: "-inf.", travel: 1.0 },
                { tag: "minus infinity number", v: -Infinity, text: "-inf.", travel: 1.0 },
                { tag: "12 clipped to the top", v: 12, text: "10.0", travel: 0.0 },
                { tag: "10.0 at the top", v: "10.0", text: "10.0", travel: 0.0 },
                { tag: "-119.9 at 0.999", v: "-119.9", text: "-119.9", travel: 0.999 },
                { tag: "-10 at 0.400", v: "-10", text: "-10.0", travel: 0.4 },
                { tag: "one decimal", v: -10.04, text: "-10.0", travel: 0.4 },
                { tag: "-0.0 shown as 0.0", v: "-0.0", text: "0.0", travel: 0.2 },
                { tag: "-0.04 shown as 0.0", v: -0.04, text: "0.0", travel: 0.2 },
                { tag: "empty text is 0.0", v: "", text: "0.0", travel: 0.2 },
                { tag: "model demo default -120.0", v: "-120.0", text: "-inf.", travel: 1.0 }
            ]
        }

        function test_setValue(data) {
            fader.set_dB = data.v
            compare(fader.text_dB, data.text)
            fuzzyCompare(travelOf(fader), data.travel, 1e-9)
        }

        function test_setValueKnobLaw() {
            fader.isKnob = true
            fader.set_dB = "-25.0"
            fuzzyCompare(travelOf(fader), 0.703, 1e-9)
            fader.isKnob = false
            fuzzyCompare(travelOf(fader), 0.704, 1e-9, "a change of law places the knob again")
            compare(fader.text_dB, "-25.0")
        }

        function test_reportsChangesOnly() {
            fader.set_dB = "-20.0"
            compare(reports.count, 1)
            fader.set_dB = -20
            compare(reports.count, 1, "same text again")
            fader.set_dB = "-INF"
            fader.set_dB = "-120"
            fader.set_dB = "-Infinity"
            compare(reports.count, 2, "minus infinity to minus infinity is no change")
            compare(fader.text_dB, "-inf.")
        }

        // A write of the value already held puts a moved knob back.
        function test_sameValuePlacesKnobAgain() {
            fader.shuttleY = 10
            verify(fader.text_dB !== "-10.0")
            fader.set_dB = "-10.0"
            fuzzyCompare(travelOf(fader), 0.4, 1e-9)
            compare(fader.text_dB, "-10.0")
        }

        function test_ownerWritesKnob() {
            // Travel 0.2008 computes to -0.04 dB.
            fader.shuttleY = 0.2008 * fader.shuttleMaxY
            compare(fader.text_dB, "0.0")
            fader.shuttleY = fader.shuttleMaxY
            compare(fader.text_dB, "-inf.")
            compare(reports.count, 2)
        }

        function test_drag() {
            mousePress(knob, 11, 16)
            compare(pressedSpy.count, 1)
            verify(fader.activeFocus)
            mouseMove(fader, 22, 400)
            compare(fader.shuttleY, fader.shuttleMaxY)
            compare(fader.text_dB, "-inf.")
            mouseMove(fader, 22, -300)
            compare(fader.shuttleY, 0)
            compare(fader.text_dB, "10.0")
            mouseRelease(fader, 22, -300)
            compare(releasedSpy.count, 1)
            compare(reports.count, 2)
        }

        function test_dragFollowsLaw() {
            var startY = fader.shuttleY
            mousePress(knob, 11, 16)
            mouseMove(knob, 11, 16 + 32)        // 32 of 160 pixels: travel 0.4 + 0.2
            mouseRelease(knob, 11, 16)
            fuzzyCompare(fader.shuttleY, startY + 32, 1e-9)
            compare(fader.text_dB, "-20.0")
        }

        function test_doubleClickGoesToZero() {
            mouseDoubleClickSequence(knob, 11, 16)
            compare(fader.text_dB, "0.0")
            fuzzyCompare(travelOf(fader), 0.2, 1e-9)
        }

        function test_click_data() {
            return [
                { tag: "below lowers by 3", from: "-10.0", below: true, text: "-13.0" },
                { tag: "above raises by 3", from: "-10.0", below: false, text: "-7.0" },
                { tag: "below -119.9 becomes minus infinity", from: "-118.0", below: true, text: "-inf." },
                { tag: "to exactly -119.9", from: "-116.9", below: true, text: "-119.9" },
                { tag: "at minus infinity lowering does nothing", from: "-INF", below: true, text: "-inf." },
                { tag: "from minus infinity to -116.0", from: "-INF", below: false, text: "-116.0" },
                { tag: "raised at most to +10", from: "9.0", below: false, text: "10.0" },
                { tag: "at +10 stays", from: "10.0", below: false, text: "10.0" }
            ]
        }

        function test_click(data) {
            fader.set_dB = data.from
            var y = data.below ? Math.min(fader.shuttleY + 40, fader.height - 1) : Math.max(fader.shuttleY - 8, 0)
            if (!data.below && fader.shuttleY < 1)
                y = fader.shuttleY      // at the top: a click at the knob's top edge raises
            mouseClick(fader, 4, y)
            compare(fader.text_dB, data.text)
        }

        function test_clickNeedsSelection() {
            fader.isSelected = false
            mouseClick(fader, 4, fader.height - 2)
            compare(fader.text_dB, "-10.0")
            compare(reports.count, 0)
        }

        function test_arrowKeys() {
            mousePress(knob, 11, 16)
            mouseRelease(knob, 11, 16)
            var y = fader.shuttleY
            keyClick(Qt.Key_Down)
            compare(fader.text_dB, SlideLaw.travelToDB((y + 1) / 160).toFixed(1))
            compare(fader.shuttleY, y, "the knob waits for the model")
            keyClick(Qt.Key_Up)
            compare(fader.text_dB, SlideLaw.travelToDB((y - 1) / 160).toFixed(1))
            compare(reports.count, 2)
        }

        function test_arrowKeyEnds_data() {
            return [
                { tag: "up at +9.9 gives 10.0", from: "9.9", key: Qt.Key_Up, text: "10.0" },
                { tag: "up at +10.0 does nothing", from: "10.0", key: Qt.Key_Up, text: "10.0" },
                { tag: "down at minus infinity does nothing", from: "-INF", key: Qt.Key_Down, text: "-inf." },
                { tag: "up from minus infinity", from: "-INF", key: Qt.Key_Up, text: SlideLaw.travelToDB(159 / 160).toFixed(1) },
                { tag: "down past -119.9 is minus infinity", from: "-119.9", key: Qt.Key_Down, text: "-inf." }
            ]
        }

        function test_arrowKeyEnds(data) {
            fader.set_dB = data.from
            fader.forceActiveFocus()
            keyClick(data.key)
            compare(fader.text_dB, data.text)
        }

        // No height yet: nothing is computed from a knob position and nothing is
        // reported, whatever the user or the owner does.
        function test_noTrackSendsNothing() {
            flatReports.clear()
            compare(flat.shuttleMaxY, -32)
            var flatKnob = findChild(flat, "knob")
            flat.isSelected = true
            flat.set_dB = "-10.0"
            flat.shuttleY = 5
            mousePress(flatKnob, 11, 16)
            mouseMove(flat, 22, 100)
            mouseRelease(flat, 22, 100)
            mouseDoubleClickSequence(flatKnob, 11, 16)
            flat.forceActiveFocus()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Up)
            compare(flatReports.count, 0)
            compare(flat.text_dB, "0.0", "the double-click value is held, not a computed -inf.")

            flat.set_dB = "-10.0"
            flat.height = 192
            fuzzyCompare(flat.shuttleY / flat.shuttleMaxY, 0.4, 1e-9)
            compare(flat.text_dB, "-10.0")
            flat.shuttleY = flat.shuttleMaxY
            compare(flatReports.count, 1)
            compare(flat.text_dB, "-inf.")
            flat.height = 0
        }

        function test_heightChangePlacesKnobAgain() {
            fader.height = 112
            compare(fader.shuttleMaxY, 80)
            fuzzyCompare(fader.shuttleY, 32, 1e-9)
            compare(fader.text_dB, "-10.0")
            compare(reports.count, 0)
        }
    }
}
