import kit
import "../../reward"

// One goal of a mini-game's missions and its reward.
Card {
    row: true
    padding: 12

    SlotResultRewardBtn { objectName: "rewardSlot"; size: 88 }
    VBox {
        spacing: 2

        Label { objectName: "titleText"; align: Qt.AlignLeft }
        Caption { objectName: "descText"; align: Qt.AlignLeft }
    }
}
