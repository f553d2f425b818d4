import kit
import "../widgets"

Dialog {
    titleKey: "ENGINE.PARTS_BUY_TITLE"
    frameWidth: 600

    UIObjEnum { objectName: "metalEnum"; Layout.alignment: Qt.AlignRight }
    ItemSlot { objectName: "partsImage"; size: 140; grade: 2; tappable: false }
    Heading { objectName: "nameText" }
    StatRow { objectName: "countText"; key: "ENGINE.PARTS_PIECES" }
    CountSlider { objectName: "countSlider" }
    CostButton { objectName: "buyBtn"; key: "ENGINE.PARTS_BUY" }
}
