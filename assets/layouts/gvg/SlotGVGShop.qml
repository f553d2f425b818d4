import kit
import "../reward"

// One item of the floor battles' shop.
Card {
    id: slot

    // 0 in stock, 1 sold out.
    property int look: 0

    implicitWidth: 320
    padding: Theme.gap

    Label { objectName: "nameText" }
    SlotResultReward { objectName: "slotReward" }
    Caption { objectName: "buyCountText" }
    CostButton { objectName: "buyBtn"; key: slot.look === 1 ? "GVG.SOLD_OUT" : "GVG.BUY"; available: slot.look === 0 }
}
