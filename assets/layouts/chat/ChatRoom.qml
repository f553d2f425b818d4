import kit

// A room of the chat page: its lines, and below them the manage switch, the block list, stamps and the input line.
VBox {
    Layout.fillHeight: true
    Layout.fillWidth: true

    List { objectName: "scroll"; mixed: true; spacing: Theme.tight; Layout.fillHeight: true }
    ChatStampPanel { objectName: "stampObj" }
    HBox {
        Caption { key: "CHAT.MANAGE"; hug: true }
        Switch { objectName: "manageToggle" }
        Spacer {}
        SmallButton { objectName: "blockListBtn"; key: "CHAT.BLOCK_LIST"; color: Theme.dusk }
    }
    ChatInputBar { objectName: "inputBar" }
}
