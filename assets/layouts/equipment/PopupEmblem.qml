import kit
import "../reward"
import "../widgets"

Item {
    anchors.fill: parent

    Dialog {
        titleKey: "EMBLEM.TITLE"
        spacing: Theme.gap

        HBox {
            UIObjEnum { objectName: "soulEnum" }
            UIObjEnum { objectName: "materialEnum" }
            UIObjEnum { objectName: "orbEnum" }
        }
        EmblemCard { objectName: "card" }
        Card {
            row: true
            padding: Theme.gap

            SlotResultReward { objectName: "soulSlot"; size: 88 }
            SlotResultReward { objectName: "materialSlot1"; size: 88 }
            Button { objectName: "reinforceBtn"; primary: true; wide: true }
            IconButton { objectName: "reinforceInfoBtn"; icon: "info"; bare: true; scale: 0.7 }
        }
        CrestPresets {}
        EmblemCrests {}
        CrestButtons { primary: false }
    }
    AutoCrestDim {}
}
