import QtQuick 2.15
import QtQuick.Controls 2.15

// One row of a copy-to list: exclusive with the other radio buttons of the
// same parent item. text is the channel label, chName the channel's name.
// clicked() comes also while checkable is false, without checking it.
RadioButton {
    id: button

    property string chName: ""

    readonly property real _indicatorSize: 22
    readonly property real _nameGap: 105

    font.family: "Noto Sans"
    font.pixelSize: 16
    font.bold: true
    spacing: 8

    indicator: Rectangle {
        x: button.leftPadding
        y: button.topPadding + (button.availableHeight - height) / 2
        width: button._indicatorSize
        height: button._indicatorSize
        radius: width / 2
        color: "white"
        border.color: "#707070"
        border.width: 1

        Rectangle {
            objectName: "dot"
            anchors.centerIn: parent
            width: parent.width * 2 / 3
            height: width
            radius: width / 2
            color: "black"
            visible: button.checked
        }
    }

    // The content starts at the indicator's left edge, so the label and the
    // name box are placed past it.
    contentItem: Item {
        implicitWidth: button._indicatorSize + button._nameGap + nameBox.width
        implicitHeight: Math.max(label.implicitHeight, nameBox.height)

        Text {
            id: label
            x: button._indicatorSize + button.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: button.font
            color: "black"
        }

        Rectangle {
            id: nameBox
            x: button._indicatorSize + button._nameGap
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            height: 22
            color: "#E3E3E3"

            Text {
                objectName: "nameText"
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                verticalAlignment: Text.AlignVCenter
                text: button.chName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Noto Sans"
                font.pixelSize: 14
                font.bold: true
                color: "#4d4d4d"
            }
        }
    }
}
