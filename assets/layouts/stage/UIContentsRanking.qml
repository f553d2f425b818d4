import kit

Card {
    component SlotDmgRank: HBox {
        Label { objectName: "txtRanking"; hug: true; size: Theme.smallSize; color: Theme.gold }
        Label { objectName: "txtName"; size: Theme.smallSize; align: Qt.AlignLeft; elide: true }
        Label { objectName: "txtDmg"; hug: true; size: Theme.smallSize }
    }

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
