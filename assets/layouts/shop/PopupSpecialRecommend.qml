import kit

Dialog {
    titleKey: "INAPP.SPECIAL_RECOMMEND"

    List { objectName: "scroll"; implicitHeight: 760; slot: SlotShopInAppPackage {} emptyKey: "INAPP.EMPTY" }
}
