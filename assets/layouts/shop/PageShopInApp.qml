import kit
import "../widgets"

Page {
    titleKey: "INAPP.SHOP_TITLE"
    header: HBox {
        UIObjEnum { objectName: "mileageEnumObj"; implicitWidth: 150 }
        UIObjEnum { objectName: "redDiaEnumObj"; implicitWidth: 150 }
        UIObjEnum { objectName: "cashEnumObj"; implicitWidth: 160 }
    }

    ToggleGroup {
        objectName: "tabs"
        Tab { objectName: "Limit"; key: "INAPP.TAB_LIMIT"; icon: "clock" }
        Tab { objectName: "Package"; key: "INAPP.TAB_PACKAGE"; icon: "gift" }
        Tab { objectName: "Special"; key: "INAPP.TAB_SPECIAL"; icon: "star" }
        Tab { objectName: "Cash"; key: "INAPP.TAB_CASH"; icon: "resultreward/icon_resultitem_0" }
    }
    VBox {
        objectName: "packagePanel"
        Layout.fillHeight: true

        List { objectName: "scroll"; slot: SlotShopInAppPackage {} emptyKey: "INAPP.EMPTY" }
    }
    Scroll {
        objectName: "cashPanel"
        Layout.fillHeight: true

        VBox { objectName: "groups"; slot: SlotNewInAppItemGroup { objectName: "group" } }
    }
    Button { objectName: "mileageShopBtn"; key: "INAPP.MILEAGE_SHOP"; icon: "resultreward/icon_resultitem_1300"; wide: true }
}
