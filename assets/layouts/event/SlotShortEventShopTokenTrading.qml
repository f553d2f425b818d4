import kit
import "../reward"

// An offer of the trading game. Looks: 0 plain, 1 special, 2 plain and taken, 3 special and taken.
Card {
    id: slot

    property int look: 0

    implicitWidth: 212
    padding: Theme.tight
    selected: (look & 1) === 1

    Showcase {
        id: showcase

        implicitHeight: 120
        SlotResultRewardBtn { objectName: "slotReward"; size: 100; anchors.centerIn: parent }
    }
    Label { objectName: "nameText"; size: Theme.smallSize }
    CostButton { objectName: "tradeBtn"; key: "EVENT.TRADE"; available: (slot.look & 2) === 0 }
    // On the picture, clear of the offer's name.
    overlay: Veil { visible: (slot.look & 2) === 2; icon: "check"; key: "EVENT.TRADED"; markOn: showcase }
}
