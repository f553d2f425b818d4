import kit
import "../widgets"

Item {
    anchors.fill: parent

    Dialog {
        titleKey: "EQUIP.INFO_TITLE"
        spacing: Theme.tight + 2

        UIObjEnum { objectName: "enumSlot"; implicitHeight: 48; Layout.alignment: Qt.AlignRight }
        SlotEquipInfo {
            objectName: "equipInfo"

            StatRow {
                property int look: 0

                objectName: "ownEffect"
                key: look === 0 ? "EQUIP.OWN_EFFECT" : "EQUIP.OWN_EFFECT_MISSING"
                icon: look === 0 ? "check" : "lock"
            }
            CrestPresets {}
        }
        // Reinforcing is not offered to players yet.
        HBox {
            objectName: "reinforceObj"
            visible: false

            UIObjEnum { objectName: "soulFragmentSlot"; implicitWidth: 150 }
            UIObjEnum { objectName: "materialSlot"; implicitWidth: 150 }
            IconButton { objectName: "reinforceInfoBtn"; icon: "info" }
            SmallButton { objectName: "reinforceBtn"; key: "EQUIP.ENHANCEMENT_BUTTON" }
        }
        CrestButtons {
            primary: !mount.visible

            Button { id: mount; objectName: "mountBtn"; key: "EQUIP.MOUNT"; primary: true; implicitHeight: 100; implicitWidth: 190 }
            Button { objectName: "unmountBtn"; key: "EQUIP.UNMOUNT"; implicitHeight: 100; implicitWidth: 190 }
        }
    }
    // Outside the dialog, whose height changes from piece to piece, so that they stay under the finger.
    IconButton { objectName: "prevBtn"; icon: "arrow"; mirror: true; color: Theme.sky; anchors { left: parent.left; verticalCenter: parent.verticalCenter } }
    IconButton { objectName: "nextBtn"; icon: "arrow"; color: Theme.sky; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    AutoCrestDim {}
}
