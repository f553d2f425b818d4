import kit
import "../reward"

// One side of the conversion: the soul chosen, and the button that chooses it.
VBox {
    spacing: Theme.tight

    Tappable {
        objectName: "chooseBtn"
        implicitWidth: 140
        implicitHeight: 140

        Well { anchors.fill: parent }
        Icon { name: "plus"; anchors.centerIn: parent; size: 56 }
        SlotResultReward { objectName: "rewardSlot"; size: 140 }
    }
    Badge { objectName: "countText"; color: Theme.dusk }
    Label { objectName: "haveText"; size: Theme.smallSize; Layout.preferredWidth: 180 }
}
