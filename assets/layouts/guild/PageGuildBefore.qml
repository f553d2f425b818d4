import kit

// For a player without a guild: guilds to join, and the ways to find, found and follow one.
Page {
    titleKey: "GUILD.TITLE"

    HBox {
        Heading { key: "GUILD.RECOMMEND_TITLE"; align: Qt.AlignLeft }
        IconButton { objectName: "refreshBtn"; icon: "refresh"; color: Theme.dusk }
    }
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        List { objectName: "scroll"; anchors.fill: parent; spacing: Theme.tight; slot: SlotGuildList {} }
        Body { objectName: "empty"; key: "GUILD.NO_RECOMMEND"; anchors.centerIn: parent; width: parent.width }
    }
    HBox {
        Button { objectName: "searchBtn"; key: "GUILD.SEARCH"; icon: "search"; color: Theme.dusk }
        Button { objectName: "requestBtn"; key: "GUILD.MY_REQUESTS"; icon: "icon/mail"; color: Theme.dusk }
    }
    Button { objectName: "createBtn"; key: "GUILD.CREATE"; icon: "icon/flag"; primary: true; wide: true }
}
