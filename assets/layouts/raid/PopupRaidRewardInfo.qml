import kit
import "../reward"

Dialog {
    titleKey: "RAID.REWARDS"
    acknowledged: true

    Body { key: "RAID.REWARD_DESC_1" }
    // Five in one row only fit the dialog a little under their usual size.
    Shelf {
        SlotResultRewardBtn { objectName: "magiciteBtn"; size: 96 }
        SlotResultRewardBtn { objectName: "summonStoneBtn"; size: 96 }
        SlotResultRewardBtn { objectName: "raidPointBtn"; size: 96 }
        SlotResultRewardBtn { objectName: "friendPointBtn"; size: 96 }
        SlotResultRewardBtn { objectName: "equipmentOrbBtn"; size: 96 }
    }
    Caption { key: "RAID.REWARD_DESC_2" }
    Caption { objectName: "descText3" }
}
