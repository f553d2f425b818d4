import kit
import "../../reward"

// One task of a day. Looks: 0 done and claimable, 1 in progress, 2 claimed.
Card {
    id: task

    property int look: 1

    row: true

    SlotResultRewardBtn { objectName: "rewardSlot" }
    VBox {
        spacing: 2
        Caption { objectName: "descText"; align: Qt.AlignLeft }
        // Also shows the count.
        Bar { objectName: "countSlider"; Layout.fillWidth: true }
        HBox {
            Icon { name: "star"; size: 26 }
            Label { objectName: "scoreText"; hug: true; size: Theme.smallSize; color: Theme.gold }
            Spacer {}
        }
    }
    SmallButton {
        objectName: "getRewardBtn"
        key: task.look === 2 ? "PERIOD_MISSION.CLAIMED" : "PERIOD_MISSION.CLAIM"
        primary: task.look === 0
        available: task.look === 0
    }
}
