import QtQuick 2.15

// The root of every test host: stands in for the main window, so the shared
// controls find the members they read through the id `window`. Hosts put the
// controls under test and their TestCase inside it (a TestCase itself is not
// visible, so controls placed in it would take no input).
Rectangle {
    property real ptSize: 1.0

    color: "#202020"
}
