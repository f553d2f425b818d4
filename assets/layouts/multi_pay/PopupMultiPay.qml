import kit

Dialog {
    Body { objectName: "descText"; Layout.minimumHeight: 60 }
    HBox {
        objectName: "remainTimeObj"

        Icon { name: "clock"; size: 32 }
        Label { objectName: "remainTimeText"; hug: true }
    }
    CountPicker {}
    HBox {
        Caption { objectName: "enumText"; hug: true; size: Theme.bodySize }
        Currency { objectName: "currentObj" }
    }
    CostButton { objectName: "confirmBtn"; key: "COMMON.CONFIRM" }
}
