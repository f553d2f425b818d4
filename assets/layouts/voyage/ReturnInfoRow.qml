import kit

// A line that explains a part of the return when tapped.
Tappable {
    property alias key: row.key
    implicitHeight: Theme.tapSize
    pressedScale: 0.98
    Layout.fillWidth: true
    StatRow { id: row; anchors.fill: parent; icon: "help" }
}
