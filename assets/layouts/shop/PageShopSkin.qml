import kit
import "../widgets"

Page {
    titleKey: "SKIN.SHOP_TITLE"

    ToggleGroup {
        Tab { objectName: "skinPanelToggle"; key: "SKIN.TAB_COSTUMES"; isOn: true }
    }
    VBox {
        objectName: "skinPanel"
        Layout.fillHeight: true

        HBox {
            Spacer {}
            UIObjEnum { objectName: "cashEnumObj"; implicitWidth: 200 }
            UIObjEnum { objectName: "ticketEnumObj"; implicitWidth: 170 }
        }
        ToggleGroup {
            Tab { objectName: "skinToggle"; key: "SKIN.TAB_KNIGHTS"; icon: "resultreward/icon_resultitem_30010"; isOn: true }
            Tab { objectName: "costumeToggle"; key: "SKIN.TAB_CAPTAIN"; icon: "resultreward/icon_resultitem_1101" }
        }
        UIObjFilter { objectName: "filter" }
        List { objectName: "scroll"; columns: 2; slot: SlotShopSkin {} emptyKey: "SKIN.EMPTY" }
    }
}
