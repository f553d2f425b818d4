import kit

Dialog {
    id: popup

    // The four pages of the notice.
    property int look: 0

    titleKey: "GVG.PACKAGE_TITLE"

    Looks {
        look: popup.look

        VBox { Icon { name: "icon/shop"; size: 140 } Body { key: "GVG.PACKAGE_1" } }
        VBox { Icon { name: "icon/ticket"; size: 140 } Body { key: "GVG.PACKAGE_2" } }
        VBox { Icon { name: "icon/chest"; size: 140 } Body { key: "GVG.PACKAGE_3" } }
        VBox { Icon { name: "icon/cauldron"; size: 140 } Body { key: "GVG.PACKAGE_4" } }
    }
    HBox {
        Layout.fillWidth: false

        IconButton { objectName: "leftBtn"; icon: "arrow"; mirror: true }
        Label { objectName: "numText"; implicitWidth: 80 }
        IconButton { objectName: "rightBtn"; icon: "arrow" }
    }
    Button { objectName: "confirmBtn"; key: "GVG.PACKAGE_GO"; primary: true }
}
