import kit
import "../battle"

BattleResult {
    Row {
        objectName: "pureStarTypes"
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        AwakenGradeStar { objectName: "star1" }
        AwakenGradeStar { objectName: "star2" }
        AwakenGradeStar { objectName: "star3" }
    }
    VBox {
        objectName: "progressList"
        spacing: Theme.tight

        SlotCaptainAwakenBattleResultProgress { objectName: "grade1" }
        SlotCaptainAwakenBattleResultProgress { objectName: "grade2" }
        SlotCaptainAwakenBattleResultProgress { objectName: "grade3" }
    }
}
