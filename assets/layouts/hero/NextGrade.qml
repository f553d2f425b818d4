import kit
import "../common"

HBox {
    Heading { objectName: "nextGradeText"; hug: true; visible: text !== "" }
    ObjHeroGradeGrid { objectName: "nextGradeGrid"; size: 44 }
    Spacer {}
}
