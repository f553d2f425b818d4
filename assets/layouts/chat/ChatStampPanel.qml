import kit

// The stamps that the player owns, above the input line.
Card {
    HBox {
        Heading { key: "CHAT.STAMP_TITLE"; align: Qt.AlignLeft }
        IconButton { objectName: "stampCloseBtn"; icon: "close"; bare: true }
    }
    Shelf { objectName: "stampTr"; perRow: 5; slot: SlotChatStampSelect {} }
}
