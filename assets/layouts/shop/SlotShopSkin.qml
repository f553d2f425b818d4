import kit
import "../reward"

// Looks: 0 buyable, 1 sold out or owned.
Card {
    id: slot

    property int look: 0

    implicitWidth: 320
    padding: Theme.tight + 2

    Showcase {
        implicitHeight: 170
        SlotResultRewardBtn { objectName: "rewardBtn"; size: 140; anchors.centerIn: parent }
        // Over the picture only, so that the name stays readable.
        Veil { visible: slot.look === 1; icon: "check"; key: "INAPP.SOLD_OUT" }
    }
    Label { objectName: "nameText" }
    // Kept when empty, so that the cards of a row stay of one height.
    Caption { objectName: "extrasText"; color: Theme.gold }
    Label { objectName: "buyCountText"; size: Theme.smallSize; color: Theme.sky; visible: text !== "" }
    CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE"; available: slot.look === 0 }
}
