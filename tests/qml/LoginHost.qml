import QtQuick 2.15

// Test host of the login screen: the main window's members that the screen
// reads and writes, at the window's design size.
TestWindow {
    property real ptNoWide: 1.0
    property string isBeta: ""
    property string currentPresetName: ""
    property bool g_tab_isComp: true
    property bool g_tab_isEq: true
    property bool loginTransfer: false

    width: 1184
    height: 666
}
