import kit
import "../reward"

Dialog {
    title: " "

    Icon { objectName: "enemyImage"; size: 180; radius: 20 }
    Heading { objectName: "enemyNameText" }
    Label { objectName: "enemyLevelText" }
    Section { key: "SOULDUNGEON.REWARD" }
    HBox {
        Spacer {}
        SlotResultRewardBtn { objectName: "soulReward" }
        SlotResultRewardBtn { objectName: "orbReward" }
        Spacer {}
    }
}
