import kit
import "../reward"

Dialog {
    titleKey: "MAGICITEMINE.REWARDS"
    acknowledged: true

    Body { key: "MAGICITEMINE.REWARDS_DESC" }
    Shelf {
        SlotResultRewardBtn { objectName: "magiciteSlot" }
        SlotResultRewardBtn { objectName: "cashSlot" }
    }
}
