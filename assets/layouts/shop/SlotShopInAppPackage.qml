import kit

// Looks: 0 on sale, 1 locked by its objective, 2 bought out.
Card {
    id: slot

    property int look: 0

    padding: Theme.tight + 2

    Group {
        implicitHeight: 230
        Layout.fillWidth: true

        Icon { objectName: "loadingObj"; name: "cloud"; size: 96; anchors.centerIn: parent; color: Theme.sky }
        Icon { objectName: "bannerImage"; anchors.fill: parent; fit: Picture.Cover; radius: 20 }
        Outlined { objectName: "titleText"; anchors { left: parent.left; right: infoBtn.left; top: parent.top; margins: Theme.gap } align: Qt.AlignLeft }
        IconButton { id: infoBtn; objectName: "infoBtn"; icon: "info"; size: 64; anchors { right: parent.right; top: parent.top; margins: Theme.tight } }
        IconButton { objectName: "illustBtn"; icon: "search"; size: 64; anchors { right: parent.right; top: infoBtn.bottom; margins: Theme.tight } }
        Veil { objectName: "objectiveText"; visible: slot.look === 1; icon: "lock" }
        // Made only for a package bought out.
        Loader { active: slot.look === 2; anchors.fill: parent; sourceComponent: Veil { icon: "check"; key: "INAPP.SOLD_OUT" } }
        // Over the veils: a monthly card that is bought out still counts its days.
        HBox {
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
            width: parent.width - 2 * Theme.gap
            Icon { name: "clock"; size: 30; visible: endText.text !== "" }
            Outlined { id: endText; objectName: "limitTimeText"; size: Theme.smallSize; align: Qt.AlignLeft }
        }
    }
    HBox {
        HBox {
            objectName: "infoObj"
            Layout.fillWidth: false
            Icon { name: "gift"; size: 34 }
            Label { objectName: "countText"; align: Qt.AlignLeft; hug: true }
        }
        Spacer {}
        // A card sells for money or for rubies: the two buttons share one place, so that a card that shows the other
        // one than its slot showed before moves nothing.
        Item {
            implicitWidth: 230
            implicitHeight: 100

            CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE"; anchors.fill: parent; available: slot.look === 0 }
            CostButton {
                objectName: "redDiaBtn"
                key: "COMMON.PURCHASE"
                anchors.fill: parent
                available: slot.look === 0
                Icon { objectName: "redDiaIcon"; size: 30; x: 20; y: parent.height - 48 }
            }
        }
    }
}
