import kit
import "../reward"

// A threshold of the achievement track: its reward, its points, and a claim once reached.
VBox {
    spacing: 0
    Layout.fillWidth: false

    Item {
        implicitWidth: 90
        implicitHeight: 90
        Layout.alignment: Qt.AlignHCenter

        SlotResultRewardBtn { objectName: "rewardSlot"; size: 90 }
        Icon { objectName: "claimedMark"; name: "check"; size: 64; color: Theme.green; anchors.centerIn: parent }
    }
    Label { objectName: "achieveText"; size: Theme.smallSize }
    SmallButton { objectName: "getRewardBtn"; key: "MISSION.CLAIM"; color: Theme.green; redDot: true }
}
