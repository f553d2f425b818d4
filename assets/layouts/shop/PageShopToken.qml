import kit
import "../widgets"

Page {
    titleKey: "STORE.TITLE"
    header: UIObjEnum { objectName: "objEnum"; implicitWidth: 170 }

    ToggleGroup {
        objectName: "tabs"
        Tab { objectName: "WorldMap1"; key: "STORE.TAB_WORLD_MAP1" }
        Tab { objectName: "WorldMap2"; key: "STORE.TAB_WORLD_MAP2" }
        Tab { objectName: "Guild"; key: "STORE.TAB_GUILD" }
        Tab { objectName: "Friend"; key: "STORE.TAB_FRIEND" }
        Tab { objectName: "Cash"; key: "STORE.TAB_CASH" }
    }
    ToggleGroup {
        objectName: "panel1"
        Tab { objectName: "Arena"; key: "STORE.TAB_ARENA"; icon: "resultreward/icon_resultitem_601" }
        Tab { objectName: "StarryCoast"; key: "STORE.TAB_STARRY_COAST"; icon: "resultreward/icon_resultitem_1702" }
    }
    ToggleGroup {
        objectName: "panel2"
        Tab { objectName: "SoulDungeon"; key: "STORE.TAB_SOUL_DUNGEON"; icon: "resultreward/icon_resultitem_701" }
        Tab { objectName: "Tower"; key: "STORE.TAB_TOWER"; icon: "resultreward/icon_resultitem_801" }
    }
    HBox {
        objectName: "dailyTimeObj"
        Layout.fillWidth: false

        Icon { name: "clock"; size: 30 }
        Label { key: "STORE.RESTOCK"; hug: true }
        Label { objectName: "dailyTimeText"; hug: true; color: Theme.gold }
    }
    List { objectName: "scroll"; columns: 3; slot: SlotShopToken {} emptyKey: "INAPP.EMPTY" }
}
