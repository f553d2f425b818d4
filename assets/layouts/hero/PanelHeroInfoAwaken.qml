import kit
import "../common"
import "../widgets"

VBox {
    objectName: "awakenPanel"
    anchors.fill: parent

    HBox {
        spacing: Theme.tight

        NextGrade {}
        UIObjEnum { objectName: "soulEnum"; implicitWidth: 140 }
        UIObjEnum { objectName: "awakenEnum"; implicitWidth: 140 }
    }
    HBox {
        AbilityCard {}
        Captioned { key: "KNIGHT.SKILL"; Layout.fillWidth: false; ObjSpecialAbility { objectName: "skillBtn"; look: 2 } }
    }
    Section { key: "KNIGHT.BASE_STATS" }
    StatLines {}
    Spacer {}
    Looks {
        objectName: "soulObj"

        VBox {
            HBox {
                spacing: 36
                Layout.fillWidth: false

                VBox {
                    spacing: Theme.tight

                    ItemSlot { icon: "resultreward/icon_resultitem_102"; size: 84; grade: 3; tappable: false }
                    Price { objectName: "awakenStoneCountText" }
                }
                ObjAwakenSoul { objectName: "awakenHeroSoul"; size: 84 }
                AwakenMaterial { objectName: "slotAwakenSelect1" }
                AwakenMaterial { objectName: "slotAwakenSelect2" }
            }
            Button { objectName: "awakenBtn"; key: "KNIGHT.TAB_AWAKEN"; primary: true; implicitWidth: 320; implicitHeight: 100 }
        }
        Showcase { Heading { key: "KNIGHT.AWAKEN_COMPLETE"; anchors.centerIn: parent } }
    }
}
