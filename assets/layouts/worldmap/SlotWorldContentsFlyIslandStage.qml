import kit

// One floor of an island. Looks: 0 locked, 1 playable, 2 chosen.
CardButton {
    id: floor

    property int look: 0

    objectName: "thisBtn"
    implicitHeight: 84
    selected: look === 2
    row: true

    Icon { name: floor.look === 0 ? "lock" : "icon/island"; size: 44 }
    Label { objectName: "nameText"; align: Qt.AlignLeft; color: floor.look === 0 ? Theme.mist : Theme.cream }
}
