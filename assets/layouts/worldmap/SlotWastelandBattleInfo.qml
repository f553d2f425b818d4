import kit
import "../party"
import "../common"

// One position of the best run.
Card {
    row: true
    padding: Theme.tight

    SlotFormationPos { objectName: "position"; size: 72 }
    VBox {
        spacing: 0
        Label { objectName: "nameText"; align: Qt.AlignLeft }
        Caption { objectName: "levelText"; align: Qt.AlignLeft }
    }
    ObjHeroGradeGrid { objectName: "grade"; size: 22 }
}
