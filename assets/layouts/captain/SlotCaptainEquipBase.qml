import kit

// A captain piece: "equipIcon" in a frame, its element in "attributeIcon" at the corner.
ItemSlot {
    id: base

    objectName: "slotBase"
    portrait: true
    tappable: false
    color: Theme.violet

    Icon { objectName: "equipIcon"; anchors.centerIn: parent; size: base.size - 14 }
    Icon { objectName: "attributeIcon"; size: base.size * 0.36; x: -6; y: -6 }
}
