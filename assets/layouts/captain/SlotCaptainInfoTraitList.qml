import kit

// A tier of traits. Look 1: locked until the tier below holds its stars.
Card {
    id: tier

    property int look: 0

    row: true
    padding: Theme.tight
    implicitHeight: 108

    VBox {
        spacing: 0
        implicitWidth: 210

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
