import kit
import "../equipment"

Dialog {
    titleKey: "COLLECTION.EQUIP_INFO_TITLE"
    frameHeight: 960

    Caption { key: "COLLECTION.EQUIP_INFO_DESC" }
    List {
        objectName: "scroll"
        columns: 4
        // Look 1 is a piece that the player holds.
        slot: Item {
            property int look: 0
            implicitWidth: 132
            implicitHeight: 140
            opacity: look === 1 ? 1 : 0.45

            SlotEquip { objectName: "slotEquip"; enabled: false }
            ItemSlot { objectName: "ownerImage"; size: 60; portrait: true; tappable: false; anchors { right: parent.right; bottom: parent.bottom } }
            Icon { objectName: "ownerAttributeImage"; size: 32; anchors.bottom: parent.bottom }
        }
    }
}
