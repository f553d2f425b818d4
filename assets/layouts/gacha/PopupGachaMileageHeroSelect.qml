import kit

Dialog {
    titleKey: "GACHA.MILEAGE_TITLE"

    Body { key: "GACHA.MILEAGE_CHOOSE" }
    List { objectName: "scroll"; columns: 4; emptyKey: "SELECT.EMPTY"; implicitHeight: Math.max(1, Math.min(3, Math.ceil(count / columns))) * 180 }
    Button { objectName: "selectBtn"; key: "SELECT.CHOOSE"; primary: true }
}
