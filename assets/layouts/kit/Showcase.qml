import kit

// A place of honour: rays of light, with whatever is put into it in front.
Item {
    property alias color: rays.color

    implicitHeight: 240
    Layout.fillWidth: true

    Icon { id: rays; name: "rays"; color: Theme.gold; anchors.centerIn: parent; size: Math.min(parent.width, parent.height) }
}
