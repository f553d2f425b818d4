import kit

Card {
    width: 320
    spacing: Theme.tight

    Section { key: "HUD.RANKING" }
    VBox {
        objectName: "slotList"
        spacing: 0
        Repeater { model: 3; SlotDmgRank { objectName: "slot" } }
    }
    Divider {}
    SlotDmgRank { objectName: "slotCurrent" }
}
