import kit

VBox {
    Section { objectName: "titleText" }
    Shelf { objectName: "items"; perRow: 3; slot: SlotShopInApp { objectName: "item" } }
}
