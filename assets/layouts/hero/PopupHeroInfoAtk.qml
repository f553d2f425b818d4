import kit

AtkBreakdown {
    titleKey: "HERO.ATK_TITLE"
    factorCount: 18
    partyTypes: ["CaptainPromote", "SoulDungeon"]
}
