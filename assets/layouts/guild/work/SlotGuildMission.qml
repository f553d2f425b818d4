import kit
import "../../reward"

// One daily guild mission. Looks: 0 claimable, 1 under way, 2 claimed.
Card {
    id: mission

    property int look: 1

    row: true
    padding: 12
    selected: look === 0

    VBox {
        spacing: 2

        Caption { objectName: "missionText"; align: Qt.AlignLeft }
        HBox {
            spacing: Theme.tight

            Bar { objectName: "slider"; Layout.fillWidth: true; implicitHeight: 24 }
            Label { objectName: "missionCountText"; hug: true; size: Theme.smallSize }
        }
        // Everything that the claim pays.
        HBox {
            spacing: Theme.tight

            SlotResultRewardBtn { objectName: "rewardSlot"; size: 80 }
            SlotResultRewardBtn { objectName: "contributionSlot"; size: 80 }
            SlotResultRewardBtn { objectName: "coinSlot"; size: 80 }
            Spacer {}
        }
    }
    VBox {
        Layout.fillWidth: false
        implicitWidth: 150

        SmallButton { objectName: "clearBtn"; key: "GUILD.MISSION_CLEAR"; visible: mission.look === 0; redDot: true; color: Theme.green }
        Label { visible: mission.look === 1; key: "GUILD.MISSION_IN_PROGRESS"; size: Theme.smallSize }
        HBox {
            visible: mission.look === 2
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
            spacing: 2

            Icon { name: "check"; size: 30; color: Theme.green }
            Label { key: "GUILD.MISSION_CLAIMED"; hug: true; size: Theme.smallSize }
        }
    }
}
