import QtQuick 2.15

// The trim "-" or "+" of a strip. A press steps once at once; held for
// holdDelay ms while a step is allowed, it steps again every repeatInterval ms
// until it is let go. The owner says whether a step is allowed now (from the
// model's value) and does the step in onStep.
//
// The repeat must never outlive the press: it stops on release, when the
// press is taken away (the button hidden, disabled or grabbed by another
// item) and when the button is destroyed with its tab.
Item {
    id: stepButton

    property bool plus: false
    property bool allowed: false
    property int holdDelay: 300
    property int repeatInterval: 100
    readonly property bool repeating: repeat.running

    signal step()

    width: 17
    height: 17

    function _stop() {
        hold.stop()
        repeat.stop()
    }

    // The normal look is the "Push" picture and the pressed look the plain one.
    Image {
        anchors.fill: parent
        sourceSize: Qt.size(stepButton.width * 2, stepButton.height * 2)
        smooth: true
        source: "Resource/input/" + (stepButton.plus ? "plus" : "minus") + (area.pressed ? "" : "Push") + ".png"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: {
            if (stepButton.allowed)
                stepButton.step()
            hold.restart()
        }
        onPressedChanged: {
            if (!pressed)
                stepButton._stop()
        }
        onCanceled: stepButton._stop()
    }

    Timer {
        id: hold
        interval: stepButton.holdDelay
        onTriggered: {
            if (area.pressed && stepButton.allowed)
                repeat.start()
        }
    }

    Timer {
        id: repeat
        interval: stepButton.repeatInterval
        repeat: true
        onTriggered: {
            if (!area.pressed)
                stepButton._stop()
            else if (stepButton.allowed)
                stepButton.step()
        }
    }

    Component.onDestruction: _stop()
}
