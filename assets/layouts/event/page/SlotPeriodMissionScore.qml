import kit
import "../../reward"

// A step of the total score: its reward, claimed into the mailbox once reached.
VBox {
    spacing: 2
    Layout.fillWidth: false

    SlotResultRewardBtn {
        objectName: "rewardSlot"
        Icon { objectName: "alreadyGetObj"; name: "check"; size: 40; color: Theme.good; anchors.centerIn: parent }
    }
    Label { objectName: "scoreText"; size: Theme.smallSize }
    SmallButton { objectName: "getRewardBtn"; key: "PERIOD_MISSION.CLAIM"; primary: true }
}
