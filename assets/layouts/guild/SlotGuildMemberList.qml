import kit

// A member of the guild. "positionSetting" looks: 0 master, 1 deputy, 2 member.
Card {
    row: true
    padding: 8

    Tappable {
        objectName: "thisButton"
        implicitWidth: 96
        implicitHeight: 96

        Well {
            anchors.fill: parent
            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 4 } }
            Icon { objectName: "loadingObj"; name: "icon/hourglass"; size: 48; anchors.centerIn: parent }
        }
        Looks {
            objectName: "positionSetting"
            width: 40
            height: 40
            anchors { left: parent.left; top: parent.top }

            Icon { name: "icon/crown"; size: 40; color: Theme.gold }
            Icon { name: "icon/medal"; size: 40; color: Theme.mist }
            Item {}
        }
    }
    VBox {
        spacing: 0

        Heading { objectName: "memberNameText"; align: Qt.AlignLeft; elide: true }
        HBox {
            Label { objectName: "memberLevelText"; align: Qt.AlignLeft; hug: true }
            Caption { objectName: "tagText"; align: Qt.AlignLeft }
        }
        Caption { objectName: "lastLoginTimeText"; align: Qt.AlignLeft }
    }
    Item {
        implicitWidth: 130
        implicitHeight: 90

        Item {
            objectName: "fameObj"
            anchors.fill: parent

            Label { objectName: "fameText"; anchors.fill: parent }
        }
        Item {
            objectName: "stageObj"
            anchors.fill: parent

            Label { objectName: "stageText"; anchors.fill: parent }
        }
    }
    IconButton { objectName: "manageBtn"; icon: "gear"; color: Theme.dusk }
}
