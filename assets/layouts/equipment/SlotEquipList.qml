import kit

// Look 1 is a piece that the player does not own.
Tappable {
    id: item

    property int size: Theme.slotSize
    property int look: 0

    implicitWidth: size
    implicitHeight: size

    SlotEquip { objectName: "equipmentSlot"; size: item.size; grey: item.look === 1; opacity: item.look === 1 ? 0.5 : 1 }
    Icon { objectName: "selectedObj"; visible: false; name: "check"; size: item.size * 0.42; anchors { right: parent.right; top: parent.top; margins: -8 } }
}
