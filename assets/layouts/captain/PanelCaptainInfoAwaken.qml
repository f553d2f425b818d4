import kit
import "../common"
import "../hero"
import "../widgets"

VBox {
    objectName: "awakenPanel"
    anchors.fill: parent

    HBox {
        spacing: Theme.tight

        NextGrade {}
        UIObjEnum { objectName: "pureSoulObj"; implicitWidth: 140 }
        UIObjEnum { objectName: "awakenStoneObj"; implicitWidth: 140 }
    }
    HBox {
        AbilityCard { tappable: false }
        Captioned { key: "KNIGHT.SKILL"; Layout.fillWidth: false; ObjSpecialAbility { objectName: "skillBtn"; look: 2 } }
    }
    Section { key: "CAPTAIN.AWAKEN_FIGURES" }
    StatLines {}
    Spacer {}
    VBox {
        objectName: "awakenObj"

        HBox {
            spacing: 24
            Layout.fillWidth: false

            VBox {
                spacing: Theme.tight

                ItemSlot { icon: "resultreward/icon_resultitem_102"; size: 84; grade: 3; tappable: false }
                Price { objectName: "needAwakenStoneText" }
            }
            VBox {
                spacing: Theme.tight

                ItemSlot { icon: "resultreward/icon_resultitem_104"; size: 84; grade: 4; tappable: false }
                Price { objectName: "needPureSoulText" }
            }
            AwakenMaterial { objectName: "slotAwakenSelect1" }
            AwakenMaterial { objectName: "slotAwakenSelect2" }
        }
    }
    HBox {
        SmallButton { objectName: "awakenBattleBtn"; key: "CAPTAIN.AWAKEN_BATTLE"; icon: "icon/swords"; implicitWidth: 220 }
        Button { objectName: "awakenBtn"; key: "KNIGHT.TAB_AWAKEN"; primary: true; implicitWidth: 300; implicitHeight: 100 }
    }
}
