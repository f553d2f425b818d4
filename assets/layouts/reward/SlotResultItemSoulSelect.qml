import kit
import "../common"

SelectSlot {
    ObjSoul { objectName: "objSoul"; size: Theme.slotSize }
    Outlined { objectName: "countText"; anchors { right: parent.right; bottom: parent.bottom } }
}
