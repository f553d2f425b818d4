import kit
import "../widgets"

Page {
    titleKey: "GVG.SHOP_TITLE"
    header: UIObjEnum { objectName: "enumObj" }

    HBox {
        Icon { name: "clock"; size: 30 }
        Caption { objectName: "timeText"; hug: true }
        Caption { objectName: "durationText"; align: Qt.AlignRight }
    }
    List { objectName: "scroll"; slot: SlotGVGShop {} columns: 2; Layout.fillHeight: true }
}
