import kit
import "../common"
import "../widgets"

Dialog {
    titleKey: "EMBLEM.CRAFT_TITLE"

    UIObjEnum { objectName: "soulSlot"; Layout.alignment: Qt.AlignRight }
    EmblemCard { objectName: "card" }
    Card {
        row: true

        Caption { key: "EMBLEM.CRAFT_DESC"; align: Qt.AlignLeft }
        IconButton { objectName: "crestInfoBtn"; icon: "info"; bare: true; scale: 0.7 }
    }
    ObjAwakenSoul { objectName: "soulObj" }
    Button { objectName: "craftBtn"; key: "EMBLEM.CRAFT"; primary: true }
}
