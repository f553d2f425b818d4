import kit
import "../widgets"

Page {
    titleKey: "INAPP.SHOP_TITLE"
    header: HBox {
        objectName: "objEnum"
        UIObjEnum { objectName: "objSkinEnum"; implicitWidth: 150 }
        UIObjEnum { objectName: "objCashEnum"; implicitWidth: 170 }
    }

    ToggleGroup {
        objectName: "tabs"
        Tab { objectName: "Special"; key: "INAPP.TAB_SPECIAL"; isOn: true }
        Tab { objectName: "Package"; key: "INAPP.TAB_PACKAGE" }
        Tab { objectName: "Cash"; key: "INAPP.TAB_CASH" }
        Tab { objectName: "Limit"; key: "INAPP.TAB_LIMIT" }
    }
    HBox {
        Layout.fillWidth: false
        Icon { name: "clock"; size: 30 }
        Label { objectName: "dailyTimeText"; hug: true }
    }
    Scroll {
        Layout.fillHeight: true

        // In place of the priced lists, while the store cannot be reached.
        Card {
            objectName: "storeFailedObj"
            padding: 2 * Theme.margin
            Body { key: "INAPP.STORE_CONNECT_FAILED" }
            Button { objectName: "storeRetryBtn"; key: "TITLE.RETRY"; primary: true }
        }
        VBox { objectName: "packageTr"; slot: SlotNewPackageGroup { objectName: "group" } }
        Shelf { objectName: "itemTr"; perRow: 3 }
        VBox { objectName: "skinTr"; slot: SlotSkinGroup { objectName: "skinGroup" } }
        Card {
            objectName: "objEmpty"
            padding: 2 * Theme.margin
            Body { key: "INAPP.EMPTY" }
        }
    }
}
