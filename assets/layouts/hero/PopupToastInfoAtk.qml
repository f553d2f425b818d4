import kit

Explanation {
    titleKey: "HERO.ATK_TITLE"
    topics: [
        ["icon/sword", "HERO.HELP_ATK"],
        ["icon/up", "HERO.HELP_ENHANCE"],
    ]
}
