import QtQuick 2.15
import QtQuick.Controls 2.15

// Copies one output's compressor settings to another output or side. Its
// host declares `property int currentOutputNumber` on the instance, sets
// currentCh (the source's copy channel) and selfpopup to the instance, and
// shows it through visible; a press outside it closes it. The target list and
// the paste belong to the output screens.
Popup {
    id: popup

    property int currentCh: 0
    property QtObject selfpopup: popup

    width: 325
    height: 518
    padding: 0

    background: Rectangle {
        color: "#CCCCCC"
        radius: 15
        border.color: "black"
        border.width: 3
    }

    contentItem: Item {
        MouseArea {
            anchors.fill: parent
        }

        Text {
            x: 36
            y: 24
            text: "ペースト先の出力先チャンネルを\n選択してください"
            font.family: "Noto Sans JP"
            font.pixelSize: 16
            font.bold: true
            color: "#626262"
        }

        Rectangle {
            x: 30
            y: 81
            width: 280
            height: 2
            color: "black"
        }
    }
}
