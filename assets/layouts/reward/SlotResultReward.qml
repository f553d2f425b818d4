import kit
import "../common"

// `look` colours the frame of a soul by the hero's base grade.
ItemSlot {
    id: reward
    property int look: 0

    grade: look + 2
    tappable: false

    ObjSoul { objectName: "objSoul"; visible: false; anchors.centerIn: parent; size: reward.size * 0.78 }
}
