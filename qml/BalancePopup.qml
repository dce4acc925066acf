import QtQuick 2.15
import QtQuick.Controls 2.15

// The balance between sides A and B of output 1 or 2. The host sets chNo
// (the 0-based output) and visible. It stays open on clicks outside it and on
// Escape. Every move of the dial sends the balance; the dial follows the
// model's value.
Popup {
    id: popup

    property int chNo: 0

    signal closeClicked()

    width: 214
    height: 258
    padding: 0
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#CCCCCC"
        radius: 20
        border.color: "black"
        border.width: 3
    }

    contentItem: Item {
        Text {
            x: 23
            y: 11
            text: "バランス調整"
            font.family: "Noto Sans JP"
            font.pixelSize: 22
            font.bold: true
            color: "black"
        }

        Image {
            objectName: "closeButton"
            x: parent.width - width - 13
            y: 13
            width: 36
            height: 31.5
            source: "Resource/common/closeButton.png"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    popup.close()
                    popup.closeClicked()
                }
            }
        }

        Rectangle {
            x: 23
            y: 48
            width: 153
            height: 27
            color: "#E6E6E6"
            Text {
                objectName: "chName"
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                text: outputQRT2408.anlgoutName[popup.chNo] || ""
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
            x: parent.width - width
            y: 80
            width: 188
            height: 2
            color: "black"
        }

        Rectangle {
            x: 81
            y: 105
            width: 50
            height: 20
            radius: 3
            color: "white"
            Text {
                objectName: "balanceText"
                anchors.centerIn: parent
                text: dial.valueText
                font.family: "Noto Sans"
                font.pixelSize: 14
                font.bold: true
                color: "black"
            }
        }

        OutputBalanceDial {
            id: dial
            objectName: "dial"
            x: 71
            y: 145
            output: popup.chNo
            bgBorderWidth: 0
            handleBorderWidth: 0
        }

        Text {
            x: 59
            y: 201
            text: "A"
            font.family: "Noto Sans"
            font.pixelSize: 12
            font.bold: true
            color: "black"
        }
        Text {
            x: 147
            y: 201
            text: "B"
            font.family: "Noto Sans"
            font.pixelSize: 12
            font.bold: true
            color: "black"
        }
    }
}
