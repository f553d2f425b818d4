import kit

// A tier of traits. Look 1: locked until the tier below holds its stars.
Card {
    id: tier

    property int look: 0

    row: true
    padding: Theme.tight
    implicitHeight: 108

    VBox {
        // As wide in every tier, whatever its texts, so that the traits of all tiers stand in columns.
        spacing: 0
        Layout.preferredWidth: 250
        Layout.minimumWidth: 250
        Layout.maximumWidth: 250

        Label { objectName: "tierNameText"; align: Qt.AlignLeft }
        HBox {
            spacing: 4

            Icon { name: tier.look ? "lock" : "star"; size: 28 }
            Label { objectName: "tierStarText"; hug: true; size: Theme.smallSize }
            Spacer {}
        }
        Caption { objectName: "unlockInfoText"; align: Qt.AlignLeft; size: Theme.smallSize; visible: text !== "" }
    }
    HBox {
        objectName: "traits"
        opacity: tier.look ? 0.5 : 1

        SlotCaptainInfoTrait { objectName: "trait0" }
        SlotCaptainInfoTrait { objectName: "trait1" }
    }
    Spacer {}
}
