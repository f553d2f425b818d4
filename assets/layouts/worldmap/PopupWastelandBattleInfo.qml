import kit
import "../party"
import "../common"

Dialog {
    titleKey: "WASTELAND.BEST_RECORD"
    frameHeight: 1100

    HBox {
        Heading { objectName: "levelText"; hug: true }
        Spacer {}
        Label { key: "WASTELAND.TOTAL_DAMAGE"; hug: true }
        Heading { objectName: "totalDamageText"; hug: true; color: Theme.red }
    }
    HBox {
        Card {
            Caption { key: "WASTELAND.BEST_DEALER" }
            SlotFormationPos { objectName: "bestPosition" }
            ObjHeroGradeGrid { objectName: "bestGrade"; size: 22 }
            Label { objectName: "bestDamageText"; color: Theme.red }
        }
        Card {
            Caption { key: "WASTELAND.TOP_DAMAGE" }
            SlotFormationPos { objectName: "topPosition" }
            ObjHeroGradeGrid { objectName: "topGrade"; size: 22 }
            Label { objectName: "topDamageText"; color: Theme.red }
        }
    }
    VBox {
        objectName: "rowList"
        spacing: 4
        SlotWastelandBattleInfo { objectName: "row0" }
        SlotWastelandBattleInfo { objectName: "row1" }
        SlotWastelandBattleInfo { objectName: "row2" }
        SlotWastelandBattleInfo { objectName: "row3" }
        SlotWastelandBattleInfo { objectName: "row4" }
        SlotWastelandBattleInfo { objectName: "row5" }
    }
}
