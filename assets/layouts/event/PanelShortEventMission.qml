import kit
import "../mission"
import "../reward"

// The short event's missions by day, and its score steps. Looks of "scoreReward": 0 short of the goal, 1 claimable,
// 2 every step claimed.
VBox {
    objectName: "missionPanel"
    anchors.fill: parent

    ToggleGroup {
        objectName: "days"

        Repeater { model: 5; Tab { objectName: "day" + (index + 1) } }
    }
    Card {
        id: score
        objectName: "scoreReward"

        property int look: 0

        padding: Theme.tight

        HBox {
            Label { key: "EVENT.SHORT_MISSION_SCORE"; hug: true }
            Label { objectName: "scoreText"; hug: true; color: Theme.gold }
            Spacer {}
            Label { objectName: "goalScoreText"; visible: score.look !== 2; hug: true; size: Theme.smallSize }
            Label { objectName: "goalScoreCountText"; visible: score.look !== 2; hug: true; size: Theme.smallSize }
        }
        HBox {
            visible: score.look !== 2

            HBox {
                objectName: "scoreRewards"
                spacing: 4

                SlotResultRewardBtn { objectName: "reward1"; size: 90 }
                SlotResultRewardBtn { objectName: "reward2"; size: 90 }
                SlotResultRewardBtn { objectName: "reward3"; size: 90 }
            }
            Spacer {}
            SmallButton { objectName: "getScoreRewardBtn"; key: "MISSION.CLAIM"; color: Theme.green; available: score.look === 1; redDot: score.look === 1 }
        }
        Label { visible: score.look === 2; key: "EVENT.SHORT_SCORE_ALL_CLAIMED" }
    }
    List {
        objectName: "scroll"
        Layout.fillHeight: true
        spacing: Theme.tight
        slot: SlotMission {}
        emptyKey: "MISSION.EMPTY"
    }
    Button { objectName: "allClearBtn"; key: "MISSION.CLAIM_ALL"; primary: true; implicitWidth: 320 }
}
