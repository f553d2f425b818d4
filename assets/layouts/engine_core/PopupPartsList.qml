import kit

Dialog {
    titleKey: "ENGINE.PARTS_BUTTON"
    frameWidth: 680
    frameHeight: 1040

    HBox {
        CheckBox { objectName: "unlockToggle"; key: "ENGINE.PARTS_ACTIVE_ONLY" }
        Spacer {}
        SmallButton { objectName: "filterBtn"; key: "ENGINE.PARTS_FILTER"; icon: "filter" }
    }
    List { objectName: "scroll"; spacing: Theme.tight; emptyKey: "ENGINE.PARTS_EMPTY"; slot: SlotEngineCorePartsList {} }
}
