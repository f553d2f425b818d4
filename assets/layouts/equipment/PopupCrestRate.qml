import kit

Dialog {
    titleKey: "EQUIP.MAGICCREST_RATE"
    frameWidth: 600

    Caption { key: "EQUIP.MAGICCREST_RATE_DESC" }
    Scroll { VBox { objectName: "slotParent"; spacing: Theme.tight; slot: StatRow {} } }
}
