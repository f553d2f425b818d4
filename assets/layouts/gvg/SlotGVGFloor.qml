import kit

// One floor: locked, open, or chosen.
CardButton {
    id: slot

    property int look: 0

    objectName: "thisBtn"
    padding: 8
    selected: look === 2

    HBox {
        Icon { name: slot.look === 0 ? "lock" : "icon/tower"; size: 34 }
        Label { objectName: "floorText"; align: Qt.AlignLeft; opacity: slot.look === 0 ? 0.5 : 1 }
    }
}
