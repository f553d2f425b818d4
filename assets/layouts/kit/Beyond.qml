import kit

// Where more lies beyond an edge of the scroll that it is put on, a shade says so; across a row, an arrow too. It lets
// taps through.
SimpleGradient {
    // Whether the scroll runs across, and whether the edge is its end rather than its start.
    property bool across: false
    property bool atEnd: false
    readonly property color shade: Qt.alpha(Theme.abyss, 0.85)

    z: 10
    enabled: false
    width: across ? 56 : parent.width
    height: across ? parent.height : 56
    x: across && atEnd ? parent.width - width : 0
    y: !across && atEnd ? parent.height - height : 0
    angle: across ? 90 : 0
    color1: atEnd === across ? shade : "transparent"
    color2: atEnd === across ? "transparent" : shade

    Icon {
        name: "arrow"
        size: 32
        anchors.centerIn: parent
        rotation: parent.atEnd ? 0 : 180
        visible: parent.across
    }
}
