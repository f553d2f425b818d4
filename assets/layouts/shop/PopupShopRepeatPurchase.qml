import kit
import "../reward"

Dialog {
    titleKey: "STORE.REPEAT_PURCHASE"

    Label { objectName: "dayCountText" }
    ToggleGroup {
        objectName: "dayToggles"
        Tab { key: "STORE.REPEAT_PURCHASE_TAB_1" }
    }
    List {
        objectName: "scroll"
        implicitHeight: 480
        emptyKey: "INAPP.EMPTY"

        // Looks: 0 claimable, 1 under way, 2 claimed.
        slot: Card {
            id: step
            property int look: 1
            row: true
            padding: Theme.tight + 2
            opacity: look === 2 ? 0.6 : 1

            SlotResultRewardBtn { objectName: "rewardBtn"; size: 96 }
            Label { objectName: "missionText"; align: Qt.AlignLeft }
            SmallButton { objectName: "receiveBtn"; key: step.look === 2 ? "STORE.CLAIMED" : "STORE.CLAIM"; available: step.look === 0 }
        }
    }
}
