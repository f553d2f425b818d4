import kit

// One floor of a difficulty: its ghost boss and whether it can be fought. Looks: 0 cleared, 1 open, 2 chosen, 3 locked.
// The chosen floor is the lightest of all, so that an open one never looks chosen beside it.
CardButton {
    id: floor

    property int look: 3

    objectName: "battleBtn"
    selected: look === 2
    color: look === 2 ? Qt.lighter(Theme.dusk, 1.4) : Theme.dusk
    Layout.fillHeight: false

    Looks {
        objectName: "difficultyType"
        Layout.fillWidth: false
        Badge { key: "SOULDUNGEON.DIFFICULTY_NORMAL"; color: Theme.green }
        Badge { key: "SOULDUNGEON.DIFFICULTY_HARD"; color: Theme.sky }
        Badge { key: "SOULDUNGEON.DIFFICULTY_VERYHARD"; color: Theme.violet }
        Badge { key: "SOULDUNGEON.DIFFICULTY_HELL"; color: Theme.red }
    }
    Icon { id: boss; objectName: "bossImage"; size: 120; radius: 16; grey: floor.look === 0 || floor.look === 3 }
    Heading { objectName: "nameText" }
    // Says in words whether the floor is chosen, since beside locked floors an open one looks lit. Every card keeps its
    // room, so that the cards stay alike.
    Caption {
        key: floor.look === 2 ? "SOULDUNGEON.CHOSEN" : "SOULDUNGEON.TAP_TO_CHOOSE"
        color: floor.look === 2 ? Theme.gold : Theme.mist
        opacity: floor.look === 1 || floor.look === 2 ? 1 : 0
    }
    SmallButton { objectName: "detailBtn"; key: "SOULDUNGEON.ENEMY_INFO"; icon: "info"; color: Theme.dusk }

    // Each veil is made only for a floor of its look.
    overlay: [
        Loader { active: floor.look === 3; anchors.fill: parent; sourceComponent: Veil {} },
        Loader { active: floor.look === 0; anchors.fill: parent; sourceComponent: Veil { icon: "check"; key: "SOULDUNGEON.CLEARED_MARK"; markOn: boss } },
        Burst { objectName: "unlockEff"; anchors.centerIn: parent; visible: false }
    ]
}
