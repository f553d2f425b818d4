import kit
import "../reward"

Dialog {
    title: " "

    ItemSlot { objectName: "enemyImage"; size: 180; portrait: true; grade: 3; tappable: false }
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
