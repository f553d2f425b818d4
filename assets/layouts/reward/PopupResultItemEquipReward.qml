import kit
import "../alchemy"

Celebration {
    titleKey: "REWARD.RECEIVED"
    ribbonIcon: "icon/anvil"

    SlotAlchemyEquipList { objectName: "slotEquip"; size: 176; Layout.margins: Theme.margin }
    Heading { objectName: "nameText"; wrap: true }
}
