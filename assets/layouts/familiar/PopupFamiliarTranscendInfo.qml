import kit

// How a familiar transcends.
Dialog {
    titleKey: "FAMILIAR.TRANSCEND"

    Body { key: "FAMILIAR.TRANSCEND_INFO" }
}
