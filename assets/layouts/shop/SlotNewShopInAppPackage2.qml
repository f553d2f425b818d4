import kit

// Looks: 0 on sale, 1 locked by its objective, 2 bought out.
Card {
    id: slot

    property int look: 0

    objectName: "package2"
    padding: Theme.tight + 2
    Layout.fillWidth: true

    Group {
        implicitHeight: 180
        Layout.fillWidth: true

        Icon { objectName: "mainImgLoadingObj"; name: "cloud"; size: 96; anchors.centerIn: parent; color: Theme.sky }
        Icon { objectName: "bannerImage"; anchors.fill: parent; fit: Picture.Cover; radius: 20 }
        Badge { objectName: "lableObj"; text: lable.text; anchors { left: parent.left; top: parent.top; margins: Theme.tight } }
        Label { id: lable; objectName: "lableText"; visible: false }
        Veil { objectName: "objectiveText"; visible: slot.look === 1; icon: "lock" }
        // Made only for a package bought out.
        Loader { active: slot.look === 2; anchors.fill: parent; sourceComponent: Veil { icon: "check"; key: "INAPP.SOLD_OUT" } }
    }
    HBox {
        HBox {
            objectName: "infoObj"
            Layout.fillWidth: false
            Icon { name: "gift"; size: 34 }
            Label { objectName: "countText"; hug: true }
        }
        Spacer {}
        CostButton {
            objectName: "buyBtn"
            key: "COMMON.PURCHASE"
            implicitWidth: 230
            available: slot.look === 0
            Icon { objectName: "redDiaIcon"; size: 30; x: 20; y: parent.height - 48 }
        }
    }
}
