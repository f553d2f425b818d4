import kit

// An event's own shop.
VBox {
    objectName: "tokenPanel"
    anchors.fill: parent

    HBox {
        Layout.fillWidth: false
        spacing: 4

        Icon { name: "clock"; size: 30 }
        Label { key: "EVENT.SHOP_CLOSES_IN"; hug: true }
        Label { objectName: "refreshTimeText"; hug: true; color: Theme.gold }
    }
    ToggleGroup {
        objectName: "currencyTabs"

        Tab { objectName: "cashToggle"; key: "EVENT.SHOP_CASH" }
        Tab { objectName: "tokenToggle"; key: "EVENT.SHOP_TOKEN" }
    }
    List { objectName: "scroll"; Layout.fillHeight: true; columns: 3; slot: SlotEventShopToken {} emptyKey: "EVENT.SHOP_EMPTY" }
}
