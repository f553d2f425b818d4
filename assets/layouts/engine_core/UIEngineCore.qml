import kit

Sheet {
    HBox {
        spacing: Theme.margin
        Layout.rightMargin: Theme.gap

        ManaIncome { objectName: "manaIncome" }
        IconButton { objectName: "manaChargeBtn"; icon: "icon/battery"; key: "ENGINE.MANA_CHARGE" }
        IconButton { objectName: "metalChargeBtn"; icon: "icon/nut"; key: "ENGINE.METAL_CHARGE" }
        IconButton { objectName: "partsBtn"; icon: "icon/wrench"; key: "ENGINE.PARTS_BUTTON" }
    }
    List { objectName: "scroll"; spacing: Theme.tight; slot: SlotEngineCoreList {} }
}
