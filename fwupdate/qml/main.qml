import QtQuick 2.15
import QtQuick.Window 2.15

// The tool's window: the header with the carried version, then the device
// list, the password screen over it and the progress screen over both.
//
// Everything is laid out on a virtual page of 400 x 600 scaled by ptSize;
// a window wider than that page keeps the scale of its height and only the
// widths that follow the window stretch.
Window {
    id: window

    readonly property real appHeight: width * 600 > height * 400 ? height : width * 600 / 400
    readonly property real appWidth: appHeight * 400 / 600
    readonly property real ptSize: appHeight / 600

    visible: true
    width: 400
    height: 600
    minimumWidth: 300
    minimumHeight: 450
    title: "VORTAN " + "QR-T2408 " + "firmware"

    // The first progress text brings the progress screen up; texts with a
    // "/" are positions "<hex done>/<hex total>", "fwup_completed" is the
    // unit's confirmation, anything else is a message with "Back".
    function showProgress(text) {
        progressBack.visible = false
        progressScreen.visible = true
        var slash = text.indexOf("/")
        if (slash >= 0) {
            var done = parseInt(text.substring(0, slash), 16)
            var total = parseInt(text.substring(slash + 1), 16)
            status.text = "Writing"
            // "Retry: ..." holds a "/" but starts with no number: the bar stays.
            if (isNaN(done) || isNaN(total) || total <= 0)
                return
            progressScreen.rate = done / (2 * total)
            if (done === total)
                slowRun.start()
        } else if (text === "fwup_completed") {
            if (slowRun.running)
                slowRun.complete()
            finishRun.start()
        } else {
            // A message ends the attempt: the bar must not creep on behind it.
            slowRun.stop()
            finishRun.stop()
            status.text = text
            progressBack.visible = true
        }
    }

    Text {
        id: header
        objectName: "headerText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        font.pixelSize: window.ptSize * 16
        text: "QR-T2408 " + "firmware updater\nTo V" + firmVersion + ", build " + firmBuild
    }

    Item {
        anchors.top: header.bottom
        anchors.topMargin: window.ptSize * 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        UdpListView {
            id: udpListView
            objectName: "udpListView"
            anchors.fill: parent
            ptSize: window.ptSize
        }

        FwButton {
            objectName: "cancelButton"
            ptSize: window.ptSize
            x: window.ptSize * 5
            anchors.bottom: parent.bottom
            anchors.bottomMargin: window.ptSize * 5
            text: "Cancel"
            onClicked: Qt.quit()
        }

        FwButton {
            objectName: "nextButton"
            ptSize: window.ptSize
            anchors.right: parent.right
            anchors.rightMargin: window.ptSize * 5
            anchors.bottom: parent.bottom
            anchors.bottomMargin: window.ptSize * 5
            enabled: udpListView.selectedIndex !== -1
            text: "Next"
            onClicked: passwordScreen.visible = true
        }

        Rectangle {
            id: passwordScreen
            objectName: "passwordScreen"
            anchors.fill: parent
            visible: false
            color: "#6d6d6d"
            onVisibleChanged: passwordInput.focus = visible

            InputShield {}

            SelectedCard {}

            Text {
                anchors.left: passwordBox.left
                anchors.bottom: passwordBox.top
                anchors.bottomMargin: window.ptSize * 5
                text: "Enter password"
                color: "#d8d8d8"
                font.pixelSize: window.ptSize * 16
            }

            Rectangle {
                id: passwordBox
                anchors.centerIn: parent
                width: parent.width - window.ptSize * 30
                height: window.ptSize * 36
                color: "white"

                TextInput {
                    id: passwordInput
                    objectName: "passwordInput"
                    anchors.fill: parent
                    anchors.margins: window.ptSize * 10
                    verticalAlignment: TextInput.AlignVCenter
                    echoMode: TextInput.Password
                    color: "black"
                    clip: true
                    font.pixelSize: window.ptSize * 16
                }
            }

            FwButton {
                objectName: "passwordBackButton"
                ptSize: window.ptSize
                x: window.ptSize * 5
                anchors.bottom: parent.bottom
                anchors.bottomMargin: window.ptSize * 5
                text: "Back"
                onClicked: passwordScreen.visible = false
            }

            FwButton {
                objectName: "writeButton"
                ptSize: window.ptSize
                anchors.right: parent.right
                anchors.rightMargin: window.ptSize * 5
                anchors.bottom: parent.bottom
                anchors.bottomMargin: window.ptSize * 5
                text: "Write"
                onClicked: udpmachine.fwUpdateStart(udpListView.getSelectItemIpaddr(), passwordInput.text, 54726)
            }
        }

        Rectangle {
            id: progressScreen
            objectName: "progressScreen"

            property real rate: 0.0

            anchors.fill: parent
            visible: false
            color: "#6d6d6d"

            InputShield {}

            SelectedCard {}

            Rectangle {
                id: track
                objectName: "progressTrack"
                anchors.centerIn: parent
                width: parent.width - window.ptSize * 20
                height: window.ptSize * 20
                color: "#505050"

                Rectangle {
                    objectName: "progressFill"
                    width: track.width * progressScreen.rate
                    height: parent.height
                    color: "lime"
                }
            }

            Text {
                id: status
                objectName: "statusText"
                anchors.left: track.left
                anchors.top: track.bottom
                anchors.topMargin: window.ptSize * 5
                textFormat: Text.PlainText
                color: "#d8d8d8"
                font.pixelSize: window.ptSize * 16
            }

            FwButton {
                id: progressBack
                objectName: "progressBackButton"
                ptSize: window.ptSize
                x: window.ptSize * 5
                anchors.bottom: parent.bottom
                anchors.bottomMargin: window.ptSize * 5
                visible: false
                text: "Back"
                onClicked: {
                    progressScreen.visible = false
                    passwordScreen.visible = false
                }
            }

            FwButton {
                id: exitButton
                objectName: "exitButton"
                ptSize: window.ptSize
                anchors.right: parent.right
                anchors.rightMargin: window.ptSize * 5
                anchors.bottom: parent.bottom
                anchors.bottomMargin: window.ptSize * 5
                visible: false
                text: "Exit"
                onClicked: Qt.quit()
            }

            // While the unit works on the image after its end line.
            NumberAnimation {
                id: slowRun
                objectName: "slowRun"
                target: progressScreen
                property: "rate"
                to: 0.9
                duration: 45000
            }

            // After the unit has confirmed the update.
            NumberAnimation {
                id: finishRun
                objectName: "finishRun"
                target: progressScreen
                property: "rate"
                to: 1
                duration: 9000
                onFinished: {
                    status.text = "Update completed."
                    exitButton.visible = true
                }
            }
        }
    }

    // A screen over the list takes every click and wheel turn of its area.
    component InputShield: MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    // The unit chosen in the list, at the top of the screens over it.
    component SelectedCard: UdpDevice {
        readonly property Item selected: udpListView.selectedItem
        width: parent.width
        ptSize: window.ptSize
        mouseEnable: false
        m_f_selected: true
        m_f_new: false
        m_modelname: selected ? selected.m_modelname : ""
        m_nickname: selected ? selected.m_nickname : ""
        m_ipaddr: selected ? selected.m_ipaddr : ""
        m_version: selected ? selected.m_version : ""
        m_build: selected ? selected.m_build : ""
    }

    Connections {
        target: udpmachine
        function onToui_fwup_progress(arg_progress) { window.showProgress(arg_progress) }
        function onToUiAddNode(arg_str_add) { udpListView.addNode(arg_str_add) }
        function onToUiUpdateNode(arg_str_update) { udpListView.updateNode(arg_str_update) }
        function onToUiRemoveNode(arg_str_remove) { udpListView.removeNode(arg_str_remove) }
    }
}
