import kit

// The stamp button, the input line and the send button.
HBox {
    IconButton { objectName: "stampBtn"; icon: "icon/speech" }
    Input { objectName: "inputField"; placeholderKey: "CHAT.INPUT_HINT"; Layout.fillWidth: true }
    Button { objectName: "chatBtn"; key: "CHAT.SEND"; primary: true }
}
