import kit
import "../page"

// What each bonus hero of a floor adds to the dungeon's tokens, by his grade and awakening.
Dialog {
    titleKey: "EVENTDUNGEON.BONUS_TITLE"

    Body { key: "EVENTDUNGEON.BONUS_DESC" }
    VBox {
        objectName: "slotList"
        SlotEventGrowthDiary { objectName: "row0" }
        SlotEventGrowthDiary { objectName: "row1" }
        SlotEventGrowthDiary { objectName: "row2" }
    }
}
