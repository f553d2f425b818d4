import kit

// A request that the player has sent to a guild.
Card {
    row: true
    padding: 10

    Tappable {
        objectName: "btnInfo"
        implicitWidth: 96
        implicitHeight: 96

        GuildEmblem { objectName: "emblemParent"; size: 92; anchors.centerIn: parent }
    }
    // Takes what the button leaves, so that a long name moves no button.
    VBox {
        spacing: 0
        Layout.preferredWidth: 0

        Heading { objectName: "guildNameText"; align: Qt.AlignLeft; elide: true }
        Label { objectName: "levelText"; align: Qt.AlignLeft }
    }
    SmallButton { objectName: "btnCancel"; key: "GUILD.CANCEL_REQUEST"; color: Theme.dusk }
}
