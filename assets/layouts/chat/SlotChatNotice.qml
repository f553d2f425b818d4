import kit

// A fixed reminder among the lines.
Well {
    property int look: 0

    implicitHeight: 64
    Layout.fillWidth: true

    Caption { key: "CHAT.WARNING_TOAST"; anchors.fill: parent; anchors.margins: Theme.gap; color: Theme.mist }
}
