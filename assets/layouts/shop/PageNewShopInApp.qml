import kit
import "../widgets"

// Five tabs, each over a panel of its own; the page shows the panel of the tab that is on.
Page {
    titleKey: "INAPP.SHOP_TITLE"
    // Over the middle of the panel, under its own tabs.
    overlay: Card {
        objectName: "objEmpty"
        width: parent.width - 2 * Theme.margin
        anchors.centerIn: parent
        padding: 2 * Theme.margin
        Body { key: "INAPP.EMPTY" }
    }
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
        Tab { objectName: "Skin"; key: "INAPP.TAB_SKIN" }
    }
    HBox {
        Layout.fillWidth: false
        Icon { name: "clock"; size: 30 }
        Label { objectName: "dailyTimeText"; hug: true }
    }
    // In place of the priced lists, while the store cannot be reached.
    Card {
        objectName: "storeFailedObj"
        padding: 2 * Theme.margin
        Body { key: "INAPP.STORE_CONNECT_FAILED" }
        Button { objectName: "storeRetryBtn"; key: "TITLE.RETRY"; primary: true }
    }

    VBox {
        objectName: "panelSpecial"
        Layout.fillHeight: true
        Scroll {
            Layout.fillHeight: true
            VBox { objectName: "packageTr"; slot: SlotNewPackageGroup { objectName: "group" } }
            Shelf { objectName: "itemTr"; perRow: 3 }
        }
    }
    VBox {
        objectName: "panelPackage"
        Layout.fillHeight: true
        ToggleGroup {
            Tab { objectName: "routineToggle"; key: "INAPP.TAB_ROUTINE"; isOn: true }
            Tab { objectName: "growthToggle"; key: "INAPP.TAB_GROWTH" }
        }
        Scroll {
            Layout.fillHeight: true
            VBox { objectName: "routineTr"; slot: SlotNewInAppItemGroup { objectName: "itemGroup" } }
            VBox { objectName: "growthTr"; slot: SlotNewPackageGroup { objectName: "group" } }
        }
    }
    VBox {
        objectName: "panelCash"
        Layout.fillHeight: true
        ToggleGroup {
            Tab { objectName: "diaToggle"; key: "INAPP.TAB_CASH"; isOn: true }
            Tab { objectName: "rewardToggle"; key: "INAPP.TAB_REWARD" }
            Tab { objectName: "mileageToggle"; key: "INAPP.TAB_MILEAGE" }
        }
        Scroll {
            id: cashScroll
            Layout.fillHeight: true
            Shelf { id: diaTr; objectName: "diaTr"; perRow: 3 }
            Shelf { id: rewardTr; objectName: "rewardTr"; perRow: 3 }
            Shelf { id: mileageTr; objectName: "mileageTr"; perRow: 3 }
            Shelf { id: mileageCustomTr; objectName: "mileageCustomTr"; perRow: 3 }
            // This panel has no empty mark of the page's.
            Card {
                visible: !diaTr.visibleChildren.length && !rewardTr.visibleChildren.length
                         && !mileageTr.visibleChildren.length && !mileageCustomTr.visibleChildren.length
                padding: 2 * Theme.margin
                Body { key: "INAPP.EMPTY" }
            }
        }
    }
    VBox {
        objectName: "panelLimit"
        Layout.fillHeight: true
        ToggleGroup {
            Tab { objectName: "pickUpToggle"; key: "INAPP.TAB_PICK_UP"; isOn: true }
            Tab { objectName: "contentsToggle"; key: "INAPP.TAB_CONTENTS" }
            Tab { objectName: "eventToggle"; key: "INAPP.TAB_EVENT" }
        }
        Scroll {
            Layout.fillHeight: true
            VBox { objectName: "pickUpTr"; slot: SlotNewPackageGroup { objectName: "group" } }
            VBox { objectName: "contentsTr"; slot: SlotNewPackageGroup { objectName: "group" } }
            VBox { objectName: "eventTr"; slot: SlotNewPackageGroup { objectName: "group" } }
        }
    }
    VBox {
        objectName: "panelSkin"
        Layout.fillHeight: true
        ToggleGroup {
            Tab { objectName: "limitToggle"; key: "SKIN.TAB_LIMITED"; isOn: true }
            Tab { objectName: "heroSkinToggle"; key: "SKIN.TAB_KNIGHTS"; icon: "resultreward/icon_resultitem_30010" }
            Tab { objectName: "captainSkinToggle"; key: "SKIN.TAB_CAPTAIN"; icon: "resultreward/icon_resultitem_1101" }
        }
        UIObjFilter { objectName: "filter" }
        Scroll {
            Layout.fillHeight: true
            VBox { objectName: "limitTr"; slot: SlotSkinGroup { objectName: "skinGroup" } }
            Shelf { objectName: "heroSkinTr"; perRow: 2; slot: SlotShopSkin { objectName: "skin" } }
            Shelf { objectName: "captainSkinTr"; perRow: 2; slot: SlotShopSkin { objectName: "skin" } }
        }
    }
}
