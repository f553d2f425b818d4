import kit
import "../common"
import "../hero"
import "../widgets"

VBox {
    objectName: "promotePanel"
    anchors.fill: parent

    HBox {
        Heading { objectName: "nextText"; hug: true }
        ObjHeroGradeGrid { objectName: "nextGradeGrid"; size: 44 }
        Spacer {}
        UIObjEnum { objectName: "pureSoulEnum"; implicitWidth: 190 }
    }
    AbilityCard {}
    Section { key: "KNIGHT.STATS" }
    StatLines {}
    Spacer {}
    Caption { objectName: "promoteHint"; key: "CAPTAIN.PROMOTE_HINT" }
    HBox {
        Spacer {}
        CostButton { objectName: "promoteBtn"; key: "KNIGHT.TAB_PROMOTE"; primary: true; implicitWidth: 340 }
        Spacer {}
    }
}
