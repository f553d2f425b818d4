import kit
import "../widgets"

Dialog {
    titleKey: "COAST.RESEARCH_TITLE"
    frameHeight: 1080

    HBox {
        Spacer {}
        UIObjEnum { objectName: "coastCoin" }
    }
    List { objectName: "scroll"; slot: SlotStarryCoastResearch {} }
}
