import kit

// A new roll of a kind already fitted, below what it would replace.
Dialog {
    titleKey: "VELKOR_COMPONENT.NEW_ROLL"

    Label { key: "VELKOR_COMPONENT.FITTED_NOW"; size: Theme.smallSize; align: Qt.AlignLeft }
    SlotComponentInfo { objectName: "beforeInfo" }
    Icon { name: "arrow_down"; size: 40; color: Theme.good }
    SlotComponentInfo { objectName: "slotInfo"; selected: true }
    HBox {
        Layout.fillWidth: false

        Button { objectName: "sellBtn"; key: "VELKOR_COMPONENT.SELL"; color: Theme.dusk; implicitWidth: 240 }
        Button { objectName: "selectBtn"; key: "VELKOR_COMPONENT.FIT"; primary: true; implicitWidth: 240 }
    }
}
