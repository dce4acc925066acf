import QtQuick 2.15

// The fader popup of the home tab for the USB input (isIn true) or the USB
// output (isIn false): the analog popup on the usbin/usbout members, always
// with the knob law. chNo is always 0.
FaderPopup {
    _usb: true
}
