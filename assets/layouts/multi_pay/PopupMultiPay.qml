import kit

Dialog {
    Body { objectName: "descText"; Layout.minimumHeight: 60 }
    HBox {
        objectName: "remainTimeObj"
        Layout.fillWidth: false

        Icon { name: "clock"; size: 32 }
        Label { objectName: "remainTimeText"; hug: true }
    }
    CountPicker {}
    Balance { Currency { objectName: "currentObj" } }
    CostButton { objectName: "confirmBtn"; key: "COMMON.CONFIRM" }
}
