import kit
import "../reward"

Dialog {
    titleKey: "RAID.REWARDS"
    acknowledged: true

    Body { key: "RAID.REWARD_DESC_1" }
    Shelf {
        SlotResultRewardBtn { objectName: "magiciteBtn" }
        SlotResultRewardBtn { objectName: "summonStoneBtn" }
        SlotResultRewardBtn { objectName: "raidPointBtn" }
        SlotResultRewardBtn { objectName: "friendPointBtn" }
        SlotResultRewardBtn { objectName: "equipmentOrbBtn" }
    }
    Caption { key: "RAID.REWARD_DESC_2" }
    Caption { objectName: "descText3" }
}
