import kit

// A new familiar skin.
Dialog {
    titleKey: "COMMON.NEW"

    Heading { objectName: "descText" }
}
