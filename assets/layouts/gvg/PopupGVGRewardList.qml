import kit
import "../reward"

Dialog {
    titleKey: "GVG.REWARDS"
    acknowledged: true

    Body { key: "GVG.REWARDS_DESC" }
    Shelf {
        SlotResultRewardBtn { objectName: "tokenBtn" }
        SlotResultRewardBtn { objectName: "cashBtn" }
        SlotResultRewardBtn { objectName: "essenceBtn" }
    }
}
