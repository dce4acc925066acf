import QtQuick 2.15

// The ground of the EQ graph: black, with level lines every 5 dB (0 dB
// twice as thick) and frequency lines, the labels outside the area to the
// left and below, and a light veil over the ends below 40 Hz and above
// 18 kHz, where no band can stand. Position p of 610 stands for
// 20 * 10^(3p / 610) Hz.
Rectangle {
    id: ground

    readonly property real _positions: 610
    readonly property var _levels: ["+15", "+10", "+5", "0", "-5", "-10", "-15"]
    readonly property var _thinFreqs: [30, 40, 50, 60, 70, 80, 90, 200, 300, 400, 500, 600, 700, 800, 900,
                                       2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000]
    readonly property var _labelledFreqs: [{ f: 100, text: "100" }, { f: 1000, text: "1k" }, { f: 10000, text: "10k" }]

    color: "black"

    function xOf(freq) {
        return _positions / 3 * Math.log(freq / 20) / Math.LN10 * width / _positions
    }

    component ScaleText: Text {
        font.family: "Noto Sans"
        font.pixelSize: 11
        font.bold: true
        color: "#C8C8C8"
    }

    Repeater {
        model: ground._thinFreqs
        Rectangle {
            x: Math.round(ground.xOf(modelData))
            width: 1
            height: ground.height
            color: "#333333"
        }
    }
    Repeater {
        model: ground._labelledFreqs
        Item {
            Rectangle {
                x: Math.round(ground.xOf(modelData.f)) - 1
                width: 2
                height: ground.height
                color: "#5C5C5C"
            }
            ScaleText {
                x: ground.xOf(modelData.f) - width / 2
                y: ground.height + 3
                text: modelData.text
            }
        }
    }

    Repeater {
        model: 5
        Rectangle {
            readonly property bool zero: index === 2
            y: Math.round((index + 1) * ground.height / 6) - (zero ? 1 : 0)
            width: ground.width
            height: zero ? 2 : 1
            color: zero ? "#6A6A6A" : "#3A3A3A"
        }
    }
    Repeater {
        model: ground._levels
        ScaleText {
            x: -width - 6
            y: index * ground.height / 6 - height / 2
            text: modelData
        }
    }
    ScaleText {
        x: -width - 6
        y: -height - 8
        text: "(dB)"
    }

    ScaleText {
        x: -width / 2
        y: ground.height + 3
        text: "20"
    }
    ScaleText {
        x: ground.width - width + 4
        y: ground.height + 3
        text: "18k (Hz)"
    }

    Rectangle {
        width: 61 * ground.width / ground._positions
        height: ground.height
        color: "white"
        opacity: 0.15
    }
    Rectangle {
        x: 600 * ground.width / ground._positions
        width: ground.width - x
        height: ground.height
        color: "white"
        opacity: 0.15
    }
}
