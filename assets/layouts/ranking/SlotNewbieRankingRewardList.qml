import kit
import "../reward"

// The ranks that one line of the reward table covers, and its three rewards.
Card {
    row: true
    padding: 10

    Label { objectName: "infoText"; align: Qt.AlignLeft }
    SlotResultRewardBtn { objectName: "slotReward1"; size: 88 }
    SlotResultRewardBtn { objectName: "slotReward2"; size: 88 }
    SlotResultRewardBtn { objectName: "slotReward3"; size: 88 }
}
