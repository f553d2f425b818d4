import kit
import "../widgets"

Dialog {
    frameWidth: 680

    HBox {
        objectName: "core"
        spacing: Theme.margin

        ObjEngineCore { objectName: "picture"; size: 150; tappable: false }
        VBox {
            spacing: Theme.tight

            HBox {
                Heading { objectName: "levelText"; size: Theme.titleSize; align: Qt.AlignLeft }
                UIObjEnum { objectName: "metalEnum" }
            }
            StatRow { objectName: "manaEarnText"; key: "ENGINE.CORE_MANA_EARN" }
        }
    }
    Section { key: "ENGINE.PARTS_BUTTON" }
    VBox {
        objectName: "parts"
        spacing: Theme.tight

        Repeater {
            model: 5

            SlotEngineCorePartsList { objectName: index }
        }
    }
}
