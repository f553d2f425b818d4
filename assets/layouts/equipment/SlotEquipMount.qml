import kit

// `part` (1 weapon, 2 armor, 3 accessory) picks the shadow in the empty place.
Tappable {
    id: mount

    property int size: Theme.slotSize
    property int part: 1

    implicitWidth: size
    implicitHeight: size

    Well {
        objectName: "emptySlot"
        anchors.fill: parent
        radius: mount.size * 0.18

        Icon { name: "icon/" + ["sword", "armor", "ring"][mount.part - 1]; size: mount.size * 0.6; grey: true; opacity: 0.35; anchors.centerIn: parent }
    }
    Item {
        objectName: "mountObj"
        visible: false

        SlotEquip { objectName: "equipmentSlot"; size: mount.size }
        Icon { objectName: "tierImage"; size: mount.size * 0.38; x: -6; y: -6 }
    }
}
