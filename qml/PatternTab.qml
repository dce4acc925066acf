import QtQuick 2.15

// The 16 pattern memories (the unit's presets): pick one, store the current
// settings into it, or recall it. The selection lives in the main window
// (`selPreset`, 0-15) so that it survives tab changes; online the unit
// stores and recalls, offline the offline image does.
Item {
    id: patterntab

    width: 1184
    height: 666

    // Names the selected memory after the current settings, then stores them.
    function save() {
        var s = window.selPreset
        if (comm.isDemoMode) {
            presetQRT2408.setPresetName(s + 1, window.currentPresetName)
            presetQRT2408.saveOfflineModePreset(s, inputQRT2408, outputQRT2408, mixQRT2408, auxQRT2408,
                                                remoteioQRT2408, extQRT2408, systemQRT2408)
        } else {
            presetQRT2408.setPresetName(s + 1, presetQRT2408.presetCurrentName)
            presetQRT2408.savePreset(s + 1)
        }
    }

    // Recalls the selected memory; the header then shows its name.
    function recall() {
        var s = window.selPreset
        if (comm.isDemoMode)
            presetQRT2408.loadOfflineModePreset(s, inputQRT2408, outputQRT2408, mixQRT2408, auxQRT2408,
                                                remoteioQRT2408, extQRT2408, systemQRT2408)
        else
            presetQRT2408.loadPreset(s + 1)
        var name = presetQRT2408.presetName[s]
        window.currentPresetName = name === undefined ? "" : name
    }

    Rectangle {
        x: 6
        y: 39
        width: 1174
        height: 594
        color: "#222222"
    }

    Column {
        x: 156
        y: 85
        spacing: 10

        Repeater {
            model: 16

            Item {
                objectName: "memory" + (index + 1)
                width: 465
                height: 22

                Text {
                    width: 22
                    height: 22
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: index + 1
                    font.family: "Noto Sans"
                    font.pixelSize: 16
                    font.bold: true
                    color: "#CBCBCB"
                }

                Rectangle {
                    x: 28
                    width: 400
                    height: 22
                    color: "#4E4E4E"

                    Text {
                        objectName: "nameText"
                        x: 6
                        width: parent.width - 12
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: {
                            var name = presetQRT2408.presetName[index]
                            return name === undefined ? "" : name
                        }
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: "Noto Sans JP"
                        font.pixelSize: 16
                        font.bold: true
                        color: "white"
                    }
                }

                Rectangle {
                    objectName: "selector"
                    readonly property bool selected: window.selPreset === index
                    x: 442
                    width: 22
                    height: 22
                    radius: 11
                    border.width: 3
                    border.color: "#4D4D4D"
                    color: selected ? "#FFFFFF" : "#272727"

                    MouseArea {
                        anchors.fill: parent
                        onClicked: window.selPreset = index
                    }
                }
            }
        }
    }

    component Caption: Text {
        font.family: "Noto Sans JP"
        font.pixelSize: 16
        font.bold: true
        color: "white"
    }

    component Rule: Rectangle {
        width: 321
        height: 2
        color: "black"
    }

    Caption {
        x: 736
        y: 136
        text: "現在の設定を\n選択したパターンメモリーに保存します"
    }

    SettingsButton {
        objectName: "saveButton"
        x: 736
        y: 206
        text: "保存"
        onClicked: patterntab.save()
    }

    Rule {
        x: 736
        y: 265
    }

    Caption {
        x: 736
        y: 321
        text: "選択したパターンメモリーを\n呼び出し画面に反映します"
    }

    SettingsButton {
        objectName: "recallButton"
        x: 736
        y: 391
        text: "呼び出し"
        onClicked: patterntab.recall()
    }

    Rule {
        x: 736
        y: 450
    }
}
