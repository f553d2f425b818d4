import kit

Explanation {
    titleKey: "HERO.PARTY_RULES"
    topics: [
        ["icon/people", "HERO.HELP_FORMATION"],
        ["icon/swirl", "HERO.HELP_ELEMENTS"],
        ["icon/up", "HERO.HELP_ENHANCE"],
    ]
}
