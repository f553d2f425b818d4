Celebration {
    // Whether one of the knights is new to the crew: the souls of knights already aboard welcome nobody.
    property bool welcomes: true

    titleKey: welcomes ? "REWARD.HERO_TITLE" : "REWARD.HERO_SOULS_TITLE"

    RevealShelf { perRow: 3; slotHeight: 218; maxRows: 3 }
}
