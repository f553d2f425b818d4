import kit
import "../reward"

// Looks: 0 buyable, 1 sold out or owned.
Card {
    id: slot

    property int look: 0

    implicitWidth: 212
    implicitHeight: 320
    padding: Theme.tight

    Group {
        implicitHeight: 140
        Layout.fillWidth: true

        SlotResultRewardBtn { objectName: "slotReward"; size: 120; anchors.centerIn: parent }
        ItemSlot { objectName: "captainEquipmentBtn"; size: 120; anchors.centerIn: parent }
        Badge {
            objectName: "refreshTypeSetting"
            property int look: 0
            visible: look !== 0
            key: ["", "INAPP.PERIOD_DAILY", "INAPP.PERIOD_WEEKLY", "INAPP.PERIOD_MONTHLY", "INAPP.PERIOD_LIMITED"][look]
            anchors { left: parent.left; top: parent.top }
        }
        // Over the picture only, so that the name and the count stay readable. Made only for an offer sold out, as few
        // are: a hidden veil in every offer was a fair share of making a page of them.
        Loader { active: slot.look === 1; anchors.fill: parent; sourceComponent: Veil { icon: "check"; key: "INAPP.SOLD_OUT" } }
    }
    Label { objectName: "nameText"; size: Theme.smallSize }
    Label { objectName: "buyCountText"; size: Theme.smallSize; color: Theme.sky }
    CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE"; available: slot.look === 0 }
}
