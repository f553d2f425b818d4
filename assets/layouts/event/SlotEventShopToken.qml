import kit
import "../reward"

// Looks: 0 on sale, 1 sold out, 2 locked until its goal is reached.
Card {
    id: slot

    property int look: 0

    // Three to a row of the event popups' shops.
    implicitWidth: 200
    padding: Theme.tight

    Showcase {
        implicitHeight: 140
        SlotResultRewardBtn { objectName: "slotReward"; size: 120; anchors.centerIn: parent }
        // Over the picture only, so that the name and the count stay readable.
        Veil { objectName: "soldOutObj"; visible: slot.look === 1; icon: "check"; key: "INAPP.SOLD_OUT" }
    }
    Label { objectName: "nameText"; size: Theme.smallSize }
    Label { objectName: "buyCountText"; size: Theme.smallSize; color: Theme.sky }
    Caption { objectName: "objectiveText"; visible: slot.look === 2; size: Theme.smallSize; color: Theme.red }
    CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE"; available: slot.look === 0 }
}
