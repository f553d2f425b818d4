import kit

// One fighter of a raid, by the damage dealt.
Card {
    id: slot

    // Plain, or the first three places.
    property int look: 0

    row: true
    padding: 8
    Layout.fillWidth: true

    Item {
        implicitWidth: 56
        implicitHeight: 56

        Icon { visible: slot.look > 0; name: "icon/medal"; size: 52; anchors.centerIn: parent; color: [Theme.gold, Theme.gold, Theme.mist, Theme.leather][slot.look] }
        Heading { objectName: "rankText"; anchors.centerIn: parent; hug: true }
    }
    Well {
        implicitWidth: 72
        implicitHeight: 72

        Figure { objectName: "captainSD"; anchors { fill: parent; margins: 2 } }
        Icon { objectName: "captainLoadingObj"; name: "icon/hourglass"; size: 30; anchors.centerIn: parent }
    }
    VBox {
        spacing: 0

        HBox {
            Heading { objectName: "captainNameText"; align: Qt.AlignLeft }
            Badge { objectName: "myObj"; key: "ARENA.ME"; color: Theme.green }
            Badge { objectName: "guildMemberObj"; key: "RAID.GUILD_MATE"; color: Theme.sky }
        }
        HBox {
            Caption { objectName: "captainLevelText"; hug: true }
            Caption { objectName: "tagText"; align: Qt.AlignLeft }
        }
    }
    VBox {
        spacing: 0
        Layout.fillWidth: false
        implicitWidth: 130

        Label { objectName: "damageText"; align: Qt.AlignRight; color: Theme.gold }
        Caption { objectName: "battleCountText"; align: Qt.AlignRight }
        HBox {
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: false

            Icon { objectName: "heartBreakObj"; name: "icon/heart"; size: 28; color: Theme.red }
            Icon { objectName: "finishAttackObj"; name: "icon/sword"; size: 28 }
        }
    }
}
