import kit

// A new roll of a kind already fitted, below what it would replace.
Dialog {
    titleKey: "VELKOR_COMPONENT.NEW_ROLL"

    Label { key: "VELKOR_COMPONENT.FITTED_NOW"; size: Theme.smallSize; align: Qt.AlignLeft }
    SlotComponentInfo { objectName: "beforeInfo" }
    // 0: as strong as what is fitted, 1: stronger, 2: weaker.
    Icon {
        property int look: 0
        readonly property int lookCount: 3

        objectName: "compareIcon"
        name: "arrow_down"
        size: 40
        color: look === 1 ? Theme.good : look === 2 ? Theme.bad : Theme.faintInk
    }
    SlotComponentInfo { objectName: "slotInfo"; selected: true }
    HBox {
        Layout.fillWidth: false

        Button { objectName: "sellBtn"; key: "VELKOR_COMPONENT.SELL"; color: Theme.dusk; implicitWidth: 240 }
        Button { objectName: "selectBtn"; key: "VELKOR_COMPONENT.FIT"; primary: true; implicitWidth: 240 }
    }
}
