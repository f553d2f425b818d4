import kit

Dialog {
    titleKey: "EMBLEM.TITLE"

    EmblemCard { objectName: "card" }
    Section { key: "EQUIP.MAGICCREST_TITLE" }
    EmblemCrests { lockable: false }
}
