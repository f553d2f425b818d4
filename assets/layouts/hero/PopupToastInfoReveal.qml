import kit

Dialog {
    titleKey: "KNIGHT.HIDDEN_TITLE"

    SlotReveal { objectName: "slotReveal" }
    Caption { key: "KNIGHT.REVEAL_HINT" }
}
