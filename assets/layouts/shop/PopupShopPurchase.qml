import kit
import "../reward"

Dialog {
    Heading { objectName: "titleText" }
    Showcase {
        implicitHeight: 180
        SlotResultRewardBtn { objectName: "slotReward"; size: 132; anchors.centerIn: parent }
    }
    Outlined { objectName: "nameText" }
    Label { objectName: "extrasText"; color: Theme.gold; visible: text !== "" }
    Body { objectName: "descText" }
    CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE" }
}
