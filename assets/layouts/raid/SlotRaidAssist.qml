import kit

// Another player's raid that is open for help.
CardButton {
    id: slot

    // Plain, selected, being fought, being fought and selected.
    property int look: 0

    objectName: "thisBtn"
    padding: 6
    selected: look % 2 === 1

    HBox {
        Well {
            implicitWidth: 60
            implicitHeight: 60

            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 2 } }
            Icon { objectName: "captainLoadingObj"; name: "icon/hourglass"; size: 28; anchors.centerIn: parent }
        }
        Heading { objectName: "captainNameText"; align: Qt.AlignLeft }
        Label { objectName: "captainLevelText"; hug: true }
        Badge { objectName: "guildMemberObj"; key: "RAID.GUILD_MATE"; color: Theme.green }
        Label { objectName: "battleCountText"; hug: true; color: Theme.gold }
        Icon { objectName: "selectObj"; name: "check"; size: 36; color: Theme.green }
    }
    RaidBattleCard { objectName: "uiRaidBattleInfo"; compact: true }
}
