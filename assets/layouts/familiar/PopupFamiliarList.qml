import kit

// Every familiar, with what the player has of each, and the carrying bonuses of all together.
Dialog {
    titleKey: "FAMILIAR.LIST_TITLE"
    frameHeight: 1040

    HBox {
        Label { objectName: "atkText"; size: Theme.smallSize }
        Label { objectName: "hpText"; size: Theme.smallSize }
        IconButton { objectName: "infoBtn"; icon: "info"; size: 56 }
    }
    List { objectName: "scroll"; columns: 3; slot: SlotFamiliarList {} Layout.fillHeight: true }
}
