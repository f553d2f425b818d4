import kit
import "../reward"

// Looks: 0 buyable, 1 sold out, 2 owned.
Card {
    id: slot

    property int look: 0

    implicitWidth: 320
    padding: Theme.tight + 2

    Showcase {
        implicitHeight: 170
        SlotResultRewardBtn { objectName: "rewardBtn"; size: 140; anchors.centerIn: parent }
        // Over the picture only, so that the name stays readable.
        Veil {
            objectName: "cantBuyVeil"
            visible: slot.look !== 0
            icon: "check"
            key: slot.look === 2 ? "INAPP.OWNED" : "INAPP.SOLD_OUT"
        }
    }
    Label { objectName: "nameText" }
    // Kept when empty, so that the cards of a row stay of one height.
    Caption { objectName: "extrasText"; color: Theme.gold }
    Label { objectName: "buyCountText"; size: Theme.smallSize; color: Theme.sky; visible: text !== "" }
    CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE"; available: slot.look === 0 }
}
