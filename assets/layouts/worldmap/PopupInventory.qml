import kit
import "../reward"

// What the player holds: currencies and materials, and every knight's souls.
Dialog {
    titleKey: "INVENTORY.TITLE"
    frameHeight: 1060

    ToggleGroup {
        Tab { objectName: "itemToggle"; key: "INVENTORY.ITEMS" }
        Tab { objectName: "soulToggle"; key: "INVENTORY.SOULS" }
    }
    List { objectName: "scroll"; columns: 4; slot: SlotResultRewardBtn {} emptyKey: "INVENTORY.EMPTY" }
}
