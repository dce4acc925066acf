import QtQuick 2.15

// The delay of one analog output. Its host declares
// `property int currentOutputNumber` (the 0-based output shown) on the
// instance, sets selfPop to the instance and shows and hides it through
// visible. The delay controls belong to the output screens.
Rectangle {
    id: popup

    property Item selfPop: popup

    signal closeClicked()

    width: 214
    height: 258
    color: "#CCCCCC"
    radius: 15
    border.color: "black"
    border.width: 3

    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 23
        y: 10
        text: "ディレイ調節"
        font.family: "Noto Sans JP"
        font.pixelSize: 22
        font.bold: true
        color: "black"
    }

    Image {
        objectName: "closeButton"
        x: popup.width - width - 13
        y: 13
        width: 36
        height: 31.5
        source: "Resource/common/closeButton.png"
        MouseArea {
            anchors.fill: parent
            onClicked: {
                popup.selfPop.visible = false
                popup.closeClicked()
            }
        }
    }

    Rectangle {
        x: 23
        y: 48
        width: 153
        height: 27
        radius: 2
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
        y: 80
        width: 188
        height: 2
        color: "black"
    }
}
