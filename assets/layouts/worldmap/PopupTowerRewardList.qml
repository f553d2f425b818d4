import kit
import "../reward"

Dialog {
    titleKey: "TOWER.REWARD_LIST"
    frameHeight: 1000

    List {
        objectName: "scroll"
        slot: Card {
            row: true
            Heading { objectName: "floorText"; align: Qt.AlignLeft }
            SlotResultRewardBtn { objectName: "rewardSlot" }
        }
    }
}
