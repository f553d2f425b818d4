import kit

// The guilds at the top of the last season.
Dialog {
    titleKey: "GUILDBOSS.CHAMPION_TITLE"

    Repeater {
        model: 3

        Card {
            required property int index

            objectName: "guild" + (index + 1)
            row: true
            padding: 10

            Icon { name: "trophy"; size: 48; color: index === 0 ? Theme.gold : index === 1 ? Theme.mist : Theme.leather }
            GuildEmblem { size: 72 }
            Label { objectName: "guildName"; align: Qt.AlignLeft; elide: true }
        }
    }
}
