import kit

Dialog {
    titleKey: "ARENA.SEASON_CHAMPIONS"
    acknowledged: true

    Caption { key: "ARENA.SEASON_CHAMPIONS_DESC" }
    HBox {
        objectName: "topTiers"

        Repeater {
            model: 3
            SlotRankingTopTier { objectName: String(index); place: index + 1 }
        }
    }
}
