import kit
import "../reward"

Dialog {
    Heading { objectName: "titleText" }
    List {
        objectName: "itemScroll"
        implicitHeight: 380
        slot: Card {
            row: true
            padding: Theme.tight
            SlotResultRewardBtn { objectName: "rewardSlot"; size: 96 }
            Label { objectName: "infoText"; align: Qt.AlignLeft }
        }
    }
    CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE" }
}
