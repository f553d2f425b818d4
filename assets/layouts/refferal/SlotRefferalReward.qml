import kit
import "../reward"

// States: 0 taken, 1 below the count, 2 claimable, 3 waiting for the tier before. The padlock stands for a count not
// yet reached, whatever the tiers before.
VBox {
    id: tier

    property int state: 1
    property bool reached: false

    implicitWidth: 140
    spacing: 4

    Item {
        implicitWidth: 100
        implicitHeight: 100
        Layout.alignment: Qt.AlignHCenter

        SlotResultRewardBtn { objectName: "rewardSlot"; size: 100; locked: tier.state !== 0 && !tier.reached }
        Icon { objectName: "takenObj"; name: "check"; size: 76; color: Theme.green; anchors.centerIn: parent }
    }
    Label { objectName: "countText"; size: Theme.smallSize }
    Item {
        implicitWidth: 140
        implicitHeight: 64

        // As wide as its tier, since every tier reached shows its own beside the others.
        SmallButton { objectName: "claimBtn"; key: "RECOMMEND.CLAIM"; color: Theme.green; redDot: true; width: 124; anchors.centerIn: parent }
    }
}
