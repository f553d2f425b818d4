import kit

Explanation {
    titleKey: "HERO.STATS"
    topics: [
        ["base_point/icon_status_3", "HERO.HELP_DEFENSE"],
        ["base_point/icon_status_5", "HERO.HELP_SPEED"],
        ["base_point/icon_status_6", "HERO.HELP_THREAT"],
        ["base_point/icon_status_7", "HERO.HELP_CRITICAL"],
        ["base_point/icon_status_10", "HERO.HELP_SKILL"],
        ["base_point/icon_status_15", "HERO.HELP_RESIST"],
    ]
}
