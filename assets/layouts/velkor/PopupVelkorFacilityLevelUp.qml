import kit

// The next level of a facility: what it changes and what it costs.
Dialog {
    titleKey: "VELKOR.LEVEL_UP"

    HBox {
        Layout.fillWidth: false

        Heading { objectName: "currentLevelText"; size: Theme.titleSize; hug: true }
        Icon { name: "arrow"; color: Theme.good }
        Heading { objectName: "afterLevelText"; size: Theme.titleSize; color: Theme.good; hug: true }
    }
    StatRow { objectName: "statDoubleSlot1"; compares: true }
    StatRow { objectName: "statDoubleSlot2"; compares: true }
    Caption { objectName: "descText" }
    CostButton { objectName: "levelUpBtn"; key: "VELKOR.LEVEL_UP"; implicitWidth: 320 }
}
