import kit
import "../reward"
import "../widgets"

Dialog {
    Showcase {
        implicitHeight: 190

        SlotResultRewardBtn { objectName: "rewardSlot"; size: 132; anchors.centerIn: parent }
    }
    Heading { objectName: "rewardName" }
    CountPicker {}
    Balance { UIObjEnum { objectName: "costEnumObj" } }
    CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE" }
}
