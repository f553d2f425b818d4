import kit

// Every roll that waits, with a button that sells them all.
Dialog {
    titleKey: "VELKOR_COMPONENT.INVENTORY"
    frameHeight: 760

    List { objectName: "scroll"; columns: 4; slot: SlotComponentInventory {} Layout.fillHeight: true; emptyKey: "VELKOR_COMPONENT.NONE_WAITING" }
    Button { objectName: "sellBtn"; key: "VELKOR_COMPONENT.SELL_ALL"; primary: true; implicitWidth: 320 }
}
