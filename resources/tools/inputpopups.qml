import QtQuick 2.15
import QtQuick.Window 2.15
import "../../qml"
import "../../qml/EqPopupLayout.js" as Layout

// Draws the pictures of the input popups into ../Resource/inputSetting/, at
// twice their display size: the "COPY to", "PASTE" and "CANCEL" buttons in
// their normal, hover and pushed looks, the on/off switch, the EQ popup's
// background with its captions and the copy popup's background. The switch is
// the popups' own PopupSlideSwitch and the EQ captions stand where
// EqPopupLayout.js puts the controls, so the pictures match the documents.
//
//     resources/tools/inputpopups.sh
Window {
    id: root

    readonly property real scaleFactor: 2
    readonly property string fontDir: Qt.resolvedUrl("../../.cache/fonts/")
    readonly property string outDir: Qt.resolvedUrl("../Resource/inputSetting/").toString().replace(/^file:\/\//, "")

    width: 1300
    height: 1400
    visible: true
    color: "transparent"

    FontLoader { source: root.fontDir + "NotoSans-Bold.ttf" }
    FontLoader { source: root.fontDir + "NotoSans-Regular.ttf" }
    FontLoader { source: root.fontDir + "NotoSansJP-Bold.otf" }
    FontLoader { source: root.fontDir + "NotoSansJP-Regular.otf" }

    // One picture: its content is laid out at display size and drawn scaled.
    component Picture: Item {
        id: picture
        property string file
        property real w
        property real h
        default property alias content: inner.data
        width: w * root.scaleFactor
        height: h * root.scaleFactor
        Item {
            id: inner
            width: picture.w
            height: picture.h
            scale: root.scaleFactor
            transformOrigin: Item.TopLeft
        }
    }

    component ButtonFace: Rectangle {
        property string label
        property string look: ""    // "", "Hover" or "Push"
        anchors.fill: parent
        radius: 4
        border.color: look === "Push" ? "#404040" : "#707070"
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0.0; color: look === "Push" ? "#AFAFAF" : look === "Hover" ? "#FFFFFF" : "#F2F2F2" }
            GradientStop { position: 1.0; color: look === "Push" ? "#C6C6C6" : look === "Hover" ? "#E8E8E8" : "#D6D6D6" }
        }
        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: look === "Push" ? 1 : 0
            text: parent.label
            color: "black"
            font.family: "Noto Sans"
            font.pixelSize: 14
            font.bold: true
        }
    }

    component Caption: Text {
        font.family: "Noto Sans"
        font.pixelSize: 12
        font.bold: true
        color: "#333333"
    }

    component PanelBox: Rectangle {
        color: "#CCCCCC"
        radius: 15
        border.color: "black"
        border.width: 3
    }

    Flow {
        id: sheet
        width: root.width
        spacing: 8

        // [stem, label, look] of every button picture.
        Repeater {
            model: {
                var out = []
                var buttons = [["copyto", "COPY to"], ["paste", "PASTE"], ["cancel", "CANCEL"]]
                for (var i = 0; i < buttons.length; ++i) {
                    for (var look of ["", "Hover", "Push"])
                        out.push([buttons[i][0], buttons[i][1], look])
                }
                return out
            }
            Picture {
                file: modelData[0] + modelData[2] + ".png"
                w: 100
                h: 26
                ButtonFace { label: modelData[1]; look: modelData[2] }
            }
        }

        Picture {
            file: "on.png"
            w: 96
            h: 44
            PopupSlideSwitch { text: "ON"; knobRight: true; trackColor: "#25BA6E" }
        }
        Picture {
            file: "off.png"
            w: 96
            h: 44
            PopupSlideSwitch { text: "OFF"; knobRight: false; trackColor: "#4E4E4E"; textColor: "#C3C3C3" }
        }

        Picture {
            file: "Input_EQ_Popup.png"
            w: Layout.width
            h: Layout.height

            PanelBox { anchors.fill: parent }
            Text {
                x: 18
                y: 12
                text: "入力EQ調節"
                font.family: "Noto Sans JP"
                font.pixelSize: 22
                font.bold: true
                color: "black"
            }
            Rectangle { x: 12; y: Layout.rowTop[0] - 3; width: Layout.width - 24; height: 2; color: "#7A7A7A" }
            Repeater {
                model: Layout.bandNames
                Item {
                    readonly property real rowY: Layout.rowTop[index]
                    readonly property bool hasQ: index === 1 || index === 2
                    Rectangle {
                        visible: index > 0
                        x: 12
                        y: rowY
                        width: Layout.width - 24
                        height: 1
                        color: "#9A9A9A"
                    }
                    Text {
                        x: 14
                        width: Layout.dialX - 18
                        y: rowY + Layout.dialY + Layout.dialSize / 2 - height / 2
                        text: modelData
                        font.family: "Noto Sans"
                        font.pixelSize: 14
                        font.bold: true
                        color: "black"
                    }
                    Caption {
                        x: Layout.gainX
                        width: Layout.boxWidth
                        y: rowY + Layout.captionY
                        horizontalAlignment: Text.AlignHCenter
                        text: "GAIN (dB)"
                    }
                    Caption {
                        x: Layout.freqX
                        width: Layout.boxWidth
                        y: rowY + Layout.captionY
                        horizontalAlignment: Text.AlignHCenter
                        text: "FREQ (Hz)"
                    }
                    Caption {
                        visible: hasQ
                        x: Layout.qX
                        width: Layout.boxWidth
                        y: rowY + Layout.captionY
                        horizontalAlignment: Text.AlignHCenter
                        text: "Q"
                    }
                }
            }
            Rectangle { x: 12; y: Layout.rowBottom; width: Layout.width - 24; height: 2; color: "#7A7A7A" }
            Text {
                x: Layout.enableX - width - 14
                y: Layout.enableY + 22 - height / 2
                text: "EQ"
                font.family: "Noto Sans"
                font.pixelSize: 18
                font.bold: true
                color: "black"
            }
        }

        // The copy popup is 325 x 518; its picture reaches 35 past its top
        // and left edge and 55 past the others, for a shadow to the lower right.
        Picture {
            file: "inputParamCopyPopBg.png"
            w: 415
            h: 608

            Repeater {
                model: 10
                Rectangle {
                    x: 35 + 7 - index
                    y: 35 + 10 - index
                    width: 325 + 2 * index
                    height: 518 + 2 * index
                    radius: 15 + index
                    color: "black"
                    opacity: 0.06
                }
            }
            PanelBox {
                x: 35
                y: 35
                width: 325
                height: 518
            }
            Text {
                x: 35 + 18
                y: 35 + 12
                text: "コピー先の選択"
                font.family: "Noto Sans JP"
                font.pixelSize: 20
                font.bold: true
                color: "black"
            }
            // Row stripes: top 70, 38 high, every 46 (as ParamCopyPopup places its rows).
            Repeater {
                model: 8
                Rectangle {
                    x: 35 + 14
                    y: 35 + 70 + index * 46
                    width: 325 - 28
                    height: 38
                    radius: 6
                    color: "#D9D9D9"
                    border.color: "#B5B5B5"
                    border.width: 1
                }
            }
            Rectangle { x: 35 + 12; y: 35 + 458; width: 325 - 24; height: 2; color: "#7A7A7A" }
        }
    }

    property int _next: 0
    property var _pictures: []

    function _collect(item) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.file !== undefined && c.w !== undefined)
                _pictures.push(c)
            else
                _collect(c)
        }
    }

    function _saveNext() {
        if (_next >= _pictures.length) {
            console.log("wrote", _pictures.length, "pictures to", outDir)
            Qt.quit()
            return
        }
        var p = _pictures[_next++]
        p.grabToImage(function(result) {
            if (!result.saveToFile(outDir + p.file))
                console.error("could not write", outDir + p.file)
            _saveNext()
        })
    }

    Timer {
        interval: 500
        running: true
        onTriggered: {
            root._collect(sheet)
            root._saveNext()
        }
    }
}
