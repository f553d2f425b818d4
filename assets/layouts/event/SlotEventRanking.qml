import kit

// A player's line of an event's standings. A tap opens that player's profile.
CardButton {
    id: slot

    row: true

    HBox {
        objectName: "rankContentObj"

        Item {
            objectName: "rankLooks"

            // The place: 1 to 3 have a medal, 0 a number.
            property int look: 0

            implicitWidth: 80
            implicitHeight: 80

            Icon { visible: parent.look > 0; name: "icon/medal"; size: 72; anchors.centerIn: parent; color: [Theme.gold, Theme.gold, Theme.mist, Theme.leather][parent.look] }
            Title { objectName: "rankingText"; anchors.centerIn: parent; hug: true }
        }
        Well {
            implicitWidth: 88
            implicitHeight: 88

            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 4 } }
            Icon { objectName: "loadingObj"; name: "clock"; size: 40; anchors.centerIn: parent; color: Theme.faintInk }
        }
        VBox {
            spacing: 0

            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            HBox {
                Label { objectName: "levelText"; hug: true }
                Caption { objectName: "tagText"; align: Qt.AlignLeft }
            }
        }
        Label { objectName: "scoreText"; hug: true; color: Theme.gold }
    }
    Label { objectName: "emptyObj"; key: "EVENT.RANKING_NO_SCORE"; Layout.fillWidth: true; implicitHeight: 88 }
}
