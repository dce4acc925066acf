import QtQuick 2.15
import QtQuick.Controls 2.15

// The name of remote output `outputNo` (0-7). The owner copies the present
// name in before opening; "OK" sends it and closes, the close button only
// closes.
SettingsPopupFrame {
    id: popup

    property int outputNo: 0
    property alias nameText: body.field.text

    width: 348
    height: 231
    modal: true
    title: "外部出力(" + (outputNo + 1) + ")名称"

    NameEntryBody {
        id: body
        field.maximumLength: 20
        onOkClicked: {
            remoteioQRT2408.setRemoteoutName(popup.outputNo, popup.nameText)
            popup.close()
        }
    }
}
