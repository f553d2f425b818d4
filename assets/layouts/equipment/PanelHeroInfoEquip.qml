import kit
import "../widgets"

VBox {
    objectName: "equipmentPanel"
    anchors.fill: parent

    spacing: Theme.tight + 2

    Card {
        row: true
        padding: Theme.gap

        HBox {
            objectName: "worn"
            Layout.fillWidth: false

            SlotEquipMount { objectName: "Weapon"; part: 1; size: 104 }
            SlotEquipMount { objectName: "Armor"; part: 2; size: 104 }
            SlotEquipMount { objectName: "Accessory"; part: 3; size: 104 }
        }
        SlotEmblem {
            objectName: "slotEmblem"
            size: 104

            Burst { objectName: "emblemCraftObj"; autoPlay: false; anchors.centerIn: parent }
        }
        VBox {
            spacing: 0

            UIObjEnum { objectName: "crestEnum"; implicitHeight: 52 }
            UIObjEnum { objectName: "soulEnum"; implicitHeight: 52 }
        }
    }
    Card {
        padding: Theme.gap
        spacing: Theme.tight + 2
        Layout.fillHeight: true

        ToggleGroup {
            objectName: "parts"

            Tab { objectName: "Weapon"; key: "EQUIP.PART_1"; icon: "icon/sword" }
            Tab { objectName: "Armor"; key: "EQUIP.PART_2"; icon: "icon/armor" }
            Tab { objectName: "Accessory"; key: "EQUIP.PART_3"; icon: "icon/ring" }
        }
        Outlined { objectName: "currentInfoText"; size: Theme.titleSize - 4 }
        Group {
            implicitHeight: Theme.slotSize

            IconButton { objectName: "tierLeftBtn"; icon: "arrow"; mirror: true; color: Theme.sky; anchors.verticalCenter: parent.verticalCenter }
            Shelf {
                objectName: "pieces"
                anchors.centerIn: parent

                SlotEquipList { objectName: "Advanced" }
                SlotEquipList { objectName: "Rare" }
                SlotEquipList { objectName: "Epic" }
                SlotEquipList { objectName: "Legendary" }
            }
            IconButton { objectName: "tierRightBtn"; icon: "arrow"; color: Theme.sky; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
        }
    }
    Section { key: "EQUIP.OWN_EFFECT" }
    HBox {
        spacing: Theme.tight

        StatRow { objectName: "atkStatSlot" }
        StatRow { objectName: "hpStatSlot" }
        StatRow { objectName: "defStatSlot" }
    }
    Button { objectName: "autoMountBtn"; key: "KNIGHT.AUTO_EQUIP"; primary: true; Layout.preferredWidth: 340 }
}
