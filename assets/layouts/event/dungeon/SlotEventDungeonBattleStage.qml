import kit

// One floor of the event dungeon. Looks: 0 locked, 1 reachable, 2 chosen.
CardButton {
    id: floor

    property int look: 0

    implicitHeight: 88
    selected: look === 2
    row: true

    Icon { name: floor.look === 0 ? "lock" : "icon/tower"; size: 44; grey: floor.look === 0 }
    Label { objectName: "nameText"; align: Qt.AlignLeft }
}
