import kit
import "../reward"

Dialog {
    titleKey: "WASTELAND.REWARDS"

    Body { key: "WASTELAND.REWARDS_DESC" }
    HBox {
        Spacer {}
        SlotResultRewardBtn { objectName: "coreReward" }
        SlotResultRewardBtn { objectName: "magiciteReward" }
        SlotResultRewardBtn { objectName: "essenceReward" }
        Spacer {}
    }
}
