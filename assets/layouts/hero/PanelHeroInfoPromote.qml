import kit
import "../common"
import "../widgets"

VBox {
    objectName: "promotePanel"
    anchors.fill: parent

    HBox {
        NextGrade {}
        UIObjEnum { objectName: "soulEnum" }
    }
    AbilityCard {}
    Section { key: "KNIGHT.BASE_STATS" }
    StatLines {}
    Caption { objectName: "pageFiguresText" }
    Spacer {}
    Caption { key: "KNIGHT.PROMOTE_HINT"; visible: price.text !== "-" }
    Spacer {}
    HBox {
        Captioned { key: "KNIGHT.CARRYING_EFFECT"; CarryingEffectButton {} }
        Button { objectName: "promoteBtn"; primary: true; implicitWidth: 320; implicitHeight: 100 }
        VBox {
            spacing: 2

            ObjSoul { objectName: "objSoul"; size: 80 }
            Price { id: price; objectName: "haveSoulText" }
        }
    }
}
