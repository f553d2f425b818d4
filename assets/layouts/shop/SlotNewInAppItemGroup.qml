import kit

VBox {
    Section { objectName: "titleText" }
    Shelf { objectName: "items"; perRow: 3; room: parent.width; slot: SlotShopInApp { objectName: "item" } }
}
