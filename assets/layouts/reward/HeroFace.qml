import kit

// The "heroImage" of whoever owns its parent, on that one's corner.
Plate {
    width: parent.width * 0.42
    height: width
    anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
    color: Theme.dusk
    radius: width / 2
    outline: Theme.outline
    outlineWidth: Theme.line

    Icon { objectName: "heroImage"; anchors.centerIn: parent; size: parent.width - 6; radius: size / 2; fit: Picture.Cover }
}
