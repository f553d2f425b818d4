import kit

// The picture at the head of a dialog.
Showcase {
    property alias icon: icon.name

    implicitHeight: 190

    Icon { id: icon; size: 130; anchors.centerIn: parent }
}
