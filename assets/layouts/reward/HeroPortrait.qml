import kit

// A "thumbnail" on the colour of its element, with an "attributeImage" and a "roleImage".
Plate {
    id: portrait
    property int size: Theme.slotSize
    property int element: 0

    implicitWidth: size
    implicitHeight: size
    color: Qt.darker(Theme.elements[element] ?? Theme.slate, 1.2)
    relief: 40
    radius: Theme.radius - 4
    outline: Theme.outline
    outlineWidth: Theme.line

    Icon { objectName: "thumbnail"; anchors.centerIn: parent; size: portrait.size - 6; radius: portrait.radius - 3; fit: Picture.Cover }
    Icon { objectName: "attributeImage"; size: 34; anchors { left: parent.left; bottom: parent.bottom; margins: -3 } }
    Icon { objectName: "roleImage"; size: 34; anchors { right: parent.right; bottom: parent.bottom; margins: -3 } }
}
