import kit
import "../hero"

Dialog {
    titleKey: "RELATIONSHIP.STATUS_TITLE"

    Showcase { Icon { name: "menu/bonds"; size: 130; anchors.centerIn: parent } }
    Caption { key: "RELATIONSHIP.STATUS_DESC" }
    VBox {
        objectName: "stats"
        Repeater { model: ["Atk", "MaxHp", "Def", "Penetration"]; SlotStatLevel { objectName: modelData } }
    }
}
