import kit
import "../../reward"

// The next goal of the mini-game's missions. Looks of "state": 0 reached, 1 in progress.
Card {
    id: mission

    row: true
    padding: 12

    SlotResultRewardBtn { objectName: "rewardSlot"; size: 96 }
    VBox {
        spacing: 2

        HBox {
            Label { objectName: "titleText"; align: Qt.AlignLeft }
            IconButton { objectName: "infoBtn"; icon: "info"; size: 64; bare: true }
        }
        Caption { objectName: "descText"; align: Qt.AlignLeft }
        Label { objectName: "countText"; align: Qt.AlignLeft; size: Theme.smallSize }
    }
    Looks {
        objectName: "state"
        Layout.fillWidth: false
        implicitWidth: 150

        SmallButton { objectName: "getRewardBtn"; key: "MISSION.CLAIM"; redDot: true; color: Theme.green }
        Label { key: "MISSION.IN_PROGRESS"; size: Theme.smallSize }
    }
}
