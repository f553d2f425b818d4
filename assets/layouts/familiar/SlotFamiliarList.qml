import kit

// A familiar of the picker (SlotFamiliarList). Looks: 0 owned, 1 owned and with the party, 2 not owned.
Tappable {
    id: slot

    property int look: 2

    // Three to a row of the picker's list.
    implicitWidth: 180
    implicitHeight: 250

    CardFace { anchors.fill: parent; selected: slot.look === 1 }
    Item {
        id: frame

        // The tier less one, or 4 once it has transcended.
        property int look: 0

        objectName: "viewTypeSetting"
        anchors.fill: parent
    }
    Item {
        id: icon

        // 1 not owned, 2 owned.
        property int look: 1

        objectName: "iconTypeSetting"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
        width: 150
        height: 150

        ItemSlot {
            objectName: "iconImage"
            portrait: true
            tappable: false
            size: 150
            grade: frame.look + 1
            grey: icon.look === 1
        }
        Icon { objectName: "attributeImage"; size: 40; anchors { left: parent.left; top: parent.top; margins: -6 } }
        RedDot { objectName: "reddot" }
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.tight }
        spacing: 2

        ObjFamiliarGrade { objectName: "objFamiliarGrade"; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.tight

            Label { objectName: "levelText"; visible: slot.look !== 2; hug: true; size: Theme.smallSize }
            Icon { name: "icon/soul"; size: 26 }
            Label { objectName: "soulAmountText"; hug: true; size: Theme.smallSize }
        }
    }
    // Over the foot of the portrait, clear of the attribute in its corner.
    Badge { objectName: "withPartyBadge"; key: "FAMILIAR.WITH_PARTY"; visible: slot.look === 1; color: Theme.green; anchors { horizontalCenter: icon.horizontalCenter; bottom: icon.bottom; bottomMargin: 6 } }
}
