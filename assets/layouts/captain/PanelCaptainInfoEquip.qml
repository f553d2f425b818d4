import kit
import "../hero"

Item {
    objectName: "equipPanel"
    anchors.fill: parent

    VBox {
        anchors.fill: parent

        Card {
            row: true
            padding: Theme.gap

            Captioned {
                key: "CAPTAIN.EQUIP_WORN_TITLE"

                HBox {
                    objectName: "mountSlots"

                    SlotCaptainEquipMount { objectName: "Weapon"; part: 1; size: 100 }
                    SlotCaptainEquipMount { objectName: "Armor"; part: 2; size: 100 }
                    SlotCaptainEquipMount { objectName: "Accessory"; part: 3; size: 100 }
                }
            }
            Spacer {}
        }
        ToggleGroup {
            objectName: "partTabs"
            implicitHeight: 72

            Tab { objectName: "Weapon"; key: "EQUIP.PART_1"; color: Theme.sky }
            Tab { objectName: "Armor"; key: "EQUIP.PART_2"; color: Theme.sky }
            Tab { objectName: "Accessory"; key: "EQUIP.PART_3"; color: Theme.sky }
        }
        Heading { objectName: "currentInfoText"; align: Qt.AlignLeft }
        Shelf {
            objectName: "slotEquipList"
            perRow: 4
            Layout.fillWidth: true

            SlotCaptainEquipList { objectName: "slot0" }
            SlotCaptainEquipList { objectName: "slot1" }
            SlotCaptainEquipList { objectName: "slot2" }
            SlotCaptainEquipList { objectName: "slot3" }
        }
        Caption { key: "CAPTAIN.EQUIP_HINT" }
        Spacer {}
    }
}
