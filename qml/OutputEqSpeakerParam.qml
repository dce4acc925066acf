import QtQuick 2.15
import QtQuick.Controls 2.15
import "EqSpeakerParam.js" as EqSpeakerParam
import "ParamStep.js" as ParamStep

// The loudspeaker preset list. It lies over the tab's button and draws no
// label of its own; a click opens the 24 names below it. Choosing a row,
// the highlighted one too, sends all six bands of that preset to the shown
// output's EQ: side A when the sides are linked or A is shown, then side B
// when they are linked or B is shown. Nothing is read back.
Item {
    id: speaker

    property int currentCh: 0
    property bool isA: true
    // The row chosen last since the tab was opened; it says nothing about
    // whether the EQ still matches it.
    property int selectedRow: 0
    readonly property bool opened: list.visible
    readonly property bool pressed: area.pressed

    readonly property var names: [
        "NORDA :  NS-10", "NORDA :  NS-103BS", "NORDA :  NS-112BS/WS", "NORDA :  NS-118",
        "NORDA :  NS-20", "NORDA :  NS-212", "NORDA :  NS-212WP", "NORDA :  NS-214",
        "NORDA :  NS-215B", "NORDA :  NS-215WP", "NORDA :  NS-216", "NORDA :  NS-224",
        "NORDA :  NS-226", "NORDA :  NS-230", "NORDA :  NS-30W", "NORDA :  NS-318",
        "NORDA :  NS-508", "NORDA :  NS-512", "NORDA :  NS-518", "NORDA :  NS-550",
        "NORDA :  NS-552", "NORDA :  NS-553", "NORDA :  NS-555", "選択なし"
    ]

    width: 161
    height: 41

    // Frequency, gain, Q and type of band k, in that order, for each band.
    function _sendSide(side, row) {
        for (var k = 1; k <= 6; ++k) {
            var prefix = "setAnlgoutEq" + side + k
            outputQRT2408[prefix + "Freq"](currentCh, String(EqSpeakerParam["eq" + k + "Freq"][row]))
            outputQRT2408[prefix + "Gain"](currentCh, ParamStep.text(EqSpeakerParam["eq" + k + "Gain"][row]))
            outputQRT2408[prefix + "Q"](currentCh, Number(EqSpeakerParam["eq" + k + "Q"][row]).toFixed(1))
            outputQRT2408[prefix + "Type"](currentCh, EqSpeakerParam["eq" + k + "Type"][row])
        }
    }

    function setPresetEQ(row) {
        if (row < 0 || row >= names.length)
            return
        var linked = outputQRT2408.anlgoutAb[currentCh] === true
        if (linked || isA)
            _sendSide("A", row)
        if (linked || !isA)
            _sendSide("B", row)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: {
            if (list.visible)
                list.close()
            else
                list.open()
        }
    }

    Popup {
        id: list
        objectName: "list"
        y: speaker.height
        width: speaker.width
        height: 200
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            color: "#B5B5B5"
            border.color: "black"
            border.width: 1
        }

        contentItem: ListView {
            id: rows
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: speaker.names
            ScrollBar.vertical: ScrollBar {
                width: 6
                policy: ScrollBar.AlwaysOn
                contentItem: Rectangle {
                    implicitWidth: 6
                    color: "black"
                }
            }
            delegate: Rectangle {
                objectName: "row" + index
                width: rows.width
                height: 20
                color: index === speaker.selectedRow ? "white" : "#B5B5B5"

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 8
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: modelData
                    font.family: "Noto Sans JP"
                    font.pixelSize: 13
                    font.bold: true
                    color: "black"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        speaker.selectedRow = index
                        list.close()
                        speaker.setPresetEQ(index)
                    }
                }
            }
        }
    }
}
