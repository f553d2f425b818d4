import kit
import "../reward"

// One reward of a pass level. Looks: 0 below the requirement, 1 claimable, 2 claimed, 3 locked.
Item {
    id: track

    property int look: 0

    implicitWidth: 200
    implicitHeight: 112

    SlotResultRewardBtn {
        objectName: "rewardSlot"
        size: 96
        anchors.verticalCenter: parent.verticalCenter
        claimed: track.look === 2
        locked: track.look === 3
        grey: track.look === 0
    }
    SmallButton {
        objectName: "claimBtn"
        visible: track.look === 1
        key: "PASS.CLAIM"
        color: Theme.green
        redDot: true
        implicitWidth: 96
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    }
}
