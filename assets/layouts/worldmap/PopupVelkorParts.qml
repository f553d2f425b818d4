import kit
import "../widgets"

Dialog {
    titleKey: "VELKORPARTS.TITLE"
    frameHeight: 1040

    HBox {
        Spacer {}
        UIObjEnum { objectName: "core" }
    }
    List { objectName: "scroll"; columns: 3; slot: SlotVelkorParts {} }
}
