import kit

// A guild's emblem: its frame with its picture inside.
Item {
    property int size: 72

    implicitWidth: size
    implicitHeight: size

    Icon { objectName: "emblemFrame"; size: parent.size; anchors.centerIn: parent }
    Icon { objectName: "emblemThumb"; size: parent.size * 0.62; anchors.centerIn: parent }
}
