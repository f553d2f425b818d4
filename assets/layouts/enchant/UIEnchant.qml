import kit
import "../engine_core"

Sheet {
    spacing: Theme.tight

    HBox {
        IconButton { objectName: "infoBtn"; icon: "info" }
        ManaIncome { objectName: "manaIncome" }
        Heading { key: "ENCHANT.AUTO"; hug: true; size: Theme.bodySize; Layout.leftMargin: Theme.gap }
        Switch {
            objectName: "autoToggle"

            Icon { objectName: "autoLockObj"; name: "lock"; size: 34; x: 8; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Group {
        objectName: "slots"
        Layout.fillHeight: true

        SlotEnchant { objectName: "Tanker"; role: 0 }
        SlotEnchant { objectName: "MeleeDealer"; role: 1 }
        SlotEnchant { objectName: "RangeDealer"; role: 2 }
        SlotEnchant { objectName: "Supporter"; role: 3 }
    }
}
