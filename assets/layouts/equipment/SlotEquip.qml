import kit

// `look` is the rarity.
ItemSlot {
    property int look: 0

    grade: look + 1
    tappable: false

    Badge { objectName: "newObj"; visible: false; key: "COMMON.NEW"; x: -6; y: -10 }
}
