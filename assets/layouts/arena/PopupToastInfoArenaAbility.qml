import kit

Dialog {
    titleKey: "ARENA.ABILITY_TITLE"
    acknowledged: true

    Body { key: "ARENA.ABILITY_DESC_1"; align: Qt.AlignLeft }
    Body { key: "ARENA.ABILITY_DESC_2"; align: Qt.AlignLeft }
    Body { key: "ARENA.ABILITY_DESC_3"; align: Qt.AlignLeft }
}
