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
    Converted {
        objectName: "orbAnim"
        radius: result.size * 0.18

        Column {
            anchors.centerIn: parent

            Icon { name: "resultreward/icon_resultitem_450"; size: result.size * 0.42; anchors.horizontalCenter: parent.horizontalCenter }
            Outlined { objectName: "orbValue" }
        }
    }
    Icon { objectName: "tierThumb"; size: result.size * 0.32; anchors { left: parent.left; bottom: parent.bottom; margins: -6 } }
    HeroFace { width: result.size * 0.36 }
}
