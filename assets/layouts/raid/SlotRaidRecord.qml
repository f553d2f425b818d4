import kit

// One raid the player fought in: who summoned it, and how it stands.
CardButton {
    objectName: "thisBtn"
    padding: 8

    HBox {
        Well {
            implicitWidth: 64
            implicitHeight: 64

            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 2 } }
            Icon { objectName: "captainLoadingObj"; name: "icon/hourglass"; size: 30; anchors.centerIn: parent }
        }
        Heading { objectName: "captainNameText"; align: Qt.AlignLeft }
        Label { objectName: "captainLevelText"; hug: true }
        Badge { objectName: "guildMemberObj"; key: "RAID.GUILD_MATE"; color: Theme.green }
        Looks {
            objectName: "raidStateType"
            Layout.fillWidth: false

            Badge { key: "RAID.RUNNING"; color: Theme.sky }
            Badge { key: "RAID.ENDED"; color: Theme.slate }
        }
    }
    RaidBattleCard { objectName: "uiRaidBattleInfo"; compact: true }
}
