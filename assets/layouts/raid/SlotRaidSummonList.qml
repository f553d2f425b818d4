import kit

// One raid that the player summoned, open to others or ended.
CardButton {
    id: slot

    // Plain, gold, selected.
    property int look: 0

    objectName: "thisBtn"
    padding: 6
    selected: look === 2

    RaidBattleCard { objectName: "uiRaidBattleInfo"; compact: true }
    Looks {
        objectName: "battleStateType"
        Layout.alignment: Qt.AlignRight

        Badge { key: "RAID.RUNNING"; color: Theme.sky }
        Badge { key: "RAID.ENDED"; color: Theme.green }
    }
    overlay: Badge { visible: slot.look === 1; key: "RAID.GOLD_BOSS"; color: Theme.amber; anchors { left: parent.left; top: parent.top; margins: -6 } }
}
