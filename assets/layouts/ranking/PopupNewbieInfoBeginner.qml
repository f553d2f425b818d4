import kit

// What the newcomers' race is. Closing it starts the race.
Dialog {
    titleKey: "RANKING.NEWBIE_INFO_TITLE"
    acknowledged: true

    Showcase {
        Burst { anchors.centerIn: parent; reach: 160 }
        Icon { name: "menu/ranking"; size: 130; anchors.centerIn: parent }
    }
    Body { key: "RANKING.NEWBIE_INFO_DESC" }
    Body { key: "RANKING.NEWBIE_INFO_REWARD"; size: Theme.smallSize }
}
