import kit

Explanation {
    titleKey: "HERO.VELKOR_ATK_TITLE"
    topics: [
        ["icon/ship", "HERO.HELP_VELKOR_ATK"],
        ["icon/up", "HERO.HELP_ENHANCE"],
        ["icon/flag", "HERO.HELP_STAGE"],
    ]
}
