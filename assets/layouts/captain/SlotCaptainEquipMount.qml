import kit

// What the captain wears in `part` (1 weapon, 2 armour, 3 accessory), or the empty place with its shadow.
Tappable {
    id: mount

    property int size: Theme.slotSize
    property int part: 1

    implicitWidth: size
    implicitHeight: size

    Well {
        objectName: "objEmpty"
        anchors.fill: parent
        radius: mount.size * 0.18

        Icon { name: "icon/" + ["sword", "armor", "ring"][mount.part - 1]; size: mount.size * 0.6; grey: true; opacity: 0.35; anchors.centerIn: parent }
    }
    Item {
        objectName: "objMount"
        anchors.fill: parent
        visible: false

        SlotCaptainEquipBase { size: mount.size }
    }
}
