import kit

Dialog {
    titleKey: "COMMON.NOTICE"

    Body { key: "FRIEND.MESSENGER_NOTICE" }
}
