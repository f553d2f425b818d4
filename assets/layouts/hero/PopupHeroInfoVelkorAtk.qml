import kit

AtkBreakdown {
    titleKey: "HERO.VELKOR_ATK_TITLE"
    factorCount: 5
    partyTypes: ["Basic", "Wasteland", "FlyIslandFire", "FlyIslandWater", "FlyIslandEarth", "FlyIslandWind", "Raid"]

    Section { key: "HERO.HELP_STAGE" }
    StatLines { columns: 1; names: ["enchantSlot", "accountBuffSlot"] }
}
