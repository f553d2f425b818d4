import kit

// The heroes of the seasonal event and what their growth adds to it.
Dialog {
    titleKey: "EVENT.GROWTH_DIARY_TITLE"

    ToggleGroup {
        objectName: "toggles"
        Tab { objectName: "SeasonalEvent"; key: "EVENT.GROWTH_DIARY_SEASONAL" }
        Tab { objectName: "DungeonEvent"; key: "EVENT.GROWTH_DIARY_DUNGEON" }
    }
    Divider { objectName: "lineObj" }
    Body { key: "EVENT.GROWTH_DIARY_DESC" }
    VBox {
        objectName: "slotList"
        SlotEventGrowthDiary { objectName: "row0" }
        SlotEventGrowthDiary { objectName: "row1" }
        SlotEventGrowthDiary { objectName: "row2" }
        SlotEventGrowthDiary { objectName: "row3" }
    }
}
