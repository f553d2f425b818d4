import kit

// Looks: 0 buyable, 2 sold out or owned.
Card {
    id: slot

    property int look: 0

    objectName: "skinPackage"
    implicitWidth: 320
    padding: Theme.tight + 2

    Group {
        implicitHeight: 180
        Layout.fillWidth: true

        Icon { objectName: "mainImgLoadingObj"; name: "resultreward/icon_resultitem_30010"; size: 96; anchors.centerIn: parent; color: Theme.sky }
        Icon { objectName: "bannerImage"; anchors.fill: parent; fit: Picture.Cover; radius: 20 }
        IconButton { objectName: "illustBtn"; icon: "search"; size: 64; anchors { right: parent.right; top: parent.top; margins: Theme.tight } }
        // Made only for a package sold out or owned.
        Loader { active: slot.look === 2; anchors.fill: parent; sourceComponent: Veil { icon: "check"; key: "INAPP.SOLD_OUT" } }
    }
    CostButton { objectName: "buyBtn"; key: "COMMON.PURCHASE"; available: slot.look === 0 }
}
