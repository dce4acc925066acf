import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/"

// NamePopup, ConfirmPopup, QRTDial, Triangle and PopupRadioButton.
TestWindow {
    id: window
    width: 700
    height: 600

    NamePopup { id: namePopup; x: 10; y: 10 }

    ConfirmPopup { id: confirm; x: 10; y: 300; mainMessage: "編集中の設定を\nAB同じにしますか?" }

    QRTDial { id: dial; x: 400; y: 20; from: -15; to: 15; stepSize: 0.5; value: 0; realVal: 7.5 }

    Triangle { id: triangle; x: 400; y: 120; width: 11; height: 11 }
    Triangle { id: bigTriangle; x: 420; y: 120; width: 40; height: 40 }

    Item {
        id: list
        x: 380
        y: 200
        width: 300
        height: 120
        PopupRadioButton { id: first; y: 0; text: "MONO 1"; chName: "VOCAL MICROPHONE LEFT SIDE" }
        PopupRadioButton { id: second; y: 40; text: "MONO 2"; chName: "<b>PIANO</b>" }
        PopupRadioButton { id: third; y: 80; text: "MONO 3"; chName: "DRUMS"; checkable: false }
    }

    TestCase {
        name: "SmallControls"
        when: windowShown

        SignalSpy { id: okSpy; target: namePopup; signalName: "okClicked" }
        SignalSpy { id: confirmOk; target: confirm; signalName: "okPushed" }
        SignalSpy { id: confirmCancel; target: confirm; signalName: "cancelPushed" }
        SignalSpy { id: dialMoved; target: dial; signalName: "moved" }
        SignalSpy { id: thirdClicked; target: third; signalName: "clicked" }

        function openNamePopup(text) {
            namePopup.nameText = text
            namePopup.open()
            tryCompare(namePopup, "opened", true)
            okSpy.clear()
        }

        function cleanup() {
            namePopup.close()
            tryCompare(namePopup, "visible", false)
        }

        function test_namePopupDefaults() {
            compare(namePopup.title, "デバイス名称")
            compare(namePopup.messagetext, "名称を入力してください")
            compare(namePopup.width, 348)
            compare(namePopup.height, 231)
            verify(namePopup.modal)
        }

        function test_namePopupOkReportsAndStaysOpen_data() {
            return [
                { tag: "a name", text: "HALL A" },
                { tag: "empty field", text: "" }
            ]
        }

        function test_namePopupOkReportsAndStaysOpen(data) {
            openNamePopup(data.text)
            var field = findChild(namePopup.contentItem, "nameField")
            field.forceActiveFocus()
            mouseClick(findChild(namePopup.contentItem, "okButton"))
            compare(okSpy.count, 1)
            compare(okSpy.signalArguments[0][0], data.text)
            verify(namePopup.opened, "the owner closes it")
            verify(!field.activeFocus)
        }

        function test_namePopupRefuses21stCharacter() {
            openNamePopup("")
            var field = findChild(namePopup.contentItem, "nameField")
            mouseClick(field)
            verify(field.activeFocus)
            for (var i = 0; i < 21; ++i)
                keyClick(i < 20 ? "A" : "B")
            compare(namePopup.nameText, "AAAAAAAAAAAAAAAAAAAA")
        }

        function test_namePopupCloseButtonSendsNothing() {
            openNamePopup("NAME")
            mouseClick(findChild(namePopup.contentItem, "closeButton"))
            tryCompare(namePopup, "visible", false)
            compare(okSpy.count, 0)
        }

        function test_namePopupClosesOnlyByItsButtons() {
            openNamePopup("NAME")
            keyClick(Qt.Key_Escape)
            mouseClick(window, 690, 590)
            verify(namePopup.opened)
            compare(okSpy.count, 0)
        }

        function test_confirmButtons() {
            confirmOk.clear()
            confirmCancel.clear()
            var ok = findChild(confirm, "okButton"), cancel = findChild(confirm, "cancelButton")
            compare(Qt.point(ok.x, ok.y), Qt.point(70, 184))
            compare(Qt.point(cancel.x, cancel.y), Qt.point(191, 184))
            mouseClick(ok)
            compare(confirmOk.count, 1)
            mouseClick(cancel)
            compare(confirmCancel.count, 1)
            verify(confirm.visible, "the owner hides it")
        }

        function pointerAngle(d) {
            return findChild(d, "pointer").transform[0].angle
        }

        function test_dialPointer_data() {
            return [
                { tag: "7.5 of 15 at 70 degrees", from: -15, to: 15, real: 7.5, angle: 70 },
                { tag: "-15 at -140 degrees", from: -15, to: 15, real: -15, angle: -140 },
                { tag: "balance B50 at 140 degrees", from: -50, to: 50, real: 50, angle: 140 },
                { tag: "balance A25 at -70 degrees", from: -50, to: 50, real: -25, angle: -70 },
                { tag: "no range keeps the pointer up", from: 0, to: 0, real: 3, angle: 0 }
            ]
        }

        function test_dialPointer(data) {
            dial.from = data.from
            dial.to = data.to
            dial.realVal = data.real
            compare(pointerAngle(dial), data.angle)
        }

        // Dragging snaps to the step and reports moves; the pointer keeps
        // showing realVal until the owner's model reports the new value.
        function test_dialDrag() {
            dial.from = -15
            dial.to = 15
            dial.value = 0
            dial.realVal = 0
            dialMoved.clear()
            compare(dial.snapMode, Dial.SnapAlways)
            compare(dial.inputMode, Dial.Vertical)
            mousePress(dial, 35, 35)
            for (var i = 1; i <= 8; ++i)
                mouseMove(dial, 35, 35 - 5 * i)
            mouseRelease(dial, 35, -5)
            verify(dial.value > 0)
            compare(dial.value % 0.5, 0)
            verify(dialMoved.count > 0)
            compare(pointerAngle(dial), 0)
        }

        function pixel(canvas, x, y) {
            var d = canvas.getContext("2d").getImageData(x, y, 1, 1).data
            return [d[0], d[1], d[2], d[3]]
        }

        function test_triangleFillsPointingRight() {
            tryVerify(function () { return pixel(bigTriangle, 3, 20)[3] === 255 })
            compare(pixel(bigTriangle, 3, 20), [0x60, 0xff, 0x8b, 255])
            compare(pixel(bigTriangle, 36, 20)[3], 255, "the tip at the middle of the right edge")
            compare(pixel(bigTriangle, 36, 2)[3], 0, "top right is empty")
            compare(pixel(bigTriangle, 36, 37)[3], 0, "bottom right is empty")
            compare(triangle.strokeColor, triangle.fillColor)
            compare(triangle.strokeWidth, 1)
        }

        function test_triangleRepaintsOnColour() {
            bigTriangle.fillColor = "#f33dfa"
            bigTriangle.strokeColor = "#f33dfa"
            tryVerify(function () { return pixel(bigTriangle, 3, 20)[0] === 0xf3 })
            compare(pixel(bigTriangle, 3, 20), [0xf3, 0x3d, 0xfa, 255])
            bigTriangle.fillColor = "#60ff8b"
            bigTriangle.strokeColor = "#60ff8b"
        }

        function test_radioButtonsExclusive() {
            mouseClick(first, 11, first.height / 2)
            verify(first.checked)
            mouseClick(second, 11, second.height / 2)
            verify(second.checked)
            verify(!first.checked)
            verify(findChild(second, "dot").visible)
            verify(!findChild(first, "dot").visible)
        }

        function test_radioButtonNotCheckableStillClicks() {
            thirdClicked.clear()
            mouseClick(third, 11, third.height / 2)
            compare(thirdClicked.count, 1)
            verify(!third.checked)
        }

        function test_radioButtonName() {
            var name = findChild(first, "nameText")
            compare(name.text, "VOCAL MICROPHONE LEFT SIDE")
            verify(name.truncated, "a long name is cut with an ellipsis")
            compare(findChild(second, "nameText").textFormat, Text.PlainText)
            compare(name.parent.width, 110)
            compare(name.parent.height, 22)
        }
    }
}
