import kit

// The race is over: with the box ticked, closing ends it for good.
Dialog {
    titleKey: "RANKING.NEWBIE_END_TITLE"
    acknowledged: true

    Showcase {
        Icon { name: "icon/trophy"; size: 130; anchors.centerIn: parent }
    }
    Body { key: "RANKING.NEWBIE_END_DESC" }
    CheckBox { objectName: "toggle"; key: "RANKING.NEWBIE_END_CONFIRM" }
}
