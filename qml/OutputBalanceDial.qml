import QtQuick 2.15

// The balance dial of outputs 1 and 2: -50 (side A) to 50 (side B) in steps
// of 1. Every move sends the value; the dial follows the model's balance
// whenever the model changes, and valueText shows where the dial stands.
QRTDial {
    id: dial

    property int output: 0

    readonly property int modelValue: outputQRT2408.anlgoutBalance[output] || 0
    // "A25" for -25, "C" for 0, "B30" for 30.
    readonly property string valueText: value < 0 ? "A" + (-value) : value > 0 ? "B" + value : "C"

    width: 70
    height: 70
    from: -50
    to: 50
    stepSize: 1
    bgColor: "#626262"
    innerBgColor: "#3E3E3E"
    realVal: modelValue
    value: modelValue

    // A drag writes value itself and so ends its binding: it is set again
    // from each change of the model.
    onModelValueChanged: value = modelValue
    onOutputChanged: value = modelValue
    onMoved: outputQRT2408.setAnlgoutBalance(output, Math.round(value))
}
