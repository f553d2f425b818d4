import kit
import "../hero"

Dialog {
    titleKey: "RELATIONSHIP.STATUS_TITLE"

    Caption { key: "RELATIONSHIP.STATUS_DESC" }
    VBox {
        objectName: "stats"
        Repeater { model: ["Atk", "MaxHp", "Def", "Penetration"]; SlotStatLevel { objectName: modelData } }
    }
}
