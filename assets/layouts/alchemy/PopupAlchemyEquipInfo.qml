import kit
import "../equipment"

// Every piece that alchemy makes for one hero at a tier, and what the pieces that the hero owns add.
Dialog {
    HBox {
        ItemSlot { objectName: "thumbnail"; portrait: true; tappable: false; size: 120 }
        VBox {
            spacing: Theme.tight

            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            Caption { key: "ALCHEMY.OWN_BONUS"; align: Qt.AlignLeft; size: Theme.smallSize }
        }
    }
    StatRow { objectName: "atkStat" }
    StatRow { objectName: "hpStat" }
    StatRow { objectName: "defStat" }
    ToggleGroup {
        objectName: "tiers"

        Repeater {
            model: 5

            Tab { objectName: "tier" + (index + 1); text: "T" + (index + 1) }
        }
    }
    Repeater {
        model: ["weapons", "armors", "accessories"]

        HBox {
            objectName: modelData
            Layout.fillWidth: false

            Repeater {
                model: 4

                SlotEquipList { objectName: String(index); size: 104 }
            }
        }
    }
}
