import kit

Dialog {
    titleKey: "INAPP.PURCHASE_TITLE"

    Showcase {
        implicitHeight: 200
        Icon { objectName: "iconImage"; size: 160; anchors.centerIn: parent }
    }
    Body { objectName: "descText" }
    HBox {
        Layout.fillWidth: false
        Icon { name: "resultreward/icon_resultitem_1300"; size: 36 }
        Label { key: "INAPP.MILEAGE"; hug: true }
        Label { objectName: "mileageText"; hug: true; color: Theme.gold }
    }
    Caption { objectName: "infoText" }
    CostButton {
        objectName: "buyBtn"
        key: "COMMON.PURCHASE"
        Icon { objectName: "redDiaImage"; size: 30; x: 20; y: parent.height - 48 }
    }
}
