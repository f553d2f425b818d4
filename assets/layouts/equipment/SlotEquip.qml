import kit

// `look` is the rarity.
ItemSlot {
    property int look: 0
    // Whether the piece is new to the player. Its badge is made only then, since most pieces listed are not.
    property bool isNew: false

    grade: look + 1
    tappable: false

    Loader { active: isNew; x: -6; y: -10; sourceComponent: Badge { key: "COMMON.NEW" } }
}
