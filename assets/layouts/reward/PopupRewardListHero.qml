Celebration {
    titleKey: "REWARD.HERO_TITLE"

    RevealShelf { perRow: 3; slotHeight: 218; maxRows: 3 }
}
