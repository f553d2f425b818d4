import kit
import "../reward"

Shelf {
    objectName: "preview"
    spacing: Theme.margin

    SlotResultRewardBtn { objectName: "manaSlot"; size: 128 }
    SlotResultRewardBtn { objectName: "magiciteSlot"; size: 128 }
    SlotResultRewardBtn { objectName: "essenceSlot"; size: 128 }
}
