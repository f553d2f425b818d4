import kit
import "../shop"

// The in-app packages that an event sells.
VBox {
    objectName: "packagePanel"
    anchors.fill: parent

    HBox {
        Layout.fillWidth: false
        spacing: 4

        Icon { name: "clock"; size: 30 }
        Label { key: "EVENT.SHOP_CLOSES_IN"; hug: true }
        Label { objectName: "refreshTimeText"; hug: true; color: Theme.gold }
    }
    Scroll {
        Layout.fillHeight: true

        VBox { objectName: "eventTr"; slot: SlotNewPackageGroup { objectName: "group" } }
    }
    Caption { objectName: "emptyObj"; key: "EVENT.PACKAGE_EMPTY" }
}
