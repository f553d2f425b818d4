import kit

// A new roll: fit it, or sell it for metal.
Dialog {
    titleKey: "VELKOR_COMPONENT.NEW_ROLL"

    SlotComponentInfo { objectName: "slotInfo" }
    HBox {
        Layout.fillWidth: false

        Button { objectName: "sellBtn"; key: "VELKOR_COMPONENT.SELL"; color: Theme.dusk; implicitWidth: 240 }
        Button { objectName: "selectBtn"; key: "VELKOR_COMPONENT.FIT"; primary: true; implicitWidth: 240 }
    }
}
