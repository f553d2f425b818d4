import kit

// The relics of one tier, three to a row, with the pieces found of each.
Page {
    titleKey: "RELIC.TITLE"
    header: [
        IconButton { objectName: "infoBtn"; icon: "help"; bare: true },
        IconButton { objectName: "worldmapBtn"; icon: "menu/map"; bare: true }
    ]

    ToggleGroup {
        objectName: "tierToggleList"
        Tab { objectName: "tier1"; key: "RELIC.TIER_1" }
        Tab { objectName: "tier2"; key: "RELIC.TIER_2" }
        Tab { objectName: "tier3"; key: "RELIC.TIER_3" }
        Tab { objectName: "tier4"; key: "RELIC.TIER_4" }
    }
    List { objectName: "scroll"; slot: SlotRelicList {} Layout.fillHeight: true }
    Button { objectName: "effectListBtn"; key: "RELIC.EFFECT_LIST"; icon: "star" }
}
