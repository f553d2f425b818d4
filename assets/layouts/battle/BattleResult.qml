import kit
import "../reward"

// The result of a battle. Its children go between the captain and the rewards, and `buttons` beside "confirmBtn".
Modal {
    id: result

    default property alias items: details.data
    property alias buttons: extraButtons.data
    // Defeat, or victory.
    property int look: 1
    readonly property bool isWin: look === 1

    dim: Qt.alpha(Theme.abyss, 0.88)

    VBox {
        anchors.centerIn: parent
        width: 600
        spacing: Theme.margin

        Title {
            key: result.isWin ? "BATTLE.VICTORY" : "BATTLE.DEFEAT"
            size: 84
            outlineWidth: 8
            color: result.isWin ? Theme.gold : Theme.mist

            PopIn { from: result.isWin ? 0.2 : 1.8; duration: 500 }
        }
        Showcase {
            implicitHeight: 380
            color: result.isWin ? Theme.gold : Theme.dusk

            Figure { objectName: "mvpSD"; anchors { fill: parent; margins: 50 } }
            Burst { anchors.centerIn: parent; reach: 260; sparkCount: 12; duration: 900; visible: result.isWin }
        }
        VBox { id: details; Layout.maximumHeight: implicitHeight }
        Section { key: "BATTLE.REWARDS"; visible: rewards.visibleChildren.length > 0 }
        Body { key: "BATTLE.DEFEAT_DESC"; visible: !result.isWin && rewards.visibleChildren.length === 0; color: Theme.mist }
        // A win that pays nothing, such as a wasteland run that beats no boss level not yet paid today, says so.
        Body {
            objectName: "noRewardText"
            key: "BATTLE.WIN_NO_REWARD"
            visible: result.isWin && rewards.visibleChildren.length === 0 && details.visibleChildren.length === 0
            color: Theme.mist
        }
        Shelf {
            id: rewards
            objectName: "rewards"

            SlotResultRewardAnim { objectName: "rewardSlot" }
            SlotResultRewardAnim { objectName: "rewardSlot2" }
            SlotResultRewardAnim { objectName: "rewardSlot3" }
            SlotResultRewardAnim { objectName: "rewardSlot4" }
        }
        Shelf {
            Row { id: extraButtons }
            Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true; implicitWidth: 280 }
        }
    }
}
