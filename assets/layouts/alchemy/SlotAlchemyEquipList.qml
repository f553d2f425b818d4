import kit
import "../equipment"
import "../reward"

Tappable {
    id: result
    property int size: Theme.slotSize
    // The rarity whose light shines behind it; below 0 for none.
    property int glow: -1

    implicitWidth: size
    implicitHeight: size

    Icon { name: "rays"; anchors.centerIn: parent; size: result.size * 2; color: Theme.grades[result.glow + 1]; visible: result.glow >= 0 }
    SlotEquip { objectName: "equipmentSlot"; size: result.size; PopIn {} }
    // A band across the top of the slot, clear of the tier and the hero, so that the piece itself stays in sight.
    Converted {
        objectName: "orbAnim"
        anchors { fill: undefined; left: parent.left; right: parent.right; top: parent.top }
        height: result.size * 0.3
        radius: result.size * 0.12

        Row {
            anchors.centerIn: parent
            spacing: 4

            Icon { name: "resultreward/icon_resultitem_450"; size: result.size * 0.24; anchors.verticalCenter: parent.verticalCenter }
            Outlined { objectName: "orbValue"; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Icon { objectName: "tierThumb"; size: result.size * 0.32; anchors { left: parent.left; bottom: parent.bottom; margins: -6 } }
    HeroFace { width: result.size * 0.36 }
}
