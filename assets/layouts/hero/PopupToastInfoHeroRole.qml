import kit

Explanation {
    titleKey: "HERO.ROLES"
    topics: [
        ["base_point/icon_role_0", "HERO.HELP_TANK"],
        ["base_point/icon_role_1", "HERO.HELP_MELEE"],
        ["base_point/icon_role_2", "HERO.HELP_RANGED"],
        ["base_point/icon_role_3", "HERO.HELP_SUPPORT"],
        ["icon/swirl", "HERO.HELP_ELEMENTS"],
    ]
}
