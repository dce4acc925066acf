import QtQuick 2.15
import QtQuick.Controls 2.15

// The unit's device name. The field starts from the name the unit reports
// each time the panel opens; "OK" sends it and closes, the close button only
// closes. The panel leaves the rest of the tab usable.
SettingsPopupFrame {
    id: popup

    property alias nameText: body.field.text

    width: 348
    height: 231
    modal: false
    title: "デバイス名称"

    onAboutToShow: nameText = systemQRT2408.deviceName

    NameEntryBody {
        id: body
        field.validator: RegularExpressionValidator {
            regularExpression: /[A-Za-z0-9!#$%&()*+,\-.=;@\[\]^_'`{}~]{1,20}/
        }
        onOkClicked: {
            systemQRT2408.setDeviceName(popup.nameText)
            popup.close()
        }
    }
}
