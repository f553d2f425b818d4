import kit

// Period looks: 0 always, 1 daily, 2 weekly, 3 monthly, 4 limited, 5 first purchase.
Card {
    id: slot

    // The class sizes the picture; the card grows with one larger than the usual 174 by 124.
    implicitWidth: Math.max(212, icon.width + 2 * padding)
    padding: Theme.tight
    Layout.fillWidth: false

    Group {
        implicitHeight: Math.max(130, icon.height + 6)
        Layout.fillWidth: true

        Icon { id: icon; objectName: "iconImage"; size: 124; width: 174; anchors.centerIn: parent }
        Badge {
            id: period
            objectName: "periodSetting"
            property int look: 0
            visible: look !== 0
            key: ["", "INAPP.PERIOD_DAILY", "INAPP.PERIOD_WEEKLY", "INAPP.PERIOD_MONTHLY", "INAPP.PERIOD_LIMITED", "INAPP.PERIOD_FIRST"][look]
            anchors { left: parent.left; top: parent.top }
        }
        Badge { objectName: "saleObj"; key: "INAPP.SALE"; anchors { right: parent.right; top: parent.top } }
        // Over the picture only, so that the name and the count stay readable.
        Veil { objectName: "dimObj"; icon: "check"; key: "INAPP.SOLD_OUT" }
    }
    Label { objectName: "nameText"; size: Theme.smallSize }
    // One line for what is left, kept empty where nothing is counted, so that the cards of a row stand as tall.
    Label { objectName: "countText"; size: Theme.smallSize; color: Theme.sky; visible: text !== "" || adText.text === "" }
    Label { id: adText; objectName: "adText"; size: Theme.smallSize; color: Theme.sky; visible: text !== "" }
    Group {
        implicitHeight: 100
        Layout.fillWidth: true

        CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE"; anchors.fill: parent }
        HBox {
            objectName: "redDiaObj"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: parent.width - 40
            Icon { objectName: "redDiaIcon"; size: 28 }
            Outlined { objectName: "redDiaPriceText"; size: Theme.smallSize; hug: true }
        }
        // An ad watched in place of a price.
        Icon { objectName: "adObj"; name: "ad"; size: 30; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 17 } }
    }
}
