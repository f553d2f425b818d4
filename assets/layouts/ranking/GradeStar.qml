import kit

// A star with its grade written on it.
Item {
    property int grade: 3

    implicitWidth: 32
    implicitHeight: 32

    Icon { name: "star"; size: 32; anchors.centerIn: parent }
    Outlined { text: parent.grade; size: Theme.smallSize; anchors.centerIn: parent; hug: true }
}
