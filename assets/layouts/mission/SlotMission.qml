import kit
import "../reward"

// One mission. Looks: 1 claimable, 2 in progress, 3 claimed.
Card {
    id: mission

    property int look: 2

    row: true
    padding: 12
    selected: look === 1

    Item {
        implicitWidth: 100
        implicitHeight: 100

        SlotResultRewardBtn { objectName: "rewardSlot"; size: 100 }
        ItemSlot { objectName: "equipBtn"; size: 100; grade: 4; visible: false }
    }
    VBox {
        spacing: 2

        HBox {
            spacing: Theme.tight

            Label { objectName: "titleText"; align: Qt.AlignLeft; hug: true }
            // The title that a feat's step grants beside its reward.
            Badge { objectName: "tagText"; visible: text !== ""; color: Theme.gold }
            Spacer {}
        }
        Caption { objectName: "descText"; align: Qt.AlignLeft; wrap: false }
        HBox {
            spacing: Theme.tight

            Bar { objectName: "progress"; Layout.fillWidth: true; implicitHeight: 24 }
            // As wide as most counts, so that the bars of a list line up.
            Label { objectName: "countText"; hug: true; size: Theme.smallSize; Layout.preferredWidth: 110 }
        }
    }
    VBox {
        Layout.fillWidth: false
        implicitWidth: 150
        spacing: 4

        HBox {
            objectName: "passScoreObj"
            spacing: 2
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            // The season pass's points, which a claim pays beside the reward, in their own colours.
            Icon { name: "resultreward/icon_resultitem_5002"; size: 30 }
            Label { objectName: "passScoreText"; hug: true; size: Theme.smallSize }
        }
        SmallButton { objectName: "claimBtn"; key: "MISSION.CLAIM"; visible: mission.look === 1; redDot: true; color: Theme.green }
        Label { visible: mission.look === 2; key: "MISSION.IN_PROGRESS"; size: Theme.smallSize }
        HBox {
            visible: mission.look === 3
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
            spacing: 2

            Icon { name: "check"; size: 30; color: Theme.green }
            Label { key: "MISSION.CLAIMED"; hug: true; size: Theme.smallSize }
        }
    }
}
