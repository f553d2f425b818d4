import kit
import "../reward"

// Looks: 0 in stock, 1 sold out.
Card {
    id: slot

    property int look: 0

    implicitWidth: 212
    padding: Theme.tight

    Showcase {
        implicitHeight: 140
        SlotResultRewardBtn { objectName: "slotReward"; size: 120; anchors.centerIn: parent }
        // Over the picture only, so that the name and the count stay readable; made only for an offer sold out.
        Loader { active: slot.look === 1; anchors.fill: parent; sourceComponent: Veil { icon: "check"; key: "INAPP.SOLD_OUT" } }
    }
    Label { objectName: "nameText"; size: Theme.smallSize }
    Label { objectName: "buyCountText"; size: Theme.smallSize; color: Theme.sky }
    CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE"; available: slot.look === 0 }
}
