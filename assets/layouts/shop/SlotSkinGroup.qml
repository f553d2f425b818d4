import kit

VBox {
    Section { objectName: "titleText" }
    Label { objectName: "periodText"; size: Theme.smallSize; color: Theme.gold }
    Shelf { objectName: "grid"; perRow: 2 }
}
