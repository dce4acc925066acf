import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: window
    visible: true
    width: 1184
    height: 666
    color: "#333333"
}
