import QtQuick 2.15

// One send switch of the matrix: blue while the source feeds the mix, grey
// while its send is muted. The owner calls the setter from clicked(); the
// colour follows only the model's report.
MouseArea {
    id: cell

    property bool muted: false

    width: 38
    height: 14
    hoverEnabled: true

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        color: cell.muted ? (cell.pressed ? "#2F2F2F" : cell.containsMouse ? "#6A6A6A" : "#454545")
                          : (cell.pressed ? "#0F446C" : cell.containsMouse ? "#3F96D6" : "#2271AC")
    }
}
