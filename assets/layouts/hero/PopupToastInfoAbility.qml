import kit
import "../common"

Dialog {
    titleKey: "KNIGHT.ABILITY"

    ObjHeroGradeGrid { objectName: "gradeObj"; size: 44 }
    AbilityCard { tappable: false; FootnoteList {} }
}
