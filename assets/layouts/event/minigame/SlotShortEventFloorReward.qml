import kit
import "../../reward"

// One floor and its prizes. Looks: 0 still ahead, 1 passed.
Card {
    id: floor

    property int look: 0

    row: true
    padding: 12
    opacity: look === 1 ? 0.6 : 1

    VBox {
        spacing: 2
        Label { objectName: "nameText"; align: Qt.AlignLeft }
        Caption { key: "EVENT.SHORT_FLOOR_PASSED"; align: Qt.AlignLeft; visible: floor.look === 1; color: Theme.green }
    }
    SlotResultRewardBtn { objectName: "reward1"; size: 88 }
    SlotResultRewardBtn { objectName: "reward2"; size: 88 }
    SlotResultRewardBtn { objectName: "reward3"; size: 88 }
}
