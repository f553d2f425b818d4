import kit

VBox {
    HBox {
        Section { objectName: "titleText" }
        Badge { objectName: "saleObj"; key: "INAPP.SALE" }
    }
    Label { objectName: "periodText"; size: Theme.smallSize; color: Theme.gold }
    VBox { objectName: "grid"; spacing: Theme.tight }
}
