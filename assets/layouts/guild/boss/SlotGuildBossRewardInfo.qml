import kit
import "../../reward"

// A league of the season's ranking and its reward.
Card {
    row: true
    padding: 8

    Label { objectName: "rankingText"; align: Qt.AlignLeft }
    SlotResultRewardBtn { objectName: "cashBtn"; size: 84 }
    SlotResultRewardBtn { objectName: "randomItemBtn"; size: 84 }
    SlotResultRewardBtn { objectName: "guildFrameBtn"; size: 84 }
}
