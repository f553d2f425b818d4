import kit

Dialog {
    titleKey: "TITLE.CHANNEL"

    Scroll {
        objectName: "channelList"
        slot: Button { wide: true }
    }
}
