import kit

Dialog {
    titleKey: "CHAT.CHANNEL_CHANGE"

    Body { objectName: "curChannelText" }
    Input { objectName: "inputField"; placeholderKey: "CHAT.CHANNEL_HINT" }
    Button { objectName: "changeChannelBtn"; key: "CHAT.CHANNEL_MOVE"; primary: true }
}
