import QtQuick 2.15

// One unit of the list. The m_ properties carry the keys of the list's
// messages; model, nickname, address and version come from the network and
// are shown as plain text only.
Item {
    id: card

    property real ptSize: 1
    property string m_modelname: ""
    property string m_nickname: ""
    property string m_ipaddr: ""
    property string m_uuid: ""
    property string m_version: ""
    property string m_build: ""
    property int m_state: 0
    property int m_count: 0
    property bool m_f_new: true
    property bool m_f_selected: false
    property int m_indexNumber: 0
    property bool mouseEnable: true

    signal selectRequested(int number)

    // One of the four text lines, inside the box.
    component CardLine: Text {
        property real ptSize: 1
        x: ptSize * 30
        width: parent.width - x - ptSize * 5
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: ptSize * 16
        color: "black"
    }

    height: ptSize * 92

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.margins: card.ptSize * 5
        radius: card.ptSize * 4
        color: card.m_f_selected ? "whitesmoke" : "darkgray"

        Rectangle {
            objectName: "checkBox"
            x: card.ptSize * 5
            anchors.verticalCenter: parent.verticalCenter
            width: card.ptSize * 20
            height: card.ptSize * 20
            color: "transparent"
            border.color: "black"
            border.width: card.ptSize * 2

            Text {
                objectName: "checkMark"
                anchors.centerIn: parent
                visible: card.m_f_selected
                text: "\u2714"
                font.pixelSize: card.ptSize * 16
            }
        }

        CardLine { objectName: "modelText"; ptSize: card.ptSize; y: card.ptSize * 1; text: "Model: " + card.m_modelname }
        CardLine { objectName: "nicknameText"; ptSize: card.ptSize; y: card.ptSize * 20; text: "Nickname: " + card.m_nickname }
        CardLine { objectName: "ipText"; ptSize: card.ptSize; y: card.ptSize * 40; text: "IP address: " + card.m_ipaddr }
        CardLine {
            objectName: "versionText"
            ptSize: card.ptSize
            y: card.ptSize * 60
            text: "Now firmware version: V" + card.m_version + " " + card.m_build
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: card.mouseEnable
        onClicked: card.selectRequested(card.m_indexNumber)
    }
}
