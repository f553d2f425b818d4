import kit

Dialog {
    titleKey: "FRIEND.HELP_TITLE"

    Body { key: "FRIEND.HELP" }
}
