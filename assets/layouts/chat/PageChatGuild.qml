import kit

// The guild's board with its input line and stamp panel. It stands in the chat page's guild tab and in the guild page.
VBox {
    Layout.fillHeight: true
    Layout.fillWidth: true

    Group {
        Layout.fillHeight: true
        Layout.fillWidth: true

        List { objectName: "scroll"; anchors.fill: parent; mixed: true; spacing: Theme.tight; emptyKey: "CHAT.GUILD_EMPTY" }
        Body { objectName: "noGuildObj"; key: "CHAT.GUILD_NONE"; anchors.centerIn: parent; width: parent.width }
    }
    ChatStampPanel { objectName: "stampObj" }
    ChatInputBar { objectName: "inputBar" }
}
