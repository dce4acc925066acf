import QtQuick 2.15

// The compressor of one analog output, sides A and B. Its host declares
// `property int currentOutputNumber` (the 0-based output) on the instance,
// sets comppop to the instance and shows and hides it through visible. The
// compressor controls belong to the output screens.
Rectangle {
    id: popup

    property Item comppop: popup
    property bool isA: true              // side A shown; the host sets it back to true

    signal closeClicked()

    // Copies the shown side's enable, threshold, ratio, attack and release to
    // the other side through the output model's compressor setters. The
    // output model has no compressor setters yet, so there is nothing to send.
    function toAAndB() {
    }

    width: 401
    height: 518
    color: "#CCCCCC"
    radius: 15
    border.color: "black"
    border.width: 3

    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 33
        y: 8
        text: "出力コンプレッサー調節"
        font.family: "Noto Sans JP"
        font.pixelSize: 22
        font.bold: true
        color: "black"
    }

    Image {
        objectName: "closeButton"
        x: 359
        y: 10
        width: 36
        height: 32
        source: "Resource/common/closeButton.png"
        MouseArea {
            anchors.fill: parent
            onClicked: {
                popup.comppop.visible = false
                popup.closeClicked()
            }
        }
    }

    Rectangle {
        x: 33
        y: 48
        width: 214
        height: 27
        color: "#E6E6E6"
        Text {
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            text: outputQRT2408.anlgoutName[popup.currentOutputNumber] || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.family: "Noto Sans JP"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
    }

    Rectangle {
        x: popup.width - width
        y: 82
        width: 368
        height: 2
        color: "black"
    }
}
