import kit
import "../reward"

// The rewards of one tier of places.
Card {
    row: true
    padding: Theme.tight

    Label { objectName: "infoText"; align: Qt.AlignLeft }
    SlotResultRewardBtn { objectName: "slotReward1"; size: 90 }
    SlotResultRewardBtn { objectName: "slotReward2"; size: 90 }
    SlotResultRewardBtn { objectName: "slotReward3"; size: 90 }
}
