import kit
import "../reward"

// One reward of a pass level: out of reach, to claim, claimed, or on a track not bought.
Tappable {
    id: reward

    property int look: 0
    property alias slotName: slot.objectName

    implicitWidth: slot.implicitWidth
    implicitHeight: slot.implicitHeight
    redDot: look === 1

    SlotResultRewardBtn { id: slot; opacity: reward.look === 0 || reward.look === 3 ? 0.55 : 1 }
    Icon { visible: reward.look === 2; name: "check"; size: 56; color: Theme.green; anchors.centerIn: parent }
    Icon { visible: reward.look === 3; name: "lock"; size: 44; anchors.centerIn: parent }
}
