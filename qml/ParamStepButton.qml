import QtQuick 2.15

// A "-" or "+" button of a stepped parameter, or, with stem set, an arrow
// drawn by "Resource/inputSetting/<stem>.png" (<stem>Push.png while pressed),
// which the owner turns to point where it steps. A press steps once at once;
// holding it for holdDelay ms (when a step is allowed then) repeats the step
// every repeatInterval ms while canStep stays true. Releasing it, losing the
// press (the popup is hidden under the finger) or hiding it stops the repeat,
// so no hidden popup keeps sending.
//
// The owner binds canStep to "the model's value is inside the range" and
// sends the next value from step(); the value comes back through the model,
// which is what the next tick steps from.
Rectangle {
    id: button

    property string label: "+"
    property string stem: ""          // "left" or "right": the arrow form
    property bool canStep: true
    property int holdDelay: 800
    property int repeatInterval: 100

    signal step()

    readonly property bool repeating: repeatTimer.running

    width: 20
    height: 20
    radius: 3
    color: stem !== "" ? "transparent" : area.pressed ? "#8D8D8D" : area.containsMouse ? "#FFFFFF" : "#EDEDED"
    border.color: "#4D4D4D"
    border.width: stem !== "" ? 0 : 1

    function stop() {
        holdTimer.stop()
        repeatTimer.stop()
    }

    onVisibleChanged: {
        if (!visible)
            stop()
    }
    onEnabledChanged: {
        if (!enabled)
            stop()
    }

    Image {
        objectName: "arrow"
        anchors.fill: parent
        visible: button.stem !== ""
        source: button.stem !== "" ? "Resource/inputSetting/" + button.stem + (area.pressed ? "Push" : "") + ".png" : ""
        fillMode: Image.PreserveAspectFit
        opacity: button.canStep ? 1.0 : 0.45
    }

    // Drawn bars rather than a glyph, so "-" and "+" are the same width and
    // centred whatever the font.
    Rectangle {
        anchors.centerIn: parent
        visible: button.stem === ""
        width: Math.round(button.width * 0.5)
        height: Math.max(2, Math.round(button.height * 0.1))
        color: button.canStep ? "#202020" : "#9A9A9A"
    }
    Rectangle {
        anchors.centerIn: parent
        visible: button.stem === "" && button.label === "+"
        width: Math.max(2, Math.round(button.height * 0.1))
        height: Math.round(button.width * 0.5)
        color: button.canStep ? "#202020" : "#9A9A9A"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            if (!button.canStep)
                return
            button.step()
            holdTimer.start()
        }
        onReleased: button.stop()
        onCanceled: button.stop()
    }

    Timer {
        id: holdTimer
        objectName: "holdTimer"
        interval: button.holdDelay
        onTriggered: {
            holdTimer.stop()
            if (area.pressed && button.canStep)
                repeatTimer.start()
        }
    }

    Timer {
        id: repeatTimer
        objectName: "repeatTimer"
        interval: button.repeatInterval
        repeat: true
        onTriggered: {
            if (!area.pressed || !button.canStep) {
                repeatTimer.stop()
                return
            }
            button.step()
        }
    }
}
