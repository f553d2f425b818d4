import kit
import "../common"

Dialog {
    titleKey: "CAPTAIN.EQUIP_TITLE"

    HBox {
        ItemSlot {
            size: 140
            portrait: true
            tappable: false
            color: Theme.violet

            Icon { objectName: "equipImage"; anchors.centerIn: parent; size: 126 }
        }
        VBox {
            spacing: Theme.tight

            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            ObjHeroGradeGrid { objectName: "gradeObj"; size: 32; Layout.alignment: Qt.AlignLeft }
        }
    }
    StatRow { objectName: "mainStatSlot" }
    StatRow { objectName: "subStatSlot1" }
    StatRow { objectName: "subStatSlot2" }
    Section { key: "CAPTAIN.EQUIP_OWN_EFFECT" }
    Body { objectName: "ownEffectText"; align: Qt.AlignLeft }
    Section { key: "CAPTAIN.EQUIP_WEAR_EFFECT" }
    Body { objectName: "wearEffectText"; align: Qt.AlignLeft }
    HBox {
        Spacer {}
        Button { objectName: "mountBtn"; key: "EQUIP.MOUNT"; primary: true }
        Button { objectName: "unmountBtn"; key: "EQUIP.UNMOUNT" }
        Spacer {}
    }
}
