import kit
import "../widgets"

// The three transcendence effects of a familiar at its last grade, raised with its own souls.
Dialog {
    titleKey: "FAMILIAR.TRANSCEND"

    HBox {
        Spacer {}
        UIObjEnum { objectName: "uiObjEnum"; implicitWidth: 200 }
    }
    VBox {
        objectName: "effects"

        Repeater {
            model: 3

            SlotFamiliarTranscendEffect { objectName: String(index) }
        }
    }
}
