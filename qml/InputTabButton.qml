import QtQuick 2.15

// One image button of the input tab. Its picture comes from "Resource/input/":
// the stem, "On" or "Off" (not for plain buttons), then "Push" while pressed
// or "Hover" while hovered, then ".png". Hover looks show only while neither
// the compressor nor the EQ popup is open.
Item {
    id: button

    property string stem
    property bool on: false
    property bool plain: false        // the picture has no On/Off part
    property string fixedImage: ""    // a fixed picture instead of the state look
    property bool active: true        // false: shown, but takes no click

    signal clicked()

    readonly property bool _hover: area.containsMouse && !inputScreen.popupShown

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(button.width * 2, button.height * 2)
        smooth: true
        source: "Resource/input/" + (button.fixedImage !== "" ? button.fixedImage
                : button.stem + (button.plain ? "" : (button.on ? "On" : "Off"))
                  + (area.pressed ? "Push" : button._hover ? "Hover" : "") + ".png")
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.active
        onClicked: button.clicked()
    }
}
