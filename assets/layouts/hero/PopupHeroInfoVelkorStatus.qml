import kit

Explanation {
    titleKey: "HERO.VELKOR_STATS"
    topics: [
        ["icon/ship", "HERO.HELP_ABOARD"],
        ["icon/dumbbell", "HERO.HELP_CREW"],
    ]
}
