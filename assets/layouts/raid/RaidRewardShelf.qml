import kit
import "../reward"

// One place for each kind of reward that a raid brings, named for its target.
Shelf {
    objectName: "rewards"

    SlotResultRewardBtn { objectName: "FamiliarMagicite" }
    SlotResultRewardBtn { objectName: "SummonStone" }
    SlotResultRewardBtn { objectName: "RaidPoint" }
    SlotResultRewardBtn { objectName: "FriendPoint" }
    SlotResultRewardBtn { objectName: "EquipmentOrb" }
}
