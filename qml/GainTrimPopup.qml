import QtQuick 2.15
import "ParamStep.js" as ParamStep

// The input select, pad, phantom power and gain/trim of one analog input
// (MONO 1-8), opened from the home tab. Everything shown is the model's
// value; every control only calls a setter, and the popup changes when the
// unit reports the new value (offline: the echo).
Rectangle {
    id: popup

    property int chNo: 0
    property Item selfPop: popup
    readonly property real micMin: 0.0
    readonly property real micMax: 36.0
    readonly property real lineMin: -10.0
    readonly property real lineMax: 10.0
    readonly property int stCh: 6

    signal closeClicked()

    readonly property real _trimStep: 0.5
    readonly property int _holdDelay: 300
    readonly property bool _mic: inputQRT2408.anlginSel[chNo] === true
    readonly property bool _pad: inputQRT2408.anlginPad[chNo] === true
    readonly property bool _phantom: inputQRT2408.anlginPhantom[chNo] === true
    readonly property string _trim: String(inputQRT2408.anlginTrim[chNo])
    // MONO 7's select belongs to the pair while MONO 7-8 are linked.
    readonly property bool _selectLocked: chNo === stCh && inputQRT2408.anlginStlink[stCh] === true
    readonly property real _margin: 12  ///< of the content from the popup's edge
    readonly property real _min: _mic ? micMin : lineMin
    readonly property real _max: _mic ? micMax : lineMax
    readonly property string _trimShown: {
        var t = ParamStep.toNumber(_trim)
        return (isNaN(t) ? _trim : t.toFixed(1)) + " dB"
    }

    width: 348
    height: 521
    z: 1
    color: "#CCCCCC"
    radius: 15
    border.color: "black"
    border.width: 3

    // The next trim one step up or down inside the selected setting's range,
    // or NaN when the trim is at that end.
    function _next(direction) {
        return ParamStep.numberStep(_trim, direction, _trimStep, _min, _max)
    }

    function _stepTrim(direction) {
        var t = _next(direction)
        if (!isNaN(t))
            inputQRT2408.setAnlginTrim(chNo, ParamStep.text(t))
    }

    // A change of setting starts from 0 dB; offline the popup also does what
    // the unit does by itself: the pad follows the setting and phantom power
    // goes off.
    function selectMic(mic) {
        if (_selectLocked)
            return
        if (_mic !== mic) {
            inputQRT2408.setAnlginTrim(chNo, "0")
            if (comm.isDemoMode) {
                inputQRT2408.setAnlginPad(chNo, !mic)
                inputQRT2408.setAnlginPhantom(chNo, false)
            }
        }
        inputQRT2408.setAnlginSel(chNo, mic)
    }

    // Swallows every click on the popup.
    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 18
        y: 12
        text: "入力ゲイン/トリム調節"
        font.family: "Noto Sans JP"
        font.pixelSize: 22
        font.bold: true
        color: "black"
    }

    Image {
        objectName: "closeButton"
        x: popup.width - width - 9
        y: 9
        width: 36
        height: 32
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
        x: (popup.width - width) / 2
        y: 52
        width: 214
        height: 27
        color: "#E6E6E6"
        Text {
            objectName: "chName"
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            text: inputQRT2408.anlginName[popup.chNo] !== undefined ? inputQRT2408.anlginName[popup.chNo] : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Noto Sans JP"
            font.pixelSize: 18
            font.bold: true
            color: "black"
        }
    }

    Rectangle {
        x: 12
        y: 92
        width: popup.width - 24
        height: 2
        color: "#7A7A7A"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 101
        spacing: 8
        Text {
            text: "MIC/LINE"
            font.family: "Noto Sans"
            font.pixelSize: 15
            font.bold: true
            color: "#333333"
        }
        Text {
            text: "切り替え"
            font.family: "Noto Sans JP"
            font.pixelSize: 15
            font.bold: true
            color: "#333333"
        }
    }

    // The divider between the MIC half and the LINE half.
    Rectangle {
        x: popup.width / 2 - 1
        y: 196
        width: 2
        height: 296
        color: "#9A9A9A"
    }

    component Caption: Text {
        font.family: "Noto Sans"
        font.pixelSize: 14
        font.bold: true
        color: "#333333"
        horizontalAlignment: Text.AlignHCenter
    }

    // One half's value and step buttons; hidden values while inactive.
    component TrimBlock: Item {
        id: block
        property string caption
        property bool active
        property alias minusButton: minus
        property alias plusButton: plus
        width: 150
        height: 110

        Caption {
            width: block.width
            text: block.caption
        }
        Rectangle {
            x: 10
            y: 24
            width: 130
            height: 36
            radius: 4
            color: "#24516C"
            border.color: "black"
            border.width: 1
            Text {
                objectName: "value"
                anchors.fill: parent
                visible: block.active
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: popup._trimShown
                textFormat: Text.PlainText  // the trim as the unit reported it
                color: "white"
                font.family: "Noto Sans"
                font.pixelSize: 20
                font.bold: true
            }
        }
        ParamStepButton {
            id: minus
            x: 47
            y: 72
            label: "-"
            holdDelay: popup._holdDelay
            canStep: block.active && !isNaN(popup._next(-1))
            onStep: popup._stepTrim(-1)
        }
        ParamStepButton {
            id: plus
            x: 83
            y: 72
            label: "+"
            holdDelay: popup._holdDelay
            canStep: block.active && !isNaN(popup._next(1))
            onStep: popup._stepTrim(1)
        }
    }

    // MIC half: pad ("GAIN"), phantom power and the input gain.
    Item {
        id: micHalf
        x: 3
        y: 196
        width: popup.width / 2 - 3
        height: 300

        Caption {
            x: 0
            y: 12
            width: micHalf.width
            text: "GAIN"
        }
        PopupSlideSwitch {
            objectName: "gainSwitch"
            x: (micHalf.width - width) / 2
            y: 34
            showContent: popup._mic
            knobRight: !popup._pad
            text: popup._pad ? "LOW" : "HIGH"
            trackColor: "#3E6C9E"
            onClicked: inputQRT2408.setAnlginPad(popup.chNo, !popup._pad)
        }
        Caption {
            x: 0
            y: 90
            width: micHalf.width
            text: "+48V"
        }
        PopupSlideSwitch {
            objectName: "phantomSwitch"
            x: (micHalf.width - width) / 2
            y: 112
            showContent: popup._mic
            knobRight: popup._phantom
            text: popup._phantom ? "ON" : "OFF"
            trackColor: popup._phantom ? "#D2452F" : "#4E4E4E"
            onClicked: inputQRT2408.setAnlginPhantom(popup.chNo, !popup._phantom)
        }
        TrimBlock {
            id: micBlock
            objectName: "micBlock"
            x: (micHalf.width - width) / 2
            y: 190
            caption: "INPUT GAIN"
            active: popup._mic
        }
    }

    // LINE half: the input trim.
    Item {
        id: lineHalf
        x: popup.width / 2
        y: 196
        width: popup.width / 2 - 3
        height: 300

        TrimBlock {
            id: lineBlock
            objectName: "lineBlock"
            x: (lineHalf.width - width) / 2
            y: 190
            caption: "INPUT TRIM"
            active: !popup._mic
        }
    }

    // The half of the setting not selected: dimmed, and it takes every
    // click. It keeps the content margin from the frame, so the popup's
    // grey edge stays visible round it whatever lies behind the popup (the
    // black border disappears on the dark tab), and ends above the rounded
    // corners.
    Rectangle {
        objectName: "inactiveCover"
        x: popup._mic ? lineHalf.x + 1 : popup._margin
        y: micHalf.y - 8
        width: popup.width / 2 - popup._margin - 1
        height: micHalf.height + 8
        color: "black"
        opacity: 0.5
        MouseArea {
            anchors.fill: parent
        }
    }

    component SelectButton: Rectangle {
        id: select
        property string title
        property string subtitle
        property bool selected
        signal clicked()
        width: 150
        height: 50
        radius: 6
        color: selected ? "#22A1FF" : (area.pressed ? "#5A5A5A" : area.containsMouse ? "#858585" : "#717171")
        border.color: selected ? "black" : "#717171"
        border.width: 2
        Column {
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: select.title
                color: select.selected ? "white" : "#D8D8D8"
                font.family: "Noto Sans"
                font.pixelSize: 18
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: select.subtitle
                color: select.selected ? "white" : "#D8D8D8"
                font.family: "Noto Sans"
                font.pixelSize: 12
                font.bold: true
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: select.clicked()
        }
    }

    // Above the cover, so the other setting can always be chosen.
    SelectButton {
        objectName: "micButton"
        x: 12
        y: 128
        title: "MIC"
        subtitle: "GAIN"
        selected: popup._mic
        onClicked: popup.selectMic(true)
    }
    SelectButton {
        objectName: "lineButton"
        x: popup.width - width - 12
        y: 128
        title: "LINE"
        subtitle: "TRIM"
        selected: !popup._mic
        onClicked: popup.selectMic(false)
    }
}
