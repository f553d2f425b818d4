import kit
import "../equipment"

Dialog {
    titleKey: "KNIGHT.TAB_EQUIP"

    SlotEquipInfo { objectName: "slotEquipInfo" }
}
